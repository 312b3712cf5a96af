#pragma once

#include "Blimks/Village/Costumes/CostumeData.h"
#include "engine/Core/Singleton.h"

#include <string>
#include <vector>

namespace Vektal {

class BlimksSaveService;
struct NpcCostumes;

/// The village's costumes: the catalogue, and which of them the player owns and each character wears, as the
/// collection record keeps them. It reads the live record at every call, so it follows a cloud merge.
class CostumesManager : public Component, public Singleton<CostumesManager> {
public:
    static constexpr std::string_view TemplatePath = "CostumesManager";

    static void Describe(Fields<CostumesManager>& fields);
    /// From its template; once, at start-up.
    static void CreateInstance(BlimksSaveService* saveService);
    void Init(BlimksSaveService* saveService);

    /// The last row with that id; null without one.
    [[nodiscard]] const CostumeData* GetCostumeData(std::string_view costumeId) const;
    /// In catalogue order.
    [[nodiscard]] std::vector<const CostumeData*> GetNpcCostumesData(std::string_view npcId) const;
    /// The ids of those the player owns, in catalogue order.
    [[nodiscard]] std::vector<std::string> GetNpcOwnedCostumesData(std::string_view npcId) const;
    /// In order of gain; null without a save service.
    [[nodiscard]] const std::vector<std::string>* GetPlayerOwnedCostumes() const;

    [[nodiscard]] Sprite GetCostumeThumbnail(std::string_view costumeId) const;
    /// Empty without a row.
    [[nodiscard]] std::string GetCostumeName(std::string_view costumeId) const;
    [[nodiscard]] std::string GetCostumeSpineSkin(std::string_view costumeId) const;
    /// Below its unlock level; false for an unknown costume.
    [[nodiscard]] bool IsCostumeLocked(std::string_view costumeId) const;

    /// Owned once, however often given; saved on the device each time.
    void AddCostumeToPlayer(const std::string& costumeId);
    /// Saved with the record's next save.
    void SelectNpcCostume(const std::string& npcId, const std::string& costumeId);
    /// Null without a save service.
    [[nodiscard]] const std::vector<NpcCostumes>* GetPlayerSelectedCostumes() const;
    /// Empty when the character wears none.
    [[nodiscard]] std::string GetSelectedCostume(std::string_view npcId) const;
    [[nodiscard]] std::string GetSelectedCostumeSkin(std::string_view npcId) const;
    /// Worn by any character.
    [[nodiscard]] bool IsCostumeEquipped(std::string_view costumeId) const;

private:
    Ref<const WardrobeDatabase> m_dataBase;
    Ref<const CostumesThumbnailDatabase> m_thumbnailDatabase;
    Ref<BlimksSaveService> m_saveService;
};

} // namespace Vektal
