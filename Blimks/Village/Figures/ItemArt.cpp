/*
 * Turns item ids and looks into sprite ids and fetches the sprites, with a placeholder for those
 * that cannot be had. Names are checked before they go into a lookup, because they become parts of
 * a resource path. Misses are remembered for the run, so that art asked for again and again does
 * not fill the log.
 */
#include "Blimks/Village/Figures/ItemArt.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <set>

namespace Vektal::ItemArt {

namespace {

/// Each item's missing art is reported once in a run.
PerRun<std::set<std::string, std::less<>>> s_reported;

std::string_view FolderOf(Look look) {
    switch (look) {
    case Look::World:
        return "";
    case Look::Picture:
        return "Pictures/";
    case Look::Thumbnail:
        return "Thumbnails/";
    }
    return "";
}

/// The art, or the placeholder, with the first miss of each logged.
Sprite ArtOrPlaceholder(const std::string& id, bool safe) {
    // An unsafe name is never looked up, and its miss is not logged here because `IsSafeName` has
    // already reported it.
    if (Sprite sprite = safe ? Sprite::Find(id) : Sprite()) {
        return sprite;
    }
    // `second` is true only for a new entry. The key is the full sprite id, so a decoration's
    // thumbnail and picture are reported separately.
    if (safe && s_reported->insert(id).second) {
        Log::Error("There is no art \"{}\": a placeholder stands in", id);
    }
    return Sprite::Find(PlaceholderSpriteId);
}

} // namespace

std::string DecorationSpriteId(const DecorationData& decoration, Look look) {
    // With location "Farm" and id "Bench", the thumbnail is "Decorations/Farm/Thumbnails/Bench"
    // and the world look "Decorations/Farm/Bench".
    return fmt::format("Decorations/{}/{}{}", decoration.npcUnlockLocation, FolderOf(look), decoration.id);
}

Sprite DecorationSprite(const DecorationData& decoration, Look look) {
    const bool safe = IsSafeName(decoration.id, "decoration") && IsSafeName(decoration.npcUnlockLocation, "location");
    return ArtOrPlaceholder(DecorationSpriteId(decoration, look), safe);
}

bool HasDecorationArt(const DecorationData& decoration, Look look) {
    // Asks `StaysInside` directly, since `IsSafeName` would log a refusal and this is only a
    // question.
    return Resources::StaysInside(decoration.id) && Resources::StaysInside(decoration.npcUnlockLocation) &&
           Sprite::Find(DecorationSpriteId(decoration, look));
}

std::string StandingSpriteId(std::string_view characterId) {
    return fmt::format("Village/Figures/{}", characterId);
}

Sprite StandingSprite(std::string_view characterId) {
    return ArtOrPlaceholder(StandingSpriteId(characterId), IsSafeName(characterId, "character"));
}

std::string CharacterPageName(std::string_view textureAtlasName) {
    return fmt::format("Characters-{}", textureAtlasName);
}

bool IsSafeName(std::string_view name, std::string_view what) {
    if (Resources::StaysInside(name)) {
        return true;
    }
    Log::Error("The {} \"{}\" was refused: it would lead outside the art", what, name);
    return false;
}

} // namespace Vektal::ItemArt
