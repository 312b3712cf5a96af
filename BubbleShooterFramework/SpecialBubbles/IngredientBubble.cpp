/*
 * Keeps the ingredient in the bubble and its picture in the art, which can be replaced. Both
 * setting the type and setting the art pass the type on to the picture, so the two may come in
 * either order.
 */
#include "BubbleShooterFramework/SpecialBubbles/IngredientBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void IngredientBubbleArt::Describe(Fields<IngredientBubbleArt>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_ingredientSprite", &IngredientBubbleArt::m_ingredientSprite);
    fields.Add("m_ingredientSprites", &IngredientBubbleArt::m_ingredientSprites);
}

void IngredientBubbleArt::SetIngredient(IngredientType type) {
    const auto index = static_cast<std::size_t>(type);
    // With 5 pictures, indices 0 to 4 pass; item6 has index 5, is logged, and the old picture
    // stays. A negative value turns into a huge index and is caught as well.
    if (index >= m_ingredientSprites.size()) {
        Log::Error("There is no picture of ingredient {}", static_cast<int>(type));
        return;
    }
    m_ingredientSprite->SetSprite(m_ingredientSprites[index]);
}

void IngredientBubble::Describe(Fields<IngredientBubble>& fields) {
    fields.Base<ColoredBubble>();
}

PropertyMapping IngredientBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = ColoredBubble::KeyAndPropertyNameMapping();
    mapping.Add("ingredientType", this, &IngredientBubble::GetIngredientType, &IngredientBubble::SetIngredientType);
    return mapping;
}

void IngredientBubble::SetIngredientType(IngredientType type) {
    m_ingredientType = type;
    ShowIngredient();
}

void IngredientBubble::SetArt(Prefab artPrefab, Node* artPlacement) {
    // The base call comes first, so that the picture is set on the new art.
    ColoredBubble::SetArt(artPrefab, artPlacement);
    ShowIngredient();
}

void IngredientBubble::ShowIngredient() const {
    // Before there is any art, or with art of another kind, the type is merely kept.
    if (auto* art = BubbleArt() != nullptr ? BubbleArt()->GetComponent<IngredientBubbleArt>() : nullptr) {
        art->SetIngredient(m_ingredientType);
    }
}

} // namespace Vektal
