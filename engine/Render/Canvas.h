#pragma once

#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sorting.h"

namespace Vektal {

/// The top of a piece of UI. It keeps its node covering its camera's view, in units such that the reference screen just
/// fits; without a camera it is an overlay above all cameras. All below it draws in tree order, at the canvas's place
/// in the sorting. A canvas inside another is not resized; it only moves its part of the tree in the sorting, out of
/// any mask. Disabling a canvas hides all below it.
class Canvas final : public Sorted {
public:
    static void Describe(Fields<Canvas>& fields);
    /// Brings every enabled canvas up to date with its camera and the screen; it runs each frame, before layout.
    static void FitAll();
    /// The nearest canvas at or above `node`, or null.
    [[nodiscard]] static const Canvas* Around(const Node* node);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The outermost canvas around this one, or itself.
    [[nodiscard]] const Canvas& RootCanvas() const;
    /// The one it was given, else the one with its `cameraTag`; null for an overlay. Only a root canvas's counts.
    [[nodiscard]] Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    [[nodiscard]] View GetView() const;
    /// Screen pixels for each of its units.
    [[nodiscard]] float ScaleFactor() const;
    /// Scales it so that the reference screen's width (0) or height (1) fills the view, whether or not the other fits.
    void SetMatchWidthOrHeight(float match) { m_match = match; }

    /// For a canvas inside another: whether its own layer and order count. True unless set.
    [[nodiscard]] bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides) { m_overrideSorting = overrides; }
    /// Whether the pointer can hit what is below it.
    [[nodiscard]] bool ReceivesRaycasts() const { return m_raycasts; }
    void SetReceivesRaycasts(bool receives) { m_raycasts = receives; }

private:
    void Fit();

    Ref<Camera> m_camera;
    std::string m_cameraTag;
    Vec2 m_referenceSize = Screen::ReferenceSize;
    std::optional<float> m_match;
    bool m_overrideSorting = true;
    bool m_raycasts = true;
};

/// Fades all renderers at and below its node, and can switch their input off. It works in the world too.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);
    /// Whether no enabled group at or above `node` forbids interaction.
    [[nodiscard]] static bool AllowsInteraction(const Node& node);

    [[nodiscard]] float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    [[nodiscard]] bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When false the pointer passes through.
    [[nodiscard]] bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

/// Clips what is below its node, for drawing and for the pointer, to the node's upright rectangle on the screen.
class Mask final : public Component {};

/// Lets the pointer hit the graphics below its node that stand in the world, as it hits those under a canvas: for
/// things that are touched where they stand in a scene, and drawn in its sorting, such as figures that are dragged.
class WorldPointer final : public Component {};

/// Lets the screen fill a window of any shape while its node lives: for sheets and tools, not for the game's screens.
class WideScreen final : public Component {
public:
    void Awake() override { Screen::AllowWide(true); }
    void OnDestroy() override { Screen::AllowWide(false); }
};

} // namespace Vektal
