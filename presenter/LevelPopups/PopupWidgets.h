#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Toggle;

/// Counts the text on its node up from zero, to the number that the popup's opener has written there.
class CountUp : public Component {
public:
    static void Describe(Fields<CountUp>& fields);

    void Start() override;

private:
    float m_delay = 0;
    float m_seconds = 1;
    Event<> m_onStarted;
    Event<> m_onFinished;
};

/// The two sound switches of the pause popup.
class PauseSwitches : public Component {
public:
    static void Describe(Fields<PauseSwitches>& fields);

    void Start() override;

private:
    Ref<Toggle> m_sfx;
    Ref<Toggle> m_music;
};

} // namespace Vektal
