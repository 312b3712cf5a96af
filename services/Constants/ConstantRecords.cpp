/*
 * Reads number ranges out of the text of string constants, and writes a coin pack as one line of
 * text.
 */
#include "services/Constants/ConstantRecords.h"

#include "engine/Util/Strings.h"

#include <fmt/core.h>

namespace Vektal {

std::optional<IntRange> IntRange::Parse(std::string_view text) {
    const auto pieces = Strings::Split(text, '-');
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    // An empty side opens the range at that end: "-10000" gives everything up to 10000, and
    // "100001-" everything from 100001 on.
    const auto first = pieces[0].empty() ? std::numeric_limits<int>::min() : Strings::ParseInt(pieces[0]);
    const auto second = pieces[1].empty() ? std::numeric_limits<int>::max() : Strings::ParseInt(pieces[1]);
    if (!first || !second) {
        return std::nullopt;
    }
    // Bounds given in falling order are swapped, so "20-10" becomes 10 to 20; otherwise `Contains`
    // would hold for no value.
    return IntRange{std::min(*first, *second), std::max(*first, *second)};
}

std::string IapResource::ToString() const {
    return fmt::format("SKU={};COINS={};SALE_BANNER={};DISCOUNT_%={};BLIMKBERRIES={};MORE_BUBBLES={};RAINBOW_BUBBLE={};"
                       "SUPER_FILL={};UNLI_HEARTS={};EXTRA_HEARTS={};HORIZONTAL_ZAP={};VERTICAL_ZAP={};COLOR_CLEAR={};"
                       "STAR_SHOWER={};NPC_UNLOCK={}",
                       skuSuffix, coinAmount, saleBanner, discount, blimkberries, moreBubbles, rainbowBubble, superFill,
                       unlimitedHearts, extraHearts, horizontalZap, verticalZap, colorClear, starShower, npcUnlock);
}

} // namespace Vektal
