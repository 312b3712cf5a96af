#include "Blimks/Store/Sales/FlashSale.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

namespace {

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    // `sales.current`: the special sales on offer now, by id, or "none"; `sales.bought` the same of the bought list.
    // `sales.held`: all that the record holds, listed or not, without starting a timer. `sales.minutes-left`: of the
    // first current sale. `sales.flash-views`: how often the flash sale's popup was filled.
    vocabulary.readings["sales"] = [](Detail detail) -> std::string {
        if (detail == "flash-views") {
            return std::to_string(Preferences::GetInt(FlashSaleIAMData::ViewCountKey));
        }
        BlimksPlayerData& record = BlimksSaveService::Record();
        if (detail == "minutes-left") {
            const auto sales = record.GetAllCurrentSpecialSales();
            return sales.empty()
                       ? "none"
                       : std::to_string(static_cast<int>((sales.front().EndTime() - Clock::UtcNow()).TotalMinutes()));
        }
        std::vector<std::string> ids;
        if (detail == "held") {
            for (const SpecialSaleData& sale : record.GetAllSpecialSales()) {
                ids.push_back(sale.offerId);
            }
        } else if (detail == "current") {
            for (const SpecialSaleData& sale : record.GetAllCurrentSpecialSales()) {
                ids.push_back(sale.offerId);
            }
        } else if (detail == "bought") {
            ids = record.boughtSpecialSales;
        } else {
            throw std::runtime_error("sales." + detail + " is no reading");
        }
        return ids.empty() ? "none" : Strings::Join(ids, ",");
    };
});

} // namespace

} // namespace Vektal
