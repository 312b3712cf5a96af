#pragma once

#include "BubbleShooterFramework/Popups/IPopup.h"
#include "BubbleShooterFramework/Views/IView.h"

namespace Vektal {

class Camera;

/// A popup that is filled from a view model.
template <class T>
class IPopupView : public virtual IView<T> {
public:
    Event<> Closed;
};

/// The one owner of the game's dialogs. It keeps one instance for each key and a stack of the open ones, and carries
/// out requests one at a time, each waiting for the animations that it starts. A null popup is ignored.
class IPopupService {
public:
    virtual ~IPopupService() = default;

    /// The key's popup, made on first request, inactive and off. Null if the key is unknown or its popup is no `T`.
    template <class T = IPopup>
    T* GetPopup(std::string_view popupKey, bool useParentAttachPoint = false) {
        const auto isT = [](const Node& node) { return node.GetComponent<T>() != nullptr; };
        const Node* node = GetPopupNode(popupKey, isT, useParentAttachPoint);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] virtual std::vector<std::string> GetKeys() const = 0;

    /// The popup that is showing plays its outro, and comes back when this one closes.
    virtual void OpenAndGoToFrontOfQueue(IPopup* popup) = 0;
    virtual void OpenAndCloseOthers(IPopup* popup) = 0;
    virtual void ClosePopup(IPopup* popup) = 0;
    /// Requests made while it is at work are dropped.
    virtual void CloseAllPopups() = 0;
    /// Drops the requests that have not begun.
    virtual void ResetQueue() = 0;
    /// Overrides the configuration of the popup's key.
    virtual void SetDestroyOnHide(IPopup* popup, bool state) = 0;

    /// The top of the stack, or null.
    [[nodiscard]] virtual IPopup* ActivePopup() const = 0;
    /// True while a request is being carried out.
    [[nodiscard]] virtual bool IsTransitioning() const = 0;

    [[nodiscard]] virtual bool LoadingIndicatorVisible() const = 0;
    virtual void SetLoadingIndicatorVisible(bool visible) = 0;
    [[nodiscard]] virtual Camera* PopupupCamera() const = 0;
    [[nodiscard]] virtual Node* AttachPoint() const = 0;

protected:
    virtual Node* GetPopupNode(std::string_view popupKey, bool (*isWanted)(const Node&), bool useParentAttachPoint) = 0;
};

} // namespace Vektal
