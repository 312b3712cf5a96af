#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

namespace Vektal {

/// A panel with one variant for when its service can be used and one for when not. It chooses as it becomes active.
class ContentGate : public Component {
protected:
    [[nodiscard]] static bool IsOnline();
    void SetAvailable(bool available) const;

    Ref<Node> m_whenDisabled;
    Ref<Node> m_whenEnabled;
};

/// Needs only a connection.
class CheckShopContent : public ContentGate {
public:
    static void Describe(Fields<CheckShopContent>& fields);

    void OnEnable() override { SetAvailable(IsOnline()); }
};

/// Needs events and leaderboards switched on too, and refreshes the scores when it has them.
class CheckEventsContent : public CheckShopContent {
public:
    void OnEnable() override;

private:
    Task<> Init();
};

/// Shows its node only in the staging environment.
class CheckEnvironment : public Component {
public:
    void Start() override;
};

} // namespace Vektal
