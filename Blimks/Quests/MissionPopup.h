#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"

namespace Vektal {

/// Tells of Tovik's missions, with a play button for whoever opens it.
class MissionPopup : public ClosePopup {
public:
    static void Describe(Fields<MissionPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    Event<> PlayEvent;

protected:
    virtual void RequestPlayEvent() { PlayEvent.Invoke(); }

private:
    void HandlePlay() { RequestPlayEvent(); }

    Ref<Button> m_playButton;
};

} // namespace Vektal
