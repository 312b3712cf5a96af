#include "Blimks/Village/Collection/AfterTheStoryAction.h"

#include "Blimks/Village/Collection/EntryPopups.h"

namespace Vektal {

void AfterTheStoryAction::OnEnter() {
    m_waitingForTutorial = StoryHasTheScreen();
    if (!m_waitingForTutorial) {
        OpenUnlessTaken();
    }
}

void AfterTheStoryAction::OnUpdate() {
    if (m_waitingForTutorial && !StoryHasTheScreen()) {
        m_waitingForTutorial = false;
        OpenUnlessTaken();
    }
}

void AfterTheStoryAction::OpenUnlessTaken() {
    // What has nothing to show finishes at once; what is still running has opened its popup.
    if (!EntryPopups::Free()) {
        Finish();
        return;
    }
    Open();
    if (IsRunning()) {
        EntryPopups::Take();
    }
}

} // namespace Vektal
