#pragma once

#include "BubbleShooterFramework/Views/IView.h"
#include "BubbleShooterFramework/Views/ViewModel.h"

namespace Vektal {

/// Shows one view model: all of it when it is set, and then each property that changes.
template <class T>
class BaseView : public Component, public virtual IView<T> {
public:
    [[nodiscard]] T* ViewModel() const { return m_viewModel; }

    void SetViewModel(T* viewModel) override {
        if (m_viewModel == viewModel) {
            return;
        }
        UnbindFromView(m_viewModel);
        m_viewModel = viewModel;
        BindToView(viewModel);
        RefreshView();
    }

protected:
    virtual void BindToView(T* viewModel) {
        if (viewModel != nullptr) {
            viewModel->PropertyChanged.Remove(this, &BaseView::HandleViewModelPropertyChanged);
            viewModel->PropertyChanged.Add(this, &BaseView::HandleViewModelPropertyChanged);
        }
    }
    virtual void UnbindFromView(T* viewModel) {
        if (viewModel != nullptr) {
            viewModel->PropertyChanged.Remove(this, &BaseView::HandleViewModelPropertyChanged);
        }
    }

    /// Also called when the view model has become null.
    virtual void RefreshView() = 0;
    virtual void RefreshProperty(const std::string& propertyName) = 0;

private:
    void HandleViewModelPropertyChanged(PropertyNotifier* /*sender*/, const std::string& name) {
        RefreshProperty(name);
    }

    Ref<T> m_viewModel;
};

} // namespace Vektal
