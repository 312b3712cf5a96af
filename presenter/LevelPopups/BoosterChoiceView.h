#pragma once

#include "presenter/LevelPopups/LevelPopupView.h"

namespace Vektal {

class Button;

/// A level's popup on which the three pre-level boosters are chosen.
class BoosterChoiceView : public LevelPopupView {
public:
    static void Describe(Fields<BoosterChoiceView>& fields);

    void Awake() override;

    /// Locks those that the player has not reached yet.
    void SetBoosters() const;
    /// As a tap on "AimlineBooster", "DragonflyBooster" or "ExtrabubblesBooster": the step tutorial's spellings. With
    /// `blocked` the button takes no more taps.
    void SetBooster(std::string_view boosterId, bool blocked) const;

private:
    struct Choice {
        static void Describe(Fields<Choice>& fields);

        std::string id;
        /// Its row in the `UnlockList`.
        std::string unlock;
        Ref<Button> button;
    };

    std::vector<Choice> m_choices;
    Ref<Node> m_randomBoosterButton;
};

} // namespace Vektal
