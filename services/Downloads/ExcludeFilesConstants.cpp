/*
 * Turns a compact list of patterns into the full set of file names that are not to be downloaded.
 * Expand replaces one brace group at a time, with Alternatives listing what the group stands for,
 * until plain names remain. ExcludedFiles does this on its first call and hands out the same set
 * from then on.
 */
#include "services/Downloads/ExcludeFilesConstants.h"

#include "engine/Util/Strings.h"

namespace Vektal::ExcludeFilesConstants {
namespace {

/// Braces hold alternatives, and "1..5" among them stands for each of those numbers.
constexpr std::array Patterns{
    // Level files for earlier versions of the app
    "level_{1..40,1025}C_2.1.bytes",
    "level_1025{A,B,CONTROL}_2.1.bytes",
    "level_{46..100}C_2.3.bytes",
    "level_{0,2..100}CONTROL_2.3.bytes",
    "level_1335{C,CONTROL}_2.6.bytes",
    "level_{1360,1370}C_2.7.bytes",
    "level_1360{A,B,CONTROL}_2.7.bytes",
    "level_{1695,1710,1731..1750}C_2.14.bytes",
    "level_{25,45,49,68,77,1827..1835,1837..1910}C_2.15.bytes",
    "level_{4,45,52,55,58,61,67,75,77,92,99,1911..1950,1961..2060,2062,2064,2066,2068,2070..2160}C_3.0.bytes",
    "level_4{A,B}_3.0.bytes",
    "level_{1860,1862..1910}C_3.00.bytes",
    "level_{1990..2240,2270}C_3.1.bytes",
    "level_2270{A,B,CONTROL}_3.1.bytes",
    "level_2270{A,B,CONTROL}_3.2.bytes",
    "level_2270C_3.3.bytes",
    "level_2270{C,}_3.4.bytes",
    "level_{1009,1046,2270,2732..2809,2816..3065}C_3.6.bytes",
    "level_2270{A,B,CONTROL,}_3.6.bytes",
    "level_{2732..2809,2865,3020,3071..3215,3220..3380}C_3.7.bytes",
    "level_{1009,1046,2757,2791,2799,2801..3000}C_4.0.bytes",
    // Other level files
    "level_{1046,2241,2270,2331..2340,2342..2380,2411..2420,2471..2700,2732..2830,2865,3020}.bytes",
    "level_{2791,2799}C.bytes",
    "level_1CONTROL_2.3bytes",
    "level_2270C_3.2 - copia.bytes",
    // Past map events and level sets
    "Minimap{1..5,7..9,11..28,30..82,64A,64B}_Level{1..5}.bytes",
    "MinimapR{1..5,7..20}_Level{1..5}.bytes",
    "MinimapE{1..3}_Level{1..5}.bytes",
    "NewMinimap{1..5,7,8}_Level{1..5}.bytes",
    "Minimap21_Level{1..5}_4.0.bytes",
    "Minimap64C_Level{1..4}.bytes",
    "QX{1..12}_Level{1..10}.bytes",
    "level_QX{1..10}.bytes",
    // Asset bundles
    "cdn-collection-parallax{,-beach,-desert,-forest,-ice,-jungle,-space,-theater}.{Android,iOS}",
    "{cdn-collection-bg-textures,cdn-minimaps,levelchallenge_bundle,musicbundle}.{Android,iOS}",
    "spinefiles{,-hd}.{Android,iOS}",
    "cdn-{collection-object-prefab-models,decoration-thumbnails}{,-2.0,-2.1,-2.3}.{Android,iOS}",
    "{cdn-collection-parallax-village,local-collection-object-prefab-models,beach}.Android",
    "bundleplaces_{2..9}.{Android,iOS}",
    "v2bundleplaces_{2..9}.Android",
    "places-{2..14}.Android",
    "{musicbundle,bgtextures,bgtextures-v2}.{Android,iOS}.sd",
    "blimk-textures.Android.sd",
    // Tables, pictures and music
    "{Localization,LevelTesting}.csv",
    "RewardDatabaseV2.json",
    "{BlimkVillage,BlimkVillageFar,BlimkyGlade,VorrasksCastle,SkarnsLair}.jpg",
    "{LumohareUnderpass,MurkyMarsh,HiddenPetalField,DriftingBrook,DragonflyNook}.jpg",
    "{DragonflyNook,PostCard_Scarecrow,LevelChallenge_1,LevelChallenge_2,AppIcon_e}.png",
    "{Boss,CollectionMusic,Brusk,Quillo,Tumbel,Velvina}.mp3",
    "SeasonalEvent_1.6_Halloween_{Bg,UI}CDN.{png,txt}",
};

// Turns "1..3,1025" into 1, 2, 3 and 1025. An empty item is an alternative as well: "{C,}" stands
// for the letter C or for nothing, which relies on Split keeping empty items.
std::vector<std::string> Alternatives(std::string_view list) {
    std::vector<std::string> alternatives;
    for (const std::string& item : Strings::Split(list, ',')) {
        // Only a double dot makes a range, so an item such as "-2.0" is kept as it stands.
        if (const auto ends = Strings::Split(item, ".."); ends.size() == 2) {
            // Both ends are included and must be numbers, as std::stoi throws on other text.
            // Numbers are written without leading zeros, and a range whose first end is the larger
            // one yields nothing.
            for (int number = std::stoi(ends[0]), last = std::stoi(ends[1]); number <= last; ++number) {
                alternatives.push_back(std::to_string(number));
            }
        } else {
            alternatives.push_back(item);
        }
    }
    return alternatives;
}

// Handles the leftmost group and leaves the rest to the recursion, so groups multiply:
// "QX{1..12}_Level{1..10}.bytes" gives 12 * 10 = 120 names. A name reached twice is stored once.
void Expand(const std::string& pattern, std::unordered_set<std::string>& names) {
    const std::size_t open = pattern.find('{');
    if (open == std::string::npos) {
        names.insert(pattern);
        return;
    }
    // Takes the first closing brace, so groups cannot be nested. Each opening brace needs its
    // closing one: with npos, close + 1 would wrap to 0, put the whole pattern back and keep the
    // recursion from ending.
    const std::size_t close = pattern.find('}', open);
    for (const std::string& alternative : Alternatives(pattern.substr(open + 1, close - open - 1))) {
        Expand(pattern.substr(0, open) + alternative + pattern.substr(close + 1), names);
    }
}

} // namespace

const std::unordered_set<std::string>& ExcludedFiles() {
    // A local static is initialised once, even if several threads make the first call together,
    // and the returned reference stays valid until the program shuts down.
    static const auto names = [] {
        std::unordered_set<std::string> expanded;
        for (const char* pattern : Patterns) {
            Expand(pattern, expanded);
        }
        return expanded;
    }();
    return names;
}

} // namespace Vektal::ExcludeFilesConstants
