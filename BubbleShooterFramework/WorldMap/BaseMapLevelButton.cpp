/*
 * Keeps a level's index, lock and star count and mirrors each in its nodes. The fields come from
 * data; Init pushes them through the setters, so the picture matches them before the first click
 * can arrive. A click on the button is passed on as ClickEvent, with the button itself as
 * argument, and the map listens there.
 */
#include "BubbleShooterFramework/WorldMap/BaseMapLevelButton.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void BaseMapLevelButton::Describe(Fields<BaseMapLevelButton>& fields) {
    fields.Add("button", &BaseMapLevelButton::m_button);
    fields.Add("levelNumberText", &BaseMapLevelButton::m_levelNumberText);
    fields.Add("stars", &BaseMapLevelButton::m_stars);
    fields.Add("m_levelIndex", &BaseMapLevelButton::m_levelIndex);
    fields.Add("m_locked", &BaseMapLevelButton::m_locked);
    fields.Add("m_starCount", &BaseMapLevelButton::m_starCount);
}

void BaseMapLevelButton::Init() {
    SetLocked(m_locked);
    SetLevelIndex(m_levelIndex);
    SetStarCount(m_starCount);
    Bind();
}

void BaseMapLevelButton::SetLevelIndex(int levelIndex) {
    m_levelIndex = levelIndex;
    // Index 0 is shown as level 1.
    m_levelNumberText->SetText(std::to_string(levelIndex + 1));
}

void BaseMapLevelButton::SetLocked(bool locked) {
    m_locked = locked;
    m_levelNumberText->GetNode()->SetActive(!locked);
}

void BaseMapLevelButton::SetStarCount(int starCount) {
    m_starCount = starCount;
    // With three nodes, a count of 5 lights the third alone, and a count of 0 lights none because
    // counting starts at 1. m_starCount keeps the full 5.
    const int shown = std::min(starCount, static_cast<int>(m_stars.size()));
    for (int count = 1; const Ref<Node>& stars : m_stars) {
        stars->SetActive(count++ == shown);
    }
}

void BaseMapLevelButton::Bind() {
    m_button->ClickEvent.Add(this, &BaseMapLevelButton::OnButtonClicked);
}

void BaseMapLevelButton::Unbind() {
    if (m_button) {
        m_button->ClickEvent.Remove(this, &BaseMapLevelButton::OnButtonClicked);
    }
}

void BaseMapLevelButton::OnButtonClicked() {
    if (!m_locked) {
        ClickEvent.Invoke(this);
    }
}

} // namespace Vektal
