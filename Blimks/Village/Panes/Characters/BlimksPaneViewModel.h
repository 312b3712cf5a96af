#pragma once

#include "Blimks/Village/Panes/PaneItemData.h"
#include "BubbleShooterFramework/Views/ViewModel.h"
#include "engine/Core/Math.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vektal {

class BlimkDatabase;
class StateGraph;
struct BlimkData;

/// What the characters pane shows and does, for the view.
class IBlimksPaneViewModel {
public:
    /// One character of the pane's grid.
    using BlimksItemData = Vektal::BlimksItemData;

    virtual ~IBlimksPaneViewModel() = default;

    [[nodiscard]] virtual const std::vector<BlimksItemData>& BlimksList() const = 0;
    [[nodiscard]] virtual const std::string& RecentlyUnlockedBlimkId() const = 0;
    [[nodiscard]] virtual bool ShouldBadge() const = 0;
    [[nodiscard]] virtual StateGraph* CollectionFSM() const = 0;
    virtual void PlaceBlimk(Vec2 position, const std::string& npcId) = 0;
    virtual void InfoButtonClicked() = 0;
    virtual void ClearRecent() = 0;
};

/// The rows of the characters pane, made from the catalogue and the record when the pane opens: what the player owns,
/// and the three dearest characters that the player's level reaches and that may be bought. Making it marks every
/// owned character as seen, and saves that without a sync.
class BlimksPaneViewModel : public BaseViewModel, public IBlimksPaneViewModel {
public:
    static constexpr std::string_view RecentlyUnlockedBlimkIdProperty = "RecentlyUnlockedBlimkId";
    static constexpr std::string_view BlimkDbProperty = "BlimkDb";
    /// How many characters that can be bought the pane offers at once.
    static constexpr int maxPurchasableBlimks = 3;

    using PlaceAction = std::function<void(Vec2, const std::string&)>;

    /// `infoAction` opens the cards that explain the pane.
    BlimksPaneViewModel(const BlimkDatabase* blimkDb, bool shouldBadge, StateGraph* collectionFsm,
                        PlaceAction npcPlaceAction, std::function<void()> infoAction = nullptr);

    [[nodiscard]] const std::vector<BlimksItemData>& BlimksList() const override { return m_blimksList; }
    [[nodiscard]] const std::string& RecentlyUnlockedBlimkId() const override { return m_recentlyUnlockedBlimkId; }
    [[nodiscard]] bool ShouldBadge() const override { return m_shouldBadge; }
    [[nodiscard]] StateGraph* CollectionFSM() const override { return m_collectionFsm; }
    [[nodiscard]] const BlimkDatabase* BlimkDb() const { return m_blimkDb; }
    void SetBlimkDb(const BlimkDatabase* blimkDb);

    void PlaceBlimk(Vec2 position, const std::string& npcId) override;
    /// The two cards that explain buying and placing characters, one after the other.
    void InfoButtonClicked() override;
    void ClearRecent() override;

    /// The rows for this catalogue and the live record, without marking anything seen.
    [[nodiscard]] static std::vector<BlimksItemData> BuildRows(const BlimkDatabase& blimkDb,
                                                               std::string* recentlyUnlocked);

private:
    void BuildList();

    const BlimkDatabase* m_blimkDb = nullptr;
    std::vector<BlimksItemData> m_blimksList;
    std::string m_recentlyUnlockedBlimkId;
    std::set<std::string> m_unlockedBlimksList;
    StateGraph* m_collectionFsm = nullptr;
    bool m_shouldBadge = false;
    PlaceAction m_npcPlaceAction;
    std::function<void()> m_infoAction;
};

/// The order of the characters pane: those that can be bought now, then those that ask for a decoration, then those
/// in the location on show, then the owned ones, each group by name.
class BlimksSorter {
public:
    using Row = IBlimksPaneViewModel::BlimksItemData;

    /// From the live record: who asks for a decoration, and who stands in its current location.
    [[nodiscard]] static BlimksSorter FromRecord();
    /// Strict weak order: true when `x` goes before `y`.
    [[nodiscard]] bool operator()(const Row& x, const Row& y) const { return Compare(x, y) < 0; }
    [[nodiscard]] int Compare(const Row& x, const Row& y) const;

    /// Character id to the location where it asks.
    std::map<std::string, std::string> requestingBlimk;
    std::vector<std::string> blimksInActualLocation;
};

/// Has a price and is not owned.
[[nodiscard]] bool IsBuyableNow(const BlimksItemData& row);

/// The rows in the order that the pane shows them.
[[nodiscard]] std::vector<IBlimksPaneViewModel::BlimksItemData>
GetSortedBlimksList(const std::vector<IBlimksPaneViewModel::BlimksItemData>& rows);

} // namespace Vektal
