/*
 * Shows a named dialog above a toggle and checks that taps reach the toggle only after the dialog
 * is gone, closed once by its button and once by the back key.
 */
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Toggle.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using UiKitTest = UiTest;

TEST_F(UiKitTest, ANamedDialogTakesAllInputUntilItsButtonOrTheBackKeyClosesIt) {
    Node* screen = BuildUi("Switch: { base: UI/Toggle, at: [0, -800] }");
    Node* toggleNode = screen->Find("Switch");
    const Toggle* toggle = toggleNode->GetComponent<Toggle>();

    for (const bool byBackKey : {false, true}) {
        // Read anew in each round, because the last tap of the first round leaves the toggle
        // flipped.
        const bool wasOn = toggle->IsOn();
        const Ref<NamedPopup> popup = NamedPopup::Get("KitDialog");
        popup->Show();
        RunSeconds(1);
        Tap(toggleNode);
        EXPECT_EQ(toggle->IsOn(), wasOn);

        if (byBackKey) {
            PressKey(Key::Escape);
        } else {
            Tap(popup->GetNode()->Find("Panel/Close"));
        }
        RunSeconds(1);
        EXPECT_FALSE(popup);
        Tap(toggleNode);
        EXPECT_NE(toggle->IsOn(), wasOn);
    }
}

} // namespace
} // namespace Vektal
