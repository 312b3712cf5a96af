#pragma once

#include "BubbleShooterFramework/WorldMap/BaseMapLevelButton.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

/// A map of the level buttons below its node, with its music. A derived class says what a click does.
class BaseWorldMap : public Component {
public:
    static void Describe(Fields<BaseWorldMap>& fields);

    void OnDestroy() override { Unbind(); }

    virtual void Init();

protected:
    virtual void Bind();
    virtual void Unbind();
    virtual void OnMapLevelButtonClicked(IMapLevelButton* button);

    /// In the order of the tree.
    std::vector<Ref<IMapLevelButton>> m_mapLevelButtons;

private:
    AudioClip m_worldmapBgm;
};

/// Starts a scene's map.
class WorldMapInitializer : public Component {
public:
    static void Describe(Fields<WorldMapInitializer>& fields);

    void Awake() override { m_worldmap->Init(); }

private:
    Ref<BaseWorldMap> m_worldmap;
};

} // namespace Vektal
