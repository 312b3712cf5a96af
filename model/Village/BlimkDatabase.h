#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Resources.h"
#include "model/Village/PlaceableData.h"

#include <map>

namespace Vektal {

class RandomSource;

/// The catalogue of characters and decorations. Its records last for the run.
class BlimkDatabase : public DataAsset {
public:
    static void Describe(Fields<BlimkDatabase>& fields);
    /// Null if the asset is missing.
    static const BlimkDatabase* Instance();

    void OnLoaded(const Data& source) override;

    [[nodiscard]] const std::vector<BlimkData>& GetAllBlimks() const { return m_blimkDataCollection; }
    [[nodiscard]] const std::vector<DecorationData>& GetAllDecorations() const { return m_decorationDataCollection; }

    /// Null for an unknown id.
    [[nodiscard]] const BlimkData* TryGetBlimkData(std::string_view id) const;
    [[nodiscard]] const DecorationData* TryGetDecorationData(std::string_view id) const;
    [[nodiscard]] const BasePlaceableData* TryGetBasePlaceableData(std::string_view id) const;
    /// A default record, with a 2 x 2 footprint, for an unknown id.
    [[nodiscard]] const BasePlaceableData& GetBasePlaceableData(std::string_view id) const;
    [[nodiscard]] bool HasBlimkData(std::string_view id) const { return TryGetBlimkData(id) != nullptr; }
    [[nodiscard]] bool HasDecorationData(std::string_view id) const { return TryGetDecorationData(id) != nullptr; }
    [[nodiscard]] NpcType GetNpcType(std::string_view id) const;

    /// Null, or empty, when no character is left to draw. Drawn from the stream of the feature that draws.
    [[nodiscard]] const BlimkData* GetRandomBlimk(RandomSource& random, bool onlyRainbowChestables,
                                                  const std::vector<std::string>& excludedList = {}) const;
    [[nodiscard]] std::string GetRandomBlimkId(RandomSource& random, bool onlyRainbowChestables,
                                               const std::vector<std::string>& excludedList = {}) const;

    /// The decoration that completing this level opens, or null.
    [[nodiscard]] const DecorationData* GetDecorationUnlockedAtLevel(int levelIndex) const;
    /// Mystery decorations always qualify; `onlyMysteryItems` leaves the others out.
    [[nodiscard]] std::vector<const DecorationData*> GetBuyableDecorationData(int currentLevelNumber,
                                                                              bool onlyMysteryItems) const;
    [[nodiscard]] std::vector<std::string> GetBuyableDecorationIds(const std::vector<std::string>& unlockedLocationIds,
                                                                   int currentLevelNumber, bool onlyMysteryItems) const;
    /// By location, whatever their level.
    [[nodiscard]] OrderedMap<std::string, std::vector<std::string>>
    GetBuyableDecorationIdsInTheme(std::string_view themeType) const;

    DefaultAnimationData DefaultMaleBlimkAnimationData;
    DefaultAnimationData DefaultFemaleBlimkAnimationData;
    Vektal::SharedDecorationData SharedDecorationData;

private:
    std::vector<BlimkData> m_blimkDataCollection;
    std::vector<DecorationData> m_decorationDataCollection;
    std::map<std::string_view, const BlimkData*> m_blimkDictionary;
    std::map<std::string_view, const DecorationData*> m_decorationDictionary;
};

} // namespace Vektal
