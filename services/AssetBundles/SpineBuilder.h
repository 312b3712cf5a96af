#pragma once

#include "engine/Skeleton/Skeleton.h"

namespace Vektal::SpineBuilder {

/// A new node with a character made from loose files, as `SkeletonData::Build` takes them. An animator added to the
/// node plays its clips. Nothing is shared between calls.
Skeleton* CreateInstance(std::string_view atlasText, std::string_view skeletonText, const SkeletonData::Pages& pages);

} // namespace Vektal::SpineBuilder
