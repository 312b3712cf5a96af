#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/Core/Component.h"
#include "engine/Core/Math.h"

#include <string>
#include <vector>

namespace Vektal {

class BlimksGameplayHud;
class Button;
class InputField;
class MinimapEventManager;
class Text;
class Toggle;

// Developers' components that scenes may carry. Most hold references for their panels and do nothing more here.

/// Counts its list of player ids, and the distinct ones, when A is released; it changes nothing.
class TesterFlagger : public Component {
public:
    static void Describe(Fields<TesterFlagger>& fields);
    void Update() override;

    /// How many ids, and how many distinct ones, first occurrences kept in order.
    [[nodiscard]] static std::pair<size_t, size_t> Count(const std::vector<std::string>& ids);

    std::vector<std::string> ids;

private:
    Routine CountIds();
};

/// Removes its object as soon as it starts.
class SwrveResourceEditor : public Component {
public:
    void Start() override { Destroy(GetNode()); }
};

/// Removes its object when it is made: this game is never the engine's own editor.
class DestroyIfNotEditor : public Component {
public:
    void Awake() override { Destroy(GetNode()); }
};

/// Removes its object when it is made, unless the scene loaded is a level editor's.
class DestroyIfNotLevelEditor : public Component {
public:
    void Awake() override;
    /// Whether an object in that scene stays.
    [[nodiscard]] static bool Stays(std::string_view sceneName);
};

/// Removes its object when it is made.
class DestroyIfNotHalvexStaging : public Component {
public:
    void Awake() override { Destroy(GetNode()); }
};

/// The first one lasts across scenes as `Instance`; later ones remove themselves.
class CaptureScreenHandler : public Component {
public:
    static void Describe(Fields<CaptureScreenHandler>& fields);
    void Awake() override;
    void OnDestroy() override;

    static inline CaptureScreenHandler* Instance = nullptr;

private:
    int _shotIndex = 0;
};

/// The backend test panel: its labels, inputs and button, with no behaviour.
class BackendTestsDebugPopup : public ClosePopup {
public:
    static void Describe(Fields<BackendTestsDebugPopup>& fields);

protected:
    Ref<Text> m_myPlayerIdText;
    Ref<Text> m_statusText;
    Ref<InputField> m_playerIdInputField;
    Ref<Toggle> m_isFacebookIdToggle;
    Ref<Button> m_submitButton;
    Ref<Node> m_isLoading;
    Ref<Node> m_playerIdLoading;

private:
    Ref<InputField> m_playerDataInputField;
};

/// The same panel without the record's input.
class CopyPlayerDataDebugPopup : public BackendTestsDebugPopup {};

/// The minimap event's state labels and panels, with no behaviour.
class MinimapDebugPopup : public ClosePopup {
public:
    static void Describe(Fields<MinimapDebugPopup>& fields);
    [[nodiscard]] static MinimapEventManager* minimapEventManager();

private:
    Ref<Text> m_statusText;
    Ref<Node> m_runningPanel;
    Ref<Node> m_idlePanel;
};

/// Holds a button, with no behaviour.
class ABTestingCheatButton : public Component {
public:
    static void Describe(Fields<ABTestingCheatButton>& fields);

private:
    Ref<Button> m_button;
};

/// Holds a button, with no behaviour.
class BackendTestsDebugButton : public Component {
public:
    static void Describe(Fields<BackendTestsDebugButton>& fields);

private:
    Ref<Button> m_button;
};

/// Holds the character catalogue's object, with no behaviour.
class MaxLevelCheatOnClick : public Component {
public:
    static void Describe(Fields<MaxLevelCheatOnClick>& fields);

private:
    Ref<Node> m_blimkDatabase;
};

/// Components with no behaviour in this game, kept so that scenes that name them still load.
class Cheats : public Component {};
class NewBehaviourScript1 : public Component {};
class FPSDisplay : public Component {};
class TrackMouseMovement : public Component {};
class FirestoreTest : public Component {};
/// Points the engine editor's inspector at its folder; the game has no such editor, so it does nothing here.
class UpdateFullInspectorRootDirectory : public Component {};

/// Marks a point for some seconds; the game draws no such markers.
class DebugDraw : public Component {
public:
    static void X(Vec2 /*position*/, float /*seconds*/) {}
    static void X(Vec2 /*position*/, Color /*colour*/) {}
    static void X(Vec2 /*position*/, Color /*colour*/, float /*seconds*/) {}
    static void X(const Node* /*at*/, float /*seconds*/) {}
};

/// Holds the gameplay HUD for a developer to look at, with no behaviour.
class BlimksGameplayHudTester : public Component {
public:
    static void Describe(Fields<BlimksGameplayHudTester>& fields);
    [[nodiscard]] BlimksGameplayHud* hud() const;

private:
    Ref<BlimksGameplayHud> m_hud;
};

} // namespace Vektal
