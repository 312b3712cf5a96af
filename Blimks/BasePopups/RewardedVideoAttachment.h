#pragma once

#include "engine/Core/Node.h"
#include "engine/Render/Sprite.h"
#include "publisher/Analytics/AnalyticsTypes.h"

namespace Vektal {

class Button;
class Image;
class Text;

/// A watch-a-video button that popups borrow: attached to an anchor of theirs, it offers a free booster or a free heart
/// and reports whether the video was watched. At rest it waits off screen.
class RewardedVideoAttachment : public Component {
public:
    static void Describe(Fields<RewardedVideoAttachment>& fields);

    void Awake() override;

    void Attach(Node* attachPoint, AdLocation placement, std::string rewardName, bool useBoosterArt);
    void Detach();
    [[nodiscard]] bool IsAttached() const { return m_attachPoint != nullptr; }

    /// Whether the video was watched to its end.
    Event<bool> onVideoFinished;

private:
    void OnWatchClicked();
    void OnVideoFinished(bool didWatch);

    Ref<Button> btnWatch;
    Ref<Node> defaultParent;
    Ref<Text> boosterText;
    Ref<Image> image;
    Sprite freeBoosterSprite;
    Sprite freeHeartSprite;
    std::string rewardForVideo;
    Ref<Node> m_attachPoint;
    AdLocation placement = AdLocation::ANYREWARDED;
};

} // namespace Vektal
