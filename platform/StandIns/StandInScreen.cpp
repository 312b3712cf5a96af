#include "platform/StandIns/StandInScreen.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void StandInScreen::Describe(Fields<StandInScreen>& fields) {
    fields.Method("Choose", &StandInScreen::Choose);
}

// TODO(wire): instantiate and fill the prefabs once the UI kit is there.
StandInScreen* StandInScreen::Open(std::string_view name) {
    return Scenes::CreatePersistent<StandInScreen>(std::string(name));
}

StandInScreen* StandInScreen::Find(std::string_view name) {
    const Node* node =
        Scenes::Search([name](Node& node) { return node.Name() == name && node.GetComponent<StandInScreen>(); });
    return node != nullptr ? node->GetComponent<StandInScreen>() : nullptr;
}

void StandInScreen::Fill(const MessagePage&) {}
void StandInScreen::SetBackdrop(Color) {}
void StandInScreen::SetProgress(float) {}

Task<int> StandInScreen::Choice() {
    return m_choice.GetTask();
}

void StandInScreen::Choose(int index) {
    std::exchange(m_choice, {}).SetResult(index);
}

void StandInScreen::Close(StandInScreen* screen) {
    if (screen != nullptr) {
        screen->GetNode()->SetActive(false);
        Destroy(screen->GetNode());
    }
}

} // namespace Vektal
