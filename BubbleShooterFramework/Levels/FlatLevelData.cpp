/*
 * Fills a level either with the defaults of a new one or from a verified FlatBuffers table. The
 * second way copies strings and lists into the level's own members, so nothing points into the
 * buffer afterwards. Absent fields read as empty or keep their defaults. The static helpers answer
 * questions about any `ILevelData`, and they accept null. `LevelText` also starts from the default
 * level and replaces parts of it.
 */
#include "BubbleShooterFramework/Levels/FlatLevelData.h"

#include "BubbleShooterFramework/Levels/BubbleDataCodec.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "LevelData_generated.h"

namespace Vektal {

namespace {

// As many colourless entries leave the first 50 shots of a new level to chance.
constexpr int NewLevelStartingBubbles = 50;

/// An absent vector reads as an empty one.
template <class Vector, class Visit>
void ForEach(const Vector* vector, Visit visit) {
    // The null test is part of the loop condition, so it comes before `size()` is asked.
    for (flatbuffers::uoffset_t i = 0; vector != nullptr && i < vector->size(); ++i) {
        visit(vector->Get(i));
    }
}

BlimksLevelData ReadGameData(const FlatBuffers::BlimkLevelData& file) {
    // `GetString` turns an absent string into an empty one.
    BlimksLevelData data{.SuperType = flatbuffers::GetString(file.SuperType()),
                         .SuperColor = flatbuffers::GetString(file.SuperColor()),
                         .SuperBubblesRequired = file.SuperBubblesRequired(),
                         .FreezeBallsRequired = file.FreezeBallsRequired(),
                         .Location = flatbuffers::GetString(file.Location())};
    ForEach(file.BossCounterAttacks(), [&](const FlatBuffers::BossCounterAttack* attack) {
        // Filled by position, so this order has to follow the members of `CounterAttackSetting`.
        data.BossCounterAttacks.push_back({attack->Enabled(), attack->HealthPercent(), attack->CoverPercent(),
                                           attack->RedWeight(), attack->BlueWeight(), attack->YellowWeight(),
                                           attack->GreenWeight(), attack->TealWeight(), attack->PurpleWeight(),
                                           attack->StoneWeight(), attack->ChompyWeight(), attack->DragonflyWeight(),
                                           attack->NumberOfAttacks()});
    });
    return data;
}

} // namespace

FlatLevelData::FlatLevelData() {
    // One randomizer per type, in the order of the enum and without `undefined`. `LevelText`
    // relies on this when it replaces the one at index type minus 1.
    for (const RandomType type : EnumValues<RandomType>()) {
        if (type != RandomType::undefined) {
            // The weights run blue, red, green, yellow, purple, teal, so the first four colours
            // weigh 1 and the last two 0.
            colorRandomizers.push_back(std::make_shared<ColorRandomizer>(type, RandomMethod::each, 1, 1, 1, 1, 0, 0));
        }
    }
    for (const BubbleColorMask color : SingleColors) {
        colorWeights.emplace_back(color, 1);
    }
    startingBubbles.assign(NewLevelStartingBubbles, BubbleColorMask::colorless);
}

FlatLevelData::FlatLevelData(const FlatBuffers::LevelData& file) {
    // Without the field `version` stays unset, which is not the same as an empty version.
    if (file.Version() != nullptr) {
        version = file.Version()->str();
    }
    rowCount = file.RowCount();
    SetBubbleCount(file.BubbleCount());
    SetTargetWinRate(file.TargetWinRate());
    gameMode = flatbuffers::GetString(file.GameMode());
    starScore1 = file.StarScore1();
    starScore2 = file.StarScore2();
    starScore3 = file.StarScore3();
    // Keeps the order of the file; `FlatBuffersLoader` did the reversing when it wrote it.
    ForEach(file.Bubbles(),
            [&](const FlatBuffers::BubbleData* bubble) { bubbles.push_back(BubbleDataCodec::Read(*bubble)); });
    ForEach(file.ColorRandomizers(), [&](const FlatBuffers::ColorRandomizer* randomizer) {
        colorRandomizers.push_back(std::make_shared<ColorRandomizer>(
            static_cast<RandomType>(randomizer->RandomType()), static_cast<RandomMethod>(randomizer->RandomMethod()),
            randomizer->BlueRandomWeight(), randomizer->RedRandomWeight(), randomizer->GreenRandomWeight(),
            randomizer->YellowRandomWeight(), randomizer->PurpleRandomWeight(), randomizer->TealRandomWeight()));
    });
    ForEach(file.StartingBubbles(),
            [&](std::int16_t color) { startingBubbles.push_back(static_cast<BubbleColorMask>(color)); });
    ForEach(file.ColorWeights(), [&](const FlatBuffers::ColorWeight* pair) {
        colorWeights.emplace_back(static_cast<BubbleColorMask>(pair->Color()), pair->Weight());
    });
    // Older than nothing else here, this table is optional: without it `blimksData` keeps its
    // defaults.
    if (file.BlimkData() != nullptr) {
        blimksData = ReadGameData(*file.BlimkData());
    }
}

// The mode has to be spelled exactly as in the enum; a null level or an empty mode is no boss
// level.
bool FlatLevelData::GetIsBossLevel(const ILevelData* level) {
    return level != nullptr && GameModeUtils::IsBossGameMode(level->gameMode);
}

// "Bomb" gives "BruskBlimk", while "None", the default of text levels, gives an empty string.
std::string FlatLevelData::GetSuperBlimkIdBySuperType(std::string_view superType) {
    static const OrderedMap<std::string_view, std::string> characters{
        {"North", "Velvina"}, {"Bounce", "TumbelBlimk"}, {"Bomb", "BruskBlimk"}, {"V Split", "QuilloBlimk"}};
    return characters.GetOr(superType);
}

std::string FlatLevelData::GetSuperBlimkId(const ILevelData* level) {
    return level != nullptr ? GetSuperBlimkIdBySuperType(level->blimksData.SuperType) : std::string();
}

} // namespace Vektal
