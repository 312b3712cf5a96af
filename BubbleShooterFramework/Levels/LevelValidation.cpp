#include "BubbleShooterFramework/Levels/LevelValidation.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"

namespace Vektal {

namespace {

/// Where a bubble keeps one of its colours, and how it leaves it to a randomizer.
struct ColorKeys {
    std::string_view color;
    std::string_view isRandomizable;
    std::string_view randomType;
    std::string_view isComplement;
    std::string_view complementMethod;
};

constexpr std::array OneColor{
    ColorKeys{"colorMask", "isRandomizable", "randomType", "isRandomComplement", "randomComplementMethod"}};
constexpr std::array TwoHalves{ColorKeys{"LeftColor", "isLeftRandomizable", "leftRandomType", "isLeftRandomComplement",
                                         "leftRandomComplementMethod"},
                               ColorKeys{"RightColor", "isRightRandomizable", "rightRandomType",
                                         "isRightRandomComplement", "rightRandomComplementMethod"}};

std::string Cell(const PropertyBag& bag) {
    return fmt::format("the bubble in column {}, row {}", bag.Get<int>("col"), bag.Get<int>("row"));
}

/// The colours that it draws from.
BubbleColorMask WeightedColors(const ColorRandomizer& randomizer) {
    BubbleColorMask colors = BubbleColorMask::colorless;
    for (const BubbleColorMask color : SingleColors) {
        // Not-a-number is no weight either.
        if (randomizer.RandomWeight(color) > 0) {
            colors |= color;
        }
    }
    return colors;
}

/// Finds what would leave a bubble without a colour, or the shots with nothing to draw from.
class ColorCheck {
public:
    ColorCheck(const ILevelData& level, const IBubbleDatabase& bubbleDatabase) : m_bubbleDatabase(bubbleDatabase) {
        for (const auto& randomizer : level.colorRandomizers) {
            m_randomizers[randomizer->GetRandomType()] = randomizer.get();
        }
    }

    /// Why this bubble can have no colour, if it cannot.
    std::optional<std::string> Add(const BubbleTypeBubbleDataPair& bubble) {
        const Prefab prefab = m_bubbleDatabase.GetBubblePrefab(bubble.bubbleType);
        if (prefab.GetComponent<DoubleColorBubble>() != nullptr) {
            return AddHalves(bubble.bubbleData, TwoHalves);
        }
        if (prefab.GetComponent<ColoredBubbleBase>() != nullptr) {
            return AddHalves(bubble.bubbleData, OneColor);
        }
        // Any other kind of bubble brings its colour along.
        if (const auto* other = prefab.GetComponent<BaseBubble>();
            other != nullptr && other->CountsForBoardColors() && !IsEverything(other->GetBubbleColorMask())) {
            m_boardColors |= other->GetBubbleColorMask() & EveryColor;
        }
        return std::nullopt;
    }

    /// The colours that the shots draw from at the start.
    [[nodiscard]] BubbleColorMask BoardColors() const { return m_boardColors; }

private:
    std::optional<std::string> AddHalves(const PropertyBag& bag, std::span<const ColorKeys> halves) {
        for (const ColorKeys& keys : halves) {
            if (auto fault = AddColors(bag, keys)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    /// A randomizer that the level lacks leaves the colour that is written.
    std::optional<std::string> AddColors(const PropertyBag& bag, const ColorKeys& keys) {
        const auto type = static_cast<RandomType>(bag.Get<int>(keys.randomType));
        const ColorRandomizer* randomizer = bag.Get<bool>(keys.isRandomizable) ? m_randomizers.GetOr(type) : nullptr;
        if (randomizer == nullptr) {
            const auto color = bag.Get<BubbleColorMask>(keys.color);
            if (!HasColor(color) || !IsColor(EveryColor, color)) {
                return fmt::format("{} has no colour", Cell(bag));
            }
            m_boardColors |= color;
            return std::nullopt;
        }
        const BubbleColorMask weighted = WeightedColors(*randomizer);
        if (!bag.Get<bool>(keys.isComplement) && !HasColor(weighted)) {
            return fmt::format("{} takes its colour from {}, which has no colour with a weight", Cell(bag),
                               EnumName(type));
        }
        // The other colour is another than the one that all its bubbles share.
        if (bag.Get<bool>(keys.isComplement) &&
            (randomizer->GetRandomMethod() != RandomMethod::once || !HasMultipleColors(weighted))) {
            return fmt::format("{} takes a colour other than that of {}, which has none to give", Cell(bag),
                               EnumName(type));
        }
        m_boardColors |= weighted;
        return std::nullopt;
    }

    const IBubbleDatabase& m_bubbleDatabase;
    OrderedMap<RandomType, const ColorRandomizer*> m_randomizers;
    BubbleColorMask m_boardColors = BubbleColorMask::colorless;
};

std::optional<std::string> FindRandomizerFault(const ILevelData& level) {
    OrderedSet<RandomType> randomTypes;
    for (const auto& randomizer : level.colorRandomizers) {
        const RandomType type = randomizer->GetRandomType();
        if (type <= RandomType::undefined || type > RandomType::r15) {
            return fmt::format("it has a randomizer of the unknown type {}", static_cast<int>(type));
        }
        if (const RandomMethod method = randomizer->GetRandomMethod();
            method != RandomMethod::each && method != RandomMethod::once) {
            return fmt::format("its randomizer {} has the unknown method {}", EnumName(type), static_cast<int>(method));
        }
        if (!randomTypes.Add(type)) {
            return fmt::format("it has the randomizer {} twice", EnumName(type));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindLevelFault(const ILevelData& level, const IBubbleDatabase& bubbleDatabase) {
    // A boss level is cut into bands by its row count, so it has no rows to spare.
    const bool isSegmented = FlatLevelData::GetIsBossLevel(&level);
    const int rowLimit = level.rowCount + (isSegmented ? 0 : SpareRowCount);
    if (level.rowCount < (isSegmented ? 1 : 0)) {
        return fmt::format("it has {} rows", level.rowCount);
    }
    // A turn would start with nothing to shoot, and never end.
    if (level.BubbleCount() < 0) {
        return fmt::format("it has {} shots", level.BubbleCount());
    }
    if (auto fault = FindRandomizerFault(level)) {
        return fault;
    }
    ColorCheck colors(level, bubbleDatabase);
    for (const auto& bubble : level.bubbles) {
        const auto& [type, bag] = bubble;
        if (!bubbleDatabase.GetBubblePrefab(type)) {
            return fmt::format("it has the unknown bubble type {}", type);
        }
        if (const int row = bag.Get<int>("row"); row >= rowLimit || (isSegmented && row < 0)) {
            return fmt::format("it has {} rows but a bubble in row {}", level.rowCount, row);
        }
        // Each layer of a board is a whole grid.
        if (const int layer = bag.Get<int>("layer"); layer < 0 || layer >= MostCellLayers) {
            return fmt::format("{} lies in layer {}", Cell(bag), layer);
        }
        if (auto fault = colors.Add(bubble)) {
            return fault;
        }
    }
    // It would be won before its first shot.
    if (level.bubbles.empty() && !isSegmented) {
        return "its board holds no bubble";
    }
    if (!HasColor(colors.BoardColors())) {
        return "nothing on its board gives the shots a colour";
    }
    return std::nullopt;
}

} // namespace Vektal
