#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/Storage/SaveHealth.h"

namespace Vektal {

class Text;

/// Tells the player what became of their saves: brought back from an older copy, begun anew, or not written for now.
class SaveNoticePopup : public ClosePopup {
public:
    static void Describe(Fields<SaveNoticePopup>& fields);

    void SetNotice(SaveHealth::Notice notice) const;

private:
    Ref<Text> m_title;
    Ref<Text> m_body;
};

/// Opens the `SaveNoticePopup` for what `SaveHealth` has not yet told, as soon as a scene is up and the popup service
/// is at rest, and marks it told once the player closes it. A notice that another flow closes comes again. The popup
/// service's prefab holds it, so scenes need none.
class SaveNotice : public Component {
public:
    static void Describe(Fields<SaveNotice>& fields);

    void Update() override;

private:
    void Dismiss();

    std::string m_popupKey = "SaveNoticePopup";
    std::optional<SaveHealth::Notice> m_showing;
};

} // namespace Vektal
