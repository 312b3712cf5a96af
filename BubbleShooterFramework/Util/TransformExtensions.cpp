/*
 * Walks a node's tree, and converts points by the node's rotation and position alone. The visitors
 * return false so that the search goes on through the whole tree.
 */
#include "BubbleShooterFramework/Util/TransformExtensions.h"

namespace Vektal {

std::vector<Node*> TransformExtensions::GetTransformsInSortOrder(Node* node) {
    std::vector<Node*> nodes;
    if (node != nullptr) {
        node->Search(
            [&](Node& visited) {
                nodes.push_back(&visited);
                return false;
            },
            true);
    }
    return nodes;
}

Vec2 TransformExtensions::TransformPointUnscaled(const Node& node, Vec2 localPoint) {
    return Rotated(localPoint, node.Rotation()) + node.Position();
}

Vec2 TransformExtensions::InverseTransformPointUnscaled(const Node& node, Vec2 worldPoint) {
    // Undoes TransformPointUnscaled in reverse order: the position goes first, then the rotation
    // is turned back. Swapped, the two would no longer be inverses.
    return Rotated(worldPoint - node.Position(), -node.Rotation());
}

void SceneObjectExtensions::SetLayerForChildren(Node* node, int layer, bool includeInactive) {
    if (node == nullptr) {
        return;
    }
    node->Search(
        [layer](Node& visited) {
            visited.SetLayer(layer);
            return false;
        },
        includeInactive);
}

} // namespace Vektal
