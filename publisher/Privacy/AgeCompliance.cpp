/*
 * Works out the player's country from the locale, stores the age given at the gate, and decides
 * from both who is a minor. CheckIfInEU has to run before an answer is recorded, because the
 * country and the EU flag live only for the run. In the EU the verdict is fixed when the age is
 * stored; elsewhere it is computed from the stored age at each question.
 */
#include "publisher/Privacy/AgeCompliance.h"

#include "BubbleShooterFramework/Localization/LocaleGetter.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

constexpr std::string_view AgeKey = "AgeGateKey";
constexpr std::string_view EUAgeKey = "EUAgeGateKey";
constexpr std::string_view EUIsMinorKey = "EUIsMinorKey";
constexpr int DefaultConsentAge = 16;

struct Country {
    std::string_view code;
    int consentAge = 0;
    // Brazil is listed for its age but is not European: IsGdprCountry accepts it, while
    // CheckIfInEU does not set the EU flag for it.
    bool isEuropean = true;
};

constexpr auto Countries = std::to_array<Country>({
    {"BE", 13}, {"BG", 14}, {"HR", 16}, {"CY", 14}, {"DK", 13}, {"DE", 16},        {"FI", 13}, {"FR", 15}, {"GR", 15},
    {"GB", 13}, {"HU", 16}, {"IE", 16}, {"IT", 14}, {"LV", 13}, {"LT", 14},        {"LU", 16}, {"MT", 13}, {"NL", 16},
    {"AT", 14}, {"PL", 13}, {"PT", 13}, {"RO", 16}, {"SI", 15}, {"SK", 16},        {"ES", 14}, {"CZ", 15}, {"SE", 13},
    {"EE", 13}, {"IS", 13}, {"LI", 16}, {"NO", 13}, {"CH", 13}, {"BR", 17, false},
});

const Country* FindCountry(std::string_view code) {
    const auto* found = std::ranges::find(Countries, code, &Country::code);
    return found != Countries.end() ? found : nullptr;
}

struct Whereabouts {
    std::string country;
    bool isInEU = false;
};
PerRun<Whereabouts> whereabouts;

} // namespace

bool Halvex::CoppaGdprCompliance::IsMinor(int age, std::string_view country) {
    const Country* known = FindCountry(country);
    // The limit itself is old enough: in France, with 15, a player of 14 is a minor and one of 15
    // is not.
    return age < (known != nullptr ? known->consentAge : DefaultConsentAge);
}

bool Halvex::CoppaGdprCompliance::IsGdprCountry(std::string_view country) {
    return FindCountry(country) != nullptr;
}

void GDPRCompliance::CheckIfInEU() {
    const std::string locale = Strings::ToUpper(LocaleGetter::GetLocale());
    const std::size_t dash = locale.find('-');
    // "de-at" becomes "DE-AT" and then "AT"; a locale without a dash, such as "de", is taken whole
    // as the country "DE".
    whereabouts->country = dash == std::string::npos ? locale : locale.substr(dash + 1);
    if (const Country* known = FindCountry(whereabouts->country); known != nullptr && known->isEuropean) {
        whereabouts->isInEU = true;
    }
}

bool GDPRCompliance::IsInEU() {
    return whereabouts->isInEU;
}

void GDPRCompliance::SetIsInEU(bool isInEU) {
    whereabouts->isInEU = isInEU;
}

const std::string& GDPRCompliance::UserCountry() {
    return whereabouts->country;
}

void GDPRCompliance::SetAge(int age) {
    Preferences::SetInt(EUAgeKey, age);
    // Without a country the age is stored, but nobody is marked as a minor.
    if (IsInEU() && !UserCountry().empty() && Halvex::CoppaGdprCompliance::IsMinor(age, UserCountry())) {
        Preferences::SetInt(EUIsMinorKey, 1);
    }
}

bool GDPRCompliance::AgeSet() {
    return Preferences::HasKey(EUAgeKey);
}

bool GDPRCompliance::IsMinor() {
    return Preferences::GetInt(EUIsMinorKey) == 1;
}

void CoppaCompliance::RecordAnswer(int age) {
    if (GDPRCompliance::IsInEU()) {
        GDPRCompliance::SetAge(age);
    }
    // Written in the EU too, since CoppaCompliance::AgeSet looks only at this key.
    SetAge(age);
    Preferences::Save();
}

void CoppaCompliance::SetAge(int age) {
    Preferences::SetInt(AgeKey, age);
}

bool CoppaCompliance::AgeSet() {
    return Preferences::HasKey(AgeKey);
}

bool CoppaCompliance::IsMinor() {
    // The default of -1 lies below every limit, so a missing answer outside the EU gives true.
    return GDPRCompliance::IsInEU() ? GDPRCompliance::IsMinor() : Preferences::GetInt(AgeKey, -1) < DefaultConsentAge;
}

} // namespace Vektal
