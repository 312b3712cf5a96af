/*
 * Drives the widgets of the village HUD: it slides the HUD away during input, works out the shop
 * badge, shows coins and the next level, and helps with analytics and the location sale. The
 * widgets do not call one another; their buttons pass taps on through events and leave the
 * response to the listeners. CollectionHudHider is the one that works each frame, from positions
 * that its Start records. The badge, the reports and the sale use the player's record, while the
 * day of the shop's last opening is kept in the preferences.
 */
#include "Blimks/Village/Hud/CollectionHudWidgets.h"

#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "BubbleShooterFramework/Meters/UITextInteger.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Store/SpecialSaleData.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <array>

namespace Vektal {

using Halvex::Analytics;

// The HUD hider

void CollectionHudHider::Describe(Fields<CollectionHudHider>& fields) {
    fields.Add("m_noInputDurationThreshold", &CollectionHudHider::m_noInputDurationThreshold);
    fields.Add("m_holdTreshold", &CollectionHudHider::m_holdTreshold);
    fields.Add("m_topHud", &CollectionHudHider::m_topHud);
    fields.Add("m_bottomHud", &CollectionHudHider::m_bottomHud);
    fields.Add("m_leftHud", &CollectionHudHider::m_leftHud);
    fields.Add("m_rightHud", &CollectionHudHider::m_rightHud);
    fields.Add("m_canvasGroups", &CollectionHudHider::m_canvasGroups);
    fields.Add("m_moveBy", &CollectionHudHider::m_moveBy);
    fields.Add("m_lerpFactor", &CollectionHudHider::m_lerpFactor);
    fields.Add("m_dragSource", &CollectionHudHider::m_dragSource);
    // These handlers are published by name for the scene's events, so a changed string here needs
    // the same change in the scene.
    fields.Method("BeginDragOfCollectionScreen", &CollectionHudHider::BeginDragOfCollectionScreen);
    fields.Method("EndDragOfCollectionScreen", &CollectionHudHider::EndDragOfCollectionScreen);
    fields.Method("OnPointerDown", &CollectionHudHider::OnPointerDown);
    fields.Method("OnPointerUp", &CollectionHudHider::OnPointerUp);
}

void CollectionHudHider::Start() {
    // Each direction points off the group's own screen edge, with y upwards. With the default
    // distance of 235, a top entry standing at (10, -40) gets its hidden place at (10, 195).
    AddGroup(m_topHud, {0, 1});
    AddGroup(m_bottomHud, {0, -1});
    AddGroup(m_leftHud, {-1, 0});
    AddGroup(m_rightHud, {1, 0});
}

void CollectionHudHider::AddGroup(const std::vector<Ref<Node>>& group, Vec2 direction) {
    for (const Ref<Node>& node : group) {
        if (node) {
            // The present position is taken as the shown one, so this has to run before Update
            // first moves the node.
            const Vec2 in = node->AnchoredPosition();
            m_elements.push_back({node, in, in + direction * m_moveBy});
        }
    }
}

std::vector<Rect> CollectionHudHider::ButtonsOnScreen() const {
    std::vector<Rect> covered;
    for (const Element& group : m_elements) {
        if (!group.node || !group.node->IsActiveInHierarchy()) {
            continue;
        }
        // Where it slid to, taken back to where it stands while the HUD is in.
        const Node* parent = group.node->Parent();
        // Both points go through the parent's transform, so the difference is in world units like
        // the rectangles below and takes in the parent's scale and rotation.
        const Vec2 away = parent != nullptr
                              ? parent->LocalToWorld(group.in) - parent->LocalToWorld(group.node->AnchoredPosition())
                              : Vec2(0);
        const View view = View::Of(*group.node);
        for (Node* entry : group.node->Children()) {
            std::optional<Rect> drawn;
            // An entry covers the union of what it draws, so a badge that sticks out of its button
            // widens the rectangle: graphics from x 0 to 50 and from 40 to 70 give 0 to 70.
            for (const Graphic* graphic : entry->GetComponentsInChildren<Graphic>()) {
                const Rect rect = graphic->GetNode()->WorldRect();
                drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
            }
            // Entries that draw nothing, or nothing with an area, cover no part of the screen and
            // are left out.
            if (drawn && drawn->Size().x > 0 && drawn->Size().y > 0) {
                const Vec2 a = view.WorldToScreen(drawn->min + away);
                const Vec2 b = view.WorldToScreen(drawn->max + away);
                // The corners are sorted again, because the conversion to screen pixels can turn
                // an axis over.
                covered.push_back({glm::min(a, b), glm::max(a, b)});
            }
        }
    }
    return covered;
}

void CollectionHudHider::OnPointerDown() {
    m_pointerDownTime = Time::Now();
}

void CollectionHudHider::OnPointerUp() {
    // The largest double stands for no finger down: the current time minus it is hugely negative,
    // so the hold test in Update fails.
    m_pointerDownTime = std::numeric_limits<double>::max();
}

bool CollectionHudHider::IsDragged() const {
    return m_isCollectionScreenBeingDragged || (m_dragSource && m_dragSource->IsDragging()) ||
           PlacematNpcView::IsAnyNpcBeingDragged();
}

void CollectionHudHider::Update() {
    const double now = Time::Now();
    // A drag is input: the quiet time that brings the HUD back starts when it ends.
    const bool hasInput = IsDragged() || now - m_pointerDownTime >= m_holdTreshold;
    if (hasInput) {
        // Puts the start of the quiet time out of reach, so the HUD heads out at once and stays
        // away while the input lasts, unless it is forced.
        m_lastTimeWithNoInput = std::numeric_limits<double>::max();
    } else if (!m_noInput) {
        // Reached only on the first quiet frame after input, as m_noInput still holds the last
        // frame's answer. Later quiet frames keep this start, so input that ends at 10.0 brings
        // the HUD back at 11.0 with a threshold of 1.
        m_lastTimeWithNoInput = now;
    }
    m_noInput = !hasInput;
    // The start time begins at the lowest double, so the HUD is in from the beginning without a
    // wait. IsForceActive overrides only the result; the timing above goes on beneath it.
    m_isShown = now - m_lastTimeWithNoInput >= m_noInputDurationThreshold || *IsForceActive;

    // Each frame covers a share of the way that is left, so the slide slows towards its end. At
    // factor 10 a frame of 0.02 s covers a fifth, and the clamp keeps one of 0.2 s from
    // overshooting.
    const float step = std::clamp(Time::Delta() * m_lerpFactor, 0.0f, 1.0f);
    for (const Element& element : m_elements) {
        if (element.node) {
            const Vec2 current = element.node->AnchoredPosition();
            element.node->SetAnchoredPosition(current + ((m_isShown ? element.in : element.out) - current) * step);
        }
    }
    for (const Ref<CanvasGroup>& group : m_canvasGroups) {
        if (group) {
            group->SetAlpha(group->Alpha() + ((m_isShown ? 1.0f : 0.0f) - group->Alpha()) * step);
        }
    }
}

// The shop button

void CollectionShopButton::Describe(Fields<CollectionShopButton>& fields) {
    fields.Add("indicatorObject", &CollectionShopButton::indicatorObject);
    fields.Add("indicatorNumber", &CollectionShopButton::indicatorNumber);
    fields.Method("OpenShop", &CollectionShopButton::OpenShop);
}

// The badge is worked out only here. A sale that starts or a bush that ripens later does not show
// until Init runs again.
void CollectionShopButton::Init() {
    if (!indicatorObject || !indicatorNumber) {
        return;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    int count = static_cast<int>(
        std::ranges::count_if(record.GetAllCurrentSpecialSales(), &SpecialSaleData::mustShowInCollectionShop));
    // The bush counts only once a level has been completed: an index of -1 gives 0 and skips it,
    // while index 0 gives 1 and lets it count.
    if (record.highestLevelCompletedIndex + 1 > 0 && BerryBush::IsReady(record, Clock::UtcNow())) {
        ++count;
    }

    // With no day stored, the earliest date stands in, so a shop that was never opened may show
    // its badge.
    const std::string stored =
        Preferences::GetString(PREF_LAST_OPENED_TIME, DateTime::MinValue().ToString(FORMAT_LAST_OPENED_TIME));
    const DateTime today = Clock::Today();
    // Today is the fallback for text that does not parse, which keeps the badge hidden until
    // OpenShop has stored a readable day and that day is over.
    DateTime lastOpened = today;
    if (const auto parsed = DateTime::ParseExact(stored, FORMAT_LAST_OPENED_TIME)) {
        lastOpened = *parsed;
    } else {
        Log::Warning("The shop button's last opening \"{}\" is no date", stored);
    }
    // Whole days are compared. Two sales and a ripe bush give 3 if the shop was last opened
    // yesterday and 0 if it was today; a stored day in the future gives 0 too.
    m_badgeCount = count > 0 && lastOpened.Date() < today.Date() ? count : 0;
    indicatorObject->SetActive(m_badgeCount > 0);
    indicatorNumber->SetText(std::to_string(m_badgeCount));
}

void CollectionShopButton::OpenShop() {
    // Stored before the event goes out, so an Init that runs because of it already finds today's
    // badge used up.
    Preferences::SetString(PREF_LAST_OPENED_TIME, Clock::Today().ToString(FORMAT_LAST_OPENED_TIME));
    m_badgeCount = 0;
    if (indicatorObject) {
        indicatorObject->SetActive(false);
    }
    // A tap that has no listener opens nothing, so it is not reported either.
    if (OnOpenShopSelected.HasHandlers()) {
        OnOpenShopSelected.Invoke();
        ReportHudPopupOpened("ShopButtonPressed", GetNode()->Name());
    }
}

// The currency counter

void CoinCountHud::Describe(Fields<CoinCountHud>& fields) {
    fields.Add("m_countText", &CoinCountHud::m_countText);
    fields.Add("m_shopButton", &CoinCountHud::m_shopButton);
    fields.Add("m_collectAnim", &CoinCountHud::m_collectAnim);
    fields.Add("m_collectAnimName", &CoinCountHud::m_collectAnimName);
    fields.Add("m_coinCountBounceAnimator", &CoinCountHud::m_coinCountBounceAnimator);
    fields.Add("coinIconTransform", &CoinCountHud::coinIconTransform);
    fields.Method("PlayCoinCollectAnim", &CoinCountHud::PlayCoinCollectAnim);
}

void CoinCountHud::Init(int initialAmount) {
    if (m_countText) {
        m_countText->SetInitialValue(initialAmount);
    }
    if (m_shopButton) {
        // Clearing first lets Init run again without one tap raising the action twice.
        m_shopButton->ClickEvent.RemoveAll(this);
        m_shopButton->ClickEvent.Add(this, [this] { ShopButtonClickAction.Invoke(); });
    }
}

// The button's handler captures this object, so it has to be gone before the object is.
void CoinCountHud::OnDestroy() {
    if (m_shopButton) {
        m_shopButton->ClickEvent.RemoveAll(this);
    }
}

void CoinCountHud::HandleNewCoinCount(int newCount) {
    HandleNewCoinCount(newCount, true);
}

void CoinCountHud::HandleNewCoinCount(int newCount, bool isAnimating) {
    if (!m_countText) {
        return;
    }
    isAnimating ? m_countText->SetAmount(newCount) : m_countText->SetInitialValue(newCount);
}

void CoinCountHud::PlayCoinCollectAnim() {
    if (m_collectAnim) {
        // This trigger's name is a described field, "Hit" by default, while the bounce below needs
        // an animator with a trigger called "Bounce".
        m_collectAnim->SetTrigger(m_collectAnimName);
    }
    if (m_coinCountBounceAnimator) {
        m_coinCountBounceAnimator->SetTrigger("Bounce");
    }
}

// The play button

void PlayButtonHud::Describe(Fields<PlayButtonHud>& fields) {
    fields.Add("m_levelText", &PlayButtonHud::m_levelText);
    fields.Add("m_levelTextVorrask", &PlayButtonHud::m_levelTextVorrask);
    fields.Add("m_playButton", &PlayButtonHud::m_playButton);
    fields.Add("m_streakCrownImage", &PlayButtonHud::m_streakCrownImage);
    fields.Add("m_iconDb", &PlayButtonHud::m_iconDb);
    fields.Add("m_playButtonObject", &PlayButtonHud::m_playButtonObject);
    fields.Add("m_playButtonVorraskObject", &PlayButtonHud::m_playButtonVorraskObject);
}

// Pairs with OnDisable, so switching the HUD off and on does not stack up handlers. It also hides
// the crown, which comes back only with the next UpdateStreakLevel.
void PlayButtonHud::OnEnable() {
    if (m_playButton) {
        m_playButton->ClickEvent.Add(this, [this] { PlayGameplayRequested.Invoke(); });
    }
    if (m_streakCrownImage) {
        m_streakCrownImage->GetNode()->SetActive(false);
    }
}

void PlayButtonHud::OnDisable() {
    if (m_playButton) {
        m_playButton->ClickEvent.RemoveAll(this);
    }
}

void PlayButtonHud::SetLevel(int level) {
    m_level = level;
    // Both texts are written whichever art is showing, so SetButtonArt can switch between them
    // without knowing the level.
    for (Text* text : {m_levelText.Get(), m_levelTextVorrask.Get()}) {
        if (text != nullptr) {
            text->SetText(std::to_string(level));
        }
    }
}

void PlayButtonHud::EnableButton() {
    if (m_playButton) {
        m_playButton->SetInteractable(true);
    }
}

void PlayButtonHud::DisableButton() {
    if (m_playButton) {
        m_playButton->SetInteractable(false);
    }
}

bool PlayButtonHud::IsInteractable() const {
    return m_playButton && m_playButton->IsInteractable();
}

// Changing vorraskLevel does nothing by itself: set the flag first, then call this to swap the two
// objects.
void PlayButtonHud::SetButtonArt() {
    if (m_playButtonObject) {
        m_playButtonObject->SetActive(!vorraskLevel);
    }
    if (m_playButtonVorraskObject) {
        m_playButtonVorraskObject->SetActive(vorraskLevel);
    }
}

void PlayButtonHud::UpdateStreakLevel(int streakLevel) {
    if (!m_streakCrownImage) {
        return;
    }
    m_streakCrownImage->GetNode()->SetActive(streakLevel >= 1);
    // The icon is looked up only from a streak of 1 upwards; at 0 the crown is hidden and keeps
    // its last sprite.
    if (streakLevel >= 1 && m_iconDb) {
        m_streakCrownImage->SetSprite(m_iconDb->GetIconForStreak(streakLevel));
    }
}

// Chest names and the new-location sale

ChestType ChestTypeUtils::GetChestTypeByString(std::string_view chestTypeStr) {
    // A chest type has to be in this list to be found: one that is left out comes back as `None`
    // even when its name is spelled exactly.
    constexpr std::array Named{ChestType::Wood,    ChestType::Silver,  ChestType::Gold,
                               ChestType::Rainbow, ChestType::Jeweled, ChestType::Brusk1,
                               ChestType::Brusk2,  ChestType::Brusk3,  ChestType::BlimkInBubble};
    const auto found = std::ranges::find_if(Named, [&](ChestType type) { return EnumName(type) == chestTypeStr; });
    return found != Named.end() ? *found : ChestType::None;
}

// The level sent is the one after the last completed: with lastLevelCompleted at 41, userLevel is
// 42.
void ReportHudPopupOpened(std::string_view action, std::string_view uiName) {
    Analytics::Custom_Event("uiInteraction",
                            {{"UIAction", std::string(action)},
                             {"UIName", std::string(uiName)},
                             {"UIType", std::string("popUp")},
                             {"userLevel", int64_t{BlimksSaveService::Record().lastLevelCompleted + 1}}});
}

// The record is written only after every check has passed, so a sale that cannot start leaves the
// old values untouched. The caller has to save afterwards.
void CollectionLocationHelper::StartLocationSaleIfNoneRunning(const std::string& newLocationIdForSale,
                                                              BlimksSaveService* saveService) {
    if (newLocationIdForSale.empty() || saveService == nullptr) {
        return;
    }
    BlimksPlayerData& record = saveService->GetPlayerData();
    const DateTime now = ServerTime::GetCurrentServerDateTime();
    // The last tick still belongs to the running sale. Once that is past, the old entry is simply
    // overwritten, without being cleared first.
    if (!record.NewLocationIdForSale.empty() && now.Ticks() <= record.NewLocationSaleEndTime) {
        return;
    }
    if (!GameConstants::ConstantsLoaded()) {
        return;
    }
    // A missing constant counts as 0 hours, and 0 or less starts no sale.
    const int hours = GameConstants::TryGetInt(ConstantKeys::LocationSaleIamHourLength).value_or(0);
    if (hours <= 0) {
        return;
    }
    record.NewLocationIdForSale = newLocationIdForSale;
    // Kept as ticks of the server's time, the same measure as the check above: 24 hours from 10:00
    // end at 10:00 the next day.
    record.NewLocationSaleEndTime = now.AddHours(hours).Ticks();
}

} // namespace Vektal
