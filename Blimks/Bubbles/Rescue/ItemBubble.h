#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

/// Holds a Droffle. Nothing matches it. Cut loose it swells, bobs and flies to the objective's icon, and its drop ends
/// there, which is when the shooter counts it.
class ItemBubble : public BaseBubble, public IHandleZOrderOnBoard {
public:
    static void Describe(Fields<ItemBubble>& fields);

    void OnSpawn() override;
    void HandleZOrderingOnBoard() override;
    [[nodiscard]] bool IsPoppable() const override { return false; }
    void SetBubbleColorMask(BubbleColorMask colors) override;
    /// Rescues it: a popped item would never be counted, and the level could not be won.
    void Pop() override;
    PropertyMapping KeyAndPropertyNameMapping() override;

    [[nodiscard]] const std::string& Item() const { return m_item; }
    void SetItem(std::string item) { m_item = std::move(item); }

protected:
    Routine DropSequenceRoutine() override;

private:
    Routine FlyToObjective();

    Prefab m_bubbleArtPrefab;
    AudioClip m_collectedSfx;
    /// The share of the way across and up, over the share of the flight's time.
    Curve m_xCurve;
    Curve m_yCurve;

    std::string m_item;
};

} // namespace Vektal
