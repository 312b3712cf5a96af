/*
 * Converts levels to and from the binary FlatBuffers format. Reading checks the size, verifies the
 * whole buffer and then has `FlatLevelData` copy it, so the level does not depend on the bytes it
 * came from. Writing builds strings, bubbles and vectors first and the root table last, because
 * FlatBuffers does not allow one object to be started inside another. Bubbles are written back to
 * front but read in file order, so a level that is written and read again comes back with its
 * bubbles reversed.
 */
#include "BubbleShooterFramework/Levels/FlatBuffersLoader.h"

#include "BubbleShooterFramework/Levels/BubbleDataCodec.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "LevelData_generated.h"

namespace Vektal {

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

/// One for each bubble, and the level's own and its game data's.
constexpr flatbuffers::uoffset_t MostTables = MostLevelBubbles + 2;
// The verifier refuses tables nested deeper than this, which bounds its recursion.
constexpr flatbuffers::uoffset_t DeepestNesting = 8;

/// The file keeps the low 16 bits.
template <class T>
std::int16_t Short(T value) {
    // Values from -32768 to 32767 survive unchanged; 32768 would become -32768.
    return static_cast<std::int16_t>(value);
}

// Must finish before the root table is begun, as it creates strings, a vector and a table of its
// own.
Offset<FlatBuffers::BlimkLevelData> WriteGameData(FlatBufferBuilder& builder, const BlimksLevelData& data) {
    const auto superType = builder.CreateString(data.SuperType);
    const auto location = builder.CreateString(data.Location);
    const auto superColor = builder.CreateString(data.SuperColor);
    std::vector<FlatBuffers::BossCounterAttack> attacks;
    for (const CounterAttackSetting& attack : data.BossCounterAttacks) {
        // The arguments are matched by position, and their colour order differs from that of the
        // randomizers below.
        attacks.emplace_back(attack.enabled, attack.healthPercent, attack.coverPercent, attack.redWeight,
                             attack.blueWeight, attack.yellowWeight, attack.greenWeight, attack.tealWeight,
                             attack.purpleWeight, attack.stoneWeight, attack.chompyWeight, attack.dragonFlyWeight,
                             attack.numberOfAttacks);
    }
    return FlatBuffers::CreateBlimkLevelData(builder, superType, superColor, Short(data.SuperBubblesRequired),
                                             Short(data.FreezeBallsRequired), location,
                                             builder.CreateVectorOfStructs(attacks));
}

auto WriteColorWeights(FlatBufferBuilder& builder, const ILevelData& level) {
    std::vector<FlatBuffers::ColorWeight> weights;
    for (const ColorWeightPair& pair : level.colorWeights) {
        weights.emplace_back(Short(pair.GetColor()), pair.Weight());
    }
    return builder.CreateVectorOfStructs(weights);
}

auto WriteStartingBubbles(FlatBufferBuilder& builder, const ILevelData& level) {
    std::vector<std::int16_t> colors;
    std::ranges::transform(level.startingBubbles, std::back_inserter(colors), Short<BubbleColorMask>);
    return builder.CreateVector(colors);
}

auto WriteRandomizers(FlatBufferBuilder& builder, const ILevelData& level) {
    using enum BubbleColorMask;
    std::vector<FlatBuffers::ColorRandomizer> randomizers;
    for (const auto& source : level.colorRandomizers) {
        // Blue comes before red here, the same order in which `FlatLevelData` hands the weights to
        // the `ColorRandomizer` constructor.
        randomizers.emplace_back(Short(source->GetRandomType()), Short(source->GetRandomMethod()),
                                 source->RandomWeight(blue), source->RandomWeight(red), source->RandomWeight(green),
                                 source->RandomWeight(yellow), source->RandomWeight(purple),
                                 source->RandomWeight(teal));
    }
    return builder.CreateVectorOfStructs(randomizers);
}

} // namespace

LevelDataPtr FlatBuffersLoader::TryLoad(std::string_view bytes) const {
    // No bytes means no level, which is not worth a warning.
    if (bytes.empty()) {
        return nullptr;
    }
    if (bytes.size() > MostLevelFileBytes) {
        Log::Warning("A level file of {} bytes is more than a level can be.", bytes.size());
        return nullptr;
    }
    // A copy, because the caller's bytes need not be aligned.
    const std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
    // Counts a table at every visit, so a small file that refers to one bubble table many times
    // still runs into `MostTables`.
    flatbuffers::Verifier verifier(buffer.data(), buffer.size(), DeepestNesting, MostTables);
    if (!FlatBuffers::VerifyLevelDataBuffer(verifier)) {
        Log::Warning("A level file of {} bytes is truncated or corrupt.", bytes.size());
        return nullptr;
    }
    // The level copies what it needs, so `buffer` may go when this returns.
    return std::make_shared<FlatLevelData>(*FlatBuffers::GetLevelData(buffer.data()));
}

// Gives nothing if the codec cannot write one of the bubbles, rather than a level with a gap.
std::optional<std::string> FlatBuffersLoader::TryToBytes(const ILevelData& level) const {
    FlatBufferBuilder builder;
    const auto gameData = WriteGameData(builder, level.blimksData);
    // A null offset leaves the field out of the file, and it reads back as an empty string.
    const auto gameMode = level.gameMode.empty() ? Offset<flatbuffers::String>() : builder.CreateString(level.gameMode);
    // Left out only when there is no version, so an empty version stays distinct from none.
    const auto version = level.version ? builder.CreateString(*level.version) : Offset<flatbuffers::String>();

    std::vector<Offset<FlatBuffers::BubbleData>> tables;
    for (const BubbleTypeBubbleDataPair& bubble : std::views::reverse(level.bubbles)) {
        // Such a type does not fit the file's 16 bits, so the bubble is left out and the rest of
        // the level is still written.
        if (bubble.bubbleType > std::numeric_limits<std::int16_t>::max()) {
            continue;
        }
        const auto table = BubbleDataCodec::Write(builder, bubble);
        if (!table) {
            return std::nullopt;
        }
        tables.push_back(*table);
    }
    const auto bubbles = builder.CreateVector(tables);
    const auto weights = WriteColorWeights(builder, level);
    const auto startingBubbles = WriteStartingBubbles(builder, level);
    const auto randomizers = WriteRandomizers(builder, level);

    // The root table comes last, since it refers to the offsets of everything built above.
    builder.Finish(FlatBuffers::CreateLevelData(builder, startingBubbles, weights, randomizers,
                                                Short(level.BubbleCount()), level.starScore1, level.starScore2,
                                                level.starScore3, gameMode, version, Short(level.rowCount), bubbles, {},
                                                gameData, Short(level.TargetWinRate())));
    // Copied with an explicit length, as the bytes contain zeros and the builder frees its buffer
    // on return.
    return std::string(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

} // namespace Vektal
