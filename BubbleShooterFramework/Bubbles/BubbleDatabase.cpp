/*
 * Joins the prefab tables of one resource folder into a single table on the first request and
 * keeps it for the run, so later lookups never go back to the assets.
 */
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr std::string_view Folder = "Bubbles/Types";
PerRun<std::optional<BubbleDatabase>> s_joined;
} // namespace

void BubbleDatabase::Describe(Fields<BubbleDatabase>& fields) {
    fields.Add("m_bubblePrefabs", &BubbleDatabase::m_bubblePrefabs);
}

const BubbleDatabase* BubbleDatabase::Instance() {
    if (!*s_joined) {
        BubbleDatabase joined;
        for (const BubbleDatabase* part : Resources::LoadAll<BubbleDatabase>(Folder)) {
            for (const auto& [type, prefab] : part->m_bubblePrefabs) {
                // A repeated type throws even if both entries name the same prefab. `s_joined` is
                // still empty then, so the next call joins again.
                if (!joined.m_bubblePrefabs.TryAdd(type, prefab)) {
                    throw DataError(fmt::format("{}: the bubble type {} is taken", part->AssetPath(), type));
                }
            }
        }
        s_joined->emplace(joined);
    }
    return &s_joined->value();
}

std::optional<int> BubbleDatabase::FindBubbleType(std::string_view name) const {
    for (const auto& [type, prefab] : m_bubblePrefabs) {
        // "Bubbles/Red" is compared as "Red". Without a slash, `npos + 1` wraps to 0 and the whole
        // path is compared.
        if (std::string_view(prefab.Path()).substr(prefab.Path().rfind('/') + 1) == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Vektal
