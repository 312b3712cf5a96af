#pragma once

#include "Blimks/Minimap/MinimapEventData.h"
#include "BubbleShooterFramework/Views/BaseView.h"
#include "engine/Data/Prefab.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Button;
class CDNEventsEditorTool;
class DatePickerHelper;
class Dropdown;
class InputField;
class MinimapEventThemes;
class Text;

/// The list of a content environment's minimap events, and publishing it.
class MinimapEventsPaneViewModel : public BaseViewModel {
public:
    static constexpr std::string_view CurrentEventDatabaseProperty = "CurrentEventDatabase";
    static constexpr std::string_view FileName = "MinimapEventDatabase";

    /// Sorts every cohort's events by their start, latest first.
    MinimapEventsPaneViewModel(MinimapEventDatabase& database, CDNEventsEditorTool& tool);

    [[nodiscard]] MinimapEventDatabase& CurrentEventDatabase() const { return m_database; }
    [[nodiscard]] CDNEventsEditorTool& CDNTool() const { return m_tool; }
    /// The first event with the id, in cohort and list order; then the list is shown again, also when none had it.
    void RemoveEventFromDatabase(const std::string& minimapId);
    /// Writes the table, encrypted, and uploads it into the current environment. False when it cannot be written.
    bool HandlePublishButtonClicked();
    /// Where publishing writes the table.
    [[nodiscard]] static std::filesystem::path PublishedFile();

    void Refresh() { OnPropertyChanged(std::string(CurrentEventDatabaseProperty)); }

    /// Latest start first; a start that does not read counts as the earliest.
    static void SortByStart(std::vector<MinimapEventData>& events);

private:
    MinimapEventDatabase& m_database;
    CDNEventsEditorTool& m_tool;
};

/// One row of the list.
class MinimapEventItemViewModel : public BaseViewModel {
public:
    MinimapEventItemViewModel(MinimapEventData& event, bool editable, std::function<void(MinimapEventData&)> edit,
                              std::function<void(const std::string&)> remove)
        : m_event(event),
          m_editable(editable),
          EditButtonAction(std::move(edit)),
          DeleteButtonAction(std::move(remove)) {}

    [[nodiscard]] MinimapEventData& EventData() const { return m_event; }
    [[nodiscard]] bool IsEditable() const { return m_editable; }
    void HandleEditButtonClick() const { EditButtonAction(m_event); }
    void HandleDeleteButtonClick() const { DeleteButtonAction(m_event.ID); }

private:
    MinimapEventData& m_event;
    bool m_editable;

public:
    std::function<void(MinimapEventData&)> EditButtonAction;
    std::function<void(const std::string&)> DeleteButtonAction;
};

/// The edit form of one event.
class MinimapEventEditViewModel : public BaseViewModel {
public:
    MinimapEventEditViewModel(MinimapEventData& event, std::function<void()> close,
                              std::function<void(MinimapEventData&)> save)
        : m_event(event), CloseButtonAction(std::move(close)), SaveDataAction(std::move(save)) {}

    [[nodiscard]] MinimapEventData& EventData() const { return m_event; }
    void HandleCloseButtonClicked() const { CloseButtonAction(); }
    /// Reads every field first: a number or a date that does not read changes nothing and is the answer; none when
    /// the event took all of them and was saved.
    std::optional<std::string> ValidateAndSaveData(const std::string& eventId, const std::string& minVersion,
                                                   const std::string& requiredLevel,
                                                   const std::string& hoursBeforeComingSoon,
                                                   const std::string& startTime, const std::string& endTime);

private:
    MinimapEventData& m_event;

public:
    std::function<void()> CloseButtonAction;
    std::function<void(MinimapEventData&)> SaveDataAction;
};

class MinimapEventItemView : public BaseView<MinimapEventItemViewModel> {
public:
    static void Describe(Fields<MinimapEventItemView>& fields);
    void OnDestroy() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& /*propertyName*/) override { RefreshView(); }

private:
    void Release();

    Ref<Text> m_eventId;
    Ref<Text> m_dates;
    Ref<Button> m_editButton;
    Ref<Button> m_deleteButton;
};

class MinimapEventEditView : public BaseView<MinimapEventEditViewModel> {
public:
    /// The first option while the event's files are no theme's.
    static constexpr std::string_view NoTheme = "No theme";

    static void Describe(Fields<MinimapEventEditView>& fields);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& /*propertyName*/) override { RefreshView(); }

private:
    void Close();
    void Save();
    void ChooseTheme(int index);

    Ref<MinimapEventThemes> m_minimapThemes;
    Ref<Button> m_closeButton;
    Ref<Button> m_saveButton;
    Ref<InputField> m_eventIdInputField;
    Ref<InputField> m_minVersionInputField;
    Ref<InputField> m_requiredLevelInputField;
    Ref<InputField> m_hoursBeforeComingSoonInputField;
    Ref<DatePickerHelper> m_startTime;
    Ref<DatePickerHelper> m_endTime;
    Ref<Dropdown> m_themesDropdown;
    Ref<InputField> m_levelsFilesInputField;
    Ref<Text> m_status;
};

class MinimapEventsPaneView : public BaseView<MinimapEventsPaneViewModel> {
public:
    static void Describe(Fields<MinimapEventsPaneView>& fields);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& /*propertyName*/) override { RefreshView(); }

private:
    void Publish();
    void OpenEditView(MinimapEventData& event);

    Prefab m_itemTemplate;
    Ref<Node> m_content;
    Ref<MinimapEventEditView> m_minimapEventEditView;
    Ref<Button> m_publishButton;
    Ref<Text> m_status;
    std::vector<std::unique_ptr<MinimapEventItemViewModel>> m_items;
    std::unique_ptr<MinimapEventEditViewModel> m_editing;
};

/// Loads the minimap table of the chosen environment into the pane.
class MinimapEventsPaneManager : public Component {
public:
    static void Describe(Fields<MinimapEventsPaneManager>& fields);
    void OnEnable() override;
    void OnDisable() override;

    /// Asks the content tool for the table's text.
    void InitializeData();
    [[nodiscard]] MinimapEventsPaneViewModel* ViewModel() const { return m_viewModel.get(); }

private:
    void HandleAnswer(bool success, std::string text);

    std::unique_ptr<MinimapEventDatabase> m_eventsDatabase;
    std::unique_ptr<MinimapEventsPaneViewModel> m_viewModel;
    Ref<CDNEventsEditorTool> m_cdnTools;
    Ref<MinimapEventsPaneView> m_minimapEventPaneView;
    Ref<Button> m_sandboxButton;
    Ref<Button> m_stagingButton;
    Ref<Button> m_productionButton;
    Ref<Text> m_environmentText;
};

enum class PaneType { MainPane = 0, MinimapEventsPane = 1 };

/// The events editor's screen: a main pane that leads to the minimap events pane, and back.
class EventsEditorToolManager : public Component {
public:
    static constexpr std::string_view SceneName = "EventsEditor";

    static void Describe(Fields<EventsEditorToolManager>& fields);
    void Start() override;

    void OpenPanel(PaneType pane);

private:
    Ref<Node> m_mainPane;
    Ref<MinimapEventsPaneManager> m_minimapPaneManager;
    Ref<Button> m_minimapPaneButton;
    Ref<Button> m_minimapPaneCloseButton;
};

} // namespace Vektal
