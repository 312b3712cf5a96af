#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

enum class MessageActionType { Dismiss, Custom, NextPage };
DESCRIBE_ENUM(MessageActionType, Dismiss, Custom, NextPage);

struct MessageButton {
    std::string label;
    MessageActionType type = MessageActionType::Dismiss;
    /// What a custom button hands to the button listener.
    std::string action = {};

    template <class Visit>
    void Members(Visit& visit) {
        visit("label", label);
        visit("type", type);
        visit("action", action);
    }
};

struct MessagePage {
    std::string title = {};
    std::string text = {};
    /// A sprite id.
    std::string picture = {};
    std::vector<MessageButton> buttons = {};

    template <class Visit>
    void Members(Visit& visit) {
        visit("title", title);
        visit("text", text);
        visit("picture", picture);
        visit("buttons", buttons);
    }
};

/// One way to lay a message out. The one handed to a listener may be kept for as long as it likes.
struct MessageFormat {
    std::vector<MessagePage> pages;
    /// Of the sheet behind the message; the service's own when not set.
    std::optional<Color> backgroundColor = {};
    /// Set by the service while the message is up.
    std::function<void()> dismissHandler = {};

    /// Takes the message away; from inside `OnShow`, before it is ever seen. Harmless once it is gone.
    void Dismiss() {
        if (const auto handler = std::exchange(dismissHandler, {})) {
            handler();
        }
    }
};

/// A campaign's popup, which the live-ops service draws over the game.
struct InAppMessage {
    std::string id;
    std::vector<MessageFormat> formats;
};

class IMessageListener {
public:
    virtual ~IMessageListener() = default;

    /// Just before the message appears. `OnDismiss` always follows, sooner or later.
    virtual void OnShow(const std::shared_ptr<MessageFormat>& format) = 0;
    /// Once it has appeared.
    virtual void OnShowing(const std::shared_ptr<MessageFormat>& format) = 0;
    virtual void OnDismiss(const std::shared_ptr<MessageFormat>& format) = 0;
};

class IMessageButtonListener {
public:
    virtual ~IMessageButtonListener() = default;

    /// A custom button was pressed. The message is dismissed right afterwards.
    virtual void OnAction(const std::string& action) = 0;
};

} // namespace Vektal
