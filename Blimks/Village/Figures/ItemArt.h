#pragma once

#include "engine/Render/Sprite.h"
#include "model/Village/PlaceableData.h"

#include <string>

namespace Vektal::ItemArt {

/// What an item is seen as: standing in its location, as the picture of a request bubble or detail view, or as the
/// thumbnail of a cell.
enum class Look { World, Picture, Thumbnail };

/// Shown in the place of art that is missing.
constexpr std::string_view PlaceholderSpriteId = "Village/Placeholder";
/// What a decoration wears while it is being built.
constexpr std::string_view ToolboxSpriteId = "Village/Toolbox";

/// "Decorations/<location>/<id>", with "Pictures/" or "Thumbnails/" before the id for those looks.
[[nodiscard]] std::string DecorationSpriteId(const DecorationData& decoration, Look look);
/// The look, or the placeholder when its art is missing or its names would reach outside the art; the first miss of
/// each item is logged as an error.
[[nodiscard]] Sprite DecorationSprite(const DecorationData& decoration, Look look);

/// Whether the look's own art exists, so that the placeholder would not stand in; nothing is logged.
[[nodiscard]] bool HasDecorationArt(const DecorationData& decoration, Look look);

/// "Village/Figures/<id>": how a character without a skeleton, such as a creature, stands in its location.
[[nodiscard]] std::string StandingSpriteId(std::string_view characterId);
/// That picture, or the placeholder as for a decoration.
[[nodiscard]] Sprite StandingSprite(std::string_view characterId);

/// The built page that holds the pictures of a character whose catalogue names its texture page so: the character's
/// folder in the art has pages of its own, named after it.
[[nodiscard]] std::string CharacterPageName(std::string_view textureAtlasName);

/// A name that may go into a resource path: it neither climbs out with ".." nor starts at the root. A refusal is
/// logged, naming `what` it was.
[[nodiscard]] bool IsSafeName(std::string_view name, std::string_view what);

} // namespace Vektal::ItemArt
