#pragma once

#include "BubbleShooterFramework/Views/ViewModel.h"

#include <functional>
#include <string>

namespace Vektal {

/// What the village's background view is asked to do. Each request carries the callback that the view calls once it
/// is done; an empty one is allowed.
class ICollectionViewModel : public PropertyNotifier {
public:
    using Action = std::function<void()>;

    /// Shows the background of this location, at once (true) or loading it behind the black screen (false).
    Event<std::string, bool, Action> NewBackgroundAction;
    Event<Action> FadeToBlackRequested;
    Event<Action> FadeFromBlackRequested;
};

} // namespace Vektal
