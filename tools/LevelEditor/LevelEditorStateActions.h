#pragma once

#include "engine/Graph/GraphAction.h"

namespace Vektal {

class BasePaintable;
class BlimksLevelEditor;

/// The painting loop: while its state lasts, it applies the two tools in hand to the cell under the pointer.
class LevelEditorDrawBubblesStateAction : public GraphAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<BlimksLevelEditor> m_levelEditor;
    Ref<BasePaintable> m_previousActivePaint1;
    bool m_needToTakeUndoSnapshot = false;
};

/// Stands for the selection tool in the graph; its views do the work.
class LevelEditorSelectionToolAction : public GraphAction {};

} // namespace Vektal
