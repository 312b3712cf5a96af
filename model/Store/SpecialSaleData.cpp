/*
 * Works out two things from a sale's plain fields: its goods by booster type, and the moment at
 * which it ends.
 */
#include "model/Store/SpecialSaleData.h"

namespace Vektal {

BoosterAmounts SpecialSaleData::GetItemsFromSale() const {
    BoosterAmounts items{
        {BoosterType::CoinsSingle, coinsAmount},           {BoosterType::BlimkberrySingle, blimkBerriesAmount},
        {BoosterType::ColorClear, colorClearAmount},       {BoosterType::MoreBubbles, moreBubblesAmount},
        {BoosterType::SuperFill, superFillAmount},         {BoosterType::DragonFly, starShowerAmount},
        {BoosterType::VerticalZap, verticalZapAmount},     {BoosterType::HorizontalZap, horizontalZapAmount},
        {BoosterType::RainbowBubble, rainbowBubbleAmount}, {BoosterType::UnlimitedHearts, infiniteLivesHoursAmount},
        {BoosterType::ExtraHearts, extraLivesAmount},
    };
    items.RemoveIf([](const auto& item) { return item.second <= 0; });
    return items;
}

DateTime SpecialSaleData::EndTime() const {
    // The timer wins when both kinds are set: the end date is not read.
    if (isTimeOffer) {
        return DateTime(startedTime, DateTimeKind::Utc).AddMinutes(durationInMinutes);
    }
    // An `endDate` that still holds the pattern's letters does not parse, so it falls back like a
    // sale of neither kind.
    const auto end = isGeneralOffer ? DateTime::ParseExact(endDate, DATE_FORMAT) : std::nullopt;
    return end.value_or(DateTime::MinValue()).WithKind(DateTimeKind::Utc);
}

} // namespace Vektal
