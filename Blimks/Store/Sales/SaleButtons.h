#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Routine.h"
#include "engine/Graph/GraphAction.h"
#include "engine/Util/DateTime.h"

#include <optional>
#include <string>

namespace Vektal {

class Button;
class Text;
struct InAppMessage;
struct Product;

/// The village's sale button: the running flash sale when one may be offered, else the message-driven sale of the
/// live-ops service while its window and purchase cap allow, else nothing.
class IamSaleButton : public Component {
public:
    enum class Status { INITING = 0, HIDDEN = 1, SHOWN = 2 };
    static constexpr std::string_view LegacyIdKey = "Halvex_IamSaleID";
    static constexpr std::string_view LegacyPurchasedKey = "Halvex_IamSalePurchasedAmount";

    static void Describe(Fields<IamSaleButton>& fields);

    static inline PerRun<Status> BtnStatus{Status::INITING};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the button up, now or once the game constants have loaded.
    void Initialize();
    /// The button's tap, and the "saleIAM" link of messages and notifications.
    void ShowIAM();
    [[nodiscard]] bool IsLegacy() const { return m_isLegacy; }

    /// The purchases counted for the message sale of that id; a new id starts from none.
    [[nodiscard]] static int LegacyPurchases(const std::string& saleId);
    /// False when the message would sell a character that the player has.
    [[nodiscard]] static bool ShouldMessageShow(const std::optional<InAppMessage>& message);

private:
    void Setup();
    void SetupFlash();
    void SetupLegacy();
    /// The label is the text of that id, in whatever language is chosen while it shows.
    void Show(const std::string& labelId, DateTimeOffset end);
    void Hide();
    void OnProductFulfilled(const Product& product);
    Routine Countdown(DateTimeOffset end);

    Ref<Node> m_artObject;
    Ref<Text> m_timerLabel;
    Ref<Text> m_saleLabel;
    Ref<Button> m_saleButton;
    std::string iamTrigger = "iam.saleButton";
    bool m_isLegacy = false;
    RoutineHandle m_countdown;
};

/// In the village's flow: sets the sale button up.
class InitializeSaleButtonAction : public GraphAction {
public:
    static void Describe(Fields<InitializeSaleButtonAction>& fields);
    void OnEnter() override;

private:
    Ref<IamSaleButton> m_button;
};

/// The button of a newly opened location's pack, while its sale runs and its message is ready.
class IamLocationSaleButton : public Component {
public:
    static constexpr std::string_view TriggerPrefix = "iam.saleButton-";
    static constexpr double PreloadSeconds = 300;

    static void Describe(Fields<IamLocationSaleButton>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    [[nodiscard]] bool IsVisible() const;
    void SetVisible(bool visible);

    /// Of the location whose sale was started; none without one.
    [[nodiscard]] static std::optional<std::string> GetIamTriggerString();
    /// Of the next location to open; none when all are open.
    [[nodiscard]] static std::optional<std::string> GetNextIamTriggerString();
    [[nodiscard]] bool GetShouldWeShowSale();
    void UpdateTimerText();

private:
    void HandleSaleButtonClicked();
    void OnSalePurchased(const Product& product);
    Routine Refresh();
    Routine Preload();

    Ref<Node> m_artParent;
    Ref<Button> m_saleButton;
    Ref<Text> m_timerLabel;
    bool m_alreadyLoggedNoIamReady = false;
};

/// In the village's flow: starts the location sale button.
class InitializeLocationSaleButtonAction : public GraphAction {
public:
    static void Describe(Fields<InitializeLocationSaleButtonAction>& fields);
    void OnEnter() override;

private:
    Ref<IamLocationSaleButton> m_button;
};

} // namespace Vektal
