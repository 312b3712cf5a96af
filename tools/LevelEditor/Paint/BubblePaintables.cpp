/*
 * Implements the tools for special bubbles, most of which only override Configure to write their
 * own settings into a bubble that the base class found or placed. The colour-keeping tools replace
 * the click instead: they work on a coloured bubble that is already there and convert it, never
 * filling an empty cell. The two removal tools reuse the base class's erasing and the conversion.
 */
#include "tools/LevelEditor/Paint/BubblePaintables.h"

#include "Blimks/Bubbles/Magic/BlimksMagicCauldronBubble.h"
#include "Blimks/Bubbles/Moving/ThreeWayBlastBubble.h"
#include "Blimks/Bubbles/Prizes/PrimeExplodeBubble.h"
#include "Blimks/Bubbles/Rescue/ItemBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/RetractableSpikeBubble.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/LevelEditor.h"

namespace Vektal {

void ColorKeepingPaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    // Only layer 0 counts. An empty cell or an uncoloured bubble gives null, and the click does
    // nothing.
    auto* bubble = dynamic_cast<ColoredBubble*>(editor.GetBoard().GetCell(cell, 0));
    if (bubble != nullptr && bubble->GetBubbleType() != GetBubbleType()) {
        // A bubble already of this type skips conversion and just takes the settings. One that may
        // not be converted becomes null here, so it is not configured either.
        bubble = CanConvert(*bubble) ? Convert(editor, *bubble) : nullptr;
    }
    if (bubble != nullptr) {
        Configure(*bubble);
    }
}

ColoredBubble* ColorKeepingPaintable::Convert(LevelEditor& editor, ColoredBubble& old) const {
    auto* bubble = GetBubble<ColoredBubble>(editor);
    if (bubble != nullptr) {
        // Colour and randomizer are copied before SetCell, which removes the old bubble. Its
        // position is handed over by value and so outlasts it.
        bubble->SetBubbleColorMask(old.GetBubbleColorMask());
        bubble->RandomSettings() = old.RandomSettings();
        bubble->Normalize();
        SetCell(editor.GetBoard(), old.Position(), *bubble);
    }
    return bubble;
}

void IngredientBubblePaintable::Describe(Fields<IngredientBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("ingredientType", &IngredientBubblePaintable::m_ingredientType);
}

void IngredientBubblePaintable::Configure(IBubble& bubble) const {
    // For a bubble of another class, As logs an error and returns null, and the bubble stays as it
    // was. The other Configure methods here rely on the same check.
    if (auto* ingredient = As<IngredientBubble>(bubble)) {
        ingredient->SetIngredientType(static_cast<IngredientType>(m_ingredientType));
    }
}

void RetractableSpikeBubblePaintable::Describe(Fields<RetractableSpikeBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("isOn", &RetractableSpikeBubblePaintable::m_isOn);
}

void RetractableSpikeBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* spikes = As<RetractableSpikeBubble>(bubble)) {
        spikes->SetIsOn(m_isOn);
    }
}

void RemoveBubbleLayerPaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    for (IBubble* bubble : editor.GetBoard().GetCells(cell)) {
        auto* colored = dynamic_cast<ColoredBubble*>(bubble);
        // Overlays are erased, but a layer-like bubble at the bottom is converted, so its colour
        // survives. Convert is called directly, without asking CanConvert, which would admit plain
        // bubbles only.
        if (bubble->Layer() > 0) {
            RemoveBubble(editor.GetBoard(), cell, bubble->Layer());
        } else if (colored != nullptr && colored->IsLayer()) {
            Convert(editor, *colored);
        }
    }
}

void RemoveBubblePaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    // Takes the bubbles of all layers, unlike the layer tool, and asks for no type or colour.
    RemoveBubbles(editor.GetBoard(), cell);
}

void ItemBubblePaintable::Describe(Fields<ItemBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    // The same id also serves as the icon key, so a tool's picture follows from its item.
    fields.Add("itemId", &ItemBubblePaintable::m_itemId);
}

void ItemBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* item = As<ItemBubble>(bubble)) {
        item->SetItem(m_itemId);
    }
}

void MagicCauldronBubblePaintable::Describe(Fields<MagicCauldronBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_isActive", &MagicCauldronBubblePaintable::m_isActive);
    fields.Add("m_cauldronRadius", &MagicCauldronBubblePaintable::m_cauldronRadius);
}

void MagicCauldronBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* cauldron = As<BlimksMagicCauldronBubble>(bubble)) {
        // Radius and active state go over in one call, also when a cauldron already on the board
        // is clicked again.
        cauldron->UpdateAttributes(m_cauldronRadius, m_isActive);
    }
}

void PrimeExplodeBubblePaintable::Describe(Fields<PrimeExplodeBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("primed", &PrimeExplodeBubblePaintable::m_primed);
}

void PrimeExplodeBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* pod = As<PrimeExplodeBubble>(bubble)) {
        pod->SetPrimed(m_primed);
    }
}

void ThreeWayBlastBubblePaintable::Describe(Fields<ThreeWayBlastBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_blastIndex", &ThreeWayBlastBubblePaintable::m_blastIndex);
    fields.Add("m_rotationDirection", &ThreeWayBlastBubblePaintable::m_rotationDirection);
    // Bound by name, next to the fields, so that it can be called from outside. It turns true into
    // 1 and false into -1.
    fields.Method("SetClockwise", &ThreeWayBlastBubblePaintable::SetClockwise);
}

void ThreeWayBlastBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* blaster = As<ThreeWayBlastBubble>(bubble)) {
        blaster->SetBlastIndex(m_blastIndex);
        // The direction is read at the time of the click. Changing it leaves placed bubbles alone
        // until they are painted again.
        blaster->SetRotationDirection(m_rotationDirection);
    }
}

void BlimksDuplicatorBubblePaintable::SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const {
    // The layer is changed by a round trip through the save data. It must be 1 before the base
    // call, which reads the bubble's layer to choose the slot; set afterwards, the bubble would
    // have gone into its former layer.
    PropertyBag bag = bubble.GetSaveData();
    bag["layer"] = 1;
    bubble.Load(bag);
    BubblePaintable::SetCell(board, cell, bubble);
}

} // namespace Vektal
