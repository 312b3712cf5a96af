#pragma once

#include "engine/Core/Node.h"

// The engine has a `SortingLayer` too: a layer itself.
namespace Vektal::Misc {

/// Gives its node's renderer, or with `applyToHierarchy` all active ones from there down, one layer and order.
class SortingLayer : public Component {
public:
    static void Describe(Fields<SortingLayer>& fields);

    void Awake() override { Apply(); }
    void LateUpdate() override;

    /// An empty name leaves the layers as they are.
    void SetSortingLayerName(std::string name);
    void SetSortingOrder(int order);
    void Apply();

private:
    std::string m_sortingLayerName;
    int m_sortingOrder = 0;
    bool m_applyToHierarchy = false;
    bool m_executeOnUpdate = false;
};

} // namespace Vektal::Misc
