#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"

namespace Vektal {

class Animator;
class Image;
class ImageFillMeter;
class Text;

/// A bar that fills towards a mission's goal, in one step or several, and sounds while it does.
class MissionBar : public Component {
public:
    static void Describe(Fields<MissionBar>& fields);

    void Awake() override;

    [[nodiscard]] int Total() const { return m_total; }
    void SetTotal(int total);
    [[nodiscard]] int Progress() const { return m_progress; }
    void SetProgress(int progress) { UpdateProgress(progress, false, false); }
    /// The `first` step starts the filling sound; it ends when the bar has caught up with the `last`.
    void UpdateProgress(int amount, bool first, bool last);
    /// Shows that share at once.
    void SetInitialValue(float proportion) const;
    [[nodiscard]] Image* Icon() const;

private:
    void UpdateMissionBar() const;
    void HandleFilled();
    void StopFillingSfx();

    Ref<ImageFillMeter> m_imageFill;
    Ref<Image> m_objectiveImage;
    Ref<Text> m_progressText;
    Ref<Node> m_completedObject;
    Ref<Animator> m_missionBarAnimator;
    AudioClip m_sfxFilling;
    AudioClip m_sfxFillCompleted;

    int m_total = 1;
    int m_progress = 0;
    bool m_isLastStep = false;
    std::optional<int> m_sfxFillingId;
};

} // namespace Vektal
