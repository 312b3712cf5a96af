/*
 * Fills the grid with one character's costumes and passes the chosen one to the preview beside it.
 * LoadDataByNpc rebuilds m_data and reloads the scroller, which gets its rows through
 * GetNumberOfCells and GetCellView. Taps arrive in Select, which marks the costume and has it
 * tried on.
 */
#include "presenter/Wardrobe/EhWardrobeCostume.h"

#include "presenter/Wardrobe/CostumeCellView.h"
#include "presenter/Wardrobe/EhWardrobePreview.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void EhWardrobeCostume::Describe(Fields<EhWardrobeCostume>& fields) {
    fields.Add("scroller", &EhWardrobeCostume::m_scroller);
    fields.Add("cellViewPrefab", &EhWardrobeCostume::m_cellViewPrefab);
    fields.Add("cellViewSize", &EhWardrobeCostume::m_cellViewSize);
    fields.Add("numberOfCellsPerRow", &EhWardrobeCostume::m_numberOfCellsPerRow);
    fields.Add("notificationBadge", &EhWardrobeCostume::m_notificationBadge);
}

int EhWardrobeCostume::GetNumberOfCells(RecyclingList& /*scroller*/) {
    // Rounds up: 7 costumes at 3 to a row make (7 + 2) / 3 = 3 rows, and no costumes make 0. The
    // number per row must not be 0.
    return (static_cast<int>(m_data.size()) + m_numberOfCellsPerRow - 1) / m_numberOfCellsPerRow;
}

CellView* EhWardrobeCostume::GetCellView(RecyclingList& scroller, int dataIndex) {
    auto* row = scroller.GetCellView<GridCostumeCellView>(m_cellViewPrefab);
    const int first = dataIndex * m_numberOfCellsPerRow;
    row->GetNode()->SetName(fmt::format("Cell {} to {}", first, first + m_numberOfCellsPerRow - 1));
    row->SetData(m_data, first, WhileAlive(this, [this](BlimksCostumeData& costume) { Select(costume); }));
    return row;
}

void EhWardrobeCostume::LoadDataByNpc(std::string_view npcId) {
    m_data.clear();
    const auto unlockLevel = [](const Ref<BlimksCostumeData>& costume) { return costume->levelUnlock; };
    for (const auto& costume : HubScriptableObject::Get<BlimksCostumeList>()->Items) {
        if (costume->npcId == npcId) {
            // Inserting at the upper bound keeps m_data sorted, as the next search needs, and
            // leaves costumes of the same level in the table's order.
            m_data.insert(std::ranges::upper_bound(m_data, costume->levelUnlock, {}, unlockLevel), costume);
        }
    }
    // Comes before the reload because the cells read Equiped() as they are drawn.
    SetCheckButton();
    m_scroller->ReloadData();
    // The last row holds the costumes that unlock latest; an empty grid has no row to jump to.
    if (const int rows = m_scroller->NumberOfCells(); rows > 0) {
        m_scroller->JumpToDataIndex(rows - 1);
    }
}

void EhWardrobeCostume::StartSelection() {
    for (const auto& costume : m_data) {
        if (costume->Equiped()) {
            Select(*costume);
        }
    }
    CheckUnseenCostumes();
}

void EhWardrobeCostume::Select(BlimksCostumeData& costume) {
    CheckUnseenCostumes();
    if (PlayerDataManager::Instance()->CurrentPlayerLevel < costume.levelUnlock) {
        return;
    }
    for (const auto& each : m_data) {
        each->SetSelected(each == &costume);
    }
    GetComponent<EhWardrobePreview>()->TryOn(costume);
}

void EhWardrobeCostume::SetCheckButton() {
    for (const auto& costume : HubScriptableObject::Get<BlimksCostumeList>()->Items) {
        costume->SetEquiped(costume->costumeName == PlayerDataManager::Instance()->CurrentCharacterSkin);
    }
}

void EhWardrobeCostume::CheckUnseenCostumes() const {
    if (m_notificationBadge) {
        m_notificationBadge->SetActive(!PlayerDataManager::Instance()->UnseenCostumes.empty());
    }
}

} // namespace Vektal
