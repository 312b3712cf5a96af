/*
 * Lends one watch button to several popups. Attach moves it under the caller's anchor and stores
 * the placement and reward, a click asks for the video with those values, and the outcome goes out
 * through onVideoFinished. Once the request is accepted the button detaches without waiting for
 * the outcome, so a listener should not count on it still being attached.
 */
#include "Blimks/BasePopups/RewardedVideoAttachment.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Quests/QuestEventBus.h"
#include "publisher/Ads/Advertising.h"

namespace Vektal {

namespace {
// Detach parks the node here and leaves it active.
constexpr Vec2 OffScreen{-3000, 0};
}

void RewardedVideoAttachment::Describe(Fields<RewardedVideoAttachment>& fields) {
    fields.Add("btnWatch", &RewardedVideoAttachment::btnWatch);
    fields.Add("defaultParent", &RewardedVideoAttachment::defaultParent);
    fields.Add("boosterText", &RewardedVideoAttachment::boosterText);
    fields.Add("image", &RewardedVideoAttachment::image);
    fields.Add("freeBoosterSprite", &RewardedVideoAttachment::freeBoosterSprite);
    fields.Add("freeHeartSprite", &RewardedVideoAttachment::freeHeartSprite);
}

void RewardedVideoAttachment::Awake() {
    btnWatch->ClickEvent.Add(this, &RewardedVideoAttachment::OnWatchClicked);
}

void RewardedVideoAttachment::Attach(Node* attachPoint, AdLocation adPlacement, std::string rewardName,
                                     bool useBoosterArt) {
    placement = adPlacement;
    m_attachPoint = attachPoint;
    GetNode()->SetParent(attachPoint, false);
    // Position and scale are reset after the move, so that nothing from the last parent or the
    // off-screen spot carries over.
    GetNode()->SetLocalPosition(Vec2());
    GetNode()->SetLocalScale(1);
    rewardForVideo = std::move(rewardName);
    boosterText->SetText(Localization::GetText(useBoosterArt ? "Video_Ad" : "video_ad_hearts"));
    image->SetSprite(useBoosterArt ? freeBoosterSprite : freeHeartSprite);
}

void RewardedVideoAttachment::Detach() {
    m_attachPoint = nullptr;
    GetNode()->SetParent(defaultParent ? defaultParent.Get() : nullptr);
    GetNode()->SetPosition(OffScreen);
}

void RewardedVideoAttachment::OnWatchClicked() {
    if (!Halvex::Advertising::IsPlacementReady(placement)) {
        return;
    }
    // The callback can come after this component is gone, so it holds a Ref and tests it; in that
    // case neither the quest nor the event hears of the video.
    if (Halvex::Advertising::PlayRewardedVideo(placement, rewardForVideo, [self = Ref(this)](bool didWatch) {
            if (self) {
                self->OnVideoFinished(didWatch);
            }
        })) {
        Detach();
    }
}

void RewardedVideoAttachment::OnVideoFinished(bool didWatch) {
    if (didWatch) {
        // Only a watched video counts for the quest, and it counts before the listeners run. The
        // event itself is sent for both outcomes.
        QuestEventBus::Publish(QuestType::watchAd, 1);
    }
    onVideoFinished.Invoke(didWatch);
}

} // namespace Vektal
