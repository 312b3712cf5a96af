/*
 * Opens prefab screens by name, keeps them in stacking order and hands the player's choice to
 * whoever awaits it. `Open` registers a screen, `Fill` sets its contents, and `Choose` completes
 * the task that `Choice` gave out, be it for a button, the back key or the screen's destruction.
 * Choosing does not close the screen: the code that awaited the choice does that.
 */
#include "platform/StandIns/StandInScreen.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {
namespace {

/// The topmost last.
PerRun<OrderedMap<std::string, Ref<StandInScreen>>> s_screens;

} // namespace

void StandInScreen::Describe(Fields<StandInScreen>& fields) {
    fields.Add("m_title", &StandInScreen::m_title);
    fields.Add("m_text", &StandInScreen::m_text);
    fields.Add("m_picture", &StandInScreen::m_picture);
    fields.Add("m_buttons", &StandInScreen::m_buttons);
    fields.Add("m_backdrop", &StandInScreen::m_backdrop);
    fields.Add("m_progress", &StandInScreen::m_progress);
    fields.Add("m_takesBackKey", &StandInScreen::m_takesBackKey);
    fields.Add("m_showSound", &StandInScreen::m_showSound);
    fields.Method("Choose", &StandInScreen::Choose);
}

StandInScreen* StandInScreen::Open(std::string_view name) {
    auto* screen = Instantiate<StandInScreen>(Prefab::Load("StandIns/" + std::string(name)));
    screen->GetNode()->SetName(std::string(name));
    Scenes::KeepAcrossScenes(screen->GetNode());
    // The new screen exists before the old one of that name is closed. The entry is then removed
    // and added afresh, which moves the name to the end of the map, where the topmost belongs.
    Close(Find(name));
    s_screens->Remove(name);
    s_screens->TryAdd(std::string(name), screen);
    SoundRequests::Play(screen->m_showSound);
    return screen;
}

StandInScreen* StandInScreen::Find(std::string_view name) {
    StandInScreen* screen = s_screens->GetOr(name);
    return screen != nullptr && screen->IsActiveAndEnabled() ? screen : nullptr;
}

void StandInScreen::Close(StandInScreen* screen) {
    if (screen != nullptr) {
        // Once inactive, the screen is no longer given out by `Find`, whenever the destruction
        // itself takes place.
        screen->GetNode()->SetActive(false);
        Destroy(screen->GetNode());
    }
}

void StandInScreen::TakeBackKey() {
    if (!Input::GetKeyDown(Key::Escape)) {
        return;
    }
    // Goes from the topmost down and passes over entries whose screen is gone or does not take the
    // key. It returns straight after `Choose`, so screens opened or closed as a result cannot
    // disturb the iteration.
    for (const auto& [name, screen] : *s_screens | std::views::reverse) {
        if (screen && screen->m_takesBackKey) {
            Input::ConsumeKey(Key::Escape);
            screen->Choose(NoChoice);
            return;
        }
    }
}

void StandInScreen::Fill(const MessagePage& page) {
    m_title->SetText(page.title);
    m_text->SetText(page.text);
    if (m_picture) {
        m_picture->SetOverrideSprite(Sprite::Find(page.picture));
    }
    // Spare buttons of the prefab are hidden: with three of them and two on the page, the third
    // goes. Page buttons beyond the prefab's are not shown.
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        const bool used = index < page.buttons.size();
        m_buttons[index]->GetNode()->SetActive(used);
        if (used) {
            m_buttons[index]->GetComponentInChildren<Text>()->SetText(page.buttons[index].label);
        }
    }
}

void StandInScreen::SetBackdrop(Color color) {
    m_backdrop->SetColor(color);
}

void StandInScreen::SetProgress(float fraction) {
    m_progress->SetFillAmount(fraction);
}

Task<int> StandInScreen::Choice() {
    return m_choice.GetTask();
}

void StandInScreen::Choose(int index) {
    // A fresh source is in place before the old one completes, so code that resumes and calls
    // `Choice` again waits for the next press. A press that nobody awaits is dropped with its
    // source.
    std::exchange(m_choice, {}).SetResult(index);
}

} // namespace Vektal
