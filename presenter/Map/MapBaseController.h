#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Image;
class Text;
struct LevelProgress;
struct MapBaseData;
struct MapBaseTypeData;

enum class MapKind { Saga, Challenge };

/// One level's button on a map. Its cell gives it a new level each time the cell is filled.
class MapBaseController : public Component {
public:
    static void Describe(Fields<MapBaseController>& fields);

    /// Raised for a tap on any node of either map.
    static inline Event<MapBaseController*> OnSelected;

    void Awake() override;

    void SetLevel(MapKind map, int levelIndex, MapBaseData* data, MapBaseTypeData* baseType);
    void SetSprites();
    void SetChallengeSprites();
    void SetStars(int state);
    void DisableStars() { m_starParent->SetActive(false); }
    void OnMapBaseClick() { OnSelected.Invoke(this); }

    [[nodiscard]] MapKind Map() const { return m_map; }
    /// The level's number, from 1.
    [[nodiscard]] int LevelIndex() const { return m_levelIndex; }
    [[nodiscard]] const MapBaseData* GetData() const { return m_data; }

    // For the avatar's arrival on the current level.
    [[nodiscard]] Node* Avatar() const { return m_avatar; }
    [[nodiscard]] Image* MapBaseIn() const { return m_mapBaseIn; }
    /// Takes the lock off and lights the effect of its node type.
    void ShowOpened();

private:
    enum class Look { Locked, Opening, Current, Played, Completed };

    [[nodiscard]] Look PlayedLook(const std::vector<LevelProgress>& progress) const;
    [[nodiscard]] Node* TypeEffect() const;
    void ShowLook(Look look);
    void ShowAvatar(bool holder, bool pictures);
    Routine DropStars(int count);

    Ref<Image> m_mapBaseOn;
    Ref<Image> m_mapBaseOff;
    Ref<Image> m_mapBaseIn;
    Ref<Image> m_mapBaseComplete;
    Ref<Node> m_defaultFX;
    Ref<Node> m_hardFX;
    Ref<Node> m_bossFX;
    Ref<Node> m_starParent;
    std::vector<Ref<Node>> m_stars;
    Ref<Text> m_levelText;
    Ref<Button> m_mapBaseButton;
    Ref<Node> m_avatar;

    MapKind m_map = MapKind::Saga;
    int m_levelIndex = 0;
    Ref<MapBaseData> m_data;
    Ref<MapBaseTypeData> m_baseType;
};

} // namespace Vektal
