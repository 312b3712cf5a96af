#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include <memory>

namespace Vektal {

class Image;
struct MessageFormat;

/// Covers the game while a live-ops message is up, and takes a message that is still up after five seconds away.
/// It lives across scenes.
class IAMBlocker : public Component {
public:
    static constexpr double AutoDismissSeconds = 5;

    static void Describe(Fields<IAMBlocker>& fields);
    /// Makes the one blocker from its prefab, unless there is one.
    static void CreateInstance();
    [[nodiscard]] static IAMBlocker* Instance() { return s_instance.Get(); }

    void Awake() override;

    /// `iamPopup` may be null: the blocker shows, and nothing is dismissed.
    static void Enable(std::shared_ptr<MessageFormat> iamPopup);
    static void Disable();
    void ForceDismissIAM();

    [[nodiscard]] bool IsBlocking() const;

private:
    Routine AutoDismiss();

    static inline Ref<IAMBlocker> s_instance;
    Ref<Image> blockerImage;
    std::shared_ptr<MessageFormat> iamPopup;
    RoutineHandle autoDismissCoroutine;
};

} // namespace Vektal
