#include "tests/Fuzz/ReadersOfTutorials.h"

#include "Blimks/Tutorial/Ftue.h"
#include "engine/Data/Resources.h"
#include "engine/Util/JsonRecord.h"

#include <stdexcept>

namespace Vektal {

namespace {

/// As the tutorial manager reads its table: a table that is taken holds only named records, and what it holds reads
/// back the same once written out.
void ReadTutorialTable(std::string_view bytes) {
    std::string why;
    const auto catalogue = ReadFtueCatalogue(bytes, why);
    if (!catalogue) {
        if (why.empty()) {
            throw std::logic_error("a refused table gave no reason");
        }
        return;
    }
    for (const Ftue& ftue : *catalogue) {
        if (ftue.name.empty()) {
            throw std::logic_error("a nameless tutorial was taken");
        }
        std::ignore = ftue.AllowedMask();
        std::ignore = ftue.IsFor("CONTROL");
    }
    const auto again = ReadFtueCatalogue(ToJsonText(ToJson(*catalogue)), why);
    if (!again || again->size() != catalogue->size()) {
        throw std::logic_error("a taken table does not read back");
    }
}

} // namespace

OutsideReader TutorialTableReader() {
    return {"tutorial-table",
            [] {
                return std::vector<std::string>{Resources::ReadText("Tutorial/FtueData.json").value_or("[]"),
                                                R"([{"name": "A", "openCondition": 5, "closeConditions": ["TAP"]}])"};
            },
            ReadTutorialTable};
}

} // namespace Vektal
