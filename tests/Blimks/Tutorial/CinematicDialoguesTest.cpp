/*
 * Checks the tutorial dialogues twice, as data and as they are played. The first test walks the
 * ids that tutorials, locations and characters ask for and gathers what is wrong with each scene
 * in one list, so a single run names the lot. The others write a small state graph as text, let it
 * run for some frames and judge it by its active state and by the popup on top.
 */
#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Util/Format.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using Dialogues = UiTest;

/// The dialogues that the village's scripted tutorials ask for by name.
constexpr std::string_view FixedIds[] = {"LocationCarouselFTUEDialogue",
                                         "DecorationBlimkPlacementStoreFTUE",
                                         "RewardedAdsFTUE_Dialog",
                                         "PurchaseFTUEDialog_Velvina",
                                         "PurchaseFTUEDialog_TovikBlimk",
                                         "PurchaseFTUEDialog_TovikBlimk_playLevel",
                                         "BlimkDecorationRequestFTUE_1",
                                         "BlimkDecorationRequestFTUE_4",
                                         "RescueVelvinaFTUEDialog",
                                         "RescueVelvinaFTUEDialog2",
                                         "RescueBruskFTUE_Dialog",
                                         "RescueQuilloFTUE_Dialog",
                                         "RescueTumbelFTUE_Dialog",
                                         "RescueLevelFTUE_Dialog",
                                         "RescueLevelFTUE_Dialog_2",
                                         "VorraskLevelFTUE_Dialog",
                                         "DefeatVorrasqFTUE_Dialog",
                                         "BlimkBarFTUE_Dialog",
                                         "BuyDecorationReminderFTUE_Dialog",
                                         "BuyDecorationReminderFTUE_Dialog2",
                                         "BuyDecorationReminderFTUE_Dialog3",
                                         "ToviksQuestDialog",
                                         "WardrobeFTUE_Dialog",
                                         "WardrobeFTUE2_Dialog"};

/// Each line's speaker is a character of the catalogue, and its text is there in every language, with "{0}" where the
/// first line is to be given one.
std::vector<std::string> Faults(const CinematicData& scene, bool takesArgument) {
    std::vector<std::string> faults;
    // Returns at once with this single fault, since there are no lines to look at.
    if (scene.dialogueLines.empty()) {
        return {scene.cinematicId + " has no lines"};
    }
    for (const DialogueData& line : scene.dialogueLines) {
        if (!BlimkDatabase::Instance()->HasBlimkData(line.npcId)) {
            faults.push_back(fmt::format("{}: no character {}", scene.cinematicId, line.npcId));
        }
        for (const std::string& language : Localization::GetActiveLanguages()) {
            // The language is a global setting. It is changed for each lookup and put back to
            // English at the end, so that later code does not run in the last language of the
            // list.
            Localization::SetLanguage(language);
            const std::string text = Localization::GetText(line.dialogue);
            const bool hasArgument = text.find("{0}") != std::string::npos;
            // Compares addresses, which works because the loop variable is a reference into the
            // same list. With a copy the first line would never be recognised.
            const bool wanted = takesArgument && &line == &scene.dialogueLines.front();
            // The placeholder is checked both ways: missing where an argument is to be filled in,
            // and present where none will be given and the braces would be shown.
            if (!Localization::HasTextId(line.dialogue) || text.empty() || hasArgument != wanted) {
                faults.push_back(fmt::format("{}: {} in {}", scene.cinematicId, line.dialogue, language));
            }
        }
    }
    Localization::SetLanguage(Localization::Language::English);
    return faults;
}

TEST_F(Dialogues, EveryDialogueThatTheTutorialsAskForIsThereWholeInEveryLanguage) {
    Boot("EmptyScene");
    const CinematicDatabase& catalogue = *CinematicDatabase::Instance();
    std::vector<std::string> faults;
    // Looks up one scene and adds its faults to the list. A missing scene ends the check, as there
    // is nothing to read, but one that is too short is still examined line by line.
    auto check = [&](std::string_view id, bool takesArgument, std::size_t lines) {
        const CinematicData* scene = catalogue.GetCinematicData(id);
        if (scene == nullptr) {
            faults.push_back(fmt::format("{} is missing", id));
            return;
        }
        if (scene->dialogueLines.size() < lines) {
            faults.push_back(fmt::format("{} has fewer than {} lines", id, lines));
        }
        std::ranges::move(Faults(*scene, takesArgument), std::back_inserter(faults));
    };
    for (const std::string_view id : FixedIds) {
        // Of the fixed ids, one takes an argument in its first line. A single line is enough for
        // any of them.
        check(id, id == CinematicIds::BuyDecorationReminder2, 1);
    }
    for (const CollectionLocationData& location : CollectionLocationDatabase::Instance()->GetAllLocations()) {
        // A location's scene takes an argument in its first line and needs at least two lines.
        check(location.CinematicId, true, 2);
    }
    for (const BlimkData& blimk : BlimkDatabase::Instance()->GetAllBlimks()) {
        // Only characters unlocked at a level from 1 to 99999 are expected to have an unlock
        // dialogue; the others are passed over.
        if (blimk.levelToUnlock > 0 && blimk.levelToUnlock < 100000) {
            check(CinematicIds::UnlockDialogOf(blimk.id), false, 2);
        }
    }
    // Compared with an empty list and not by its size, so a failure prints each fault in words.
    EXPECT_EQ(faults, std::vector<std::string>{});
}

/// The village flow's two dialogue steps in a graph of their own.
class DialogueActions : public UiTest {
protected:
    // The dialogue steps run as soon as a graph is built, so the services have to be there before
    // that.
    DialogueActions() {
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
        ToolTipService::CreateInstance();
    }
    // The states are pasted in under "states:", so their indentation is part of the format and
    // must be deeper than that line. The two frames let the graph enter its first state. The
    // pointer returned belongs to the tree under m_root and ends with it.
    StateGraph* Graph(std::string_view states) {
        m_root = BuildUi(fmt::format("FSM:\n  StateGraph:\n    variables: {{ unlockNPCDialog: \"\" }}\n"
                                     "    states:\n{}",
                                     states));
        RunFrames(2);
        return m_root->Find("FSM")->GetComponent<StateGraph>();
    }
    // Null both when no popup is open and when the one on top is of another kind.
    static CinematicPopup* Dialogue() {
        IPopup* top = NewPopupService::Instance()->ActivePopup();
        return top != nullptr ? top->GameObject()->GetComponent<CinematicPopup>() : nullptr;
    }
    Node* m_root = nullptr;
};

TEST_F(DialogueActions, ADialogueWaitsForTheScreenPlaysAndFinishesWhenItEnds) {
    IPopupService& popups = *NewPopupService::Instance();
    // The blocking popup is a CinematicPopup too, so Dialogue() finds it as well. While the step
    // waits, the test therefore has to compare the pointer and not just ask whether a dialogue is
    // open.
    auto* other = popups.GetPopup<CinematicPopup>("CinematicBottomPopup", true);
    popups.OpenAndCloseOthers(other);
    RunSeconds(1);
    StateGraph* graph = Graph(R"(
      Talk: { actions: [DoDialogueAction: { m_forcedDialogueId: RescueBruskFTUE_Dialog }], next: Done }
      Done: {})");
    RunSeconds(1);
    EXPECT_EQ(graph->ActiveStateName(), "Talk");
    EXPECT_EQ(Dialogue(), other) << "it waits while another popup is open";
    popups.ClosePopup(other);
    // Also waits for the scene, since a popup on top does not yet mean that its dialogue has been
    // set.
    ASSERT_TRUE(RunUntil([] { return Dialogue() != nullptr && Dialogue()->Cinematic() != nullptr; }));
    EXPECT_EQ(Dialogue()->Cinematic()->cinematicId, "RescueBruskFTUE_Dialog");
    // Reports the end of the dialogue in place of tapping through its lines; this is what lets the
    // graph go on.
    Dialogue()->DispatchDoneEvent();
    RunFrames(2);
    EXPECT_EQ(graph->ActiveStateName(), "Done");
}

TEST_F(DialogueActions, WithNoDialogueToPlayTheStepGoesOnAtOnce) {
    // No id at all and an id that the catalogue lacks must both pass straight through, or a
    // tutorial would stop there for good.
    for (const char* id : {"", "NoSuchDialogue"}) {
        StateGraph* graph = Graph(fmt::format(R"(
      Talk: {{ actions: [DoDialogueAction: {{ m_forcedDialogueId: "{}" }}], next: Done }}
      Done: {{}})",
                                              id));
        RunFrames(2);
        EXPECT_EQ(graph->ActiveStateName(), "Done") << id;
        EXPECT_EQ(Dialogue(), nullptr) << id;
        // Takes the finished graph down before the next round builds one with the same node name.
        Destroy(m_root);
        RunFrames(1);
    }
}

TEST_F(DialogueActions, TheBranchFindsADialogueOnlyByItsExactId) {
    // The second id differs from the first only in its capitals and must not be found, so the
    // lookup respects case. The empty id counts as not found.
    for (const auto& [id, answer] :
         {std::pair{"WardrobeFTUE_Dialog", "Yes"}, std::pair{"wardrobeftue_dialog", "No"}, std::pair{"", "No"}}) {
        StateGraph* graph = Graph(fmt::format(R"(
      Ask: {{ actions: [DoesDialogExistAction: {{ dialogueId: "{}", yesEvent: Y, noEvent: N }}], on: {{ Y: Yes, N: No }} }}
      Yes: {{}}
      No: {{}})",
                                              id));
        // No further frames are needed: the question is answered within the two that Graph runs.
        EXPECT_EQ(graph->ActiveStateName(), answer) << id;
        Destroy(m_root);
        RunFrames(1);
    }
}

} // namespace
} // namespace Vektal
