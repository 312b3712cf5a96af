/*
 * Fills a tutorial popup's named slots with the texts, prefabs and pictures of a tutorial record,
 * and returns them to their defaults when the popup is disabled. The slot lists from scene data
 * are turned into lookup maps once, on first use, and both filling and resetting work through
 * those maps. The one-panel popup passes its record on to this component, and a separate button
 * sends its click to the gameplay HUD.
 */
#include "Blimks/Tutorial/FtueInitializer.h"

#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/PlayPopups/SimplePopups.h"
#include "Blimks/Tutorial/Ftue.h"
#include "BubbleShooterFramework/Localization/Localizers.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Image.h"
#include "engine/UI/Widgets/Button.h"

#include <algorithm>

namespace Vektal {

void FtueInitializer::FITextElement::Describe(Fields<FITextElement>& fields) {
    fields.Add("name", &FITextElement::name);
    fields.Add("localizer", &FITextElement::localizer);
}

void FtueInitializer::FIPlacement::Describe(Fields<FIPlacement>& fields) {
    fields.Add("name", &FIPlacement::name);
    fields.Add("transform", &FIPlacement::transform);
}

void FtueInitializer::FIImage::Describe(Fields<FIImage>& fields) {
    fields.Add("name", &FIImage::name);
    fields.Add("image", &FIImage::image);
    fields.Add("defaultImage", &FIImage::defaultImage);
}

void FtueInitializer::Describe(Fields<FtueInitializer>& fields) {
    fields.Add("m_textList", &FtueInitializer::m_textList);
    fields.Add("m_placementList", &FtueInitializer::m_placementList);
    fields.Add("m_imageList", &FtueInitializer::m_imageList);
    fields.Add("m_scrim", &FtueInitializer::m_scrim);
}

void FtueInitializer::Awake() {
    AssignReferences();
}

void FtueInitializer::AssignReferences() {
    if (m_referencesAssigned) {
        return;
    }
    // This runs at most once, whether `Awake` or a filling method comes first. A later `Awake`
    // therefore does not reset content that has already been put in.
    m_referencesAssigned = true;
    for (const FITextElement& text : m_textList) {
        // `emplace` keeps the first entry, so when two slots share a name, the later one is never
        // filled or reset.
        m_texts.emplace(text.name, text.localizer);
    }
    for (const FIPlacement& placement : m_placementList) {
        m_placements.emplace(placement.name, placement.transform);
    }
    for (const FIImage& image : m_imageList) {
        m_images.emplace(image.name, image.image);
        m_imageDefaults.emplace(image.name, image.defaultImage);
    }
    ResetToDefaults();
}

void FtueInitializer::ResetToDefaults() {
    for (const auto& [name, localizer] : m_texts) {
        if (localizer) {
            localizer->SetId(std::string(MissingKey));
        }
    }
    for (const auto& [name, anchor] : m_placements) {
        if (anchor) {
            for (Node* placed : anchor->Children()) {
                // Everything under an anchor goes, including children that were there before any
                // tutorial was placed.
                Destroy(placed);
            }
        }
    }
    for (const auto& [name, image] : m_images) {
        if (image) {
            // `at` finds every name because both picture maps are filled side by side from the
            // same list, and both keep the first of any duplicates.
            image->SetSprite(m_imageDefaults.at(name));
        }
    }
    if (m_scrim) {
        m_scrim->GetNode()->SetActive(false);
    }
}

void FtueInitializer::ShowPicture(std::string_view slot, const std::string& path) {
    AssignReferences();
    if (const auto found = m_images.find(std::string(slot)); found != m_images.end() && found->second) {
        // A path that yields no sprite leaves the slot's current picture in place.
        if (Sprite picture = Sprite::Find(path)) {
            found->second->SetSprite(std::move(picture));
        }
    }
}

bool FtueInitializer::SetsPicture(const Ftue& ftue, std::string_view slot) {
    // Looks only at the record: the answer is true even if the popup has no such slot or the
    // picture cannot be found.
    return std::ranges::any_of(ftue.images, [slot](const Ftue::FtueTuple& pair) { return pair.target == slot; });
}

// Only adds to what is there: slots the record does not name keep their content, and unknown slot
// names are skipped. Starting from defaults depends on the reset in `OnDisable`; without it, a
// second showing would stack its placed prefabs on top of the first's.
void FtueInitializer::Initialize(const Ftue& ftue) {
    AssignReferences();
    for (const Ftue::FtueTuple& pair : ftue.textKeys) {
        if (const auto found = m_texts.find(pair.target); found != m_texts.end() && found->second) {
            found->second->SetId(pair.data);
        }
    }
    for (const Ftue::FtueTuple& pair : ftue.placements) {
        const auto found = m_placements.find(pair.target);
        if (found == m_placements.end() || !found->second) {
            continue;
        }
        if (const Prefab prefab = Prefab::Load(pair.data)) {
            Node* placed = Instantiate(prefab, found->second.Get());
            // The placed node sits exactly on its anchor at normal scale, whatever position and
            // scale the prefab was saved with.
            placed->SetLocalPosition({0, 0});
            placed->SetLocalScale({1, 1});
        }
    }
    for (const Ftue::FtueTuple& pair : ftue.images) {
        if (const auto found = m_images.find(pair.target); found != m_images.end() && found->second) {
            if (Sprite picture = Sprite::Find(pair.data)) {
                found->second->SetSprite(std::move(picture));
            }
        }
    }
    if (m_scrim && ftue.showScrim) {
        // The scrim is only ever switched on here; switching it off is left to the reset.
        m_scrim->GetNode()->SetActive(true);
    }
}

void FtueInitializer::OnDisable() {
    if (m_referencesAssigned) {
        ResetToDefaults();
    }
}

std::string FtueInitializer::TextKeyOf(std::string_view slot) const {
    const auto found = m_texts.find(slot);
    // Empty means that the slot is unknown or its localizer is gone. A slot that exists but has
    // been reset gives `MissingKey` instead.
    return found != m_texts.end() && found->second ? found->second->Id() : std::string();
}

std::string FtueInitializer::PictureOf(std::string_view slot) const {
    const auto found = m_images.find(slot);
    return found != m_images.end() && found->second ? found->second->GetSprite().Id() : std::string();
}

// The one-panel popup

void FtueOnePanelPopup::InitPopup(const Ftue* ftue) {
    // Only the pointer is kept, so the record must outlive its use by this popup. Null clears it
    // and leaves the slots as they are.
    m_ftue = ftue;
    if (ftue == nullptr) {
        return;
    }
    if (auto* initializer = GetComponent<FtueInitializer>()) {
        initializer->Initialize(*ftue);
    }
}

void FtueOnePanelPopup::FillWithSampleData() {
    const PopupConfig* config = NewPopupService::Instance()->GetPopupConfig(this);
    const auto text = Resources::ReadText(FtueTablePath);
    std::string why;
    const auto catalogue = text ? ReadFtueCatalogue(*text, why) : std::nullopt;
    if (config == nullptr || !catalogue) {
        return;
    }
    // Takes the first record whose prefab name equals this popup's key: with the key
    // "FtueOnePanelPopup", later records naming the same prefab are never sampled.
    const auto record = std::ranges::find(*catalogue, config->key, &Ftue::prefabName);
    if (record != catalogue->end()) {
        // The catalogue is local to this method, so the popup holds its own copy for `m_ftue` to
        // point at.
        m_sample = std::make_shared<const Ftue>(*record);
        InitPopup(m_sample.get());
    }
}

// The free super fill

void FtueSuperFillButton::OnEnable() {
    if (auto* button = GetComponent<Button>()) {
        // Paired with the removal in `OnDisable`, so turning the button off and on again does not
        // make one click count twice.
        button->ClickEvent.Add(this, &FtueSuperFillButton::OnClicked);
    }
}

void FtueSuperFillButton::OnDisable() {
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.RemoveAll(this);
    }
}

void FtueSuperFillButton::OnClicked() {
    // With no gameplay HUD in the scenes, the click does nothing.
    if (auto* hud = Scenes::FindComponent<BlimksGameplayHud>()) {
        hud->BuySuperFillPopupConfirmClicked();
    }
}

} // namespace Vektal
