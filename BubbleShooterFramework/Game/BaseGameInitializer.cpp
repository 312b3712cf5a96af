/*
 * Keeps the level configuration as a map from key to type-erased value and turns it into a running
 * level. A starting screen writes its values and loads the scene; there Start gets the level from
 * the subclass, checks it, and passes it to the test or the normal set-up. A faulty level goes on
 * as null, with the reason in m_refusal for ShowUnavailable.
 */
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void BaseGameInitializer::Describe(Fields<BaseGameInitializer>& fields) {
    fields.Add("m_hud", &BaseGameInitializer::m_hud);
}

auto BaseGameInitializer::Slot(std::string_view key) -> std::unique_ptr<AnyValue>& {
    // Indexing makes an empty slot for an unknown key, so a read of it finds null and gives the
    // default.
    static PerRun<std::map<std::string, std::unique_ptr<AnyValue>>> levelConfiguration;
    return (*levelConfiguration)[std::string(key)];
}

void BaseGameInitializer::PlayLevel(const std::string& sceneName) {
    LoadingScreen::LoadLevel(sceneName);
}

LevelDataPtr BaseGameInitializer::TakeGymLevel() {
    LevelDataPtr level =
        GetLevelConfiguration<bool>(isGymLevel) ? GetLevelConfiguration<LevelDataPtr>(gymDataKey) : nullptr;
    // The configuration outlasts the scene, so without this the next level would count as a
    // practice level too.
    SetLevelConfiguration(isGymLevel, false);
    SetLevelConfiguration(gymDataKey, LevelDataPtr());
    SetLevelConfiguration(gymRefusalKey, "");
    return level;
}

void BaseGameInitializer::SetGymLevel(const std::function<LevelDataPtr()>& read) {
    LevelDataPtr level;
    std::string refusal;
    // An exception other than DataError leaves before any value is written, so the old
    // configuration stands.
    try {
        level = read();
    } catch (const DataError& error) {
        refusal = error.what();
    }
    SetLevelConfiguration(isGymLevel, true);
    SetLevelConfiguration(gymDataKey, level);
    SetLevelConfiguration(gymRefusalKey, refusal);
}

void BaseGameInitializer::Start() {
    const bool isTesting = GetLevelConfiguration<bool>(isTestingKey);
    // Read before GetLevelData, because TakeGymLevel, if called there, clears the reason.
    const auto refused =
        GetLevelConfiguration<bool>(isGymLevel) ? GetLevelConfiguration<std::string>(gymRefusalKey) : std::string();
    LevelDataPtr level = GetLevelData();
    if (const auto fault = level ? FindLevelFault(*level, *BubbleDatabase::Instance()) : std::nullopt) {
        m_refusal = *fault;
        level = nullptr;
    } else if (!level) {
        m_refusal = refused;
    }
    if (!m_refusal.empty()) {
        Log::Error("The level cannot be played: {}.", m_refusal);
    }
    if (isTesting) {
        InitalizeTestGame(level);
    } else {
        InitializeGame(level);
    }
    // The HUD slides into sight only once the cover has lifted.
    if (m_hud) {
        StartRoutine(LoadingScreen::BringPicturesOf(m_hud->GetNode()));
    }
}

void BaseGameInitializer::ShowUnavailable(Node& panel) const {
    if (Node* reason = panel.Find("Panel/Reason")) {
        std::string sentence = m_refusal;
        if (!sentence.empty()) {
            // The reason is worded to follow a colon in the log, so its first letter is raised
            // here. The cast is needed because toupper is undefined for negative char values.
            sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
        }
        reason->GetComponent<Text>()->SetText(sentence);
    }
    panel.SetActive(true);
}

} // namespace Vektal
