/*
 * Fills the popup that follows a purchase and loads its pictures. The setters first clear the
 * layout and then either show one picture with an amount or pick a bundle layout by the kinds of
 * goods. Bundle pictures are laid out by a routine, which starts at once if the popup is active;
 * otherwise the id lists wait in m_pendingImages until OnIntroStart. The intro also plays the
 * purchase sound and asks for the store messages, after which the input locks are reset.
 */
#include "Blimks/Store/PurchaseCompletePopup.h"

#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "publisher/Messages/IAM.h"

namespace Vektal {

namespace {

// Goes by the text of the id alone, with no catalogue lookup, so "Decor" anywhere in it is enough.
bool IsDecoration(std::string_view id) {
    return Strings::Contains(id, "Decor");
}

void SetPicture(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
}

} // namespace

// Only the fields set up from outside are listed; the routine handle and the pending lists are
// run-time state.
void PurchaseCompletePopup::Describe(Fields<PurchaseCompletePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_iconDb", &PurchaseCompletePopup::m_iconDb);
    fields.Add("m_blimksThumbnailDatabase", &PurchaseCompletePopup::m_blimksThumbnailDatabase);
    fields.Add("m_layoutGroups", &PurchaseCompletePopup::m_layoutGroups);
    fields.Add("m_decorationImages", &PurchaseCompletePopup::m_decorationImages);
    fields.Add("m_blimkImages", &PurchaseCompletePopup::m_blimkImages);
    fields.Add("m_extraCloseButton", &PurchaseCompletePopup::m_extraCloseButton);
    fields.Add("m_purchaseSFX", &PurchaseCompletePopup::m_purchaseSFX);
    fields.Add("m_quantityText", &PurchaseCompletePopup::m_quantityText);
    fields.Add("m_singlesImage", &PurchaseCompletePopup::m_singlesImage);
    fields.Add("m_bundleName", &PurchaseCompletePopup::m_bundleName);
}

void PurchaseCompletePopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_extraCloseButton, &PurchaseCompletePopup::OnCloseClicked);
}

void PurchaseCompletePopup::OnDisable() {
    StopListening(m_extraCloseButton, &PurchaseCompletePopup::OnCloseClicked);
    // A decoration thumbnail may still be loading, and the routine must not go on to fill images
    // of a disabled popup.
    m_imagesRoutine.Stop();
    ClosePopup::OnDisable();
}

// A coin pack takes the single-picture path, so the sample needs no ids, names or thumbnails.
void PurchaseCompletePopup::FillWithSampleData() {
    StoreItemData pack(StoreItemData::DataType::COIN_PACK);
    pack.coinValue = 3300;
    SetData(pack);
}

// The popup can be filled more than once, so what the last item showed must go first. The bundle
// name is not touched here: ShowSingle hides it and the bundle path of SetData shows it.
void PurchaseCompletePopup::ResetLayout() {
    m_quantityText->GetNode()->SetActive(false);
    m_singlesImage->GetNode()->SetActive(false);
    for (const Ref<Node>& group : m_layoutGroups) {
        group->SetActive(false);
    }
}

// Expects ResetLayout to have run, since it turns on layout 0 without turning the others off. An
// amount of 0 or less shows the picture without a number.
void PurchaseCompletePopup::ShowSingle(const Sprite& picture, int quantity) {
    m_bundleName->GetNode()->SetActive(false);
    m_layoutGroups.at(0)->SetActive(true);
    m_singlesImage->GetNode()->SetActive(true);
    SetPicture(*m_singlesImage, picture);
    m_quantityText->GetNode()->SetActive(quantity > 0);
    m_quantityText->SetText(Localization::ConvertInt(quantity));
}

void PurchaseCompletePopup::SetData(StoreItemData& item) {
    ResetLayout();
    using enum StoreItemData::DataType;
    if (item.dataType == COIN_PACK) {
        ShowSingle(m_iconDb->GetCoinIcon(item.coinValue), item.coinValue);
        return;
    }
    // The amount shown is the berries received, not the coins paid for them.
    if (item.dataType == COIN_CONVERSION) {
        ShowSingle(m_iconDb->GetIcon(BoosterType::BlimkberrySingle), item.blimkberryValue);
        return;
    }
    std::vector<std::string> decorations;
    std::vector<std::string> characters;
    for (const std::string& id : item.blimkIdList) {
        Log::Info("{}{}", id, IsDecoration(id) ? " is a Decor" : " is not a Decor");
        (IsDecoration(id) ? decorations : characters).push_back(id);
    }
    const std::vector<std::string>& costumes = item.costumesIdList;
    // Counts kinds, not ids: two decorations and one costume make 1 + 0 + 1 = 2, which takes
    // layout 1, and all three kinds take layout 2. One kind, or none as in a bundle of boosters
    // alone, falls to layout 0 with the general pile picture.
    const int kinds = int{!decorations.empty()} + int{!characters.empty()} + int{!costumes.empty()};
    if (kinds >= 2) {
        m_layoutGroups.at(kinds == 2 ? 1 : 2)->SetActive(true);
    } else {
        m_layoutGroups.at(0)->SetActive(true);
        m_singlesImage->GetNode()->SetActive(true);
        SetPicture(*m_singlesImage, m_iconDb->GetIcon("PileOfCoinsBerriesAndBoosters"));
    }
    m_bundleName->GetNode()->SetActive(true);
    m_bundleName->SetText(Localization::GetText(item.storeItemNameKey));
    // A routine left from an earlier item could still be waiting for a thumbnail and would draw it
    // over the new one.
    m_imagesRoutine.Stop();
    if (GetNode()->IsActiveInHierarchy()) {
        m_imagesRoutine = StartRoutine(LayOutBundleImages(decorations, characters, costumes));
    } else {
        m_pendingImages = {decorations, characters, costumes};
    }
}

// For callers that have only an amount and no store item; the icon depends on the amount.
void PurchaseCompletePopup::SetCoinValue(int quantity) {
    ResetLayout();
    ShowSingle(m_iconDb->GetCoinIcon(quantity), quantity);
}

void PurchaseCompletePopup::SetBlimkberryValue(int quantity) {
    ResetLayout();
    ShowSingle(m_iconDb->GetIcon(BoosterType::BlimkberrySingle), quantity);
}

// Looks at each group's own switch, not at its parents, so it answers before the popup opens too.
// ResetLayout runs before a layout is chosen, so at most one is on.
std::optional<std::size_t> PurchaseCompletePopup::ShownLayout() const {
    for (std::size_t index = 0; index < m_layoutGroups.size(); ++index) {
        if (m_layoutGroups[index]->IsActiveSelf()) {
            return index;
        }
    }
    return std::nullopt;
}

// The lists are taken by value because the routine outlives the call: SetData's local vectors are
// gone by the time a thumbnail arrives.
Routine PurchaseCompletePopup::LayOutBundleImages(std::vector<std::string> decorations,
                                                  std::vector<std::string> characters,
                                                  std::vector<std::string> costumes) {
    for (const Ref<Image>& image : m_decorationImages) {
        image->GetNode()->SetActive(false);
    }
    for (const Ref<Image>& image : m_blimkImages) {
        image->GetNode()->SetActive(false);
    }
    // Only the first id of a kind is pictured, and every image in the list gets it.
    if (!decorations.empty()) {
        for (const Ref<Image>& image : m_decorationImages) {
            image->GetNode()->SetActive(true);
            const Sprite sprite =
                co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(decorations.front());
            // The wait can last many frames, so the image is tested again before it is touched.
            if (!image) {
                co_return;
            }
            SetPicture(*image, sprite);
            image->GetNode()->SetLocalPosition({0, 0});
        }
    }
    if (!characters.empty() && m_blimksThumbnailDatabase) {
        for (const Ref<Image>& image : m_blimkImages) {
            image->GetNode()->SetActive(true);
            SetPicture(*image, m_blimksThumbnailDatabase->GetSprite(characters.front()));
        }
    }
    if (!costumes.empty() && CostumesManager::Instance() != nullptr) {
        for (const Ref<Image>& image : m_blimkImages) {
            image->GetNode()->SetActive(true);
            SetPicture(*image, CostumesManager::Instance()->GetCostumeThumbnail(costumes.front()));
        }
    }
}

void PurchaseCompletePopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    if (m_purchaseSFX) {
        AudioManager::Instance()->PlaySoundEffect(m_purchaseSFX);
    }
    if (m_pendingImages) {
        // The exchange empties the pending lists, so a later intro does not lay out an old bundle
        // again.
        auto [decorations, characters, costumes] = *std::exchange(m_pendingImages, std::nullopt);
        m_imagesRoutine = StartRoutine(LayOutBundleImages(decorations, characters, costumes));
    }
    StartRoutine(AskForLayoutMessages());
}

// Each request has its own catch, so a failure of the first neither stops the second nor keeps the
// routine from its last step.
Routine PurchaseCompletePopup::AskForLayoutMessages() {
    try {
        Halvex::IAM::Request("iam.screen.shopLayout");
    } catch (...) {
        Log::CurrentException("a store message");
    }
    co_await Seconds(0.5);
    try {
        Halvex::IAM::Request("iam.screen.shopGameplayLayout");
    } catch (...) {
        Log::CurrentException("a store message");
    }
    // Reached even if both requests throw, so a failed message cannot leave the input locked.
    InputLocker::Reset();
}

} // namespace Vektal
