/*
 * Answers questions about one tutorial record and turns the table's JSON text into a list of such
 * records, dropping single bad entries but refusing text that is not an array.
 */
#include "Blimks/Tutorial/Ftue.h"

#include "engine/Core/Log.h"
#include "engine/Util/JsonRecord.h"

#include <algorithm>

namespace Vektal {

bool Ftue::ClosesOn(CloseCondition condition) const {
    return std::ranges::find(closeConditions, condition) != closeConditions.end();
}

bool Ftue::IsFor(std::string_view cohort) const {
    return std::ranges::any_of(ftueCohort, [cohort](const std::string& listed) {
        // An empty cohort matches only records listed for "ALL"; a record listed for "CONTROL"
        // alone needs exactly "CONTROL".
        return listed == AllCohorts || (!cohort.empty() && listed == cohort);
    });
}

InputLocker::Inputs Ftue::AllowedMask() const {
    InputLocker::Inputs mask = InputLocker::Inputs::NONE;
    for (const InputLocker::Inputs input : allowedInputs) {
        mask = mask | input;
    }
    return mask;
}

std::optional<std::vector<Ftue>> ReadFtueCatalogue(std::string_view text, std::string& why) {
    const auto json = ParseJson(text);
    if (!json) {
        why = "it is not JSON";
        return std::nullopt;
    }
    if (!json->is_array()) {
        why = "it is not a list of tutorials";
        return std::nullopt;
    }
    std::vector<Ftue> catalogue;
    for (size_t index = 0; index < json->size(); ++index) {
        Ftue ftue;
        // Each pass starts from a fresh record, so nothing carries over from a rejected one. If
        // entry 1 of 0 to 2 fails, the result holds entries 0 and 2, in order.
        if (!FromJson((*json)[index], ftue)) {
            Log::Warning("Tutorial {} of the table is not a record, and is left out.", index);
            continue;
        }
        if (ftue.name.empty()) {
            Log::Warning("Tutorial {} of the table has no name, and is left out.", index);
            continue;
        }
        catalogue.push_back(std::move(ftue));
    }
    return catalogue;
}

} // namespace Vektal
