#pragma once

#include "engine/Text/Terms.h"
#include "model/Hub/HubList.h"

namespace Vektal {

/// The name of something on the hub's screens that a tutorial can point at.
struct TagData : BaseData {
    static constexpr const char* ListName = "TagList";
    static void Describe(Fields<TagData>& fields);

    std::string tag;
};

struct TagList : HubList<TagData> {
    [[nodiscard]] TagData* LoadItemDataById(std::string_view item) const { return FindOrDefault(item); }
};

struct SceneObjectByTag {
    static void Describe(Fields<SceneObjectByTag>& fields);

    Ref<TagData> tag;
    Ref<Node> gameObject;
};

/// A level's tutorial nodes, by step.
using GameplayTutorialObjectLevel = OrderedMap<int, Ref<Node>>;

struct TutorialStep {
    static void Describe(Fields<TutorialStep>& fields);

    int index = 0;
    /// The name of the popup to show.
    std::string popupTemplate;
    Ref<TagData> tag;
    TextId title;
    TextId message;
    bool hasPopup = false;
    bool hideAllPopups = false;
    bool getChildFromTag = false;
    bool isAutomatic = false;
    int delay = 3;
};

struct TutorialData : BaseData {
    static constexpr const char* ListName = "TutorialList";
    static void Describe(Fields<TutorialData>& fields);

    std::string Id;
    int FTUEStep = 0;
    int showInLevel = 0;
    std::vector<TutorialStep> Steps;
};

class TutorialList : public HubList<TutorialData> {
public:
    void OnLoaded(const Data& source) override;

    [[nodiscard]] TutorialData* LoadTutorialDataById(std::string_view tutorial) const {
        return FindOrDefault(tutorial);
    }
    /// The name of the tutorial that runs at this level; empty if there is none.
    [[nodiscard]] std::string GetItemByLevel(int currentLevel) const { return m_itemsByLevel.GetOr(currentLevel); }

private:
    OrderedMap<int, std::string> m_itemsByLevel;
};

} // namespace Vektal
