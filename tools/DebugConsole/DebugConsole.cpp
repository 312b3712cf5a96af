/*
 * Builds one button for each option in the table that SROptions supplies and runs that option when
 * its button is pressed. OnStartup makes the console only in developer mode and hands it to Scenes
 * to keep; Awake then fills it once, and Update toggles its window from the keyboard.
 */
#include "tools/DebugConsole/DebugConsole.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Settings.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "tools/DebugConsole/SROptions.h"

namespace Vektal {

void DebugConsole::Describe(Fields<DebugConsole>& fields) {
    fields.Add("m_window", &DebugConsole::m_window);
    fields.Add("m_categories", &DebugConsole::m_categories);
    fields.Add("m_buttonPrefab", &DebugConsole::m_buttonPrefab);
    fields.Add("m_status", &DebugConsole::m_status);
    fields.Method("Toggle", &DebugConsole::Toggle);
}

void DebugConsole::OnStartup() {
    if (Settings::GetBool("application.developer")) {
        Scenes::KeepAcrossScenes(Instantiate(Prefab::Load("DebugConsole/Console")));
    }
}

void DebugConsole::Awake() {
    for (const DebugOption& option : SROptions::All()) {
        auto* button = Instantiate<Button>(m_buttonPrefab, m_categories.at(option.category));
        button->GetComponentInChildren<Text>(true)->SetText(option.name);
        // The handler holds a reference to the option, which stays valid after the loop because
        // All() gives a view of a constant table, not a temporary copy.
        button->ClickEvent.Add(this, [this, &option] {
            // A tool takes the screen, so the console steps aside for it.
            if (option.category == SROptions::ToolsCategory) {
                m_window->SetActive(false);
            }
            option.run();
            m_status->SetText(fmt::format("Ran {}.", option.name));
        });
    }
}

void DebugConsole::Update() {
    if (Input::GetKeyDown(Key::F1) || Input::GetKeyDown(Key::BackQuote)) {
        Toggle();
    }
}

} // namespace Vektal
