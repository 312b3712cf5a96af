#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Core/Node.h"

namespace Vektal {

class BasePaintable;
class BlimksLevelEditor;
class ColoredBubblePaintable;

/// The editor's keys and the mouse wheel. The selection tool's keys are with its views.
class LevelEditorKeyboardShortcuts : public Component {
public:
    static void Describe(Fields<LevelEditorKeyboardShortcuts>& fields);

    void Update() override;

    /// Past the top, it adds two rows.
    void ScrollBoardUp();
    void ScrollBoardDown();

private:
    /// A tool that takes the left button for as long as a key is held.
    struct HeldTool {
        Ref<BasePaintable> tool;
        Ref<BasePaintable> toolBefore;
        bool isHeld = false;
    };

    void Hold(HeldTool& held, bool isDown) const;
    void ReadEyedropper();
    void ReadCommands() const;
    void ReadScrolling();
    /// `colorless` stands for the random tool.
    void ChangeColor(BubbleColorMask color) const;
    void StartScrollCooldown();

    Ref<BlimksLevelEditor> m_levelEditor;
    Ref<Node> m_background;
    std::vector<Ref<ColoredBubblePaintable>> m_coloredBubblesPaintables;
    Ref<BasePaintable> m_randomBubble;

    HeldTool m_removeBubble;
    HeldTool m_removeLayer;
    double m_nextScrollTime = 0;
};

} // namespace Vektal
