/*
 * Compares the active scene's name with a search string when the node wakes, and destroys the node
 * on a match.
 */
#include "BubbleShooterFramework/Deferred/SceneMarkers.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void DestroyIfLevelEditor::Describe(Fields<DestroyIfLevelEditor>& fields) {
    fields.Add("m_levelEditorNameSearchString", &DestroyIfLevelEditor::m_levelEditorNameSearchString);
}

void DestroyIfLevelEditor::Awake() {
    // Both sides are lowered, so "LevelEditor" matches inside "BlimksLevelEditor".
    if (Strings::ToLower(Scenes::ActiveName()).find(Strings::ToLower(m_levelEditorNameSearchString)) !=
        std::string::npos) {
        Destroy(GetNode());
    }
}

} // namespace Vektal
