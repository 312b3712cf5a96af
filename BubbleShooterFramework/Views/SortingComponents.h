#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Moves the active renderers at and below its node to a sorting layer.
class SetSortingLayer : public Component {
public:
    static void Describe(Fields<SetSortingLayer>& fields);

    [[nodiscard]] const std::string& LayerName() const { return m_sortingLayer; }
    void SetLayerName(std::string sortingLayer);

private:
    std::string m_sortingLayer;
};

/// Shifts the sorting order of the active renderers at and below its node in big steps, keeping their inner order.
class SortingOrder : public Component {
public:
    static constexpr int Multiplier = 50;

    static void Describe(Fields<SortingOrder>& fields);

    [[nodiscard]] int Order() const { return m_sortingOrder; }
    void SetOrder(int sortingOrder);

private:
    int m_sortingOrder = 0;
};

/// Gives its node's camera a viewport of a fixed shape, with bars beside it, once when it starts.
class ForceAspectRatio : public Component {
public:
    static void Describe(Fields<ForceAspectRatio>& fields);

    void Start() override;
    void SetTargetAspect(float widthToHeight) { m_targetAspect = widthToHeight; }

private:
    float m_targetAspect = 9.0f / 16;
};

} // namespace Vektal
