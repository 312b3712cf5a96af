#pragma once

#include <string>
#include <string_view>

namespace Vektal {

/// The age of digital consent in each country, as the SDK knows it. Codes are ISO 3166, in capitals.
namespace Halvex::CoppaGdprCompliance {

/// A country that is not listed, or not known, has the age 16.
[[nodiscard]] bool IsMinor(int age, std::string_view country);
[[nodiscard]] bool IsGdprCountry(std::string_view country);

} // namespace Halvex::CoppaGdprCompliance

/// Whether the device is in the EU (or the EEA, the United Kingdom or Switzerland), and the age given there.
namespace GDPRCompliance {

/// Reads the device's locale. The SDK calls it at each start.
void CheckIfInEU();
[[nodiscard]] bool IsInEU();
void SetIsInEU(bool isInEU);
[[nodiscard]] const std::string& UserCountry();

void SetAge(int age);
[[nodiscard]] bool AgeSet();
/// Once true, no later answer clears it.
[[nodiscard]] bool IsMinor();

} // namespace GDPRCompliance

/// The player's answer to the age gate, and the test for minors that the game's features use.
namespace CoppaCompliance {

/// What an age gate calls: `SetAge`, here and for the EU where that applies. The SDK's start-up waits for it.
void RecordAnswer(int age);

void SetAge(int age);
[[nodiscard]] bool AgeSet();
/// A player outside the EU who has not answered counts as one.
[[nodiscard]] bool IsMinor();
[[nodiscard]] inline bool ThirteenOrOver() {
    return !IsMinor();
}

} // namespace CoppaCompliance
} // namespace Vektal
