/*
 * Lets a driver script fill a drawer tab with a list of any length, switch tabs and read back what
 * the drawer shows. The list command removes the tab's own pane and registers a DriverListPane in
 * its place, whose ShowPane builds the rows from the catalogue and the player's save record. The
 * grid binds its cells to those rows by index, so the rows have to stay in place while the grid is
 * attached. Both commands reach the drawer through Drawer and TabNamed, which throw when the
 * drawer or the tab does not exist.
 */
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Prefab.h"
#include "engine/Text/Text.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

/// A pane that lists the catalogue's decorations over and over, as many rows as asked, in their true state: for
/// measuring and looking at a long list in the drawer before the tabs' own panes fill it, or beside them.
class DriverListPane : public CollectionPane {
public:
    // Set by ListInDrawer before the pane is registered, since Tab() answers with it.
    PaneTab tab = PaneTab::BLIMKS;
    // How many rows ShowPane builds; it may exceed the catalogue's size, and at 0 the list is
    // empty.
    int count = 0;

    [[nodiscard]] PaneTab Tab() const override { return tab; }

    // Builds the rows first, then attaches the grid to a new block under the scroller's content,
    // and raises PaneLoadedEvent last, when the layout is done. Without a catalogue, decorations
    // or a scroller it leaves the pane empty and does not raise the event.
    void ShowPane(const PaneContext& context) override {
        m_rows.clear();
        const BlimkDatabase* catalogue = context.catalogue;
        const std::vector<DecorationData>* all = catalogue != nullptr ? &catalogue->GetAllDecorations() : nullptr;
        if (all == nullptr || all->empty() || Scroller() == nullptr) {
            return;
        }
        const BlimksPlayerData& record = BlimksSaveService::Record();
        // The completed index counts from 0 and level numbers from 1, hence the 2: with index 4,
        // level 5 is done and nextLevel is 6, so a decoration with levelUnlock 6 can be buyable
        // and one with 7 cannot.
        const int nextLevel = record.highestLevelCompletedIndex + 2;
        for (int index = 0; index < count; ++index) {
            // The remainder starts the catalogue again at its end: with 10 decorations, row 23
            // shows decoration 3.
            const DecorationData& decoration = (*all)[static_cast<std::size_t>(index) % all->size()];
            auto row = std::make_shared<DecorationItemData>();
            row->decorationId = decoration.id;
            // Points into the catalogue's own vector, so the catalogue has to outlive the rows.
            row->decorationData = &decoration;
            row->quantityStored =
                static_cast<int>(std::ranges::count_if(record.placematPositions.npcs, [&](const NpcPlacematData& npc) {
                    // Counts only copies in the inventory, and leaves out an entry whose unique id
                    // is the same as its decoration id.
                    return npc.npcId == decoration.id && npc.location == LocationIds::Inventory &&
                           npc.uniqueNpcId != npc.npcId;
                }));
            row->isStored = row->quantityStored > 0;
            row->isBuyable = decoration.isPurchaseable && decoration.isAvailable && decoration.levelUnlock <= nextLevel;
            // A stored decoration counts as unlocked even when its level or availability keeps it
            // from being bought.
            row->isUnlocked = row->isBuyable || row->isStored;
            row->npcItemPrice = decoration.price;
            row->isSeenByPlayer = true;
            row->unlockLevel = decoration.levelUnlock;
            row->isAvailable = decoration.isAvailable;
            m_rows.push_back(std::move(row));
        }
        m_fsm = context.collectionFsm;
        m_block = Node::Create("Block", Scroller()->Content());
        // The first callback fills a cell for a row index and the second undoes it when the grid
        // gives the cell up.
        m_grid.Attach(
            Scroller(), m_block,
            [this](NpcItemView& cell, int index) {
                // Registered under this pane, so that RemoveAll(this) can take it off again; a
                // cell filled twice without that would request the placing twice for one click.
                cell.PlaceClickedEvent.Add(this, [this](Vec2 position, std::string id) { RequestPlace(position, id); });
                cell.SetData(m_rows[static_cast<std::size_t>(index)], NpcType::DECORATION, m_fsm, false, false);
            },
            [this](NpcItemView& cell, int /*index*/) { cell.PlaceClickedEvent.RemoveAll(this); });
        // Three columns of 300, two gaps of 20 and a padding of 20 on either side come to 980
        // across.
        m_grid.Layout(PaneGridMetrics{.paddingLeft = 20,
                                      .paddingRight = 20,
                                      .paddingTop = 20,
                                      .paddingBottom = 20,
                                      .cellSize = {300, 400},
                                      .cellSpacing = {20, 24},
                                      .columnCount = 3},
                      count);
        // The rows go round the catalogue: its first round holds every picture that they show.
        std::vector<Sprite> pictures;
        // Asked for 25 rows over 10 decorations, this collects 10 pictures; asked for 4 rows, it
        // collects 4.
        for (std::size_t index = 0; index < std::min(m_rows.size(), all->size()); ++index) {
            pictures.push_back(NpcItemView::Thumbnail(m_rows[index]->decorationId, NpcType::DECORATION));
        }
        m_grid.AskAhead(pictures);
        Scroller()->ResetScroll();
        PaneLoadedEvent.Invoke();
    }

    // Detaches the grid while its block and rows still exist, then destroys the block, and clears
    // the rows last because the grid's callback indexes them. The check on the block lets this run
    // when ShowPane returned early and made none.
    void HidePane() override {
        m_grid.Detach();
        if (m_block) {
            Destroy(m_block.Get());
        }
        m_rows.clear();
    }

private:
    std::vector<DecorationItemRow> m_rows;
    PaneCellGrid m_grid;
    Ref<Node> m_block;
    // Borrowed from the context of the last ShowPane and handed on to each cell; the pane does not
    // delete it.
    StateGraph* m_fsm = nullptr;
};

// Returns a reference, so that commands need no null check of their own: without a drawer it
// throws.
CollectionPanesController& Drawer(Driver& driver) {
    driver.Game();
    CollectionPanesController* drawer = CollectionPanesController::Instance();
    if (drawer == nullptr) {
        throw DriverError("the scene has no drawer");
    }
    return *drawer;
}

PaneTab TabNamed(const std::string& name) {
    const std::optional<PaneTab> tab = ParseEnum<PaneTab>(name, true);
    if (!tab) {
        throw DriverError(fmt::format("there is no tab {}", name));
    }
    return *tab;
}

/// `drawer-list TAB COUNT`: puts a pane of COUNT decorations on a tab, in place of the tab's own pane.
void ListInDrawer(Driver& driver, const Words& words) {
    // Both lookups come before any change, so a missing drawer or a misspelt tab leaves the panes
    // as they were.
    CollectionPanesController& drawer = Drawer(driver);
    const PaneTab tab = TabNamed(words.Text(0));
    if (CollectionPane* own = drawer.Pane(tab)) {
        // Destroyed at once, so that the old pane is gone before another one registers for the
        // same tab.
        DestroyImmediate(own->GetNode());
    }
    Node* body = drawer.GetNode()->Find("Drawer/Body");
    Node* node = Instantiate(Prefab::Load("Village/Panes/PaneScroll"), body);
    auto* pane = node->AddComponent<DriverListPane>();
    // The tab and count go in before RegisterPane, as the drawer may ask the pane for its tab from
    // then on.
    pane->tab = tab;
    pane->count = words.Integer(1);
    drawer.RegisterPane(*pane);
    driver.Step(2);
}

/// The drawer: its "tab" (or NONE), whether it is "open", the animator's "state", a tab's "badge.TAB" (its number, or
/// `hidden`), the "cells" that its shown pane shows and those "made" since it woke, and whether an item is "placing".
std::string ReadDrawer(const std::string& detail) {
    // A reading is given no Driver, so the drawer is looked up here and not through Drawer.
    CollectionPanesController* drawer = CollectionPanesController::Instance();
    if (drawer == nullptr) {
        throw DriverError("the scene has no drawer");
    }
    if (detail == "tab") {
        return EnumName(drawer->LastOpenedTab());
    }
    if (detail == "open") {
        return drawer->IsPaneOpen() ? "yes" : "no";
    }
    if (detail == "state") {
        const auto* animator = drawer->GetNode()->GetComponent<Animator>();
        return animator != nullptr ? animator->StateName() : "none";
    }
    if (detail == "placing") {
        return drawer->IsNpcBeingPlaced() ? "yes" : "no";
    }
    if (detail.starts_with("badge.")) {
        // Cuts off the six characters of "badge.", so "badge.BLIMKS" leaves "BLIMKS". The rest
        // goes into the node path as it stands, without TabNamed, and so must be spelt as the node
        // is.
        const std::string tab = detail.substr(6);
        Node* badge = drawer->GetNode()->Find(fmt::format("Drawer/Tabs/{}/Badge", tab));
        if (badge == nullptr) {
            throw DriverError(fmt::format("the drawer has no tab {}", tab));
        }
        const Node* label = badge->Find("Label");
        const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
        return badge->IsActiveSelf() && text != nullptr ? text->PlainText() : "hidden";
    }
    if (detail == "cells" || detail == "made") {
        const CollectionPane* pane = drawer->Pane(drawer->LastOpenedTab());
        const PaneScroller* scroller = pane != nullptr ? pane->Scroller() : nullptr;
        // A tab without a pane or a scroller reads as 0 cells and is not an error.
        if (scroller == nullptr) {
            return "0";
        }
        if (detail == "made") {
            return std::to_string(scroller->MadeCount());
        }
        const Node* content = scroller->Content();
        // The cast is needed because the scroller is const here and so gives a const node; the
        // cells are only counted.
        const auto cells = content != nullptr ? const_cast<Node*>(content)->GetComponentsInChildren<NpcItemView>()
                                              : std::vector<NpcItemView*>{};
        return std::to_string(cells.size());
    }
    throw std::invalid_argument("no such reading of the drawer: " + detail);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["drawer-list"] = ListInDrawer;
    // `drawer-tab TAB`: what a tab's button does, also for a tab whose button is covered.
    vocabulary.commands["drawer-tab"] = [](Driver& driver, const Words& words) {
        Drawer(driver).SwitchOrOpenPane(TabNamed(words.Text(0)));
        driver.Step(1);
    };
    vocabulary.readings["drawer"] = ReadDrawer;
});

} // namespace
} // namespace Vektal
