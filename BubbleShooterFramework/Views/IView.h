#pragma once

namespace Vektal {

/// Marks a view model that a dialog holds without knowing its class.
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

/// Something that shows a view model of class `T`, which it does not own.
template <class T>
class IView {
public:
    virtual ~IView() = default;
    virtual void SetViewModel(T* viewModel) = 0;
};

} // namespace Vektal
