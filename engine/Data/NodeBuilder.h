#pragma once

#include "engine/Data/Prefab.h"

namespace Vektal {

/// Turns recipes into nodes. The engine's own: everyone else calls `Instantiate`, `Clone` or `Scenes::Load`.
class NodeBuilder {
public:
    /// A scene's or prefab's tree, in no scene and asleep. Throws `DataError`.
    static std::unique_ptr<Node> BuildFile(const std::string& file, std::string_view defaultName);
    static Node* Instantiate(Prefab prefab, Node* parent, const std::function<void(Node&)>& prepare);
    static Node* Clone(const Node& original, Node* parent);

private:
    static std::unique_ptr<Node> Build(const NodeRecipe& recipe, int inheritedLayer, Node* surroundings = nullptr);
    static std::unique_ptr<Node> CreateNodes(const NodeRecipe& recipe, int inheritedLayer);
    static void SetFields(Node& node, const NodeRecipe& recipe);
    static Node* Place(std::unique_ptr<Node> node, Node* parent, const std::function<void(Node&)>& prepare);
};

} // namespace Vektal
