#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Render/Canvas.h"

namespace Vektal {

/// A hint that appears at a point, then rises and fades. It stays there, invisible, until it is opened again.
class ToolTipBase : public Component {
public:
    static void Describe(Fields<ToolTipBase>& fields);

    virtual void Open() { OpenAt(Position()); }
    /// Starts over if it is showing.
    virtual void OpenAt(Vec2 startPosition);
    void Test() { Open(); }
    /// Gone at once, if it is showing.
    void Hide();
    /// Lets this opening end at the player's next press, scroll or key after the frame in which it opened, as a hint
    /// given in answer to a tap should once the player has moved on. A later opening lasts its lifetime again.
    void HideOnNextInput();
    /// Drops all subscribers, and whatever a derived tooltip holds for its last user.
    void Clean();

    /// Local or in the world, as the tooltip is set.
    [[nodiscard]] Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// The game time at which it ends, or ended.
    [[nodiscard]] double LastUse() const { return m_ending; }

    Event<> OnOpen;
    /// In each frame while it shows.
    Event<> OnTic;

protected:
    virtual void OnClean() {}

private:
    Routine Cycle();

    Ref<CanvasGroup> m_parentCanvasGroup;
    float m_lifetime = 2;
    float m_range = 1;
    bool m_useLocalSpace = false;
    /// Played at each opening; none if not set.
    AudioClip m_openSound;
    RoutineHandle m_cycle;
    double m_ending = 0;
    /// The frame of the opening that the player's next input ends.
    std::optional<std::int64_t> m_hideOnInputAfter;
};

} // namespace Vektal
