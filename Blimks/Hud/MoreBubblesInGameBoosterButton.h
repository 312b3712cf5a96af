#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Text;

/// The offer of extra bubbles in a level. It is out of sight while locked.
class MoreBubblesInGameBoosterButton : public Component {
public:
    static void Describe(Fields<MoreBubblesInGameBoosterButton>& fields);

    void Awake() override;

    void Unlock(int quantity) const;
    void Lock() const;

    /// Not while the input `BOOST` is locked.
    Event<> Clicked;

private:
    Ref<Button> m_button;
    Ref<Text> m_quantityText;
};

} // namespace Vektal
