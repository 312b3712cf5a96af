#pragma once

#include "Blimks/Village/Panes/Decorations/DecorationLists.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

#include <initializer_list>

namespace Vektal {

/// Two themes: "green" holds "meadow" (level 1; "Well", "Lamp" and "Gate" complete it) and "pond" (level 5, nothing to
/// complete); "grey" holds "hill" (level 40). The player has completed level 8, so the next is 10 and "hill" is locked.
/// Every decoration has a thumbnail, but those in `withoutThumbnail`.
class DecorationsPaneTest : public UiTest {
protected:
    explicit DecorationsPaneTest(std::initializer_list<std::string_view> withoutThumbnail = {});

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    /// A copy of the decoration in storage, with an id of its own.
    static void Store(const std::string& npcId, bool purchased = true);
    static void Place(const std::string& npcId, const std::string& location, int2 tile, bool purchased = true);
    /// The lists as the pane builds them for the record as it is now.
    static DecorationLists Lists();
    static DecorationItemRow Row(const DecorationLists& lists, std::string_view id);
};

} // namespace Vektal
