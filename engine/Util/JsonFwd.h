#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Vektal {

/// A JSON value whose objects keep their order. Headers include this file; sources that look inside include Json.h.
using Json = nlohmann::ordered_json;

} // namespace Vektal
