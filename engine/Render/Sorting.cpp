/*
 * Turns layer names into ranks that compare as plain integers. The list of names is loaded on
 * first use and kept; a rank is a name's distance from "Default" in that list, which therefore has
 * to hold "Default". Reading a field and setting a layer by name both go through the same lookup
 * and differ in how they report an unknown name.
 */
#include "engine/Render/Sorting.h"

#include "engine/Data/Fields.h"

namespace Vektal {
namespace {

const std::vector<std::string>& LayerNames() {
    static Ref<SortingLayers> layers;
    if (!layers) {
        layers = Resources::Load<SortingLayers>("SortingLayers");
    }
    return layers->names;
}

std::vector<std::string>::const_iterator DefaultLayer() {
    return std::ranges::find(LayerNames(), "Default");
}

} // namespace

void SortingLayers::Describe(Fields<SortingLayers>& fields) {
    fields.Add("names", &SortingLayers::names);
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end()) {
        return std::nullopt;
    }
    SortingLayer layer;
    // With the names Back, Default, Front the ranks are -1, 0 and 1. A layer made without a name
    // has rank 0, so it needs no lookup.
    layer.m_rank = static_cast<int>(found - DefaultLayer());
    return layer;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::optional<SortingLayer> layer = Find(name);
    if (!layer) {
        Log::Error("There is no sorting layer \"{}\"", name);
    }
    return layer.value_or(SortingLayer());
}

const std::string& SortingLayer::Name() const {
    return DefaultLayer()[m_rank];
}

void ReadValue(const Data& data, SortingLayer& value, const LoadContext& /*context*/) {
    const std::optional<SortingLayer> layer = SortingLayer::Find(data.Text());
    if (!layer) {
        data.Fail(fmt::format("there is no sorting layer \"{}\"", data.Text()));
    }
    value = *layer;
}

void Sorted::Describe(Fields<Sorted>& fields) {
    fields.Add("sortingLayer", &Sorted::m_sortingLayer);
    fields.Add("order", &Sorted::m_sortingOrder);
}

} // namespace Vektal
