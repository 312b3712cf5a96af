#pragma once

#include "engine/Data/Fields.h"
#include "engine/Util/DateTime.h"
#include "model/Hub/HubScriptableObject.h"

namespace Vektal {

DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

enum class OfferType { Welcome, Starter, Weekend };
DESCRIBE_ENUM(OfferType, Welcome, Starter, Weekend);

/// When, and for how long, one of the two packs is on offer. An asset under "Offers/".
class Offer : public HubScriptableObject {
public:
    /// The values of `offerName`; each is also the name of its bundle and product.
    static constexpr std::string_view WelcomePack = "welcomepack";
    static constexpr std::string_view StarterPack = "starterpack";

    static void Describe(Fields<Offer>& fields);

    /// Whether it may run at that local time. The window opens after the start hour is over, and does not pass from
    /// Saturday into Sunday.
    [[nodiscard]] bool IsOpenAt(DateTime localTime) const;

    std::string offerName;
    /// It counts as bought once a line of the purchase history holds this.
    std::string id;
    DayOfWeek m_weekStartDay = DayOfWeek::Monday;
    std::string m_weekStartHour;
    DayOfWeek m_weekEndDay = DayOfWeek::Monday;
    std::string m_weekEndHour;
    /// The player's level must be above it.
    int levelToUnlock = 0;
    bool isActive = false;
    int hoursFixedDuration = 0;
    bool ignoreDates = false;
    /// How long after this one's end the offer named by `offerToWaitTo` may start.
    int hoursGrace = 0;
    std::string offerToWaitTo;
};

} // namespace Vektal
