/*
 * Boots the game under an empty scene, passes the age gate and gives the publisher tests short
 * access to the player's data and the recorded analytics events.
 */
#pragma once

#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Sdk/HalvexInitializer.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/StandIns.h"
#include "tests/Support/UiTest.h"

namespace Vektal {

/// The whole game's services, under an empty scene.
class PublisherTest : public UiTest {
protected:
    void Launch() {
        Boot("EmptyScene");
        RunFrames(2);
    }
    // The default age of 30 is well past the limits the privacy tests check. The SDK is awaited
    // because its start completes some frames after the answer.
    void AnswerAgeGate(int age = 30) {
        CoppaCompliance::RecordAnswer(age);
        ASSERT_TRUE(RunUntil(Halvex::HalvexInitializer::IsInitialized));
    }
    void StartSdk() {
        Launch();
        AnswerAgeGate();
    }

    // Returns a reference, so tests change the live record directly.
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
    static std::size_t Count(std::string_view event) { return StandIns::AnalyticsEvents(event).size(); }
    /// Null if there is none.
    static Json Last(std::string_view event) {
        const auto events = StandIns::AnalyticsEvents(event);
        return events.empty() ? Json() : events.back();
    }
};

} // namespace Vektal
