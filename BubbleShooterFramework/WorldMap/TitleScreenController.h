#pragma once

#include "engine/Core/Node.h"

namespace Vektal {
class Button;
}

namespace Vektal::Framework {

/// The plainest title: one button, which leads to the map. Data names it "FrameworkTitleScreenController".
class TitleScreenController : public Component {
public:
    static void Describe(Fields<TitleScreenController>& fields);

    void Start() override;

    void GoToGameplay();

private:
    std::string m_worldMapSceneName = "Worldmap";
    Ref<Button> m_playButton;
};

} // namespace Vektal::Framework
