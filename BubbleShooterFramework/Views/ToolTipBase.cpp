/*
 * Runs the life of a tooltip: OpenAt shows it, sets its ending and starts Cycle, which lifts and
 * fades it frame by frame. The ending is shared state: Cycle runs until it is reached, Hide and
 * the player's input bring it forward, and LastUse reports it. A tooltip that has ended is only
 * transparent, so it can be opened again.
 */
#include "BubbleShooterFramework/Views/ToolTipBase.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"

#include <algorithm>

namespace Vektal {

namespace {

/// Whether the player pressed, scrolled, touched or typed in this frame; a pointer that only moves is no action.
bool PlayerActed() {
    // Releases do not count, so letting go of the tap that opened a tooltip does not end it.
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        if (const auto* button = std::get_if<InputEvents::PointerButton>(&event)) {
            return button->down;
        }
        if (const auto* key = std::get_if<InputEvents::KeyChange>(&event)) {
            return key->down;
        }
        if (const auto* finger = std::get_if<InputEvents::Finger>(&event)) {
            return finger->phase == TouchPhase::Began;
        }
        return std::holds_alternative<InputEvents::Wheel>(event);
    });
}

} // namespace

void ToolTipBase::Describe(Fields<ToolTipBase>& fields) {
    fields.Add("parentCanvasGroup", &ToolTipBase::m_parentCanvasGroup);
    fields.Add("lifetime", &ToolTipBase::m_lifetime);
    fields.Add("range", &ToolTipBase::m_range);
    fields.Add("useLocalSpace", &ToolTipBase::m_useLocalSpace);
    fields.Add("openSound", &ToolTipBase::m_openSound);
    fields.Add("OnOpen", &ToolTipBase::OnOpen);
    fields.Method("Test", &ToolTipBase::Test);
}

void ToolTipBase::OpenAt(Vec2 startPosition) {
    // A cycle still running from the last opening would fade and lift the tooltip a second time in
    // each frame.
    m_cycle.Stop();
    m_hideOnInputAfter.reset();
    m_parentCanvasGroup->SetAlpha(1);
    SetPosition(startPosition);
    // Set before the routine starts, because the loop in Cycle tests it.
    m_ending = Time::Now() + m_lifetime;
    m_cycle = StartRoutine(Cycle());
    AudioManager::Instance()->PlaySoundEffect(m_openSound);
    OnOpen.Invoke();
}

Routine ToolTipBase::Cycle() {
    // A lifetime of zero or less skips the loop, which also keeps it out of the division below,
    // and the tooltip turns transparent.
    while (m_lifetime > 0 && Time::Now() <= m_ending) {
        // The frame must be later than the stored one, or the very press that led to the opening
        // would end it.
        if (m_hideOnInputAfter && Time::Frame() > *m_hideOnInputAfter && PlayerActed()) {
            m_ending = Time::Now();
            break;
        }
        // The part of the lifetime that this frame takes: 0.02 of 2 seconds is 0.01, so alpha
        // drops by 0.01 and the tooltip rises by a hundredth of its range.
        const float share = Time::Delta() / m_lifetime;
        m_parentCanvasGroup->SetAlpha(std::max(m_parentCanvasGroup->Alpha() - share, 0.0f));
        SetPosition(Position() + Vec2(0, m_range * share));
        OnTic.Invoke();
        co_await EndOfFrame();
    }
    m_parentCanvasGroup->SetAlpha(0);
}

void ToolTipBase::Hide() {
    m_cycle.Stop();
    m_parentCanvasGroup->SetAlpha(0);
    // A tooltip that ended earlier keeps that time, so hiding it again does not make it look
    // recently used.
    m_ending = std::min(m_ending, Time::Now());
}

void ToolTipBase::HideOnNextInput() {
    if (Time::Now() <= m_ending) {
        m_hideOnInputAfter = Time::Frame();
    }
}

void ToolTipBase::Clean() {
    OnOpen.Clear();
    OnTic.Clear();
    OnClean();
}

Vec2 ToolTipBase::Position() const {
    return m_useLocalSpace ? GetNode()->LocalPosition() : GetNode()->Position();
}

void ToolTipBase::SetPosition(Vec2 position) {
    if (m_useLocalSpace) {
        GetNode()->SetLocalPosition(position);
    } else {
        GetNode()->SetPosition(position);
    }
}

} // namespace Vektal
