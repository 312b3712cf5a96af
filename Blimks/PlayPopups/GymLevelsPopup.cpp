/*
 * Lists the files of one resource folder as rows and starts the level whose row is tapped. Each
 * intro rebuilds the rows from the folder. A tap carries its row's index back to
 * `HandleGymButtonClick`, which looks the path up in `m_gymLevels`, so that list must stay as it
 * was when the rows were made.
 */
#include "Blimks/PlayPopups/GymLevelsPopup.h"

#include "Blimks/Level/LevelEntry.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Resources.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

namespace {

LevelDataPtr ReadLevel(const std::string& path) {
    // A resource that cannot be read goes to the parser as empty text, together with its path.
    return LevelText::Read(Resources::ReadText(path).value_or(""), path);
}

} // namespace

void GymLevelsPopup::Describe(Fields<GymLevelsPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_gridParent", &GymLevelsPopup::m_gridParent);
    fields.Add("m_rowPrefab", &GymLevelsPopup::m_rowPrefab);
}

void GymLevelsPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    InitPopup();
}

void GymLevelsPopup::InitPopup() {
    for (Node* row : m_gridParent->Children()) {
        DestroyImmediate(row);
    }
    m_gymLevels = Resources::List("LevelData/GymLevels");
    for (std::size_t index = 0; index < m_gymLevels.size(); ++index) {
        Node* row = Instantiate(m_rowPrefab, m_gridParent);
        // The label is the file name without folder or extension: "LevelData/GymLevels/test.json"
        // would read "test".
        row->GetComponentInChildren<Text>()->SetText(std::filesystem::path(m_gymLevels[index]).stem().string());
        row->GetComponentInChildren<Button>()->ClickEvent.Add(this, [this, index] { HandleGymButtonClick(index); });
    }
}

void GymLevelsPopup::HandleGymButtonClick(std::size_t index) const {
    using Configuration = LevelEntry;
    Configuration::ConfigureRegularLevel(PracticeLevelIndex);
    Configuration::SetGymLevel([&] { return ReadLevel(m_gymLevels.at(index)); });
    Configuration::PlayLevel("BlimksGameplay");
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::MINIMAP_GAME);
}

} // namespace Vektal
