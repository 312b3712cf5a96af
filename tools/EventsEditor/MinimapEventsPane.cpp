/*
 * Loads the minimap event table of the chosen environment, lists its events, edits them in a form
 * and publishes the result. When a table of contents has been fetched, or the pane is opened,
 * InitializeData asks for the table's text; HandleAnswer parses it into a new database and gives
 * the list view a new view model. The list builds one row per event, and a row's edit button opens
 * the form on that event. Saving or deleting refreshes the list, and publishing writes the
 * database to a local file before the tool uploads it. The managers at the end own the database
 * and switch between the panes.
 */
#include "tools/EventsEditor/MinimapEventsPane.h"

#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "model/Events/EventTime.h"
#include "services/Encryption/Encryption.h"
#include "tools/EventsEditor/CDNEventsEditorTool.h"
#include "tools/EventsEditor/EventsEditorParts.h"

namespace Vektal {
namespace {

// An unreadable start counts as the earliest date, which puts the event last in the newest-first
// order instead of failing the sort.
DateTime StartOf(const MinimapEventData& event) {
    return EventTime::ParseTableDate(event.startDateTime).value_or(DateTime::MinValue());
}

void ShowPaneLoading(bool visible) {
    // Without a popup service there is no indicator to switch, and loading goes on without it.
    if (NewPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

} // namespace

// The pane's view model.

MinimapEventsPaneViewModel::MinimapEventsPaneViewModel(MinimapEventDatabase& database, CDNEventsEditorTool& tool)
    : m_database(database), m_tool(tool) {
    for (MinimapEventCohort& cohort : m_database.EditCohorts()) {
        SortByStart(cohort.minimapEvents);
    }
}

void MinimapEventsPaneViewModel::SortByStart(std::vector<MinimapEventData>& events) {
    // Newest first. Being stable, the sort keeps events with equal starts in their former order,
    // and likewise those whose starts do not read. Starts of 1 May, unreadable and 3 May come out
    // as 3 May, 1 May, unreadable.
    std::ranges::stable_sort(events, std::greater<>(), StartOf);
}

// Removes the first event with this ID, in the first cohort that has one; a second event with the
// same ID stays. Erasing shifts the later events of that cohort, so references to them no longer
// hold, and the refresh that follows has the list built anew. The ID is not read after the erase,
// so it may belong to the erased event itself.
void MinimapEventsPaneViewModel::RemoveEventFromDatabase(const std::string& minimapId) {
    for (MinimapEventCohort& cohort : m_database.EditCohorts()) {
        const auto found = std::ranges::find(cohort.minimapEvents, minimapId, &MinimapEventData::ID);
        if (found != cohort.minimapEvents.end()) {
            cohort.minimapEvents.erase(found);
            break;
        }
    }
    Refresh();
}

std::filesystem::path MinimapEventsPaneViewModel::PublishedFile() {
    return Files::DataFolder() / "EventsEditor" / (std::string(FileName) + ".json");
}

// True means that the file was written and the upload started, not that it arrived: the outcome
// comes through the tool's UploadFinished.
bool MinimapEventsPaneViewModel::HandlePublishButtonClicked() {
    const std::filesystem::path file = PublishedFile();
    Files::CreateFolder(file.parent_path());
    // The save is given the path without ".json", while the upload and the log use PublishedFile,
    // which has it. Both must come to the same file, so a change to one side needs the other.
    if (!m_database.SaveToJson((file.parent_path() / FileName).string())) {
        Log::Error("{} could not be written", file.string());
        return false;
    }
    m_tool.UploadFileToCDN(file.string());
    return true;
}

// The edit form.

std::optional<std::string> MinimapEventEditViewModel::ValidateAndSaveData(
    const std::string& eventId, const std::string& minVersion, const std::string& requiredLevel,
    const std::string& hoursBeforeComingSoon, const std::string& startTime, const std::string& endTime) {
    // Spaces around the numbers are dropped, so " 12 " is read as 12. All four checks come before
    // the first assignment below, so a refused form leaves the event untouched; the first problem
    // found is the one reported.
    const auto level = Strings::ParseInt(Strings::Trim(requiredLevel));
    const auto hours = Strings::ParseInt(Strings::Trim(hoursBeforeComingSoon));
    std::optional<std::string> problem;
    if (!level) {
        problem = "The required level is not a whole number.";
    } else if (!hours) {
        problem = "The hours before coming soon are not a whole number.";
    } else if (!EventTime::ParseTableDate(startTime)) {
        problem = "The start is not a date.";
    } else if (!EventTime::ParseTableDate(endTime)) {
        problem = "The end is not a date.";
    }
    if (problem) {
        // Logs the ID that the event had before this edit, as the new one has not been stored.
        Log::Warning("{} was not saved: {}", m_event.ID, *problem);
        return problem;
    }
    m_event.ID = eventId;
    m_event.minVersion = minVersion;
    m_event.requiredLevel = *level;
    m_event.hoursBeforeComingSoon = *hours;
    // The dates are stored as the text that was given, not as the parsed values.
    m_event.startDateTime = startTime;
    m_event.endDateTime = endTime;
    // Comes last because the action may refresh the list, which sorts and shows the event by its
    // new values. Nothing here reads m_event afterwards.
    SaveDataAction(m_event);
    return std::nullopt;
}

// The row.

void MinimapEventItemView::Describe(Fields<MinimapEventItemView>& fields) {
    fields.Add("m_eventId", &MinimapEventItemView::m_eventId);
    fields.Add("m_dates", &MinimapEventItemView::m_dates);
    fields.Add("m_editButton", &MinimapEventItemView::m_editButton);
    fields.Add("m_deleteButton", &MinimapEventItemView::m_deleteButton);
}

// Run on destruction and at the start of each refresh, so a row that is refreshed twice still
// answers a click once. Missing buttons are passed over.
void MinimapEventItemView::Release() {
    for (Button* button : {m_editButton.Get(), m_deleteButton.Get()}) {
        if (button != nullptr) {
            button->ClickEvent.RemoveAll(this);
        }
    }
}

void MinimapEventItemView::OnDestroy() {
    Release();
}

void MinimapEventItemView::RefreshView() {
    Release();
    const MinimapEventItemViewModel* model = ViewModel();
    // A row that has lost its model keeps its old texts, but its buttons no longer do anything,
    // since Release has run.
    if (model == nullptr) {
        return;
    }
    m_eventId->SetText(model->EventData().ID);
    if (m_dates) {
        m_dates->SetText(fmt::format("{} to {}", model->EventData().startDateTime, model->EventData().endDateTime));
    }
    for (Button* button : {m_editButton.Get(), m_deleteButton.Get()}) {
        button->SetInteractable(model->IsEditable());
    }
    // A row that is not editable gets no handlers at all, besides having its buttons greyed. The
    // handlers look the model up at the time of the click.
    if (model->IsEditable()) {
        m_editButton->ClickEvent.Add(this, [this] { ViewModel()->HandleEditButtonClick(); });
        m_deleteButton->ClickEvent.Add(this, [this] { ViewModel()->HandleDeleteButtonClick(); });
    }
}

// The edit view.

void MinimapEventEditView::Describe(Fields<MinimapEventEditView>& fields) {
    using V = MinimapEventEditView;
    fields.Add("m_minimapThemes", &V::m_minimapThemes);
    fields.Add("m_closeButton", &V::m_closeButton);
    fields.Add("m_saveButton", &V::m_saveButton);
    fields.Add("m_eventIdInputField", &V::m_eventIdInputField);
    fields.Add("m_minVersionInputField", &V::m_minVersionInputField);
    fields.Add("m_requiredLevelInputField", &V::m_requiredLevelInputField);
    fields.Add("m_hoursBeforeComingSoonInputField", &V::m_hoursBeforeComingSoonInputField);
    fields.Add("m_startTime", &V::m_startTime);
    fields.Add("m_endTime", &V::m_endTime);
    fields.Add("m_themesDropdown", &V::m_themesDropdown);
    fields.Add("m_levelsFilesInputField", &V::m_levelsFilesInputField);
    fields.Add("m_status", &V::m_status);
}

void MinimapEventEditView::OnEnable() {
    // Clears first, because RefreshView also adds the dropdown handler; without this a choice
    // could be handled twice.
    OnDisable();
    m_closeButton->ClickEvent.Add(this, &MinimapEventEditView::Close);
    m_saveButton->ClickEvent.Add(this, &MinimapEventEditView::Save);
    m_themesDropdown->ValueChangedEvent.Add(this, &MinimapEventEditView::ChooseTheme);
}

void MinimapEventEditView::OnDisable() {
    m_closeButton->ClickEvent.RemoveAll(this);
    m_saveButton->ClickEvent.RemoveAll(this);
    m_themesDropdown->ValueChangedEvent.RemoveAll(this);
}

void MinimapEventEditView::RefreshView() {
    const MinimapEventEditViewModel* model = ViewModel();
    if (model == nullptr) {
        return;
    }
    const MinimapEventData& event = model->EventData();
    m_eventIdInputField->SetText(event.ID);
    m_minVersionInputField->SetText(event.minVersion);
    m_requiredLevelInputField->SetText(std::to_string(event.requiredLevel));
    m_hoursBeforeComingSoonInputField->SetText(std::to_string(event.hoursBeforeComingSoon));
    // A date that does not read leaves its picker empty, and the form cannot be saved until one is picked.
    for (auto [picker, text] :
         {std::pair{m_startTime.Get(), &event.startDateTime}, std::pair{m_endTime.Get(), &event.endDateTime}}) {
        picker->UpdateDateTime(DateTime::Parse(*text).value_or(DateTime::MinValue()));
    }
    m_status->SetText("");
    // Choosing the event's own theme is not a change.
    m_themesDropdown->ValueChangedEvent.RemoveAll(this);
    // An event of no theme says so, rather than showing the first theme, which could then never be chosen. No theme
    // has that name, so choosing it again changes nothing.
    std::vector<std::string> names = m_minimapThemes->GetAllThemeNames();
    const std::string theme = m_minimapThemes->GetThemeNameBasedOnEventData(event);
    if (theme.empty() || std::ranges::find(names, theme) == names.end()) {
        names.insert(names.begin(), std::string(NoTheme));
    }
    // The names are moved away here, so the search below reads the options back from the dropdown.
    // Its position there is the value to set: with a theme second in the list, the value is 1.
    m_themesDropdown->SetOptions(std::move(names));
    const auto& options = m_themesDropdown->Options();
    if (const auto found = std::ranges::find(options, theme); !theme.empty() && found != options.end()) {
        m_themesDropdown->SetValue(static_cast<int>(found - options.begin()));
    }
    // A hidden form gets its handler from OnEnable when it is shown; adding it here as well serves
    // a form that is refreshed while open.
    if (GetNode()->IsActiveInHierarchy()) {
        m_themesDropdown->ValueChangedEvent.Add(this, &MinimapEventEditView::ChooseTheme);
    }
}

void MinimapEventEditView::Close() {
    if (ViewModel() != nullptr) {
        ViewModel()->HandleCloseButtonClicked();
    }
}

void MinimapEventEditView::Save() {
    MinimapEventEditViewModel* model = ViewModel();
    if (model == nullptr) {
        return;
    }
    // A picker at MinValue has no date. It is sent as empty text, so that MinValue is not written
    // out as if someone had picked it.
    const auto date = [](const DatePickerHelper* picker) {
        return picker->CurrentDate() == DateTime::MinValue() ? std::string() : picker->DateText();
    };
    const auto problem = model->ValidateAndSaveData(
        m_eventIdInputField->GetText(), m_minVersionInputField->GetText(), m_requiredLevelInputField->GetText(),
        m_hoursBeforeComingSoonInputField->GetText(), date(m_startTime.Get()), date(m_endTime.Get()));
    // On success there is nothing to show here: the save action given by OpenEditView has already
    // hidden the form.
    if (problem) {
        m_status->SetText(*problem);
    }
}

// The theme goes into the model's event at once and does not wait for Save, which passes no theme.
// The entry for no theme is skipped, as is an index outside the options. When a theme is refused
// the event keeps its files, and the status says so.
void MinimapEventEditView::ChooseTheme(int index) {
    const auto& options = m_themesDropdown->Options();
    if (ViewModel() != nullptr && index >= 0 && index < std::ssize(options) &&
        options[static_cast<size_t>(index)] != NoTheme) {
        if (!m_minimapThemes->ModifyEventDataBasedOnTheme(options[static_cast<size_t>(index)],
                                                          ViewModel()->EventData())) {
            m_status->SetText("That theme cannot be applied.");
        }
    }
}

// The list.

void MinimapEventsPaneView::Describe(Fields<MinimapEventsPaneView>& fields) {
    fields.Add("m_itemTemplate", &MinimapEventsPaneView::m_itemTemplate);
    fields.Add("m_content", &MinimapEventsPaneView::m_content);
    fields.Add("m_minimapEventEditView", &MinimapEventsPaneView::m_minimapEventEditView);
    fields.Add("m_publishButton", &MinimapEventsPaneView::m_publishButton);
    fields.Add("m_status", &MinimapEventsPaneView::m_status);
}

void MinimapEventsPaneView::OnEnable() {
    // Removing before adding keeps one handler, however often the pane is enabled.
    m_publishButton->ClickEvent.RemoveAll(this);
    m_publishButton->ClickEvent.Add(this, &MinimapEventsPaneView::Publish);
}

void MinimapEventsPaneView::OnDisable() {
    m_publishButton->ClickEvent.RemoveAll(this);
}

void MinimapEventsPaneView::Publish() {
    MinimapEventsPaneViewModel* model = ViewModel();
    if (model == nullptr) {
        return;
    }
    CDNEventsEditorTool& tool = model->CDNTool();
    // The listener is in place before the upload starts, so an answer that comes during the call
    // is still shown. Removing the former one keeps repeated publishing from stacking listeners.
    // It is not removed in OnDisable, so a result that arrives while the pane is hidden still
    // reaches the status text.
    tool.UploadFinished.RemoveAll(this);
    tool.UploadFinished.Add(this, [this](const std::string& path, bool uploaded) {
        const std::string name = std::filesystem::path(path).filename().string();
        m_status->SetText(uploaded ? fmt::format("Published {}.", name) : fmt::format("{} was not published.", name));
    });
    // No upload was started in this case, so no UploadFinished will follow and the message has to
    // be set here.
    if (!model->HandlePublishButtonClicked()) {
        m_status->SetText("The table could not be written.");
    }
}

// Opens the form on one event, with a new form model for each opening. m_editing owns that model;
// the view is handed a plain pointer, so the model has to stay until the next one replaces it.
void MinimapEventsPaneView::OpenEditView(MinimapEventData& event) {
    m_editing = std::make_unique<MinimapEventEditViewModel>(
        event, [this] { m_minimapEventEditView->GetNode()->SetActive(false); },
        [this](MinimapEventData& /*saved*/) {
            m_minimapEventEditView->GetNode()->SetActive(false);
            if (ViewModel() != nullptr) {
                ViewModel()->Refresh();
            }
        });
    // The model is set before the node is shown, so the form is filled by the time OnEnable
    // attaches its handlers.
    m_minimapEventEditView->SetViewModel(m_editing.get());
    m_minimapEventEditView->GetNode()->SetActive(true);
}

void MinimapEventsPaneView::RefreshView() {
    // The old rows are told to go before m_items is cleared, because m_items owns the models that
    // those rows point to.
    for (Node* child : m_content->Children()) {
        Destroy(child);
    }
    m_items.clear();
    MinimapEventsPaneViewModel* model = ViewModel();
    if (model == nullptr) {
        return;
    }
    // Production is read-only here: its events are listed with their buttons disabled. The
    // environment is read at each refresh, not stored with the rows.
    const bool editable = model->CDNTool().CurrentCdnEnvironment() != CDNEnvironment::Production;
    for (MinimapEventCohort& cohort : model->CurrentEventDatabase().EditCohorts()) {
        // Sorting moves events between places in the vector, so it must be done before the loop
        // below hands out references to them. Cohorts are listed one after the other and not
        // merged: starts of 3 and 1 May in one and 2 May in the next are shown in that order.
        MinimapEventsPaneViewModel::SortByStart(cohort.minimapEvents);
        for (MinimapEventData& event : cohort.minimapEvents) {
            auto item = std::make_unique<MinimapEventItemViewModel>(
                event, editable, [this](MinimapEventData& edited) { OpenEditView(edited); },
                [this](const std::string& id) {
                    if (ViewModel() != nullptr) {
                        ViewModel()->RemoveEventFromDatabase(id);
                    }
                });
            auto* view = Instantiate<MinimapEventItemView>(m_itemTemplate, m_content.Get());
            view->GetNode()->SetName(event.ID);
            view->SetViewModel(item.get());
            // Moving the pointer does not move the model, so the address given to the view above
            // stays good.
            m_items.push_back(std::move(item));
        }
    }
}

// Loading the table.

void MinimapEventsPaneManager::Describe(Fields<MinimapEventsPaneManager>& fields) {
    fields.Add("m_cdnTools", &MinimapEventsPaneManager::m_cdnTools);
    fields.Add("m_minimapEventPaneView", &MinimapEventsPaneManager::m_minimapEventPaneView);
    fields.Add("m_sandboxButton", &MinimapEventsPaneManager::m_sandboxButton);
    fields.Add("m_stagingButton", &MinimapEventsPaneManager::m_stagingButton);
    fields.Add("m_productionButton", &MinimapEventsPaneManager::m_productionButton);
    fields.Add("m_environmentText", &MinimapEventsPaneManager::m_environmentText);
}

// A button only switches the environment. That starts a fetch of its table of contents, and the
// end of the fetch raises TOCDownloaded, which brings InitializeData to load the events.
void MinimapEventsPaneManager::OnEnable() {
    for (auto [button, environment] : {std::pair{m_sandboxButton.Get(), CDNEnvironment::Sandbox},
                                       std::pair{m_stagingButton.Get(), CDNEnvironment::Staging},
                                       std::pair{m_productionButton.Get(), CDNEnvironment::Production}}) {
        button->ClickEvent.Add(this, [this, environment] { m_cdnTools->SetCurrentCdnEnvironment(environment); });
    }
    m_cdnTools->TOCDownloaded.Add(this, &MinimapEventsPaneManager::InitializeData);
}

// While the pane is disabled, a finished fetch does not load the events; opening the pane calls
// InitializeData directly instead.
void MinimapEventsPaneManager::OnDisable() {
    for (Button* button : {m_sandboxButton.Get(), m_stagingButton.Get(), m_productionButton.Get()}) {
        button->ClickEvent.RemoveAll(this);
    }
    m_cdnTools->TOCDownloaded.RemoveAll(this);
}

void MinimapEventsPaneManager::InitializeData() {
    if (m_environmentText) {
        m_environmentText->SetText(EnumName(m_cdnTools->CurrentCdnEnvironment()));
    }
    // Shown before the request, since a name that is not listed is answered within the call. In
    // the other order HandleAnswer would hide the indicator first and it would then stay on.
    ShowPaneLoading(true);
    m_cdnTools->GetTextFromFile(std::string(MinimapEventsPaneViewModel::FileName) + ".json",
                                [this](bool success, std::string text) { HandleAnswer(success, std::move(text)); });
}

// On failure the text holds the reason. Every failure returns before the members are touched, so
// the table loaded earlier stays on screen, even if the environment has changed since.
void MinimapEventsPaneManager::HandleAnswer(bool success, std::string text) {
    ShowPaneLoading(false);
    if (!success) {
        Log::Warning("The minimap table did not come: {}", text);
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    // Parsed into a database of its own, so a text that reads halfway cannot damage the one in
    // use.
    auto database = std::make_unique<MinimapEventDatabase>();
    bool read = false;
    try {
        read = database->LoadFromJsonString(text);
    } catch (const DecryptionError& error) {
        Log::Warning("The minimap table does not decrypt: {}", error.what());
    }
    if (!read) {
        Log::Warning("The minimap table does not read");
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    // The view lets go of its model before the two assignments below, which free the old database
    // and the old view model. The new model is built from the new database, so the database must
    // be in place first. Edits that were not published go with the old one.
    m_minimapEventPaneView->SetViewModel(nullptr);
    m_eventsDatabase = std::move(database);
    m_viewModel = std::make_unique<MinimapEventsPaneViewModel>(*m_eventsDatabase, *m_cdnTools);
    m_minimapEventPaneView->SetViewModel(m_viewModel.get());
}

// The screen.

void EventsEditorToolManager::Describe(Fields<EventsEditorToolManager>& fields) {
    fields.Add("m_mainPane", &EventsEditorToolManager::m_mainPane);
    fields.Add("m_minimapPaneManager", &EventsEditorToolManager::m_minimapPaneManager);
    fields.Add("m_minimapPaneButton", &EventsEditorToolManager::m_minimapPaneButton);
    fields.Add("m_minimapPaneCloseButton", &EventsEditorToolManager::m_minimapPaneCloseButton);
}

void EventsEditorToolManager::Start() {
    OpenPanel(PaneType::MainPane);
    m_minimapPaneButton->ClickEvent.Add(this, [this] { OpenPanel(PaneType::MinimapEventsPane); });
    m_minimapPaneCloseButton->ClickEvent.Add(this, [this] { OpenPanel(PaneType::MainPane); });
}

// Both panes are hidden before one is shown, so two are never open together.
void EventsEditorToolManager::OpenPanel(PaneType pane) {
    m_mainPane->SetActive(false);
    m_minimapPaneManager->GetNode()->SetActive(false);
    if (pane == PaneType::MainPane) {
        m_mainPane->SetActive(true);
    } else {
        m_minimapPaneManager->GetNode()->SetActive(true);
        // Called after the pane is made active, so its handlers are attached when loading starts.
        // Each opening loads the table again, and if the table of contents arrives later,
        // TOCDownloaded repeats the load.
        m_minimapPaneManager->InitializeData();
    }
}

} // namespace Vektal
