#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Singleton.h"
#include "presenter/Map/MapSource.h"

namespace Vektal {

class MapBaseController;

/// The saga map. When the hub opens it scrolls to the player's level and hops the avatar onto it; UI input is off
/// until the avatar has landed.
class EhSagaMap : public MapSource, public Singleton<EhSagaMap> {
public:
    static constexpr float PlaceHeight = 2338;

    static void Describe(Fields<EhSagaMap>& fields);

    EhSagaMap() : MapSource(PlaceHeight) {}

    void Awake() override;
    void Start() override;

    /// Glides to the player's place.
    void SlowGoToPlace();

    /// Whether the avatar has landed, and input is back.
    [[nodiscard]] bool HasArrived() const { return m_arrived; }
    /// The level whose node the avatar stands on: the previous one until it has arrived, and never one past the end.
    [[nodiscard]] int AvatarLevel() const;

    /// The map has come to rest, and the hop begins.
    Event<> OnAvatarShowed;
    /// The current level's node has lost its lock.
    Event<> OnMapBaseInShowed;

private:
    [[nodiscard]] int LastLevel() const;
    [[nodiscard]] int PlaceOfPlayer() const;
    /// Null unless its place is in sight.
    [[nodiscard]] MapBaseController* FindMapBase(int levelIndex) const;
    Routine Open();
    Routine GoToPlace();
    Routine OnAvatarShow();
    Routine Hop(Ref<MapBaseController> from, Ref<MapBaseController> to);

    float m_maxScrollTime = 5;
    float m_scrollTimeStep = 10;
    float m_animateAvatarDuration = 1;
    AudioClip m_unlockSound;
    AudioClip m_landSound;
    Prefab m_unlockEffect;
    Prefab m_landEffect;

    bool m_arrived = false;
};

} // namespace Vektal
