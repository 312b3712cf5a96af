#pragma once

#include "engine/Core/Node.h"
#include "engine/Data/Resources.h"

namespace Vektal {

struct LoadContext;

/// The asset "SortingLayers": the names, from back to front.
class SortingLayers : public DataAsset {
public:
    static void Describe(Fields<SortingLayers>& fields);

    std::vector<std::string> names;
};

/// One of those layers; "Default" unless set. As a field it is written as its name, which must be in the list.
class SortingLayer {
public:
    SortingLayer() = default;
    [[nodiscard]] static std::optional<SortingLayer> Find(std::string_view name);
    /// An unknown name is logged as an error, and gives "Default".
    [[nodiscard]] static SortingLayer Named(std::string_view name);

    [[nodiscard]] const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    /// Places in front of "Default".
    int m_rank = 0;
};

void ReadValue(const Data& data, SortingLayer& value, const LoadContext& context);

struct SortKey {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What has a place in the drawing order: by layer, then by order, then by place in the tree.
class Sorted : public Component {
public:
    static void Describe(Fields<Sorted>& fields);

    [[nodiscard]] SortKey GetSortKey() const { return {m_sortingLayer, m_sortingOrder}; }
    [[nodiscard]] const std::string& SortingLayerName() const { return m_sortingLayer.Name(); }
    void SetSortingLayer(SortingLayer layer) { m_sortingLayer = layer; }
    void SetSortingLayer(std::string_view name) { m_sortingLayer = SortingLayer::Named(name); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    SortingLayer m_sortingLayer;
    int m_sortingOrder = 0;
};

/// Sorts the renderers at and below its node among themselves, then places them as one. No effect under a canvas.
class SortingGroup final : public Sorted {};

} // namespace Vektal
