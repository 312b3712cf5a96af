/*
 * Steps through two kinds of popup, those of the popup service and the named prefabs, as one list
 * of entries. Start gathers the keys and ties the buttons to the same methods that Update calls
 * for the keyboard. Select and Toggle do nothing during a transition; otherwise they close what is
 * open and open the current entry, which is filled with sample data before it shows.
 */
#include "tools/PopupBrowser/PopupPlaygroundController.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Resources.h"
#include "engine/Input/Input.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "tools/PopupBrowser/PopupSamples.h"

namespace Vektal {
namespace {

std::vector<std::string> NamedPopupKeys() {
    constexpr std::string_view Folder = "Popups/";
    constexpr std::string_view Suffix = ".prefab.yaml";
    std::vector<std::string> keys;
    for (const std::string& file : Resources::List("Popups", Suffix)) {
        // "Popups/Gift.prefab.yaml" becomes the path "Popups/Gift" for loading and the key "Gift"
        // for the list.
        const std::string path = file.substr(0, file.size() - Suffix.size());
        // The folder may hold prefabs of other kinds; only those with a NamedPopup on them are
        // listed.
        if (Prefab::Load(path).GetComponent<NamedPopup>() != nullptr) {
            keys.push_back(path.substr(Folder.size()));
        }
    }
    return keys;
}

void FillWithSampleData(Node& popup) {
    for (IPopupSample* part : popup.GetComponentsInChildren<IPopupSample>(true)) {
        part->FillWithSampleData();
    }
}

} // namespace

void PopupPlaygroundController::Describe(Fields<PopupPlaygroundController>& fields) {
    fields.Add("activePopupLabel", &PopupPlaygroundController::m_activePopupLabel);
    fields.Add("leftButton", &PopupPlaygroundController::m_leftButton);
    fields.Add("rightButton", &PopupPlaygroundController::m_rightButton);
    fields.Add("toggleButton", &PopupPlaygroundController::m_toggleButton);
}

void PopupPlaygroundController::Start() {
    for (std::string& key : NewPopupService::Instance()->GetKeys()) {
        m_entries.push_back({std::move(key), false});
    }
    // The flag tells Open which of the two systems the key belongs to.
    for (std::string& key : NamedPopupKeys()) {
        m_entries.push_back({std::move(key), true});
    }
    ShowLabel();
    m_leftButton->ClickEvent.Add(this, [this] { Select(m_currentIndex - 1); });
    m_rightButton->ClickEvent.Add(this, [this] { Select(m_currentIndex + 1); });
    m_toggleButton->ClickEvent.Add(this, &PopupPlaygroundController::Toggle);
}

void PopupPlaygroundController::Update() {
    if (Input::GetKeyDown(Key::LeftArrow)) {
        Select(m_currentIndex - 1);
    } else if (Input::GetKeyDown(Key::RightArrow)) {
        Select(m_currentIndex + 1);
    } else if (Input::GetKeyDown(Key::Space)) {
        Toggle();
    } else if (Input::GetKeyDown(Key::L) && !IsBusy()) {
        LoadingScreen::LoadLevel("Title");
    }
}

bool PopupPlaygroundController::IsBusy() const {
    const NamedPopup* named = NamedPopup::Top();
    // Each system knows only its own transitions, so both are asked.
    return NewPopupService::Instance()->IsTransitioning() || (named != nullptr && named->IsInTransition());
}

void PopupPlaygroundController::Select(int index) {
    if (IsBusy()) {
        return;
    }
    const auto count = static_cast<int>(m_entries.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 5
    // entries, -1 gives -1, then 4, the last one. The list must not be empty.
    m_currentIndex = (index % count + count) % count;
    ShowLabel();
    Close();
    Open();
}

void PopupPlaygroundController::Toggle() {
    // Close does its work within the condition: if it closed something, the toggle is complete,
    // and only otherwise is the entry opened.
    if (!IsBusy() && !Close()) {
        Open();
    }
}

void PopupPlaygroundController::ShowLabel() {
    m_activePopupLabel->SetText(m_entries.at(m_currentIndex).key);
}

void PopupPlaygroundController::Open() {
    const Entry& entry = m_entries.at(m_currentIndex);
    if (entry.isNamed) {
        NamedPopup* popup = NamedPopup::Get(entry.key);
        // The configured samples go in first, then the popup's own parts add theirs, so a part has
        // the last word where both set the same thing.
        Resources::Load<PopupSamples>(PopupSamples::Path)->Fill(*popup);
        FillWithSampleData(*popup->GetNode());
        popup->Show();
    } else if (IPopup* popup = NewPopupService::Instance()->GetPopup(entry.key)) {
        FillWithSampleData(*popup->GameObject());
        NewPopupService::Instance()->OpenAndCloseOthers(popup);
    }
}

bool PopupPlaygroundController::Close() {
    // Taken before the closing, since the result depends on what was active until then.
    IPopup* active = NewPopupService::Instance()->ActivePopup();
    NewPopupService::Instance()->ClosePopup(active);
    // A list of its own, so hiding a popup cannot change what the loop walks over.
    const std::vector<NamedPopup*> named = NamedPopup::VisiblePopups();
    for (NamedPopup* popup : named) {
        popup->Hide();
    }
    return active != nullptr || !named.empty();
}

} // namespace Vektal
