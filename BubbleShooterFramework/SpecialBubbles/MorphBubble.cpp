/*
 * Changes colour at the start of a turn, going round a shuffled list of the level's colours and
 * skipping those that no other kind of bubble on the board has. The list is made on the first turn
 * after a spawn and kept until the next one. A change of colour redraws the art, triggers the
 * animation and plays the shared sound.
 */
#include "BubbleShooterFramework/SpecialBubbles/MorphBubble.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

struct ArtPart {
    BubbleColorMask color;
    std::string_view path;
};

// One child of the art for each colour that can be shown; the paths must match the nodes in the
// prefab.
constexpr auto ArtParts = std::to_array<ArtPart>({
    {BubbleColorMask::colorless, "BubbleMask/Colorless"},
    {BubbleColorMask::red, "BubbleMask/Red"},
    {BubbleColorMask::yellow, "BubbleMask/Yellow"},
    {BubbleColorMask::green, "BubbleMask/Green"},
    {BubbleColorMask::teal, "BubbleMask/Teal"},
    {BubbleColorMask::blue, "BubbleMask/Blue"},
    {BubbleColorMask::purple, "BubbleMask/Purple"},
});

/// They all change at once, and share one sound.
PerRun<int> s_morphSfxId(AudioManager::NoId);

} // namespace

void MorphBubble::Describe(Fields<MorphBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_morphSfx", &MorphBubble::m_morphSfx);
}

void MorphBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    m_colorSequence.clear();
    m_currentColorIndex = 0;
    // Written directly, because the setter would play the morph and its sound on spawning.
    m_bubbleColorMask = BubbleColorMask::colorless;
    ShowColor();
}

void MorphBubble::OnTurnStart() {
    if (m_colorSequence.empty()) {
        std::ranges::copy(GetEnumerable(GetBoard()->LevelBubbleColors()), std::back_inserter(m_colorSequence));
        Random::Play().Shuffle(m_colorSequence);
    }
    const BubbleColorMask available = ColorsOfOtherKinds();
    for (std::size_t step = 1; step <= m_colorSequence.size(); ++step) {
        // With 3 colours and the current index at 2, the steps try 0, 1 and then 2. The current
        // colour comes last, so it is kept when no other fits. If none fits at all, nothing
        // changes. An empty list skips the loop, and with it the division by zero.
        const std::size_t index = (m_currentColorIndex + step) % m_colorSequence.size();
        if (IsColor(available, m_colorSequence[index])) {
            m_currentColorIndex = index;
            SetBubbleColorMask(m_colorSequence[index]);
            return;
        }
    }
}

BubbleColorMask MorphBubble::ColorsOfOtherKinds() const {
    BubbleColorMask colors = BubbleColorMask::colorless;
    for (const IBubble* bubble : GetBoard()->Cells()) {
        // Bubbles of this type do not count, or they would keep one another's colours in play
        // after the last real match for them had gone.
        if (!bubble->IsLeaving() && bubble->GetBubbleType() != GetBubbleType()) {
            colors |= bubble->GetBubbleColorMask();
        }
    }
    return colors;
}

void MorphBubble::SetBubbleColorMask(BubbleColorMask colors) {
    // The exchange returns the old mask, so an unchanged colour causes neither animation nor
    // sound.
    if (std::exchange(m_bubbleColorMask, colors) == colors) {
        return;
    }
    ShowColor();
    if (Animator* animator = ArtAnimator()) {
        animator->SetTrigger("Morph");
    }
    AudioManager& audio = *AudioManager::Instance();
    // The first bubble to change starts the sound and stores its id; the others find it playing
    // and stay silent.
    if (int id = AudioManager::NoId;
        !audio.IsSoundEffectPlaying(*s_morphSfxId) && audio.PlaySoundEffect(m_morphSfx, id)) {
        *s_morphSfxId = id;
    }
}

void MorphBubble::ShowColor() const {
    // A mask of several colours has no part of its own and is shown as colourless, so one part is
    // active at a time.
    const BubbleColorMask shown = IsSingleColor(m_bubbleColorMask) ? m_bubbleColorMask : BubbleColorMask::colorless;
    for (const auto& [color, path] : ArtParts) {
        BubbleArt()->Find(path)->SetActive(color == shown);
    }
}

} // namespace Vektal
