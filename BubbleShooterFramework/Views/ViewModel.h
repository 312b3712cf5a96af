#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// Announces changes by property name, which is the only link between a view model and its views.
class PropertyNotifier {
public:
    virtual ~PropertyNotifier() = default;

    /// With the sender and the property's name.
    Event<PropertyNotifier*, std::string> PropertyChanged;

protected:
    void OnPropertyChanged(const std::string& propertyName) {
        if (!propertyName.empty()) {
            PropertyChanged.Invoke(this, propertyName);
        }
    }

    /// Stores and announces the value. False, and nothing happens, if it is equal to the old one or has no name.
    template <class T>
    bool SetProperty(T& field, std::type_identity_t<T> newValue, const std::string& propertyName) {
        if (propertyName.empty() || field == newValue) {
            return false;
        }
        field = std::move(newValue);
        OnPropertyChanged(propertyName);
        return true;
    }
};

/// The state of a screen, owned by that screen.
class BaseViewModel : public Object, public PropertyNotifier {};

/// A view model that lives on a node.
class ComponentViewModel : public Component, public PropertyNotifier {};

} // namespace Vektal
