#pragma once

#include "engine/Data/Prefab.h"
#include "model/Hub/TutorialTables.h"

namespace Vektal {

class NamedPopup;

/// Walks the player through the map hub's tutorial for their level, a popup for each step. Every step can be left: one
/// whose element cannot be tapped gets a button instead. It lives as long as the hub scene.
class TutorialManager : public Component {
public:
    static void Describe(Fields<TutorialManager>& fields);

    void Start() override { StartRoutine(WaitForMap()); }

    void CheckTutorialByLevelAndStep();
    /// Starts that tutorial whatever the player's step.
    void CheckTutorial(const std::string& tutorial);
    void IncreaseStep();

private:
    [[nodiscard]] bool IsAt(std::string_view tutorial, std::size_t step) const;
    [[nodiscard]] Node* GetItemByStep(const TutorialStep& step) const;
    Routine WaitForMap();
    void ShowTutorial(const TutorialData& tutorial);
    void SetPopupData();
    void OpenLevelInfo();
    /// False if there is no such popup.
    bool ShowPopup(const std::string& name);
    void TranslateStep(const TutorialStep& step) const;
    /// False if the step points at nothing that can be tapped.
    bool DuplicateTaggedElement(const TutorialStep& step);
    void ResetValues();

    Prefab m_hand;
    std::vector<SceneObjectByTag> m_taggedElements;

    Ref<const TutorialData> m_currentTutorial;
    std::size_t m_currentStep = 0;
    Ref<NamedPopup> m_popup;
    Ref<Node> m_currentItem;
    RoutineHandle m_timer;
};

} // namespace Vektal
