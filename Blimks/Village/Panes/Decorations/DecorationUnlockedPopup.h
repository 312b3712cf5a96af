#pragma once

#include "BubbleShooterFramework/Meters/AnimatorOneShotAnimation.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Task.h"

namespace Vektal {

class Image;
class Text;
struct DecorationData;

/// The short announcement, after a won level, of a decoration that has just come on sale: its name and thumbnail on
/// a ribbon, played once.
class DecorationUnlockedPopup : public AnimatorOneShotAnimation {
public:
    static constexpr std::string_view TemplatePath = "Village/Panes/DecorationUnlockedPopup";

    static void Describe(Fields<DecorationUnlockedPopup>& fields);

    /// Fills it: the text at once, the thumbnail when it has loaded.
    void Init(const DecorationData& decorationData);
    /// Called from its animation.
    void PlayUnlockSFX();
    [[nodiscard]] const DecorationData* UnlockedDecoration() const { return m_unlockedDecorationData; }

private:
    Task<void> LoadThumbnail(std::string decorationId);

    // Set in the scene
    Ref<Text> m_unlockedText;
    Ref<Image> m_decorationSpriteRenderer;
    AudioClip m_sfxDecorationUnlock;

    const DecorationData* m_unlockedDecorationData = nullptr;
};

} // namespace Vektal
