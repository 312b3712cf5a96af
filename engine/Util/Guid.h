#pragma once

#include <string>
#include <string_view>

namespace Vektal::Guid {

/// A fresh id such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". Repeatable in a simulated run, where it still differs
/// from every id that earlier runs made on the profile. Takes nothing from the random streams.
std::string New();
/// The same id for the same name.
std::string FromName(std::string_view name);

} // namespace Vektal::Guid
