#pragma once

#include "Blimks/Bubbles/Rescue/IItemObjective.h"
#include "engine/Render/Sprite.h"

// The two displays of a level's goal. Each hides its node in a level of another kind.
namespace Vektal {

class BlimksBubbleShooter;
class IBoard;
class IBubble;
class Image;
class Text;

/// How many bubbles there are left to pop. It keeps the level's statistics of them current too.
class GameplayBubbleObjectiveHud : public Component {
public:
    static void Describe(Fields<GameplayBubbleObjectiveHud>& fields);
    /// A faded ghost counts for the bubble that it has taken out of the grid.
    [[nodiscard]] static bool IsTrackedBubble(const IBubble* bubble);

    void Setup(const BlimksBubbleShooter& shooter);
    void RefreshBubbleQuantity();

    [[nodiscard]] int TotalTrackedBubbles() const { return m_totalTrackedBubbles; }
    [[nodiscard]] int QuantityLeft() const { return m_quantityLeft; }

private:
    [[nodiscard]] int GetTrackedBubbleQuantity();

    Ref<Text> m_objectiveText;
    Event<> m_onProgress;

    /// Null in a level of another kind.
    Ref<IBoard> m_board;
    int m_totalTrackedBubbles = 0;
    int m_quantityLeft = 0;
    /// Kept so that a count allocates nothing.
    std::vector<IBubble*> m_cells;
};

/// How many of a collection level's items have been freed.
class GameplayItemObjectiveHud : public Component, public IItemObjective {
public:
    static void Describe(Fields<GameplayItemObjectiveHud>& fields);

    void Setup(const BlimksBubbleShooter& shooter);
    void IncrementProgress();
    /// Where a freed item flies to.
    [[nodiscard]] Node* GetItemTransform() const override;

private:
    void UpdateObjectiveText() const;
    [[nodiscard]] Sprite Icon(const BlimksBubbleShooter& shooter) const;

    Ref<Image> m_objectiveImage;
    Ref<Text> m_objectiveText;
    Sprite m_krimmetBugIcon;
    Sprite m_rainbowChestIcon;
    Sprite m_velvinaIcon;
    Event<> m_onProgress;

    int m_completedQuantity = 0;
    int m_requiredQuantity = 0;
};

} // namespace Vektal
