#pragma once

#include "engine/Graph/GraphAction.h"

namespace Vektal {

/// A step of the village's flow that opens something of its own only once no tutorial beat has the screen, so that
/// a new player meets the story first: at once when none has it, else in the first frame after the beat lets go.
class AfterTheStoryAction : public GraphAction {
public:
    /// Whether a tutorial beat has the village's screen; the tutorials tell it here, and without them none ever has.
    static void TellWhetherTheStoryHasTheScreen(bool (*hasTheScreen)()) { s_storyHasTheScreen = hasTheScreen; }
    [[nodiscard]] static bool StoryHasTheScreen() { return s_storyHasTheScreen != nullptr && s_storyHasTheScreen(); }

    void OnEnter() override;
    void OnUpdate() override;

protected:
    /// Opens its popup, or finishes when there is nothing to show. Not called once the entry has had a popup of its
    /// own (`EntryPopups`), so that the notice comes at a later entry.
    virtual void Open() = 0;

private:
    void OpenUnlessTaken();

    static inline bool (*s_storyHasTheScreen)() = nullptr;
    bool m_waitingForTutorial = false;
};

} // namespace Vektal
