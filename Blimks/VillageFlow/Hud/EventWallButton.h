#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Text;

/// The events calendar's button, with a badge that counts the timed events that run or are coming.
class EventWallButton : public Component {
public:
    static void Describe(Fields<EventWallButton>& fields);

    void Init();
    void DisableIndicator();

private:
    Ref<Node> indicatorObject;
    Ref<Text> indicatorNumber;
};

} // namespace Vektal
