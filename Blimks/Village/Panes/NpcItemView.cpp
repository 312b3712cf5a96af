/*
 * Fills one cell of the drawer with a character or a decoration, draws it in its look, and turns
 * presses on its buttons into events. Each SetData overload packs its arguments into an ItemState,
 * Fill copies that into the fields, and RefreshView chooses the look from them. The picture comes
 * later: LateUpdate waits until the cell is on the screen, then loads the thumbnail, at once for a
 * character and through a task for a decoration. The fill counter ties the two stages together, so
 * a picture asked for by an earlier fill is dropped. The player's save record is read for
 * ownership and built decorations, and written when a press moves the village to another location.
 */
#include "Blimks/Village/Panes/NpcItemView.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <array>

namespace Vektal {

namespace {

/// The frame of the last accepted "go there", shared by all cells.
PerRun<std::int64_t> lastClickedFrame(0);

/// The story's characters wear no exclusive mark, whatever the catalogue says.
constexpr std::array<std::string_view, 5> StarterBlimks{"TovikBlimk", "Velvina", "BruskBlimk", "QuilloBlimk",
                                                        "TumbelBlimk"};

// The helpers accept null because a cell's scene need not set every reference, and the looks below
// can then switch parts on and off without testing each one.
void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetShown(Component* component, bool shown) {
    if (component != nullptr) {
        component->GetNode()->SetActive(shown);
    }
}

void Tint(Image* image, Color color) {
    if (image != nullptr) {
        image->SetColor(color);
    }
}

// Gives an empty string when there is no item, so a title is cleared and does not keep the last
// item's name.
std::string LocalizedName(const BasePlaceableData* data) {
    return data != nullptr ? Localization::GetText(data->nameLocalizationId) : std::string();
}

} // namespace

// Pairs each name with the member that holds its value. The names are strings, so the compiler
// does not notice when a renamed member and its name, or the data that uses the name, drift apart.
void NpcItemView::Describe(Fields<NpcItemView>& fields) {
    fields.Add("m_lockedColor", &NpcItemView::m_lockedColor);
    fields.Add("m_unlockedColor", &NpcItemView::m_unlockedColor);
    fields.Add("m_defaultColorForNPC", &NpcItemView::m_defaultColorForNPC);
    fields.Add("m_notStoredColorForNPC", &NpcItemView::m_notStoredColorForNPC);
    fields.Add("m_normalBlimkBackground", &NpcItemView::m_normalBlimkBackground);
    fields.Add("m_buyableBlimkBackground", &NpcItemView::m_buyableBlimkBackground);
    fields.Add("m_exclusiveBlimkBackground", &NpcItemView::m_exclusiveBlimkBackground);
    fields.Add("m_normalDecorationBackground", &NpcItemView::m_normalDecorationBackground);
    fields.Add("m_builtDecorationBackground", &NpcItemView::m_builtDecorationBackground);
    fields.Add("m_blimkBG", &NpcItemView::m_blimkBG);
    fields.Add("m_decorationBG", &NpcItemView::m_decorationBG);
    fields.Add("m_blueBG", &NpcItemView::m_blueBG);
    fields.Add("m_pinkBG", &NpcItemView::m_pinkBG);
    fields.Add("m_comingSoonBG", &NpcItemView::m_comingSoonBG);
    fields.Add("m_darkenBG", &NpcItemView::m_darkenBG);
    fields.Add("m_lockedIcon", &NpcItemView::m_lockedIcon);
    fields.Add("m_highBG", &NpcItemView::m_highBG);
    fields.Add("m_itemTitleText", &NpcItemView::m_itemTitleText);
    fields.Add("m_lockedText", &NpcItemView::m_lockedText);
    fields.Add("m_unavailableText", &NpcItemView::m_unavailableText);
    fields.Add("m_recentlyUnlockedBadge", &NpcItemView::m_recentlyUnlockedBadge);
    fields.Add("m_requestBadge", &NpcItemView::m_requestBadge);
    fields.Add("m_exclusiveIcon", &NpcItemView::m_exclusiveIcon);
    fields.Add("m_popVFX", &NpcItemView::m_popVFX);
    fields.Add("m_itemAnimaton", &NpcItemView::m_itemAnimaton);
    fields.Add("m_placeButton", &NpcItemView::m_placeButton);
    fields.Add("m_buyButton", &NpcItemView::m_buyButton);
    fields.Add("m_buyOwnedButton", &NpcItemView::m_buyOwnedButton);
    fields.Add("m_locationButton", &NpcItemView::m_locationButton);
    fields.Add("m_priceBGObject", &NpcItemView::m_priceBGObject);
    fields.Add("m_priceText", &NpcItemView::m_priceText);
    fields.Add("m_quantityText", &NpcItemView::m_quantityText);
    fields.Add("m_blackWhiteMaterial", &NpcItemView::m_blackWhiteMaterial);
    fields.Add("m_npcGraphicController", &NpcItemView::m_npcGraphicController);
    fields.Add("m_canvasGroup", &NpcItemView::m_canvasGroup);
    fields.Add("m_tooltipRoot", &NpcItemView::m_tooltipRoot);
}

// Takes the buy button's full width before ArrangeButtons can halve it. Measuring later could take
// the halved width as the full one. Without a buy button the width stays 0, and ArrangeButtons
// does nothing.
void NpcItemView::Awake() {
    if (m_buyButton) {
        m_buttonWidth = m_buyButton->GetNode()->Size().x;
    }
}

// Both buy buttons lead to the same handler. OnDisable removes these handlers again, so a pooled
// cell that is switched on and off does not collect duplicates and answer one press several times.
void NpcItemView::OnEnable() {
    if (m_placeButton) {
        m_placeButton->ClickEvent.Add(this, &NpcItemView::HandlePlaceButtonClick);
    }
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &NpcItemView::HandleBuyButtonClick);
    }
    if (m_buyOwnedButton) {
        m_buyOwnedButton->ClickEvent.Add(this, &NpcItemView::HandleBuyButtonClick);
    }
    if (m_locationButton) {
        m_locationButton->ClickEvent.Add(this, &NpcItemView::HandleRequestButtonClick);
    }
    // Hides the content when the cell comes on. For an available item, the routine started by its
    // fill shows it again a frame later.
    SetShown(m_canvasGroup.Get(), false);
}

void NpcItemView::OnDisable() {
    for (Button* button : {m_placeButton.Get(), m_buyButton.Get(), m_buyOwnedButton.Get(), m_locationButton.Get()}) {
        if (button != nullptr) {
            button->ClickEvent.RemoveAll(this);
        }
    }
}

// A character has neither a stored count nor an unlock level, so Fill gets 0 for both: the count
// label hides, and a locked character shows the plain locked text and no level.
void NpcItemView::SetData(const BlimksItemData& blimkItemData, const BasePlaceableData& npcData,
                          Vektal::NpcType npcType, StateGraph* collectionFsm, int npcItemPrice, bool isStored,
                          bool isUnlocked, bool isBuyable, bool isRecentlyUnlocked, bool isSeenByPlayer,
                          bool hasRequest, bool isAvailable) {
    m_blimkItemData = blimkItemData;
    // Only one of the two rows is held at a time. Clearing the other keeps a pooled cell from
    // handing out the row of an item it showed before.
    m_decorationItemData = nullptr;
    Fill({&npcData, npcType, collectionFsm, npcItemPrice, 0, 0, isStored, isUnlocked, isBuyable, isRecentlyUnlocked,
          isSeenByPlayer, hasRequest, isAvailable});
}

void NpcItemView::SetData(const DecorationItemRow& decorationItemData, Vektal::NpcType npcType,
                          StateGraph* collectionFsm, bool isRecentlyUnlocked, bool isRequestItem) {
    // An empty row leaves the cell as it was, earlier fill included. The test must come before the
    // row is dereferenced.
    if (!decorationItemData) {
        return;
    }
    const DecorationItemData& row = *decorationItemData;
    m_decorationItemData = decorationItemData;
    m_blimkItemData = {};
    Fill({row.decorationData, npcType, collectionFsm, row.npcItemPrice, row.quantityStored, row.unlockLevel,
          row.isStored, row.isUnlocked, row.isBuyable, isRecentlyUnlocked, row.isSeenByPlayer, isRequestItem,
          row.isAvailable});
}

void NpcItemView::SetData(const DecorationItemRow& decorationItemData, Vektal::NpcType npcType,
                          StateGraph* collectionFsm, bool isStored, bool isUnlocked, bool isBuyable,
                          bool isRecentlyUnlocked, bool isSeenByPlayer, bool isRequestItem) {
    if (!decorationItemData) {
        return;
    }
    const DecorationItemData& row = *decorationItemData;
    m_decorationItemData = decorationItemData;
    m_blimkItemData = {};
    // The caller's flags replace the row's own, while price, count and unlock level still come
    // from the row. The last value makes the item available, so this overload never gives the
    // coming soon look.
    Fill({row.decorationData, npcType, collectionFsm, row.npcItemPrice, row.quantityStored, row.unlockLevel, isStored,
          isUnlocked, isBuyable, isRecentlyUnlocked, isSeenByPlayer, isRequestItem, true});
}

// Every field of the state is written before the refresh, because the looks read the members and
// not the state. A new field has to be added here too, or a pooled cell keeps the previous item's
// value. The tutorial mark is not part of the state and outlives a fill.
void NpcItemView::Fill(const ItemState& state) {
    m_npcData = state.npcData;
    m_npcType = state.npcType;
    m_collectionFsm = state.collectionFsm;
    m_npcPrice = state.price;
    m_quantityStored = state.quantityStored;
    m_unlockLevel = state.unlockLevel;
    m_isStored = state.isStored;
    m_isUnlocked = state.isUnlocked;
    m_isBuyable = state.isBuyable;
    m_isRecentlyUnlocked = state.isRecentlyUnlocked;
    m_isSeenByPlayer = state.isSeenByPlayer;
    m_isRequestItem = state.isRequestItem;
    m_isAvailableItem = state.isAvailable;
    RefreshView();
}

// Forgets the thumbnail's progress before choosing a look. Clearing the loaded flag makes
// LateUpdate ask for the picture again, and emptying the shown flag makes it set the picture's
// visibility again even if the cell has not moved. The old display routine is stopped before a new
// one may start.
void NpcItemView::RefreshView() {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
    }
    m_isNpcLoaded = false;
    // A thumbnail still on its way belongs to the fill before this one.
    ++m_fill;
    m_thumbnailShown.reset();
    m_display.Stop();
    ShowComingSoonOrState();
}

void NpcItemView::ShowComingSoonOrState() {
    if (!m_isAvailableItem) {
        ShowComingSoon();
        return;
    }
    SetShown(m_comingSoonBG.Get(), false);
    UpdateQuantity();
    SetShown(m_popVFX.Get(), false);
    const bool isBlimk = m_npcType == Vektal::NpcType::BLIMK;
    // A decoration has the blue background whether locked or not. A character has blue once
    // unlocked and pink before that, so a locked but buyable character gets pink together with the
    // unlocked look chosen below.
    SetShown(m_blueBG.Get(), !isBlimk || m_isUnlocked);
    SetShown(m_pinkBG.Get(), isBlimk && !m_isUnlocked);
    // A character that can be bought is shown as unlocked even when its flag says otherwise, while
    // a decoration needs the flag itself.
    if (m_isUnlocked || (m_isBuyable && isBlimk)) {
        ShowUnlocked();
    } else {
        ShowLocked();
    }
    // The routine is started only on an active cell. A fill made while the cell is inactive sets
    // the look but starts nothing.
    if (IsActiveAndEnabled()) {
        m_display = StartRoutine(Display());
    }
}

// Waits one frame before showing the content, so the look set by the fill is in place first.
Routine NpcItemView::Display() {
    co_await NextFrame();
    SetShown(m_canvasGroup.Get(), true);
}

// Clears the load request, so LateUpdate neither loads a picture nor shows the graphic that is
// hidden here. Parts the other looks may have left on are switched off one by one, because the
// cell is reused.
void NpcItemView::ShowComingSoon() {
    m_shouldLoadNpc = false;
    m_isNpcLoaded = false;
    if (m_itemTitleText) {
        m_itemTitleText->SetText("");
    }
    SetShown(m_blueBG.Get(), false);
    SetShown(m_pinkBG.Get(), false);
    SetShown(m_lockedText.Get(), false);
    SetShown(m_recentlyUnlockedBadge.Get(), false);
    SetShown(m_requestBadge.Get(), false);
    SetShown(m_buyButton.Get(), false);
    SetShown(m_buyOwnedButton.Get(), false);
    SetShown(m_priceBGObject.Get(), false);
    SetShown(m_placeButton.Get(), false);
    SetShown(m_npcGraphicController.Get(), false);
    SetShown(m_unavailableText.Get(), true);
    if (m_unavailableText) {
        m_unavailableText->SetId("ComingSoon_Text");
    }
    SetShown(m_comingSoonBG.Get(), true);
    Tint(m_darkenBG, COLOR_INVISIBLE);
    Tint(m_lockedIcon, COLOR_INVISIBLE);
}

// Asks for the thumbnail as the unlocked look does, but in the locked colour and material. The
// locked flag set here also keeps the stored tint off the picture and stops the "go there" press.
void NpcItemView::ShowLocked() {
    m_shouldLoadNpc = true;
    m_isLocked = true;
    SetShown(m_recentlyUnlockedBadge.Get(), false);
    SetShown(m_requestBadge.Get(), false);
    SetShown(m_exclusiveIcon.Get(), false);
    SetShown(m_placeButton.Get(), false);
    if (m_npcGraphicController) {
        m_npcGraphicController->SetColor(m_lockedColor);
        m_npcGraphicController->SetMaterial(m_blackWhiteMaterial);
    }
    SetShown(m_buyButton.Get(), false);
    SetShown(m_buyOwnedButton.Get(), false);
    SetShown(m_priceBGObject.Get(), false);
    if (m_itemTitleText) {
        m_itemTitleText->SetText(LocalizedName(m_npcData));
        // With an unlock level of 12 the cell shows the localized "UNLOCKS_AT" text followed by "
        // 12". With 0, which characters always have, it shows the general locked text. Just one of
        // the two labels is left on.
        if (m_unlockLevel >= 1) {
            SetShown(m_unavailableText.Get(), true);
            if (m_unavailableText) {
                m_unavailableText->SetText(Localization::GetText("UNLOCKS_AT") + " " + std::to_string(m_unlockLevel));
            }
            SetShown(m_lockedText.Get(), false);
        } else {
            SetShown(m_unavailableText.Get(), false);
            SetShown(m_lockedText.Get(), true);
        }
    }
    SetOverlays(COLOR_VISIBLE, COLOR_HALF_VISIBLE);
    // A pooled cell may have shown a built decoration before.
    if (m_npcType == Vektal::NpcType::DECORATION && m_decorationBG && m_normalDecorationBackground) {
        m_decorationBG->SetSprite(m_normalDecorationBackground);
    }
}

// Asks the save record and not the cell's own flags, since a character can have the unlocked look
// merely by being buyable. Decorations and empty cells are never owned in this sense.
bool NpcItemView::IsOwnedBlimk() const {
    if (m_npcType != Vektal::NpcType::BLIMK || m_npcData == nullptr) {
        return false;
    }
    const std::vector<std::string>& owned = BlimksSaveService::Record().unlockedNPCs;
    return std::ranges::find(owned, m_npcData->id) != owned.end();
}

// Sets the parts in layers, and later steps override earlier ones: first the general button rules,
// then the tutorial or missing price, then the decoration's background with its own button rules.
// Moving a block can change which buttons end up visible.
void NpcItemView::ShowUnlocked() {
    const bool ownedBlimk = IsOwnedBlimk();
    m_shouldLoadNpc = true;
    m_isLocked = false;
    if (m_npcGraphicController) {
        m_npcGraphicController->SetColor(m_unlockedColor);
        // Takes off the locked material that a pooled cell may still carry from ShowLocked.
        m_npcGraphicController->SetMaterial(Material::Normal);
    }
    SetShown(m_lockedText.Get(), false);
    SetShown(m_unavailableText.Get(), false);
    if (m_itemTitleText) {
        m_itemTitleText->SetText(LocalizedName(m_npcData));
    }
    // The two badges exclude each other: a requested item shows the request badge even if the
    // player has not seen it yet.
    SetShown(m_recentlyUnlockedBadge.Get(), !m_isSeenByPlayer && !m_isRequestItem);
    SetShown(m_requestBadge.Get(), m_isRequestItem);
    SetShown(m_placeButton.Get(), m_isStored);
    ApplyThumbnailTint();

    if (m_buyButton) {
        // A stored decoration may be bought again, so its buy button shows this fill's price too.
        if (m_priceText) {
            m_priceText->SetText(Localization::ConvertInt(m_npcPrice));
        }
        // An owned character is never offered again: buying it would take berries and grant nothing.
        if (m_isStored || ownedBlimk || !m_isBuyable) {
            SetShown(m_buyButton.Get(), false);
            SetShown(m_priceBGObject.Get(), false);
            SetShown(m_buyOwnedButton.Get(), !m_isStored && m_isBuyable && !ownedBlimk);
        } else {
            SetShown(m_buyButton.Get(), true);
            SetShown(m_priceBGObject.Get(), true);
            SetShown(m_buyOwnedButton.Get(), false);
        }
        // Applies to items other than characters with no stored copy. The tutorial's item reads
        // "Free" whatever its price. Any other item priced 0 or less loses its price and buy
        // button, as there is nothing to charge.
        if (m_npcType != Vektal::NpcType::BLIMK && !m_isStored) {
            if (m_isFtueItem) {
                if (m_priceText) {
                    m_priceText->SetText(Localization::GetText("Free"));
                }
            } else if (m_npcPrice <= 0) {
                SetShown(m_priceBGObject.Get(), false);
                SetShown(m_buyButton.Get(), false);
            }
        }
    }

    // A fresh unlock starts covered by the overlays with its clip rewound, ready for
    // ShowUnlockSequence to play. Otherwise the overlays are made transparent, which also clears
    // what a pooled cell showed before.
    if (m_isRecentlyUnlocked) {
        SetOverlays(COLOR_VISIBLE, COLOR_HALF_VISIBLE);
        if (m_itemAnimaton) {
            m_itemAnimaton->Rewind();
        }
    } else {
        SetOverlays(COLOR_INVISIBLE, COLOR_INVISIBLE);
    }

    // The mark needs all three: the catalogue calls the character exclusive, the player owns it,
    // and it is not one of the starters.
    if (m_exclusiveIcon && m_npcData != nullptr) {
        const bool starter = std::ranges::find(StarterBlimks, m_npcData->id) != StarterBlimks.end();
        SetShown(m_exclusiveIcon.Get(), m_npcData->isExclusive && ownedBlimk && !starter);
    }

    // Runs only when both decoration backgrounds are set, and then has the last word on the two
    // buy buttons. A stored decoration priced 50 had its buy button hidden above and gets it back
    // here, next to its place button.
    if (m_npcType == Vektal::NpcType::DECORATION && m_decorationBG && m_normalDecorationBackground &&
        m_builtDecorationBackground && m_npcData != nullptr) {
        const LocationManager* locations = LocationManager::Instance();
        // Built means mandatory according to the location manager and recorded as built in the
        // save. The tutorial's item never counts as built, and without a location manager nothing
        // does.
        const bool built = locations != nullptr && locations->IsMandatoryDecoration(m_npcData->id) &&
                           BlimksSaveService::Record().IsDecorationBuiltOnLocation(m_npcData->id) && !m_isFtueItem;
        if (built) {
            m_decorationBG->SetSprite(m_builtDecorationBackground);
            SetShown(m_buyButton.Get(), false);
            SetShown(m_buyOwnedButton.Get(), !m_isStored && m_isBuyable);
        } else {
            m_decorationBG->SetSprite(m_normalDecorationBackground);
            SetShown(m_buyButton.Get(), m_npcPrice > 0);
            SetShown(m_buyOwnedButton.Get(), false);
        }
    }

    // The buyable background comes first, for characters not yet owned. After that, a character
    // that is rainbow chestable gets the normal background and the others the exclusive one. The
    // normal one also stands in when no exclusive sprite is set.
    if (m_blimkBG && m_npcType == Vektal::NpcType::BLIMK && m_npcData != nullptr) {
        if (!ownedBlimk && m_isBuyable && m_buyableBlimkBackground) {
            m_blimkBG->SetSprite(m_buyableBlimkBackground);
        } else if (m_npcData->isRainbowChestable || !m_exclusiveBlimkBackground) {
            if (m_normalBlimkBackground) {
                m_blimkBG->SetSprite(m_normalBlimkBackground);
            }
        } else {
            m_blimkBG->SetSprite(m_exclusiveBlimkBackground);
        }
    }
    // Must come last, because the layout depends on which buttons the blocks above left visible.
    ArrangeButtons();
}

// Call this after any change to the place or buy button's visibility. With a full width of 210 and
// both shown, each is (210 - 10) / 2 = 100 wide and moved (100 + 10) / 2 = 55 to its side, which
// leaves the gap of 10 between buttons with centred pivots. One alone gets 210 and no shift.
// Heights and vertical positions are kept.
void NpcItemView::ArrangeButtons() {
    if (!m_placeButton || !m_buyButton || m_buttonWidth <= 0) {
        return;
    }
    Node* place = m_placeButton->GetNode();
    Node* buy = m_buyButton->GetNode();
    // Looks at each button's own switch and not at its parents', so the layout also comes out
    // right when the cell is filled while hidden.
    const bool both = place->IsActiveSelf() && buy->IsActiveSelf();
    const float width = both ? (m_buttonWidth - ButtonGap) / 2 : m_buttonWidth;
    const float shift = both ? (width + ButtonGap) / 2 : 0;
    place->SetSize({width, place->Size().y});
    place->SetAnchoredPosition({-shift, place->AnchoredPosition().y});
    buy->SetSize({width, buy->Size().y});
    buy->SetAnchoredPosition({shift, buy->AnchoredPosition().y});
}

// The lock icon shares the darkening colour, so the two appear and vanish together. Transparency
// hides them here; their nodes stay active.
void NpcItemView::SetOverlays(Color darken, Color high) {
    Tint(m_darkenBG, darken);
    Tint(m_lockedIcon, darken);
    Tint(m_highBG, high);
}

// Does nothing on a locked cell, whose picture must keep the locked colour.
void NpcItemView::ApplyThumbnailTint() {
    if (m_npcGraphicController && !m_isLocked) {
        m_npcGraphicController->SetColor(m_isStored ? m_defaultColorForNPC : m_notStoredColorForNPC);
    }
}

void NpcItemView::LateUpdate() {
    // The flags are tested first, so a cell with no picture to load or show skips the corner
    // calculation in every frame.
    const bool onScreen = (m_shouldLoadNpc || m_isNpcLoaded) && IsOnScreen();
    if (m_shouldLoadNpc && !m_isNpcLoaded && onScreen) {
        // Set before the load starts, so a decoration's picture that takes several frames is asked
        // for once. It means asked for, not arrived.
        m_isNpcLoaded = true;
        LoadThumbnail();
        // Uses the stored flag as it stands now, so a SetIsStored since the fill takes effect
        // here. The layout is then redone, as the button may have changed.
        SetShown(m_placeButton.Get(), !m_isLocked && m_isStored);
        ArrangeButtons();
    }
    // An empty optional differs from both true and false, so the first pass after a fill always
    // sets the visibility. After that the node is touched only when the cell enters or leaves the
    // screen.
    if (m_isNpcLoaded && m_npcGraphicController && m_thumbnailShown != onScreen) {
        m_thumbnailShown = onScreen;
        SetShown(m_npcGraphicController.Get(), onScreen);
    }
}

// Characters have their own icon database, and any other type is looked up as a decoration. A
// missing database or an unknown decoration gives an empty sprite.
Sprite NpcItemView::Thumbnail(std::string_view id, Vektal::NpcType npcType) {
    if (npcType == Vektal::NpcType::BLIMK) {
        const BlimkThumbnailIconDatabase* thumbnails = BlimkThumbnailIconDatabase::Instance();
        return thumbnails != nullptr ? thumbnails->GetSprite(id) : Sprite();
    }
    const BlimkDatabase* database = BlimkDatabase::Instance();
    const DecorationData* decoration = database != nullptr ? database->TryGetDecorationData(id) : nullptr;
    return decoration != nullptr ? ItemArt::DecorationSprite(*decoration, ItemArt::Look::Thumbnail) : Sprite();
}

Sprite NpcItemView::ThumbnailToCome() const {
    return m_shouldLoadNpc && m_npcData != nullptr ? Thumbnail(m_npcData->id, m_npcType) : Sprite();
}

// The character's sprite is at hand, so its look is applied in the same call. A decoration's task
// carries the present fill number, which it checks when the sprite arrives.
void NpcItemView::LoadThumbnail() {
    if (m_npcData == nullptr || !m_npcGraphicController) {
        return;
    }
    if (m_npcType == Vektal::NpcType::BLIMK) {
        m_npcGraphicController->SetSprite(Thumbnail(m_npcData->id, m_npcType));
        ApplyLoadedLook();
        return;
    }
    LoadDecorationThumbnail(m_npcData->id, m_fill);
}

// Sets the colours again, since the picture may arrive well after the fill. The stored or not
// stored tint comes after the unlocked colour and replaces it. Callers must have checked the
// graphic controller, which is used here without a test.
void NpcItemView::ApplyLoadedLook() {
    if (!m_isLocked) {
        m_npcGraphicController->SetColor(m_unlockedColor);
        ApplyThumbnailTint();
        if (m_itemTitleText) {
            m_itemTitleText->SetText(LocalizedName(m_npcData));
        }
    } else {
        m_npcGraphicController->SetColor(m_lockedColor);
    }
}

// The id is taken by value because the coroutine goes on after its caller has returned, and the
// item's data may be another by then.
Task<void> NpcItemView::LoadDecorationThumbnail(std::string id, int fill) {
    Sprite sprite = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(id);
    // The cell may show another item by now: then this picture is not its.
    if (fill != m_fill || !m_npcGraphicController) {
        co_return;
    }
    m_npcGraphicController->SetSprite(std::move(sprite));
    ApplyLoadedLook();
}

// Takes the four corners from local to world to screen space, so scrolling and scaling count. One
// corner inside is enough. It relies on cells being smaller than the view, since a cell whose
// corners all lie outside counts as off the screen.
bool NpcItemView::IsOnScreen() const {
    const Node* node = GetNode();
    if (!node->IsActiveInHierarchy()) {
        return false;
    }
    const View view = View::Of(*node);
    const Rect local = node->LocalRect();
    const std::array<Vec2, 4> corners{local.min, local.max, Vec2{local.min.x, local.max.y},
                                      Vec2{local.max.x, local.min.y}};
    return std::ranges::any_of(
        corners, [&](Vec2 corner) { return view.pixelRect.Contains(view.WorldToScreen(node->LocalToWorld(corner))); });
}

void NpcItemView::ShowUnlockSequence() {
    if (m_itemAnimaton && IsOnScreen()) {
        m_itemAnimaton->Replay();
    }
}

// Changes only what is visible. The stored flag stays as it is, and a later refresh decides the
// buttons anew from the fields.
void NpcItemView::ShowPlaceButton() {
    SetShown(m_buyButton.Get(), false);
    SetShown(m_buyOwnedButton.Get(), false);
    SetShown(m_placeButton.Get(), true);
    ArrangeButtons();
}

// A quantity of 3 reads "x3". For 0 or less the text is still set, but its node is hidden.
void NpcItemView::ShowQuantity(int quantity) {
    if (m_quantityText) {
        m_quantityText->SetText("x" + std::to_string(quantity));
        // Nothing in storage needs no count.
        m_quantityText->GetNode()->SetActive(quantity > 0);
    }
}

// Decides between a tooltip and a purchase request; the cell itself takes no payment. While
// decoration purchases are locked the press is dropped for characters too, with no event at all.
void NpcItemView::HandleBuyButtonClick() {
    if (InputLocker::IsLocked(InputLocker::Inputs::DECORATIONPURCHASE)) {
        return;
    }
    const Vec2 position = m_buyButton ? m_buyButton->GetNode()->Position() : GetNode()->Position();
    const VillageHud* hud = Scenes::FindComponent<VillageHud>();
    const PlacematViewModel* placemat = hud != nullptr ? hud->GetPlacematViewModel() : nullptr;
    ToolTipService* toolTips = ToolTipService::Instance();
    // A full placemat is checked before the price, so at the limit the player gets the no space
    // tooltip and no purchase event is raised. If no placemat is found, the limit is not applied.
    if (placemat != nullptr && placemat->GetNpcsCountOnGrid() >= PlacematPlayerData::MaxItemsPerLocation) {
        if (auto* toolTip = toolTips != nullptr ? toolTips->GetToolTip<ToolTipText>("MaxBlimkText") : nullptr) {
            toolTip->SetText("ToolTip_No_Space");
            ToolTipService::OpenAt(toolTip, position);
        }
    } else if (m_npcPrice > 0) {
        if (m_npcType == Vektal::NpcType::BLIMK) {
            BuyButtonBlimkClickedEvent.Invoke(this, m_blimkItemData);
        } else if (m_npcType == Vektal::NpcType::DECORATION) {
            BuyButtonClickedEvent.Invoke(this, m_decorationItemData);
        }
    } else if (m_npcType == Vektal::NpcType::BLIMK || m_npcType == Vektal::NpcType::DECORATION) {
        if (auto* toolTip = toolTips != nullptr ? toolTips->GetToolTip<ToolTipText>("MaxBlimkText") : nullptr) {
            toolTip->SetText("PurchaseUniqueNPC_DecorationPaneItem");
            ToolTipService::OpenAt(toolTip, position);
        }
    }
    // Also reached when the press ended in a tooltip, so listeners must not take it as proof of a
    // purchase.
    BuyButtonPressedEvent.Invoke();
}

// The position is that of the tooltip anchor when the scene has one, otherwise that of the cell
// itself.
void NpcItemView::HandlePlaceButtonClick() {
    if (m_npcData == nullptr) {
        return;
    }
    PlaceClickedEvent.Invoke(m_tooltipRoot ? m_tooltipRoot->Position() : GetNode()->Position(), m_npcData->id);
}

// Finds where the character stands in the save record, moves the village there if needed, and
// tells the listeners. The type is looked up in the catalogue by id, so decorations are turned
// away whatever type the cell was given.
void NpcItemView::HandleRequestButtonClick() {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (m_isLocked || m_npcData == nullptr || catalogue == nullptr ||
        catalogue->GetNpcType(m_npcData->id) != Vektal::NpcType::BLIMK) {
        return;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    const std::vector<NpcPlacematData>& npcs = record.placematPositions.npcs;
    const auto entry = std::ranges::find(npcs, m_npcData->id, &NpcPlacematData::npcId);
    // A character with no placemat entry, or one without a location, has nowhere to go. These
    // tests come before the frame check, so such a press does not start the waiting time.
    if (entry == npcs.end() || entry->npcId.empty() || entry->location.empty()) {
        return;
    }
    const std::int64_t frame = Time::Frame();
    // After a press taken at frame 1000, presses up to frame 1049 are ignored and one at 1050
    // counts again. The frame is shared, so a press on another cell is held back as well.
    if (frame < *lastClickedFrame + GoToLocationFrames) {
        return;
    }
    *lastClickedFrame = frame;
    // A copy and not a reference: the record and its list may change during the calls below, and
    // the name is still needed for the last event.
    const std::string location = entry->location;
    // No move is made for a character in the inventory or already at the current location. The
    // event at the end is raised all the same, so listeners can still respond.
    if (location != LocationIds::Inventory && location != record.CurrentCollectionLocationId) {
        if (NewPopupService* popups = NewPopupService::Instance()) {
            popups->CloseAllPopups();
        }
        record.CurrentCollectionLocationId = location;
        // The location is added only if absent, so repeated visits do not make the saved list
        // grow.
        if (std::ranges::find(record.locationsSeenInventory, location) == record.locationsSeenInventory.end()) {
            record.locationsSeenInventory.push_back(location);
        }
        // The new location is in the record before the save and before the state graph hears of
        // it, so anything that reacts to the event reads the place moved to and not the one left.
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->Save(false);
        }
        if (m_collectionFsm) {
            m_collectionFsm->SendEvent(LocationBackgroundChangeEventName);
        }
    }
    ChangeLocationEvent.Invoke(location);
}

} // namespace Vektal
