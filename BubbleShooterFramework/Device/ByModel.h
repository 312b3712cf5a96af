#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

namespace ByModelUtility {

/// Whether the screen is tall: at least 1.8 times as high as it is wide.
[[nodiscard]] bool IsDeviceNeedsAdjustment();

} // namespace ByModelUtility

/// Gives its node one of two values when it starts: one for ordinary screens, one for tall ones.
class BaseByModel : public Component {
public:
    void Start() override { RefreshUi(); }

    [[nodiscard]] static bool GetDeviceNeedsAdjustment() { return ByModelUtility::IsDeviceNeedsAdjustment(); }
    virtual void RefreshUi() = 0;
    /// Makes what the node has now the value for this kind of screen.
    virtual void TakeCurrentEditorValues() {}
};

template <class Value>
class ValueByModel : public BaseByModel {
protected:
    Value& ValueForScreen() { return GetDeviceNeedsAdjustment() ? m_new : m_original; }

    Value m_original{};
    Value m_new{};
};

class AnchorByModel : public ValueByModel<Vec2> {
public:
    static void Describe(Fields<AnchorByModel>& fields);
    void RefreshUi() override { GetNode()->SetAnchoredPosition(ValueForScreen()); }
};

class PositionByModel : public ValueByModel<Vec2> {
public:
    static void Describe(Fields<PositionByModel>& fields);
    void RefreshUi() override { GetNode()->SetLocalPosition(ValueForScreen()); }
};

class ScaleByModel : public ValueByModel<Vec2> {
public:
    static void Describe(Fields<ScaleByModel>& fields);
    void RefreshUi() override { GetNode()->SetLocalScale(ValueForScreen()); }
};

class SizeByModel : public ValueByModel<Vec2> {
public:
    static void Describe(Fields<SizeByModel>& fields);
    void RefreshUi() override { GetNode()->SetSizeDelta(ValueForScreen()); }
};

class CameraSizeByModel : public ValueByModel<float> {
public:
    static void Describe(Fields<CameraSizeByModel>& fields);
    void RefreshUi() override;
    void TakeCurrentEditorValues() override;
};

/// On an ordinary screen the camera keeps its viewport if the value is `m_defaultRect`.
class CameraViewportByModel : public ValueByModel<Rect> {
public:
    static void Describe(Fields<CameraViewportByModel>& fields);
    void RefreshUi() override;

private:
    Rect m_defaultRect{};
};

} // namespace Vektal
