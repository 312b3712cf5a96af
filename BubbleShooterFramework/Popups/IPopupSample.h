#pragma once

namespace Vektal {

/// For a component of a popup that its opener must fill: the popup browser calls this in the opener's place.
class IPopupSample {
public:
    virtual ~IPopupSample() = default;
    virtual void FillWithSampleData() = 0;
};

} // namespace Vektal
