/*
 * Leads from the title to the map: a press of the play button loads the scene named in the data
 * and marks the title as left.
 */
#include "BubbleShooterFramework/WorldMap/TitleScreenController.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/WorldMap/AuxiliarTitleLoad.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal::Framework {
namespace {

/// While it holds 1, the next scene opens on its leaderboard.
constexpr std::string_view OpenLeaderboardsKey = "CollectionOpenLoaderboardsPref";

} // namespace

void TitleScreenController::Describe(Fields<TitleScreenController>& fields) {
    fields.Add("worldMapSceneName", &TitleScreenController::m_worldMapSceneName);
    fields.Add("playButton", &TitleScreenController::m_playButton);
}

void TitleScreenController::Start() {
    // Each visit to the title drops a leaderboard request that is still pending.
    Preferences::SetInt(OpenLeaderboardsKey, 0);
    m_playButton->ClickEvent.Add(this, &TitleScreenController::GoToGameplay);
    m_playButton->ClickEvent.Add(this, [] {
        // The title also works in a scene without this object, hence the check. Its flag outlives
        // the scene change, so the next scene can read it.
        if (auto* titleLoad = AuxiliarTitleLoad::Instance()) {
            titleLoad->isTitle = false;
        }
    });
}

void TitleScreenController::GoToGameplay() {
    LoadingScreen::LoadLevel(m_worldMapSceneName);
}

} // namespace Vektal::Framework
