/*
 * Describes an offer's data fields and decides from them whether a local time falls inside its
 * weekly window. The switch `isActive` comes first, then `ignoreDates`, which skips the window
 * altogether.
 */
#include "presenter/Offers/Offer.h"

#include "engine/Util/Strings.h"

namespace Vektal {

void Offer::Describe(Fields<Offer>& fields) {
    fields.Add("offerName", &Offer::offerName);
    fields.Add("id", &Offer::id);
    fields.Add("m_weekStartDay", &Offer::m_weekStartDay);
    fields.Add("m_weekStartHour", &Offer::m_weekStartHour);
    fields.Add("m_weekEndDay", &Offer::m_weekEndDay);
    fields.Add("m_weekEndHour", &Offer::m_weekEndHour);
    fields.Add("levelToUnlock", &Offer::levelToUnlock);
    fields.Add("isActive", &Offer::isActive);
    fields.Add("hoursFixedDuration", &Offer::hoursFixedDuration);
    fields.Add("ignoreDates", &Offer::ignoreDates);
    fields.Add("hoursGrace", &Offer::hoursGrace);
    fields.Add("offerToWaitTo", &Offer::offerToWaitTo);
}

bool Offer::IsOpenAt(DateTime localTime) const {
    if (!isActive || ignoreDates) {
        return isActive;
    }
    const DayOfWeek day = localTime.DayOfWeek();
    const auto startHour = Strings::ParseInt(m_weekStartHour);
    const auto endHour = Strings::ParseInt(m_weekEndHour);
    // The hours are stored as text; one that does not parse keeps the offer closed.
    if (day < m_weekStartDay || day > m_weekEndDay || !startHour || !endHour) {
        return false;
    }
    const bool isFirstDay = day == m_weekStartDay;
    const bool isLastDay = day == m_weekEndDay;
    // From Thursday "18" to Saturday "20" it opens on Thursday at 19:00, stays open all Friday and
    // closes on Saturday at 20:00.
    return (isFirstDay && localTime.Hour() > *startHour) || (isLastDay && localTime.Hour() < *endHour) ||
           (!isFirstDay && !isLastDay);
}

} // namespace Vektal
