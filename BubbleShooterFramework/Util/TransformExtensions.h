#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

namespace TransformExtensions {

/// The node and all below it, active or not, in drawing order. Empty for null.
std::vector<Node*> GetTransformsInSortOrder(Node* node);
/// From the node's frame to the world and back, as if its scale were one.
Vec2 TransformPointUnscaled(const Node& node, Vec2 localPoint);
Vec2 InverseTransformPointUnscaled(const Node& node, Vec2 worldPoint);

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetLayerForChildren(Node* node, int layer, bool includeInactive);

} // namespace SceneObjectExtensions
} // namespace Vektal
