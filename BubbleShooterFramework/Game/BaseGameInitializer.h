#pragma once

#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"

namespace Vektal {

/// Starts a level scene in its first frame. It also keeps the level configuration: the named values through which the
/// screen that starts a level says which one and how. They last for the run, so a starter writes all that it relies on.
class BaseGameInitializer : public Component {
public:
    /// An `int`, from 0.
    static constexpr std::string_view levelIndexKey = "levelIndex";
    /// A text: the file of a test play.
    static constexpr std::string_view levelAbsoluteFilepathKey = "levelAbsoluteFilepathKey";
    // Flags.
    static constexpr std::string_view isTestingKey = "isTesting";
    static constexpr std::string_view isInfinityMode = "isInfinity";
    static constexpr std::string_view isMiniMapLevel = "isMiniMapLevel";
    static constexpr std::string_view isGymLevel = "isGymLevel";
    /// A `LevelDataPtr`: the practice level itself.
    static constexpr std::string_view gymDataKey = "gymDataKey";
    /// A text: why the practice level was refused, where there is none.
    static constexpr std::string_view gymRefusalKey = "gymRefusal";

    static void Describe(Fields<BaseGameInitializer>& fields);

    static void PlayLevel(const std::string& sceneName);

    template <class T>
    static void SetLevelConfiguration(std::string_view key, T value) {
        using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
        Slot(key) = std::make_unique<Value<Stored>>(Stored(std::move(value)));
    }
    /// The default also when the value is of another type.
    template <class T>
    [[nodiscard]] static T GetLevelConfiguration(std::string_view key, T defaultValue = {}) {
        const auto* stored = dynamic_cast<const Value<T>*>(Slot(key).get());
        return stored != nullptr ? stored->value : defaultValue;
    }
    /// The practice level, once; null if there is none.
    static LevelDataPtr TakeGymLevel();
    /// Makes the next level a practice level: the one that `read` gives, or none and the reason of the `DataError` that
    /// it throws.
    static void SetGymLevel(const std::function<LevelDataPtr()>& read);

    /// A level that cannot be played is logged and passed on as null.
    void Start() override;
    [[nodiscard]] BaseGameplayHUD* Hud() const { return m_hud; }
    /// Why the level was refused; empty if it was not, or if it could not even be read.
    [[nodiscard]] const std::string& Refusal() const { return m_refusal; }

protected:
    /// Shows `panel`, the scene's word that it has no level, with the reason at "Panel/Reason".
    void ShowUnavailable(Node& panel) const;

    virtual LevelDataPtr GetLevelData() = 0;
    /// With null, these must say so on screen and offer a way back.
    virtual void InitializeGame(const LevelDataPtr& levelData) = 0;
    virtual void InitalizeTestGame(const LevelDataPtr& levelData) = 0;

private:
    struct AnyValue {
        virtual ~AnyValue() = default;
    };
    template <class T>
    struct Value final : AnyValue {
        explicit Value(T initial) : value(std::move(initial)) {}
        T value;
    };

    static std::unique_ptr<AnyValue>& Slot(std::string_view key);

    Ref<BaseGameplayHUD> m_hud;
    std::string m_refusal;
};

} // namespace Vektal
