/*
 * Drives the meters and animation helpers through simulated time and checks what they leave on
 * images, labels and animators. Each test builds a small node tree from YAML, sets a value or
 * starts an animation, then runs frames or seconds before it looks. The expected values in
 * mid-glide come from the rate of the glide, so a change of speed breaks them. Events are gathered
 * in a list or string, which shows their number and order as well as that they came.
 */
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Meters/AnimatorOneShotAnimation.h"
#include "BubbleShooterFramework/Meters/AnimatorSwitches.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Meters/ScoreMeter.h"
#include "BubbleShooterFramework/Meters/UITextInteger.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using MeterTest = EngineTest;

TEST_F(MeterTest, AFillGlidesAtASteadyRateAndReportsItsArrivalOnce) {
    auto* meter = Build("{ Image: { fillAmount: 0 }, ImageFillMeter: { image: . } }")->GetComponent<ImageFillMeter>();
    const auto* image = meter->GetComponent<Image>();
    std::vector<float> arrivals;
    meter->TransitionDoneEvent.Add(meter, [&](float amount) { arrivals.push_back(amount); });

    // A quarter of a second brings the fill from 0 to 0.5, a rate of 2 a second, so the whole way
    // takes half a second.
    meter->SetFillAmount(1);
    RunSeconds(0.25);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.01f);
    // The same target is set again in mid-glide. This must neither start the glide afresh nor
    // report a second arrival: 0.25 and 0.3 seconds together are just enough to reach 1.
    meter->SetFillAmount(1);
    RunSeconds(0.3);
    EXPECT_EQ(image->FillAmount(), 1);

    // A jump must not be followed by a glide from where the last one ended.
    meter->SetHasTransitionEffect(false);
    meter->SetFillAmount(0.25f);
    meter->SetHasTransitionEffect(true);
    RunFrames(2);
    EXPECT_EQ(image->FillAmount(), 0.25f);
    // The jump to 0.25 adds no entry, as only a finished glide is reported.
    EXPECT_EQ(arrivals, std::vector{1.0f});
}

TEST_F(MeterTest, SeveralImagesFillInTurnAndANumberCounts) {
    Node* node = Build(R"(
UIMultipleImagerFillMeter: { images: [A, B, C] }
UITextInteger: { text: Label }
children: { A: { Image: {} }, B: { Image: {} }, C: { Image: {} }, Label: { Text: {} } })");
    auto* number = node->GetComponent<UITextInteger>();
    const auto* label = node->GetComponentInChildren<Text>();
    // The amount is spread over three images: 0.5 of 3 is 1.5, so A is full, B half full and C
    // empty.
    node->GetComponent<UIMultipleImagerFillMeter>()->SetFillAmount(0.5f);
    number->SetInitialValue(4200);
    EXPECT_EQ(label->GetText(), "4,200");
    // The count takes half a second whatever the distance is here: after 0.25 seconds half of the
    // 3,000 is gone, and 4,200 less 1,500 is 2,700.
    number->SetAmount(1200);
    RunSeconds(0.25);
    EXPECT_EQ(label->GetText(), "2,700");
    RunSeconds(1);
    EXPECT_EQ(label->GetText(), "1,200");
    for (const auto& [name, fill] : {std::pair{"A", 1.0f}, {"B", 0.5f}, {"C", 0.0f}}) {
        EXPECT_EQ(node->Find(name)->GetComponent<Image>()->FillAmount(), fill);
    }
    Localization::SetLanguage(Localization::Language::German);
    // No frame runs between this call and the check, so the label must be written within the call,
    // with the grouping of the new language.
    number->SetInitialValue(4200);
    EXPECT_EQ(label->GetText(), "4.200") << "at once as while gliding";
}

TEST_F(MeterTest, StarsStandAtTheirThresholdsAndStayLit) {
    const std::string star = "{ ScoreMeterStar: { animator: ., activeParameter: Go }, Animator: { controller: "
                             "{ parameters: { Go: trigger }, states: { Dark: { to: { Lit: Go } }, Lit: {} } } } }";
    Node* node =
        Build("ImageFillMeter: {}\n"
              "ScoreMeter: { imageFillMeter: ., star1: A, star2: B, star3: C, startPosition: ., endPosition: End }\n"
              "children: { End: { at: [10, 0] }, A: " +
              star + ", B: " + star + ", C: " + star + " }");
    auto* meter = node->GetComponent<ScoreMeter>();
    meter->SetStarFill(1, 0.3f);
    meter->SetStarFill(2, 0.6f);
    meter->SetStarFill(3, 0.9f);
    // The fill passes the second star's 0.6 but not the third's 0.9, and drops again before a
    // frame has run. The second star must light all the same and stay lit.
    meter->SetFillAmount(0.7f);
    meter->SetFillAmount(0.2f);
    RunFrames(2);
    // The star stands at 0.6 of the way from x 0 to x 10.
    EXPECT_FLOAT_EQ(node->Find("B")->Position().x, 6);
    EXPECT_EQ(node->Find("B")->GetComponent<Animator>()->StateName(), "Lit");
    EXPECT_EQ(node->Find("C")->GetComponent<Animator>()->StateName(), "Dark");
}

TEST_F(MeterTest, AOneShotShowsOnlyWhileItPlaysAndCanPlayAgain) {
    // Shot lasts half a second and goes back to Rest by itself, which is what lets the trigger
    // start it a second time. The child's animator reaches In only if the Join trigger comes from
    // the Shot state while isOn is true.
    Node* node = Build(R"(
Image: {}
AnimatorOneShotAnimation: { animator: ., playParameter: Go }
Animator:
  controller:
    parameters: { Go: trigger }
    states:
      Rest: { to: { Shot: Go } }
      Shot:
        length: 0.5
        next: Rest
        behaviours: [AnimatorOneShotAnimationTrigger, TriggerChildrenAnimatorsOnState: { m_triggerName: Join }]
children:
  Child:
    LoadingBubbles: {}
    Animator: { controller: { parameters: { Join: trigger, isOn: false }, states: { Out: { to: { In: Join and isOn } }, In: {} } } })");
    auto* animation = node->GetComponent<AnimatorOneShotAnimation>();
    const auto* image = node->GetComponent<Image>();
    std::string events;
    animation->StartEvent.Add(animation, [&](auto*) { events += "start "; });
    // The handler looks at the image while the event is being sent, so "hidden" in the log means
    // that the image was already switched off when the end was announced.
    animation->EndEvent.Add(animation, [&](auto*) { events += image->IsEnabled() ? "shown " : "hidden "; });
    node->GetComponentInChildren<LoadingBubbles>()->SetIsOn(true);
    RunFrames(2);

    for (int play = 0; play < 2; ++play) {
        EXPECT_FALSE(image->IsEnabled());
        animation->Play();
        // The two looks fall at 0.2 and 0.7 seconds, one on either side of the end of the
        // half-second shot.
        RunSeconds(0.2);
        EXPECT_TRUE(image->IsEnabled() && animation->IsPlaying());
        RunSeconds(0.5);
        EXPECT_FALSE(animation->IsPlaying());
    }
    EXPECT_EQ(events, "start hidden start hidden ");
    EXPECT_EQ(node->Find("Child")->GetComponent<Animator>()->StateName(), "In");
}

} // namespace
} // namespace Vektal
