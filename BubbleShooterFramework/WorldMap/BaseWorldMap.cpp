/*
 * Gathers the level buttons below the map's node, starts them and the music, and then listens to
 * their clicks. WorldMapInitializer sets this off from its Awake, and OnDestroy undoes the
 * listening.
 */
#include "BubbleShooterFramework/WorldMap/BaseWorldMap.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void BaseWorldMap::Describe(Fields<BaseWorldMap>& fields) {
    fields.Add("worldmapBgm", &BaseWorldMap::m_worldmapBgm);
}

void BaseWorldMap::Init() {
    const auto buttons = GetNode()->GetComponentsInChildren<IMapLevelButton>();
    m_mapLevelButtons.assign(buttons.begin(), buttons.end());
    for (IMapLevelButton* button : buttons) {
        // Each button shows its own state before the map binds to it.
        button->Init();
    }
    if (m_worldmapBgm) {
        AudioManager::Instance()->PlayBackgroundMusic(m_worldmapBgm);
    }
    Bind();
}

void BaseWorldMap::Bind() {
    for (IMapLevelButton* button : m_mapLevelButtons) {
        button->ClickEvent.Add(this, &BaseWorldMap::OnMapLevelButtonClicked);
    }
}

void BaseWorldMap::Unbind() {
    for (IMapLevelButton* button : m_mapLevelButtons) {
        // The map's destruction leads here too, when a button may be gone already.
        if (button != nullptr) {
            button->ClickEvent.Remove(this, &BaseWorldMap::OnMapLevelButtonClicked);
        }
    }
}

// The base only logs, so an override should not call it.
void BaseWorldMap::OnMapLevelButtonClicked(IMapLevelButton* /*button*/) {
    Log::Error("OnMapLevelButtonClicked: override me completely.");
}

void WorldMapInitializer::Describe(Fields<WorldMapInitializer>& fields) {
    fields.Add("worldmap", &WorldMapInitializer::m_worldmap);
}

} // namespace Vektal
