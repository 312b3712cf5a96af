#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Removes its node in a scene whose name holds the search string, in any letter case.
class DestroyIfLevelEditor : public Component {
public:
    static void Describe(Fields<DestroyIfLevelEditor>& fields);

    void Awake() override;

private:
    std::string m_levelEditorNameSearchString = "LevelEditor";
};

/// Marks what only a special build shows. No such build is made, so it always removes its node.
class DestroyIfNoCdn : public Component {
public:
    void Awake() override { Destroy(GetNode()); }
};

class DestroyIfNotHalvexSandbox : public DestroyIfNoCdn {};

} // namespace Vektal
