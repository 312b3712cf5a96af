#include "BubbleShooterFramework/Game/BaseGameInitializer.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void BaseGameInitializer::Describe(Fields<BaseGameInitializer>& fields) {
    fields.Add("m_hud", &BaseGameInitializer::m_hud);
}

auto BaseGameInitializer::Slot(std::string_view key) -> std::unique_ptr<AnyValue>& {
    static PerRun<std::map<std::string, std::unique_ptr<AnyValue>>> levelConfiguration;
    return (*levelConfiguration)[std::string(key)];
}

void BaseGameInitializer::PlayLevel(const std::string& sceneName) {
    LoadingScreen::LoadLevel(sceneName);
}

LevelDataPtr BaseGameInitializer::TakeGymLevel() {
    LevelDataPtr level =
        GetLevelConfiguration<bool>(isGymLevel) ? GetLevelConfiguration<LevelDataPtr>(gymDataKey) : nullptr;
    SetLevelConfiguration(isGymLevel, false);
    SetLevelConfiguration(gymDataKey, LevelDataPtr());
    return level;
}

void BaseGameInitializer::Start() {
    const bool isTesting = GetLevelConfiguration<bool>(isTestingKey);
    LevelDataPtr level = GetLevelData();
    if (const auto fault = level ? FindLevelFault(*level, *BubbleDatabase::Instance()) : std::nullopt) {
        Log::Error("The level cannot be played: {}.", *fault);
        level = nullptr;
    }
    if (isTesting) {
        InitalizeTestGame(level);
    } else {
        InitializeGame(level);
    }
}

} // namespace Vektal
