#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

namespace Vektal {

class InputField;

/// The field in which the player names themselves. Until they have, it shows the name that the leaderboard gave them.
/// It lives with its screen.
class PlayerName : public Component {
public:
    /// In characters.
    static constexpr size_t LongestName = 20;

    static void Describe(Fields<PlayerName>& fields);

    void OnEnable() override;
    void Start() override { ShowName(); }
    void OnDisable() override;

    void UpdatePlayerName(const std::string& text);

private:
    Task<> ShowName();

    Ref<InputField> m_playerNameInputField;
};

} // namespace Vektal
