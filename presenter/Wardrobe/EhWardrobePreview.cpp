/*
 * Shows the strip of characters and a model that wears what is picked. SelectCharacter, reached by
 * a tap, a snap of the strip or the start of a visit, marks the character, has EhWardrobeCostume
 * load its costumes and puts the model back to the default skin; TryOn then dresses it in a
 * costume. m_triedOn holds that costume and helps decide whether the equip button shows. Of these
 * steps, only OnEquip changes the player's data.
 */
#include "presenter/Wardrobe/EhWardrobePreview.h"

#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "presenter/Wardrobe/EhWardrobeCostume.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

// An index into this list is also the strip's data index, so GetCellView and SelectCharacter have
// to use the same list in the same order.
const std::vector<Ref<BlimksWardrobeData>>& Characters() {
    return HubScriptableObject::Get<BlimksWardrobeList>()->Items;
}

} // namespace

void WardrobePreviewCellView::Describe(Fields<WardrobePreviewCellView>& fields) {
    fields.Add("previewBackgroundUnselected", &WardrobePreviewCellView::m_previewBackgroundUnselected);
    fields.Add("previewBackgroundSelected", &WardrobePreviewCellView::m_previewBackgroundSelected);
    fields.Add("npc", &WardrobePreviewCellView::m_npc);
    fields.Add("npcSizedUnselectedSize", &WardrobePreviewCellView::m_npcSizedUnselectedSize);
    fields.Add("npcSizeSelectedSize", &WardrobePreviewCellView::m_npcSizeSelectedSize);
    fields.Method("OnClick", &WardrobePreviewCellView::OnClick);
}

void WardrobePreviewCellView::SetData(BlimksWardrobeData& data) {
    // The cell is reused for other characters, and the old one's selection must no longer restyle
    // it.
    if (m_data) {
        m_data->selectedChanged.RemoveAll(this);
    }
    m_data = &data;
    m_previewBackgroundUnselected->SetSprite(data.previewBackgroundUnselected);
    m_previewBackgroundSelected->SetSprite(data.previewBackgroundSelected);
    m_npc->SetSprite(data.npcPreviewThumbnail);
    data.selectedChanged.Add(this, &WardrobePreviewCellView::SelectedChanged);
    // Called once by hand, since the character may have been selected before this cell was
    // attached to it.
    SelectedChanged(data.Selected());
}

void WardrobePreviewCellView::SelectedChanged(bool isSelected) {
    m_previewBackgroundSelected->GetNode()->SetActive(isSelected);
    m_previewBackgroundUnselected->GetNode()->SetActive(!isSelected);
    m_npc->GetNode()->SetSize(Vec2(isSelected ? m_npcSizeSelectedSize : m_npcSizedUnselectedSize));
}

void EhWardrobePreview::Describe(Fields<EhWardrobePreview>& fields) {
    fields.Add("costumeLabel", &EhWardrobePreview::m_costumeLabel);
    fields.Add("scroller", &EhWardrobePreview::m_scroller);
    fields.Add("cellViewPrefab", &EhWardrobePreview::m_cellViewPrefab);
    fields.Add("buttonEquip", &EhWardrobePreview::m_buttonEquip);
    fields.Add("cellViewSize", &EhWardrobePreview::m_cellViewSize);
    fields.Add("jump", &EhWardrobePreview::m_jump);
    fields.Add("previewSkeletonGraphic", &EhWardrobePreview::m_previewSkeletonGraphic);
    fields.Method("OnEquip", &EhWardrobePreview::OnEquip);
}

void EhWardrobePreview::Start() {
    m_costumeList = GetComponent<EhWardrobeCostume>();
    // The source has to be set before the reload that asks it for cells.
    m_scroller->SetSource(this);
    m_scroller->ReloadData();
    m_scroller->SnappedEvent.Add(this, &EhWardrobePreview::SelectCharacter);
    StartSelection();
}

void EhWardrobePreview::OnEnable() {
    // While Start has not yet run there is no costume list, and Start makes the first selection
    // itself. Later visits begin here.
    if (m_costumeList) {
        StartSelection();
    }
}

int EhWardrobePreview::GetNumberOfCells(RecyclingList& /*scroller*/) {
    return static_cast<int>(Characters().size());
}

CellView* EhWardrobePreview::GetCellView(RecyclingList& scroller, int dataIndex) {
    BlimksWardrobeData& character = *Characters().at(dataIndex);
    auto* cell = scroller.GetCellView<WardrobePreviewCellView>(m_cellViewPrefab);
    cell->GetNode()->SetName("Blimk_Preview_" + character.displayName);
    cell->selected = WhileAlive(this, [this](int index) { SelectCharacter(index); });
    cell->SetData(character);
    return cell;
}

void EhWardrobePreview::StartSelection() {
    const auto inUse = std::ranges::find_if(Characters(), [](const auto& character) {
        return character->dataName == PlayerDataManager::Instance()->CurrentCharacter;
    });
    // A character that is not in the list falls back to index 0, so the list must not be empty.
    SelectCharacter(inUse != Characters().end() ? static_cast<int>(inUse - Characters().begin()) : 0);
    // Must come second: SelectCharacter loads the costumes that are searched here, and would clear
    // the one tried on if it ran afterwards.
    m_costumeList->StartSelection();
}

void EhWardrobePreview::SelectCharacter(int index) {
    const BlimksWardrobeData& chosen = *Characters().at(index);
    for (const auto& character : Characters()) {
        character->SetSelected(character.Get() == &chosen);
    }
    m_costumeList->LoadDataByNpc(chosen.dataName);
    // A display name "Foo" is looked up as "NPC_Foo"; without such a term the plain name is shown.
    if (const std::string term = "NPC_" + chosen.displayName; Terms::Has(term)) {
        m_costumeLabel->SetId(term);
    } else {
        m_costumeLabel->SetText(chosen.displayName);
    }
    m_scroller->JumpToDataIndex(index, m_jump);
    // Cleared before SetEquipButton, which hides the button while no costume is tried on.
    m_triedOn = nullptr;
    Dress(chosen.skeletonAsset, "_Default");
    SetEquipButton();
}

// With npcId "abc" and costumeName "abc_hat", substr(4) gives the skin "hat". The costume's name
// must be at least one character longer than npcId, or substr throws.
void EhWardrobePreview::TryOn(const BlimksCostumeData& costume) {
    m_triedOn = &costume;
    // A costume is named "<character>_<skin>".
    Dress(costume.skeletonAsset, costume.costumeName.substr(costume.npcId.size() + 1));
    SetEquipButton();
}

void EhWardrobePreview::Dress(const SkeletonData* skeleton, const std::string& skin) const {
    m_previewSkeletonGraphic->SetData(skeleton);
    m_previewSkeletonGraphic->SetSkin(skin);
    m_previewSkeletonGraphic->PlayOnce("Wave");
}

void EhWardrobePreview::OnEquip() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Needs a costume that is tried on; SetEquipButton keeps the button hidden while there is
    // none.
    player.CurrentCharacter = m_triedOn->npcId;
    player.CurrentCharacterSkin = m_triedOn->costumeName;
    player.SavePlayerData();
    AnalyticsManager::SendEvent_Costume({}, {}, player.CurrentCharacterSkin);
    // Both refreshes compare with CurrentCharacterSkin and so follow its change: the tick moves to
    // this costume and the equip button goes away.
    EhWardrobeCostume::SetCheckButton();
    SetEquipButton();
    m_previewSkeletonGraphic->PlayOnce("Win");
}

void EhWardrobePreview::SetEquipButton() const {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // A costume that is still for sale can be tried on, but gets no equip button until
    // CostumeCellView::Buy has added it and selects it again.
    m_buttonEquip->SetActive(m_triedOn && player.PlayerInventory.characters.contains(m_triedOn->costumeName) &&
                             m_triedOn->costumeName != player.CurrentCharacterSkin);
}

} // namespace Vektal
