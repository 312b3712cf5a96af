/*
 * Keeps the node of each outermost canvas covering its view, and answers questions about a node by
 * walking up the tree. `Fit` does the covering: on waking, on enabling, on a change of camera, and
 * through `FitAll` for the enabled ones. Camera, reference size and match are read from the root
 * canvas, so nested canvases share its view and scale.
 */
#include "engine/Render/Canvas.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"

namespace Vektal {
namespace {

PerRun<std::vector<Canvas*>> enabledCanvases;

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Sorted>();
    fields.Add("camera", &Canvas::m_camera);
    fields.Add("cameraTag", &Canvas::m_cameraTag);
    fields.Add("referenceSize", &Canvas::m_referenceSize);
    fields.Add("overrideSorting", &Canvas::m_overrideSorting);
    fields.Add("raycasts", &Canvas::m_raycasts);
}

void Canvas::FitAll() {
    for (Canvas* canvas : *enabledCanvases) {
        canvas->Fit();
    }
}

const Canvas* Canvas::Around(const Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Awake() {
    // Those below it may measure themselves as they wake.
    Fit();
}

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
}

const Canvas& Canvas::RootCanvas() const {
    // Starting at the parent keeps the canvas from finding itself, which would recurse without
    // end.
    const Canvas* outer = Around(GetNode()->Parent());
    return outer != nullptr ? outer->RootCanvas() : *this;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = RootCanvas();
    // A camera that was set wins over the tag. The tag is looked up at each call, so the answer
    // follows whichever cameras are enabled now.
    return root.m_camera || root.m_cameraTag.empty() ? root.m_camera.Get() : Camera::WithTag(root.m_cameraTag);
}

void Canvas::SetCamera(Camera* camera) {
    m_camera = camera;
    Fit();
}

View Canvas::GetView() const {
    const Camera* camera = GetCamera();
    return camera != nullptr ? camera->GetView() : View::Overlay();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const Vec2 ratio = GetView().pixelRect.Size() / root.m_referenceSize;
    // A view of 2000 by 3000 over a reference of 1000 by 2000 has ratios 2 and 1.5. Without a
    // match the smaller, 1.5, lets both sides fit; a match of 0.5 gives 1.75.
    return root.m_match ? Lerp(ratio.x, ratio.y, *root.m_match) : std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    Node& node = *GetNode();
    if (Around(node.Parent()) != nullptr) {
        return;
    }
    const View view = GetView();
    const Vec2 parentScale = node.Parent() != nullptr ? node.Parent()->WorldScale() : Vec2(1);
    const float pixelsPerUnit = glm::length(view.worldToScreen.x);
    const float scale = ScaleFactor();
    // These would be divisors below, so the node keeps its last shape until they are usable.
    if (scale <= 0 || parentScale.x == 0 || parentScale.y == 0) {
        return;
    }
    // Each setter dirties the whole tree below, so they run only for a change.
    if (const Vec2 size = view.pixelRect.Size() / scale; size != node.Size()) {
        node.SetSize(size);
    }
    // With a scale of 1.5, 100 pixels per unit and a parent scale of 1, this is 0.015, so one
    // canvas unit covers 1.5 pixels.
    if (const Vec2 localScale = scale / pixelsPerUnit / parentScale; localScale != node.LocalScale()) {
        node.SetLocalScale(localScale);
    }
    // The view turns the world against the camera's rotation; the opposite angle makes the canvas
    // upright on the screen.
    if (const float rotation = -AngleOf(view.worldToScreen.x); rotation != node.Rotation()) {
        node.SetRotation(rotation);
    }
    // A node's position is that of its pivot: (0.5, 0.5) goes to the middle of the view, (0, 0) to
    // its `min` corner.
    if (const Vec2 position = view.ScreenToWorld(view.pixelRect.min + view.pixelRect.Size() * node.Pivot());
        position != node.Position()) {
        node.SetPosition(position);
    }
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_alpha);
    fields.Add("interactable", &CanvasGroup::m_interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        // A disabled group is passed over, and the walk goes on above it.
        if (group != nullptr && group->IsEnabled() && !group->m_interactable) {
            return false;
        }
    }
    return true;
}

} // namespace Vektal
