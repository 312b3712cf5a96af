/*
 * Draws a store item's price on its button, hides buttons for characters the player owns, passes
 * taps to listeners and runs the intro and outro animations. An item enters through SetData, which
 * stores it and fills the labels; ValidateData runs SetData again on the stored item and then sets
 * visibility. The berry button holds two inner buttons and routes data and clicks through them,
 * while the offers button decides its visibility by a constant and the scene. Animations start
 * from a stored rest position, full scale and full alpha, which ResetAnimationProperties restores.
 * The remaining components choose currency pictures and fit widths.
 */
#include "Blimks/Store/CoinStore/CoinStoreButton.h"

#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Layout/LayoutGroup.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

using Type = CoinStoreButton::BundleContentType;

// True when the two values share at least one bit, so a `flag` made of several bits would match on
// any one of them.
bool HasFlag(Type set, Type flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Both kinds of animated button come in from their own height above their resting place.
void IntroMove(Node* root, Vec2 rest, float delay, float duration, Ease ease, std::function<void()> done = {}) {
    // The jump to the start happens at once, before the delay runs, so the node waits above its
    // place. With a rest of (0, 40) and a height of 200 it starts at (0, 240) and comes down to
    // (0, 40).
    root->SetAnchoredPosition(rest + Vec2(0, root->Size().y));
    Tween move = Tweens::AnchoredMove(root, rest, duration).SetDelay(delay).SetEase(ease);
    if (done) {
        move.OnComplete(std::move(done));
    }
}

// Alpha drops to 0 at once, so the group stays invisible through the delay as well.
void IntroFade(CanvasGroup* group, float delay, float duration, Ease ease) {
    group->SetAlpha(0);
    Tweens::Fade(group, 1, duration).SetDelay(delay).SetEase(ease);
}

void IntroScale(Node* node, float delay, float duration, Ease ease) {
    node->SetLocalScale(0);
    Tweens::Scale(node, 1, duration).SetDelay(delay).SetEase(ease);
}

} // namespace

// An amount of 5 gives "x" followed by 5 as the localization writes it.
std::string TimesCaption(int amount) {
    return "x" + Localization::ConvertInt(amount);
}

std::string HoursCaption(int hours) {
    return Localization::ConvertInt(hours) + Localization::GetText("HoursAbbreviation");
}

// The string is given apart from the member pointer, so renaming a member does not rename its
// field.
void CoinStoreButton::Describe(Fields<CoinStoreButton>& fields) {
    fields.Add("m_iconDatabase", &CoinStoreButton::m_iconDatabase);
    fields.Add("m_thumbnailDatabase", &CoinStoreButton::m_thumbnailDatabase);
    fields.Add("m_defaultSKU", &CoinStoreButton::m_defaultSKU);
    fields.Add("m_defaultSlashedSKU", &CoinStoreButton::m_defaultSlashedSKU);
    fields.Add("m_buyButton", &CoinStoreButton::m_buyButton);
    fields.Add("m_localizedPriceText", &CoinStoreButton::m_localizedPriceText);
    fields.Add("m_slashedPriceContainer", &CoinStoreButton::m_slashedPriceContainer);
    fields.Add("m_slashedPriceText", &CoinStoreButton::m_slashedPriceText);
    fields.Add("m_rootTransform", &CoinStoreButton::m_rootTransform);
    fields.Add("m_rootTransformOriginalPosition", &CoinStoreButton::m_rootTransformOriginalPosition);
    fields.Add("m_canvasGroup", &CoinStoreButton::m_canvasGroup);
}

// Pairs with OnDisable, which takes the same handler off. A subclass that overrides either must
// call the base version, or taps are lost or the handler is added again at the next enable.
void CoinStoreButton::OnEnable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &CoinStoreButton::HandleButtonClick);
    }
}

void CoinStoreButton::OnDisable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Remove(this, &CoinStoreButton::HandleButtonClick);
    }
}

// A database set on this button wins over the shared instance. The result can be null when neither
// exists, so callers have to check.
const IconDatabase* CoinStoreButton::iconDatabase() const {
    return m_iconDatabase ? m_iconDatabase.Get() : IconDatabase::Instance();
}

const BlimkThumbnailIconDatabase* CoinStoreButton::thumbnailDatabase() const {
    return m_thumbnailDatabase ? m_thumbnailDatabase.Get() : BlimkThumbnailIconDatabase::Instance();
}

void CoinStoreButton::SetOwner(CoinStorePopupV2* owner) {
    m_owner = owner;
}

// Stores the item and fills the price labels. A null item is stored too, but then the labels and
// the slashed price stay as they were.
void CoinStoreButton::SetData(std::shared_ptr<StoreItemData> item) {
    m_storeItemData = std::move(item);
    if (!m_storeItemData) {
        return;
    }
    const StoreItemData& data = *m_storeItemData;
    if (m_localizedPriceText) {
        // Without a SKU the item is priced in coins, so the label shows coinValue; with one it
        // shows the store's price for that product.
        m_localizedPriceText->SetText(SKU().empty() ? Localization::ConvertInt(data.coinValue)
                                                    : StoreProductPrice(SKU()));
    }
    // Hidden first, so that a button reused for an item without a discount does not keep the
    // slashed price of the item before. The branches below show it again when there is something
    // to strike out.
    if (m_slashedPriceContainer) {
        m_slashedPriceContainer->SetActive(false);
    }
    if (!m_slashedPriceContainer || !m_slashedPriceText) {
        return;
    }
    if (SlashedSKU().empty()) {
        // A coin sale swaps the labels: with coinValue 500 and saleCoinValue 300 the main label,
        // first set to 500, becomes 300, and 500 moves to the slashed label. A saleCoinValue of 0
        // means no sale.
        if (data.saleCoinValue >= 1) {
            if (m_localizedPriceText) {
                m_localizedPriceText->SetText(Localization::ConvertInt(data.saleCoinValue));
            }
            m_slashedPriceText->SetText(Localization::ConvertInt(data.coinValue));
            m_slashedPriceContainer->SetActive(true);
        }
        return;
    }
    // When the store gives no price for the slashed product, the container stays hidden instead of
    // showing an empty label.
    if (const std::string regular = StoreProductPrice(SlashedSKU()); !regular.empty()) {
        m_slashedPriceText->SetText(regular);
        m_slashedPriceContainer->SetActive(true);
    }
}

void CoinStoreButton::ValidateData(bool forceActive) {
    // SetData is virtual, so a subclass redraws its own parts here too. It takes its pointer by
    // value, which keeps the item alive while the member is assigned from it.
    SetData(m_storeItemData);
    if (!m_storeItemData) {
        return;
    }
    const bool owned = m_storeItemData->HasOwnedBlimk(BlimksSaveService::Record().unlockedNPCs);
    // An item with an owned character is hidden unless `forceActive` is set. This also shows a
    // button again that was hidden before, once its item is no longer owned.
    GetNode()->SetActive(forceActive || !owned);
}

void CoinStoreButton::HandleButtonClick() {
    OnClicked.Invoke(this);
}

// Works out the content flags that the HasContentOfType methods read, so it has to run before them
// and again whenever the item changes. The flags start over from Unknown each time, and a null
// item leaves them there.
void CoinStoreButton::EvaluateBundleContentType(const StoreItemData* item) {
    m_bundleContentType = Type::Unknown;
    if (item == nullptr) {
        return;
    }
    if (item->coinValue >= 1) {
        m_bundleContentType = m_bundleContentType | Type::Coins;
    }
    if (item->blimkberryValue >= 1) {
        m_bundleContentType = m_bundleContentType | Type::Berries;
    }
    const BoosterAmounts& boosters = item->boosterQuantityData;
    if (boosters.size() > 0) {
        m_bundleContentType = m_bundleContentType | Type::Boosters;
    }
    // Hearts are stored among the boosters, so a bundle with UnlimitedHearts gets both the
    // Boosters and the Hearts flag.
    if (boosters.Find(BoosterType::UnlimitedHearts) != nullptr || boosters.Find(BoosterType::ExtraHearts) != nullptr) {
        m_bundleContentType = m_bundleContentType | Type::Hearts;
    }
    bool hasCharacter = false;
    bool hasDecoration = false;
    for (const std::string& id : item->blimkIdList) {
        // Characters and decorations share one id list and are told apart by the text "Decor"
        // anywhere in the id, in exactly that case. An id without it counts as a character.
        const bool decoration = id.find("Decor") != std::string::npos;
        Log::Info("{}{}", id, decoration ? " is a Decor" : " is not a Decor");
        (decoration ? hasDecoration : hasCharacter) = true;
    }
    // Costumes have no flag of their own: a bundle with costumes and no character still counts as
    // Blimk.
    if (hasCharacter || !item->costumesIdList.empty()) {
        m_bundleContentType = m_bundleContentType | Type::Blimk;
    }
    if (hasDecoration) {
        m_bundleContentType = m_bundleContentType | Type::Decor;
    }
}

bool CoinStoreButton::HasContentOfType(BundleContentType type) const {
    return HasFlag(m_bundleContentType, type);
}

// Every listed type must be present. An empty list gives true, whereas HasAnyContentOfType gives
// false for it.
bool CoinStoreButton::HasContentOfType(std::initializer_list<BundleContentType> types) const {
    return std::ranges::all_of(types, [this](Type type) { return HasFlag(m_bundleContentType, type); });
}

bool CoinStoreButton::HasAnyContentOfType(std::initializer_list<BundleContentType> types) const {
    return std::ranges::any_of(types, [this](Type type) { return HasFlag(m_bundleContentType, type); });
}

// Puts position, alpha and scale back to rest. Each target has its tweens killed before its value
// is set, since a tween still running would overwrite the value on its next step.
void CoinStoreButton::ResetAnimationProperties() {
    if (m_rootTransform) {
        Tweens::Kill(m_rootTransform.Get());
        m_rootTransform->SetAnchoredPosition(m_rootTransformOriginalPosition);
    }
    if (m_canvasGroup) {
        Tweens::Kill(m_canvasGroup.Get());
        m_canvasGroup->SetAlpha(1);
    }
    Tweens::Kill(GetNode());
    GetNode()->SetLocalScale(1);
}

void CoinStoreButton::StartIntroScaleAnimation(float delay, float duration, Ease ease) {
    IntroScale(GetNode(), delay, duration, ease);
}

void CoinStoreButton::StartOutroScaleAnimation(float delay, float duration, Ease ease) {
    // Starts from full size even when an intro left the node at a smaller scale.
    GetNode()->SetLocalScale(1);
    Tweens::Scale(GetNode(), 0, duration).SetDelay(delay).SetEase(ease);
}

void CoinStoreButton::StartIntroMoveAnimation(float delay, float duration, Ease ease) {
    if (m_rootTransform) {
        // The delayed move may end after the button is gone, and the callback captures `this`,
        // hence the WhileAlive wrapper.
        IntroMove(m_rootTransform.Get(), m_rootTransformOriginalPosition, delay, duration, ease,
                  WhileAlive(this, [this] { FinishIntroMoveAnimation(); }));
    }
}

void CoinStoreButton::FinishIntroMoveAnimation() {
    if (m_rootTransform) {
        m_rootTransform->SetAnchoredPosition(m_rootTransformOriginalPosition);
    }
}

void CoinStoreButton::StartIntroFadeAnimation(float delay, float duration, Ease ease) {
    if (m_canvasGroup) {
        IntroFade(m_canvasGroup.Get(), delay, duration, ease);
    }
}

void CoinStoreButton::StartOutroMoveAnimation(float delay, float duration, Ease ease) {
    if (m_rootTransform) {
        // Moves relative to the current place, one own height down, and leaves the node there;
        // ResetAnimationProperties brings it back before the button is used again.
        Tweens::MoveBy(m_rootTransform.Get(), Vec2(0, -m_rootTransform->Size().y), duration)
            .SetDelay(delay)
            .SetEase(ease);
    }
}

void CoinStoreButton::StartOutroFadeAnimation(float delay, float duration, Ease ease) {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
        Tweens::Fade(m_canvasGroup.Get(), 0, duration).SetDelay(delay).SetEase(ease);
    }
}

// The berry button

void CoinStoreButtonBerry::Describe(Fields<CoinStoreButtonBerry>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_smallButton", &CoinStoreButtonBerry::m_smallButton);
    fields.Add("m_bigButton", &CoinStoreButtonBerry::m_bigButton);
}

void CoinStoreButtonBerry::Awake() {
    // Picks the active button, on which most methods of this class depend. The big one is shown
    // until SetBig(false) is called.
    SetBig(true);
    // Whoever listens to this button hears a tap on either size.
    for (CoinStoreButton* inner : {m_smallButton.Get(), m_bigButton.Get()}) {
        if (inner != nullptr) {
            // Passes on the outer button as the sender, so listeners get this object and not the
            // inner button that was tapped.
            inner->OnClicked.Add(this, [this](CoinStoreButton* /*tapped*/) { OnClicked.Invoke(this); });
        }
    }
}

void CoinStoreButtonBerry::SetBig(bool big) {
    if (m_bigButton) {
        m_bigButton->GetNode()->SetActive(big);
    }
    if (m_smallButton) {
        m_smallButton->GetNode()->SetActive(!big);
    }
    // Null when the chosen size has no button; the getters then fall back to the base class, or to
    // null for the item.
    m_activeButton = big ? m_bigButton : m_smallButton;
}

const IconDatabase* CoinStoreButtonBerry::iconDatabase() const {
    return m_activeButton ? m_activeButton->iconDatabase() : CoinStoreButton::iconDatabase();
}

const BlimkThumbnailIconDatabase* CoinStoreButtonBerry::thumbnailDatabase() const {
    return m_activeButton ? m_activeButton->thumbnailDatabase() : CoinStoreButton::thumbnailDatabase();
}

StoreItemData* CoinStoreButtonBerry::storeItemData() const {
    return m_activeButton ? m_activeButton->storeItemData() : nullptr;
}

const std::string& CoinStoreButtonBerry::SKU() const {
    return m_activeButton ? m_activeButton->SKU() : CoinStoreButton::SKU();
}

void CoinStoreButtonBerry::SetSKU(std::string sku) {
    // Both sizes get the SKU, so that SetBig can switch between them without setting it again.
    for (CoinStoreButton* inner : {m_smallButton.Get(), m_bigButton.Get()}) {
        if (inner != nullptr) {
            inner->SetSKU(sku);
        }
    }
}

const std::string& CoinStoreButtonBerry::SlashedSKU() const {
    return m_activeButton ? m_activeButton->SlashedSKU() : CoinStoreButton::SlashedSKU();
}

void CoinStoreButtonBerry::SetSlashedSKU(std::string sku) {
    for (CoinStoreButton* inner : {m_smallButton.Get(), m_bigButton.Get()}) {
        if (inner != nullptr) {
            inner->SetSlashedSKU(sku);
        }
    }
}

// Does not call the base version: the inner buttons write the price labels, and this one just
// keeps the item. Both get the same shared item, including the hidden one.
void CoinStoreButtonBerry::SetData(std::shared_ptr<StoreItemData> item) {
    m_storeItemData = item;
    for (CoinStoreButton* inner : {m_smallButton.Get(), m_bigButton.Get()}) {
        if (inner != nullptr) {
            inner->SetData(item);
        }
    }
}

void CoinStoreButtonBerry::ValidateData(bool forceActive) {
    // The active inner button's item takes precedence over the one kept here, and SetData then
    // spreads it to both sizes and to this button.
    SetData(m_activeButton ? m_activeButton->storeItem() : m_storeItemData);
    if (!m_storeItemData) {
        return;
    }
    const bool owned = m_storeItemData->HasOwnedBlimk(BlimksSaveService::Record().unlockedNPCs);
    // Acts on the outer node alone, so the choice between small and big made by SetBig is
    // untouched.
    GetNode()->SetActive(forceActive || !owned);
}

// The click goes a full circle: the active inner button raises its own OnClicked, and the handler
// added in Awake raises this button's OnClicked. Invoking it here as well would report one tap
// twice.
void CoinStoreButtonBerry::HandleButtonClick() {
    if (m_activeButton) {
        m_activeButton->HandleButtonClick();
    }
}

// Currency pictures

void CoinStoreCurrencyImage::StoreItemThumb::Describe(Fields<StoreItemThumb>& fields) {
    fields.Add("minValue", &StoreItemThumb::minValue);
    fields.Add("maxValue", &StoreItemThumb::maxValue);
    fields.Add("spriteName", &StoreItemThumb::spriteName);
    fields.Add("spriteScale", &StoreItemThumb::spriteScale);
    fields.Add("spritePosition", &StoreItemThumb::spritePosition);
}

void CoinStoreCurrencyImage::Describe(Fields<CoinStoreCurrencyImage>& fields) {
    fields.Add("m_iconDatabase", &CoinStoreCurrencyImage::m_iconDatabase);
    fields.Add("m_itemImage", &CoinStoreCurrencyImage::m_itemImage);
    fields.Add("m_quantityText", &CoinStoreCurrencyImage::m_quantityText);
    fields.Add("m_spritesCoins", &CoinStoreCurrencyImage::m_spritesCoins);
    fields.Add("m_spritesBerries", &CoinStoreCurrencyImage::m_spritesBerries);
    fields.Add("m_defaultSprite", &CoinStoreCurrencyImage::m_defaultSprite);
    fields.Add("m_defaultPosition", &CoinStoreCurrencyImage::m_defaultPosition);
    fields.Add("m_defaultScale", &CoinStoreCurrencyImage::m_defaultScale);
}

void CoinStoreCurrencyImage::Reset() {
    if (!m_itemImage) {
        return;
    }
    m_itemImage->SetSprite(m_defaultSprite);
    m_itemImage->GetNode()->SetLocalScale(m_defaultScale);
    m_itemImage->GetNode()->SetAnchoredPosition(m_defaultPosition);
}

void CoinStoreCurrencyImage::SetData(const StoreItemData* item) {
    // Back to the defaults first, so that an item of another type, or a quantity outside every
    // range, shows the default picture and not the previous item's.
    Reset();
    if (item == nullptr) {
        return;
    }
    if (item->dataType == StoreItemData::DataType::COIN_CONVERSION) {
        DrawBerries(item->blimkberryValue);
    } else if (item->dataType == StoreItemData::DataType::COIN_PACK) {
        DrawCoins(item->coinValue);
    }
}

void CoinStoreCurrencyImage::Draw(int quantity, const std::vector<StoreItemThumb>& thumbs) {
    if (m_quantityText) {
        m_quantityText->SetText(Localization::ConvertInt(quantity));
    }
    // Both ends of a range are inclusive and the first match wins, so order matters where ranges
    // overlap. With ranges 1 to 99 and 100 to 499, a quantity of 100 takes the second.
    const auto thumb = std::ranges::find_if(thumbs, [quantity](const StoreItemThumb& entry) {
        return entry.minValue <= quantity && quantity <= entry.maxValue;
    });
    if (thumb == thumbs.end() || !m_itemImage) {
        return;
    }
    const IconDatabase* icons = m_iconDatabase ? m_iconDatabase.Get() : IconDatabase::Instance();
    if (icons != nullptr) {
        m_itemImage->SetSprite(icons->GetIcon(thumb->spriteName));
    }
    // Scale and position belong to the chosen thumb and replace the defaults that Reset put in.
    m_itemImage->GetNode()->SetLocalScale(thumb->spriteScale);
    m_itemImage->GetNode()->SetAnchoredPosition(thumb->spritePosition);
}

void CoinStoreButtonSingleItem::Describe(Fields<CoinStoreButtonSingleItem>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_imageController", &CoinStoreButtonSingleItem::m_imageController);
}

void CoinStoreButtonSingleItem::SetData(std::shared_ptr<StoreItemData> item) {
    // Passes a copy of the pointer and does not move it, because `item` is read again below; after
    // a move it would be null and the picture would fall back to its default.
    CoinStoreButton::SetData(item);
    if (m_imageController) {
        m_imageController->SetData(item.get());
    }
}

// The offers button

void CoinStoreButtonMoreOffers::Describe(Fields<CoinStoreButtonMoreOffers>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_validSceneName", &CoinStoreButtonMoreOffers::m_validSceneName);
}

void CoinStoreButtonMoreOffers::OnEnable() {
    CoinStoreButton::OnEnable();
    // Stops a routine left from an earlier enable, so that two never tick side by side.
    m_tick.Stop();
    // The button comes in as a parameter and not as a capture: a coroutine keeps its parameters in
    // its own frame, while captures live in the lambda object, which is gone after this statement.
    m_tick = StartRoutine([](CoinStoreButtonMoreOffers* self) -> Routine {
        while (true) {
            co_await Seconds(1);
            self->Tick();
        }
    }(this));
}

void CoinStoreButtonMoreOffers::OnDisable() {
    m_tick.Stop();
    CoinStoreButton::OnDisable();
}

// Checks again once a second and ends the polling as soon as the button is shown.
void CoinStoreButtonMoreOffers::Tick() {
    UpdateOffersVisibility();
    if (GetNode()->IsActiveSelf()) {
        m_tick.Stop();
    }
}

void CoinStoreButtonMoreOffers::SetData(std::shared_ptr<StoreItemData> item) {
    CoinStoreButton::SetData(std::move(item));
    UpdateOffersVisibility();
}

void CoinStoreButtonMoreOffers::ValidateData(bool forceActive) {
    CoinStoreButton::ValidateData(forceActive);
    // Comes after the base call, which sets visibility by ownership, so the offers check has the
    // last word. Even `forceActive` does not show the button when offers are unavailable.
    UpdateOffersVisibility();
}

void CoinStoreButtonMoreOffers::UpdateOffersVisibility() {
    GetNode()->SetActive(IsOffersAvailable());
}

bool CoinStoreButtonMoreOffers::IsOffersAvailable() const {
    // A missing constant counts as 0, so the button stays hidden unless the value is exactly 1.
    const bool enabled = GameConstants::TryGetInt("OFFERWALL_ENABLED").value_or(0) == 1;
    const bool ready = true;
    const bool validScene = Scenes::ActiveName() == m_validSceneName;
    Log::Info("IsOffersAvailable isEnabled:{} isReady:{} isValidScene:{}", enabled ? "True" : "False",
              ready ? "True" : "False", validScene ? "True" : "False");
    return enabled && ready && validScene;
}

// The short view's fixed pictures

void StoreAnimatedButtons::Describe(Fields<StoreAnimatedButtons>& fields) {
    fields.Add("m_rootTransform", &StoreAnimatedButtons::m_rootTransform);
    fields.Add("m_rootTransformOriginalPosition", &StoreAnimatedButtons::m_rootTransformOriginalPosition);
    fields.Add("m_canvasGroup", &StoreAnimatedButtons::m_canvasGroup);
}

void StoreAnimatedButtons::StartIntroScaleAnimation(float delay, float duration, Ease ease) {
    GetNode()->SetLocalScale(0);
    Tweens::Scale(GetNode(), 1, duration).SetDelay(delay).SetEase(ease);
}

void StoreAnimatedButtons::StartIntroMoveAnimation(float delay, float duration, Ease ease) {
    if (!m_rootTransform) {
        return;
    }
    // Starts one own height above the rest position, as the store buttons do, and waits there
    // through the delay. Without a root node there is no movement.
    m_rootTransform->SetAnchoredPosition(m_rootTransformOriginalPosition + Vec2(0, m_rootTransform->Size().y));
    Tweens::AnchoredMove(m_rootTransform.Get(), m_rootTransformOriginalPosition, duration)
        .SetDelay(delay)
        .SetEase(ease);
}

void StoreAnimatedButtons::StartIntroFadeAnimation(float delay, float duration, Ease ease) {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(0);
        Tweens::Fade(m_canvasGroup.Get(), 1, duration).SetDelay(delay).SetEase(ease);
    }
}

// Layout helpers

void ManualContentSizeFitter::Describe(Fields<ManualContentSizeFitter>& /*fields*/) {}

int ManualContentSizeFitter::GetActiveChildrenCount() const {
    const auto children = GetNode()->Children();
    return static_cast<int>(std::ranges::count_if(children, [](Node* child) { return child->IsActiveSelf(); }));
}

// Sets the width to padding plus the scaled widths of the active children plus the gaps. With
// padding 20, spacing 10 and three children 100 wide, one of them at scale 0.5, that is 20 + 250 +
// 20 = 290.
void ManualContentSizeFitter::LateUpdate() {
    const auto* group = GetComponent<LayoutGroup>();
    if (group == nullptr) {
        return;
    }
    float width = group->Padding(Axis::Horizontal);
    for (Node* child : GetNode()->Children()) {
        if (child->IsActiveSelf()) {
            // Uses the scaled width, so the container follows a child while its scale is animated.
            width += child->Size().x * child->LocalScale().x;
        }
    }
    if (const auto* row = dynamic_cast<const HorizontalLayout*>(group); row != nullptr) {
        // There is one gap fewer than there are active children. The floor of 0 keeps an empty row
        // from losing a spacing off its padding.
        width += row->Spacing() * static_cast<float>(std::max(0, GetActiveChildrenCount() - 1));
    }
    GetNode()->SetSize({width, GetNode()->Size().y});
}

void ScaleToPreferredWidth::Describe(Fields<ScaleToPreferredWidth>& fields) {
    fields.Add("m_preferredWidth", &ScaleToPreferredWidth::m_preferredWidth);
    fields.Add("m_minScale", &ScaleToPreferredWidth::m_minScale);
    fields.Add("m_maxScale", &ScaleToPreferredWidth::m_maxScale);
}

// Scales the node evenly so that its width comes near the preferred one, within the limits. A
// width of 400 with 300 preferred gives 0.75, or 0.8 if that is the minimum.
void ScaleToPreferredWidth::LateUpdate() {
    const float preferred = m_preferredWidth == 0 ? 1 : m_preferredWidth;
    const float width = GetNode()->Size().x;
    // Also keeps the division below from dividing by zero; the scale stays as it was until the
    // node has a width.
    if (width <= 0) {
        return;
    }
    // std::clamp requires m_minScale to be no greater than m_maxScale; otherwise the behaviour is
    // undefined.
    const float scale = std::clamp(preferred / width, m_minScale, m_maxScale);
    GetNode()->SetLocalScale(Vec2(scale, scale));
}

} // namespace Vektal
