#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "engine/Render/Image.h"

namespace Vektal {

/// The screen that covers a scene change.
class LoadingPopup : public AnimatorPopup {
public:
    static void Describe(Fields<LoadingPopup>& fields);

    /// Puts the default picture and text back.
    void SetAsDefaultScreen();

protected:
    Ref<Image> m_backgroundImage;
    Sprite m_defaultScreen;
    Ref<Node> m_defaultText;
    bool m_isUsingDefault = true;
};

} // namespace Vektal
