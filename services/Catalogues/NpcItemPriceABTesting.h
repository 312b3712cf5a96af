#pragma once

#include "engine/Core/Singleton.h"
#include "services/Downloads/CohortTable.h"

namespace Vektal {

class IDownloadManager;

/// The berry prices of village items for each cohort of players, from the downloaded table once there is one and from
/// the built-in copy until then. It lives for the run. A table that is damaged, cut short or names an item that the
/// catalogue does not have is refused whole, and the prices stay as they were.
class NpcItemPriceABTesting : public Component, public Singleton<NpcItemPriceABTesting> {
public:
    static constexpr const char* csvFileName = "NpcItemBlimkberryPrices.csv";
    static constexpr const char* DefaultCohort = "CONTROL";
    /// The copy that ships with the game, the same as the one that the content network serves.
    static constexpr const char* BuiltInTable = "Catalogues/NpcItemBlimkberryPrices.csv";

    static void CreateInstance(IDownloadManager& downloadManager);

    /// The player's cohort: the constant "NPCITEM_PRICE_GROUP", or "CONTROL".
    [[nodiscard]] static std::string group();
    /// The item's price for the player's cohort, or for "CONTROL" when its cohort has none; none when the table has no
    /// such cell, or one that is not a whole number.
    [[nodiscard]] std::optional<int> GetNpcPrice(std::string_view blimkId) const;

    /// Lays a table's rows, encrypted or plain, over the prices. False, with the reason in the log, when it is refused.
    bool Load(std::string_view fileText, std::string_view source);

    void Start() override;

private:
    void ReadLocalCopy();
    void Fetch();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);

    static inline Ref<IDownloadManager> s_downloadManager;
    CohortTable m_prices;
};

} // namespace Vektal
