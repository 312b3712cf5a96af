#pragma once

#include <string>

/// The side of `Scenes` that only the engine's loop uses.
namespace Vektal::Scenes::Detail {

void ApplyRequestedChanges();
/// Throws `DataError` if the scene is missing or broken.
void ReplaceNow(const std::string& name);
void DestroyAll();

} // namespace Vektal::Scenes::Detail
