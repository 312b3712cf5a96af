/*
 * Answers which levels are mission levels from a JSON table held in `s_table`. `Initialize` reads
 * and sorts the table, and the look-up depends on that order for its binary search. A table that
 * cannot be read leaves an empty list, so the game goes on with only the first level marked.
 */
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Json.h"

namespace Vektal {

namespace {

constexpr std::string_view TablePath = "LevelData/LevelMetaData.json";

struct Table {
    bool isInitialized = false;
    std::vector<LevelMetaData> entries;
};
PerRun<Table> s_table;

std::vector<LevelMetaData> ReadEntries() {
    const auto text = Resources::ReadText(TablePath);
    if (!text || text->empty()) {
        Log::Warning("{}", text ? "LevelMetaData file is null or empty." : "Couldn't find LevelMetaData from disk.");
        return {};
    }
    const auto json = ParseJson(*text);
    // One element that is not an object discards the whole table.
    if (!json || !json->is_array() || !std::ranges::all_of(*json, &Json::is_object)) {
        Log::Warning("Couln't parse LevelMetaData file.");
        return {};
    }
    std::vector<LevelMetaData> entries;
    for (const Json& entry : *json) {
        const Json& index = Member(entry, "levelIndex");
        // An index that is no number becomes 0, and only a JSON `true` marks a mission level.
        entries.push_back({index.is_number() ? index.get<int>() : 0, Member(entry, "isMissionLevel") == true});
    }
    return entries;
}

} // namespace

void LevelMetaDatabase::Initialize() {
    *s_table = {true, ReadEntries()};
    std::vector<LevelMetaData>& entries = s_table->entries;
    // Stable, so that of several entries with one index the earliest in the file stays in front,
    // where `lower_bound` finds it.
    std::ranges::stable_sort(entries, {}, &LevelMetaData::levelIndex);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].levelIndex == entries[i - 1].levelIndex) {
            Log::Warning("Found duplicate level index {} when parsing LevelMetaData.", entries[i].levelIndex);
        }
    }
}

bool LevelMetaDatabase::IsMissionLevel(int levelIndex) {
    if (!s_table->isInitialized) {
        Log::Warning("Accessing LevelMetaDatabase before it was initialized.");
        return false;
    }
    const auto found = std::ranges::lower_bound(s_table->entries, levelIndex, {}, &LevelMetaData::levelIndex);
    // `lower_bound` may stop at a higher index: with entries 3 and 7, asking for 5 finds 7, hence
    // the comparison.
    return levelIndex < 1 ||
           (found != s_table->entries.end() && found->levelIndex == levelIndex && found->isMissionLevel);
}

const std::vector<LevelMetaData>& LevelMetaDatabase::GetAllLevelMetaData() {
    return s_table->entries;
}

} // namespace Vektal
