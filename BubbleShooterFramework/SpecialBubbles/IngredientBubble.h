#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "engine/Render/SpriteRenderer.h"

namespace Vektal {

enum class IngredientType {
    item1,
    item2,
    item3,
    item4,
    item5,
    item6,
    item7,
    item8,
    item9,
    item10,
    item11,
    item12,
    item13,
    item14,
    item15,
    item16,
    item17,
    item18,
    item19,
    item20,
    item21,
    item22,
    item23,
    item24,
    item25,
    item26
};

/// The art of an ingredient bubble.
class IngredientBubbleArt : public BubbleArtPoolable {
public:
    static void Describe(Fields<IngredientBubbleArt>& fields);

    /// Logs an error for a type that has no picture.
    void SetIngredient(IngredientType type);

private:
    Ref<SpriteRenderer> m_ingredientSprite;
    /// In the order of the types.
    std::vector<Sprite> m_ingredientSprites;
};

/// A coloured bubble with the picture of an ingredient in it. Level files do not store which.
class IngredientBubble : public ColoredBubble {
public:
    static void Describe(Fields<IngredientBubble>& fields);

    void SetArt(Prefab artPrefab, Node* artPlacement = nullptr) override;
    PropertyMapping KeyAndPropertyNameMapping() override;
    [[nodiscard]] bool IsLayer() const override { return true; }

    [[nodiscard]] IngredientType GetIngredientType() const { return m_ingredientType; }
    void SetIngredientType(IngredientType type);

private:
    void ShowIngredient() const;

    IngredientType m_ingredientType = IngredientType::item1;
};

} // namespace Vektal
