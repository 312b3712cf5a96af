/*
 * Paints fixed colours, random colours and two-coloured bubbles. The fixed and random tools prefer
 * to change what lies in the cell and create a bubble only when that is not enough, while the
 * two-colour tool always rebuilds the cell. The random tool and its complement tools share one
 * randomizer, handed out by Init, which must run before they are used. The two-colour tool copies
 * its sides from the tools in hand when its palette button is clicked.
 */
#include "tools/LevelEditor/Paint/ColorPaintables.h"

#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/LevelEditor.h"
#include "tools/LevelEditor/Panels/EditorControls.h"

namespace Vektal {

void ColoredBubblePaintable::Describe(Fields<ColoredBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("color", &ColoredBubblePaintable::m_color);
}

void ColoredBubblePaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    bool hasRecolored = false;
    for (IBubble* bubble : editor.GetBoard().GetCells(cell)) {
        if (auto* colored = dynamic_cast<ColoredBubble*>(bubble)) {
            // Clears the random settings first, so a formerly random bubble keeps the fixed
            // colour. Coloured bubbles in all layers of the cell are treated alike.
            colored->RandomSettings() = {};
            colored->SetBubbleColorMask(m_color);
            colored->Normalize();
            hasRecolored = true;
        } else if (auto* ghost = dynamic_cast<GhostBubble*>(bubble)) {
            ghost->SetIsVisible(ghost->IsVisible());
        }
    }
    // Only a coloured bubble counts as recoloured. An empty cell, or one with nothing but a ghost,
    // gets a new bubble.
    if (IBubble* bubble = hasRecolored ? nullptr : GetBubble(editor)) {
        bubble->SetBubbleColorMask(m_color);
        SetCell(editor.GetBoard(), cell, *bubble);
    }
}

RandomColorSettings RandomizerPaintable::Settings() const {
    // The complement flag is derived from the method, so the two cannot disagree. The randomizer
    // is read here and must have been set.
    return {.isRandomizable = true,
            .randomType = m_colorRandomizer->GetRandomType(),
            .isRandomComplement = m_randomComplementMethod != RandomComplementMethod::undefined,
            .randomComplementMethod = m_randomComplementMethod,
            .colorRandomizer = m_colorRandomizer};
}

void RandomizerPaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    const auto makeRandom = [this](ColoredBubble& bubble) {
        bubble.RandomSettings() = Settings();
        bubble.Normalize();
    };
    const std::vector<IBubble*> present = editor.GetBoard().GetCells(cell);
    bool needsNewBubble = present.empty();
    for (IBubble* bubble : present) {
        auto* colored = dynamic_cast<ColoredBubble*>(bubble);
        // Plain and layer-like bubbles stay and become random. Anything else asks for a new
        // bubble, even if another bubble in the cell was already changed: a plain bubble under an
        // uncoloured overlay is made random and a new one is still placed.
        if (colored != nullptr && (colored->GetBubbleType() == NormalBubbleType || colored->IsLayer())) {
            makeRandom(*colored);
        } else {
            needsNewBubble = true;
        }
    }
    if (auto* bubble = needsNewBubble ? GetBubble<ColoredBubble>(editor) : nullptr) {
        makeRandom(*bubble);
        SetCell(editor.GetBoard(), cell, *bubble);
    }
}

void RandomComplementBubblePaintable::Describe(Fields<RandomComplementBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("randomComplementMethod", &RandomComplementBubblePaintable::m_randomComplementMethod);
}

void RandomBubblePaintable::Describe(Fields<RandomBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("weightFields", &RandomBubblePaintable::m_weightFields);
    fields.Add("randomMethodButtonText", &RandomBubblePaintable::m_randomMethodButtonText);
    fields.Add("complements", &RandomBubblePaintable::m_complements);
    fields.Method("SwitchMethod", &RandomBubblePaintable::SwitchMethod);
}

void RandomBubblePaintable::Init(const std::shared_ptr<ColorRandomizer>& randomizer) {
    // Must come first, since UpdateText and the handlers below read the randomizer it stores. The
    // complement tools get the same one, so they draw on the same settings.
    RandomizerPaintable::Init(randomizer);
    for (const auto& complement : m_complements) {
        complement->Init(randomizer);
    }
    UpdateText();
    randomizer->RandomMethodChangedEvent.Add(this, [this](RandomMethod /*method*/) { ShowMethod(); });
    // Links both ways: weights changed in the randomizer are shown in the fields, and edits in the
    // fields are written to the randomizer.
    randomizer->RandomWeightChangedEvent.Add(m_weightFields.Get(), &ColorWeightFields::Show);
    m_weightFields->WeightEdited.Add(
        this, [this](BubbleColorMask color, float weight) { GetColorRandomizer()->SetRandomWeight(color, weight); });
}

void RandomBubblePaintable::UpdateText() const {
    for (const BubbleColorMask color : SingleColors) {
        m_weightFields->Show(color, GetColorRandomizer()->RandomWeight(color));
    }
    ShowMethod();
}

void RandomBubblePaintable::ShowMethod() const {
    const RandomMethod method = GetColorRandomizer()->GetRandomMethod();
    m_randomMethodButtonText->SetText(Strings::ToUpper(EnumName(method)));
    for (const auto& complement : m_complements) {
        // The complement tools can be seen only while the method is `once`, and are hidden again
        // on a switch to `each`.
        complement->GetNode()->SetActive(method == RandomMethod::once);
    }
}

void RandomBubblePaintable::SwitchMethod() {
    ColorRandomizer& randomizer = *GetColorRandomizer();
    // Goes from `each` to `once`, and from any other method to `each`. The button text is not
    // touched here; it follows through the handler added in Init.
    randomizer.SetRandomMethod(randomizer.GetRandomMethod() == RandomMethod::each ? RandomMethod::once
                                                                                  : RandomMethod::each);
}

void DoubleColorPaintable::Describe(Fields<DoubleColorPaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_leftArt", &DoubleColorPaintable::m_leftArt);
    fields.Add("m_rightArt", &DoubleColorPaintable::m_rightArt);
}

void DoubleColorPaintable::Side::TakeFrom(const BasePaintable* tool) {
    // Each assignment replaces the whole side: a fixed colour drops the random settings, and a
    // randomizer resets the colour to its default. Any other tool, or none, leaves the side as it
    // was.
    if (const auto* fixed = dynamic_cast<const ColoredBubblePaintable*>(tool)) {
        *this = {.color = fixed->GetColor()};
    } else if (const auto* randomizer = dynamic_cast<const RandomizerPaintable*>(tool)) {
        *this = {.random = randomizer->Settings()};
    }
}

void DoubleColorPaintable::OnPointerClick(const PointerEvent& event) {
    // The sides are taken before the base class raises its click event, whose handlers may put
    // this tool in hand. In that case its own type would match neither branch of TakeFrom and the
    // chosen colour would be missed.
    if (const auto* editor = Scenes::FindComponent<LevelEditor>();
        editor != nullptr && event.button != MouseButton::Middle) {
        m_left.TakeFrom(editor->ActivePaint1());
        m_right.TakeFrom(editor->ActivePaint2());
        ShowColors();
    }
    BubblePaintable::OnPointerClick(event);
}

void DoubleColorPaintable::ShowColors() const {
    for (const BubbleColorMask color : EnumValues<BubbleColorMask>()) {
        // The animators need a flag named after each colour. With blue on the left, `blue` is set
        // to true and the others to false, which clears the former choice.
        m_leftArt->SetBool(EnumName(color), color == m_left.color);
        m_rightArt->SetBool(EnumName(color), color == m_right.color);
    }
}

void DoubleColorPaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    // Empties the cell before trying to create the bubble, so a failed creation leaves it empty.
    RemoveBubbles(editor.GetBoard(), cell);
    if (auto* bubble = GetBubble<DoubleColorBubble>(editor)) {
        bubble->SetLeftColor(m_left.color);
        bubble->LeftRandomSettings() = m_left.random;
        bubble->SetRightColor(m_right.color);
        bubble->RightRandomSettings() = m_right.random;
        // Runs once both sides have their colour and random settings, and before the bubble goes
        // on the board.
        bubble->Normalize();
        SetCell(editor.GetBoard(), cell, *bubble);
    }
}

} // namespace Vektal
