/*
 * Keeps the player's special offers in two lists, one for time offers and one for the rest, and
 * decides which are on show. An offer enters through AddSpecialSale, has its start noted when
 * GetAllCurrentSpecialSales first shows it, and leaves once it is bought. The ids in
 * boughtSpecialSales outlast the offers and keep them from coming back.
 */
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

namespace Vektal {
namespace {

/// Also notes in the offer when it began.
bool IsOnShow(SpecialSaleData& sale, int levelNumber) {
    const DateTime now = Clock::UtcNow();
    if (sale.isGeneralOffer) {
        const auto start = DateTime::ParseExact(sale.startDate, SpecialSaleData::DATE_FORMAT);
        const auto end = DateTime::ParseExact(sale.endDate, SpecialSaleData::DATE_FORMAT);
        // The start belongs to the period and the end does not. Dates that cannot be parsed hide
        // the offer.
        if (!start || !end || now < *start || now >= *end) {
            return false;
        }
        sale.startedTime = start->Ticks();
        return true;
    }
    if (!sale.isTimeOffer || levelNumber < sale.levelToUnlock) {
        return false;
    }
    // The first look at the required level starts the clock. With 60 minutes from 12:00, the offer
    // still shows at 12:59 but not at 13:00.
    if (sale.startedTime == SpecialSaleData::NotStarted) {
        sale.startedTime = now.Ticks();
        return true;
    }
    return now < DateTime(sale.startedTime).AddMinutes(sale.durationInMinutes);
}

} // namespace

std::vector<SpecialSaleData> BlimksPlayerData::GetAllSpecialSales() const {
    std::vector<SpecialSaleData> sales = activeSpecialSales;
    sales.insert(sales.end(), temporalSpecialSales.begin(), temporalSpecialSales.end());
    return sales;
}

std::vector<SpecialSaleData> BlimksPlayerData::GetAllCurrentSpecialSales() {
    // Gives 0 while no level has been completed.
    const int levelNumber = highestLevelCompletedIndex - NoLevelCompleted;
    std::vector<SpecialSaleData> current;
    for (auto* sales : {&activeSpecialSales, &temporalSpecialSales}) {
        for (SpecialSaleData& sale : *sales) {
            // Bought offers are sorted out first, so IsOnShow does not start their clock.
            if (!IdLists::Has(boughtSpecialSales, sale.offerId) && IsOnShow(sale, levelNumber)) {
                // Copied after IsOnShow, so the copy carries the start time.
                current.push_back(sale);
            }
        }
    }
    return current;
}

void BlimksPlayerData::AddSpecialSale(const SpecialSaleData& sale) {
    auto& sales = sale.isTimeOffer ? activeSpecialSales : temporalSpecialSales;
    // Offers without an id are not taken for duplicates of each other.
    const bool held = !sale.offerId.empty() && std::ranges::count(sales, sale.offerId, &SpecialSaleData::offerId) > 0;
    if (held || IdLists::Has(boughtSpecialSales, sale.offerId) || IdLists::Overlap(sale.npcUnlock, GetOwnedNpcs()) ||
        IdLists::Overlap(sale.costumes, ownedCostumes)) {
        return;
    }
    sales.push_back(sale);
    OnSaleAdded.Invoke(sale);
}

void BlimksPlayerData::BuySpecialSale(std::string saleId) {
    // An id already recorded as bought ends the call here, with nothing removed.
    if (IdLists::AddOnce(boughtSpecialSales, saleId)) {
        RemoveSpecialSale(std::move(saleId));
    }
}

// The id is a copy because it may belong to the very offer that is erased.
void BlimksPlayerData::RemoveSpecialSale(std::string saleId) {
    for (auto* sales : {&activeSpecialSales, &temporalSpecialSales}) {
        if (const auto sale = std::ranges::find(*sales, saleId, &SpecialSaleData::offerId); sale != sales->end()) {
            sales->erase(sale);
        }
    }
}

} // namespace Vektal
