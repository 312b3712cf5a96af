/*
 * Runs the title screen from its start to the change of scene. Start connects the buttons and
 * launches StartUp, a routine that asks for the age where needed, waits for the save sync and the
 * resources within a time budget, and then shows Play. Play and a successful Facebook or Apple
 * sign-in all end in GoToGameplay, which picks the next scene by whether the intro is finished.
 * Popups and sign-in flows report back through events, and the routines poll for the state that
 * those events change.
 */
#include "app/Title/TitleScreenController.h"

#include "Blimks/Accounts/BlimksAppleSignInButton.h"
#include "Blimks/Accounts/ConnectReward.h"
#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/AgeGate/AgeGatePopup.h"
#include "Blimks/AgeGate/TargetedAdsConsent.h"
#include "Blimks/Cutscene/CutsceneDirector.h"
#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Store/MetaLogicController.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "BubbleShooterFramework/Widgets/ThemeDatabase.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "presenter/Title/SettingsNotice.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/Messages/IAM.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

using Halvex::Analytics;

// Both limits are measured on the one clock that WaitForServices keeps, so the second includes the
// first: a sync that uses its full 20 s leaves 20 s for the resources.
constexpr float SyncTimeout = 20;
constexpr float ResourceTimeout = 40;
constexpr float QuietWaitSeconds = 3;
constexpr float RetrySeconds = 3;
constexpr double ReadinessPollSeconds = 0.05;
constexpr double ConsentDelaySeconds = 0.25;
constexpr double ShopLayoutDelaySeconds = 0.2;
constexpr double GameplayLayoutDelaySeconds = 0.5;
constexpr double SaleMessageGapSeconds = 0.1;
constexpr float MusicFadeSeconds = 1;

/// The key's popup, which closes when it asks to.
ClosePopup* SelfClosingPopup(std::string_view key, const Object* opener) {
    auto* popup = NewPopupService::Instance()->GetPopup<ClosePopup>(key);
    // Drops the opener's handler from an earlier call first, since a popup that is handed out
    // again would otherwise collect one closing handler per opening.
    popup->CloseEvent.RemoveAll(opener);
    popup->CloseEvent.Add(opener, [popup] { NewPopupService::Instance()->ClosePopup(popup); });
    return popup;
}

/// The village's first level, which a new player plays before seeing the village.

bool MustShowConsent() {
    // All three must hold, so a minor is not asked here. StartUp checks this first and
    // AskForConsent checks it again, because the answer can change in between.
    return GDPRCompliance::IsInEU() && !GDPRCompliance::IsMinor() && !TargetedAdsConsent::IsAnswered();
}

void SetCanvasShown(Node& node, bool shown) {
    // Switches only the canvas and leaves the node's own active state alone. The node must have a
    // Canvas, as the result is used unchecked.
    node.GetComponent<Canvas>()->SetEnabled(shown);
}

} // namespace

void TitleScreenController::Describe(Fields<TitleScreenController>& fields) {
    using Self = TitleScreenController;
    // The quoted names are separate from the C++ names and do not always match them, as with
    // "buttonsContent". Renaming a member should leave its string as it is.
    fields.Add("collectionSceneName", &Self::m_collectionSceneName);
    fields.Add("m_playButton", &Self::m_playButton);
    fields.Add("m_facebookButton", &Self::m_facebookButton);
    fields.Add("m_appleSignInButton", &Self::m_appleSignInButton);
    fields.Add("m_facebookButtonSocial", &Self::m_facebookButtonSocial);
    fields.Add("m_socialButton", &Self::m_socialButton);
    fields.Add("m_socialPopup", &Self::m_socialPopup);
    fields.Add("m_socialPopupAnimator", &Self::m_socialPopupAnimator);
    fields.Add("m_loadingIndicator", &Self::m_loadingIndicator);
    fields.Add("m_loadingText", &Self::m_loadingText);
    fields.Add("buttonsContent", &Self::m_buttonsContent);
    fields.Add("m_background", &Self::m_background);
    fields.Add("m_themeDatabase", &Self::m_themeDatabase);
    fields.Method("OnSocialButtonClicked", &Self::OpenSocialPopup);
    fields.Method("CloseSocialPopup", &Self::CloseSocialPopup);
    fields.Method("ShowEULegalPopup", &Self::ShowEULegalPopup);
}

void TitleScreenController::Start() {
    m_playButton->ClickEvent.Add(this, &TitleScreenController::GoToGameplay);
    m_facebookButton->ClickEvent.Add(this, &TitleScreenController::StartFacebookLoginFlow);
    m_facebookButtonSocial->ClickEvent.Add(this, &TitleScreenController::StartFacebookLoginFlow);
    // The Apple button is optional, so each use of it is guarded; the other buttons must be set.
    if (m_appleSignInButton) {
        m_appleSignInButton->CheckButtonState();
        m_appleSignInButton->FinishEvent.Add(this, &TitleScreenController::OnAppleFinishEvent);
    }
    StartRoutine(StartUp());
    ShowTheme();
    // As the first scene, it starts before the remote constants have come.
    GameConstants::ConstantsLoadedEvent.Add(this, &TitleScreenController::ShowTheme);
}

void TitleScreenController::ShowTheme() {
    const auto& strings = GameConstants::Tables().strings;
    // Without a "THEME" constant this asks for "_Default". A theme that has no picture leaves the
    // present background in place, so this can run again whenever the constants load.
    const std::string theme = strings.contains("THEME") ? strings.at("THEME") : "_Default";
    if (const Sprite picture = m_themeDatabase->GetSprite(theme)) {
        m_background->SetSprite(picture);
    }
}

Routine TitleScreenController::StartUp() {
    m_buttonsContent->SetActive(false);
    co_await TellOfUnusedSettings();
    // Starts the sync without waiting for it; WaitForServices later watches for its end while the
    // player may be answering popups.
    BlimksSaveService::Instance()->SyncPlayerData();
    BlimksSaveService::Record().temporalSpecialSales.clear();

    // Outside the EU one recorded age is enough; inside it both the COPPA and the GDPR age must be
    // set, or the question is asked.
    if (!CoppaCompliance::AgeSet() || (GDPRCompliance::IsInEU() && !GDPRCompliance::AgeSet())) {
        co_await AskForAge();
    }
    if (MustShowConsent()) {
        // Started rather than awaited, unlike the age question: the services are waited for while
        // the consent popup is open, and Play can appear before it is answered.
        StartRoutine(AskForConsent());
    }

    Analytics::Funnel_event(FunnelEvents::GAME_LAUNCHED);
    HideSignInAndPlay();
    m_socialButton->GetNode()->SetActive(false);
    m_loadingIndicator->SetActive(true);
    // This also returns when the time runs out, so the code after it cannot take the services to
    // be ready.
    co_await WaitForServices();

    QuestManager::Initialize(BlimksSaveService::Instance(), Scenes::FindComponent<IDownloadManager>());
    m_buttonsContent->SetActive(true);
    // Of the buttons hidden above, only Play is shown again here; the sign-in buttons and the
    // social button are left hidden.
    m_playButton->GetNode()->SetActive(true);
    m_loadingIndicator->SetActive(false);
    Log::Info("The title offers Play.");
}

Routine TitleScreenController::AskForAge() {
    NamedPopup* popup = NamedPopup::Get("NewAgeGatePopup");
    popup->GetComponent<AgeGatePopup>()->AgeReceived.Add(this, &TitleScreenController::HandleAgeReceived);
    popup->Show();
    // Waits for the answer, not for the popup to close. The flag is set only by HandleAgeReceived,
    // so without an answer StartUp goes no further.
    co_await Until([this] { return m_ageGateShowed; });
}

void TitleScreenController::HandleAgeReceived(int age) {
    CoppaCompliance::RecordAnswer(age);
    m_ageGateShowed = true;
    Analytics::SetUserAge();
}

Routine TitleScreenController::AskForConsent() {
    co_await RealSeconds(ConsentDelaySeconds);
    // The age gate leads to a popup with the same question; nobody is asked twice.
    co_await Until([] { return NamedPopup::Top() == nullptr; });
    // The wait above may have brought an answer from the other popup, so the condition is tested
    // afresh.
    if (!MustShowConsent()) {
        co_return;
    }
    Node* popup = Scenes::FindWithTag("AdvertisementPopup");
    const auto answerWith = [&](Button* button, bool accepted) {
        // The popup and the answer are captured by value because the click comes after this
        // routine has ended, when its locals are gone.
        button->ClickEvent.Add(this, [popup, accepted] {
            TargetedAdsConsent::Answer(accepted);
            SetCanvasShown(*popup, false);
        });
    };
    const std::vector<Button*> buttons = popup->GetComponentsInChildren<Button>();
    // The order of the buttons in the popup's tree carries the meaning: the first accepts and the
    // second refuses. Moving them in the scene would swap the answers, and with fewer than two
    // `at` throws.
    answerWith(buttons.at(0), true);
    answerWith(buttons.at(1), false);
    SetCanvasShown(*popup, true);
}

Routine TitleScreenController::WaitForServices() {
    // Shared by both loops and never reset, so time spent on the sync shortens the wait for the
    // resources.
    float elapsed = 0;
    SetLoadingText("Splash_Syncing", "Syncing player data...");
    while (BlimksSaveService::Instance()->IsSyncingPlayerData() && elapsed < SyncTimeout) {
        co_await NextFrame();
        CountWaitingTime(elapsed, Time::Delta());
    }

    SetLoadingText("Splash_LoadingResources", "Loading resources...");
    EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny();
    // Counting from here gives the first request time to work. If the sync took 5 s, the first
    // retry is due once the clock reaches 8, and the next 3 counted seconds after that.
    float lastTry = elapsed;
    while (!MetaLogicController::IsReadyToPlay() && elapsed < ResourceTimeout) {
        co_await RealSeconds(ReadinessPollSeconds);
        // Only the last frame's time counts, though the wait was longer: the budget is meant to outlast 40 s.
        CountWaitingTime(elapsed, Time::Delta());
        // Offline, the clock still runs but nothing is requested again. Once the connection is
        // back, an overdue retry goes out on the same pass.
        if (!MetaLogicController::IsInternetReady()) {
            continue;
        }
        // The live-ops data is here but the game is still not ready to play, so the text names the
        // catalog and no more retries are made.
        if (MetaLogicController::IsLiveOpsReady()) {
            SetLoadingText("Splash_Shop", "Waiting for store catalog...");
        } else if (elapsed - lastTry >= RetrySeconds) {
            lastTry = elapsed;
            MetaLogicController::RequestLiveOpsResourcesAgain();
        }
    }
}

void TitleScreenController::SetLoadingText(std::string_view id, std::string_view fallback) {
    // The text is set even while its node is hidden, so that it is already right when
    // CountWaitingTime reveals it.
    if (m_loadingText) {
        m_loadingText->SetText(Localization::HasTextId(id) ? Localization::GetText(id) : std::string(fallback));
    }
}

void TitleScreenController::CountWaitingTime(float& elapsed, float seconds) {
    elapsed += seconds;
    // The text appears only once more than 3 s have been counted, so a quick start never flashes
    // it. Nothing here hides it again.
    if (m_loadingText && elapsed > QuietWaitSeconds) {
        m_loadingText->GetNode()->SetActive(true);
    }
}

void TitleScreenController::HideSignInAndPlay() {
    m_playButton->GetNode()->SetActive(false);
    m_facebookButton->GetNode()->SetActive(false);
    if (m_appleSignInButton) {
        m_appleSignInButton->GetNode()->SetActive(false);
    }
}

void TitleScreenController::GoToGameplay() {
    Analytics::Funnel_event(FunnelEvents::TITLE_PLAY_CLICKED);
    Analytics::Basic_Event("blimkstitle_playButon");
    Analytics::BeginTrackLoadTime(LoadTimeTrackType::TITLE_COLLECTION);
    Preferences::SetString("LASTTIMEPAUSE", "");
    // The map hub, one tap from the village, collects under the same consent.
    AnalyticsManager::Initialize(PlayerDataManager::Instance()->AcceptConsent);
    StartRoutine(RequestStoreLayoutMessages());

    // Read once, so that the sale messages, the music and the choice of scene all follow the same
    // answer.
    const bool hasFinishedIntro = BlimksSaveService::Record().HasFinishedIntro();
    if (hasFinishedIntro) {
        StartRoutine(RequestSaleMessages());
    } else {
        // Only a player on the way to the intro cutscene has the music faded out, over one second.
        AudioManager::Instance()->StopBackgroundMusic(MusicFadeSeconds);
    }
    if (hasFinishedIntro) {
        LoadingScreen::LoadLevel(m_collectionSceneName);
    } else {
        // The intro cutscene leads to the first level.
        LoadingScreen::LoadLevel(std::string(CutsceneDirector::SceneName));
    }
}

Routine TitleScreenController::RequestStoreLayoutMessages() {
    co_await Seconds(ShopLayoutDelaySeconds);
    Halvex::IAM::Request("iam.screen.shopLayout");
    // The waits add up: the first request goes out after 0.2 s and the second after 0.7 s.
    co_await Seconds(GameplayLayoutDelaySeconds);
    Halvex::IAM::Request("iam.screen.shopGameplayLayout");
}

Routine TitleScreenController::RequestSaleMessages() {
    for (const char* check :
         {"checkBlimksSale", "checkSales", "checkSales2", "checkSales3", "checkSales4", "checkSales5"}) {
        // The first request goes out at once and the others follow one by one, so the sixth comes
        // about 0.5 s after the first.
        Halvex::IAM::Request(std::string("iam.screen.") + check);
        co_await Seconds(SaleMessageGapSeconds);
    }
}

void TitleScreenController::ShowEULegalPopup() {
    NewPopupService::Instance()->OpenAndGoToFrontOfQueue(SelfClosingPopup("OptOutLegalPopup", this));
}

void TitleScreenController::OpenSocialPopup() {
    m_socialPopup->SetActive(true);
    if (m_socialPopupAnimator) {
        // The animator is enabled before the trigger is set, so that it is running when the
        // trigger reaches it.
        m_socialPopupAnimator->SetEnabled(true);
        m_socialPopupAnimator->SetTrigger("opensocial");
    }
}

void TitleScreenController::CloseSocialPopup() {
    // Without an animator the popup is switched off at once. With one, only the closing trigger is
    // set, and only while the popup is active, because the sign-in handlers call this whether or
    // not it was opened.
    if (!m_socialPopupAnimator) {
        m_socialPopup->SetActive(false);
    } else if (m_socialPopup->IsActiveSelf()) {
        m_socialPopupAnimator->SetTrigger("closesocial");
    }
}

void TitleScreenController::StartFacebookLoginFlow() {
    CloseSocialPopup();
    HideSignInAndPlay();
    m_facebookButtonSocial->GetNode()->SetActive(false);
    // A flow that is still running keeps its handler and will report its own end; a second one
    // would report twice. The buttons are hidden in either case.
    if (m_loginFlow && m_loginFlow->IsActive()) {
        return;
    }
    m_loginFlow = FacebookLoginFlowController::Create();
    // The handler is added before StartFlow, so that a flow that ends at once is still heard. The
    // member holds the flow alive until another replaces it.
    m_loginFlow->FinishEvent.Add(this, [this](FacebookLoginFlowController* flow) {
        flow->FinishEvent.RemoveAll(this);
        OnLoginFlowEnd(flow->IsFacebookLoginSuccessful());
    });
    m_loginFlow->StartFlow();
}

void TitleScreenController::OnLoginFlowEnd(bool isSuccessful) {
    // Play comes back after a failure too, so the player can go on without signing in.
    m_playButton->GetNode()->SetActive(true);
    if (isSuccessful) {
        GoToGameplay();
    }
}

void TitleScreenController::OnAppleFinishEvent(bool success, const std::string& message) {
    CloseSocialPopup();
    // The message decides, not `success`: with any text the error popup opens and OnLoginFlowEnd
    // is not called. An empty message with `success` false still ends the flow, but stays on the
    // title.
    if (message.empty()) {
        // The link's reward may be showing: the player takes it before the scene changes.
        StartRoutine(EndLoginFlowOnceFree(success));
    } else {
        NewPopupService::Instance()->OpenAndCloseOthers(SelfClosingPopup("LogginErrorPopup", this));
    }
}

Routine TitleScreenController::EndLoginFlowOnceFree(bool isSuccessful) {
    co_await Until([] { return !ConnectReward::IsOpen(); });
    OnLoginFlowEnd(isSuccessful);
}

Task<> TitleScreenController::WaitForDownload(std::string file) {
    const Ref<IDownloadManager> downloads = Scenes::FindComponent<IDownloadManager>();
    // The lambda refers to `file` and `downloads`, which live in the suspended task. Taking the
    // name by value keeps it valid even if the caller's string is gone. There is no timeout.
    co_await Until([&] { return downloads->IsDownloaded(file); });
}

} // namespace Vektal
