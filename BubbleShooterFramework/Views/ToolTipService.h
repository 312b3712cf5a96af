#pragma once

#include "BubbleShooterFramework/Views/ToolTipBase.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Singleton.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// One feature's tooltips, from key to prefab: an asset under "Config/ToolTips".
class ToolTipList : public DataAsset {
public:
    static constexpr std::string_view Folder = "Config/ToolTips";

    static void Describe(Fields<ToolTipList>& fields);

    OrderedMap<std::string, Prefab> toolTips;
};

/// Keeps one tooltip for each key, on a canvas above everything. Made at start-up and kept across scenes.
class ToolTipService : public Component, public Singleton<ToolTipService> {
public:
    static void Describe(Fields<ToolTipService>& fields);
    static void CreateInstance();

    void Awake() override;

    /// Made on first request. Null if the key is unknown or its tooltip is no `T`.
    template <class T = ToolTipBase>
    T* GetToolTip(std::string_view key) {
        return dynamic_cast<T*>(FindOrCreate(key));
    }
    /// `where` is in the tooltip's own terms: as a rule, a world point of the target canvas.
    static void OpenAt(ToolTipBase* toolTip, Vec2 where) { toolTip->OpenAt(where); }
    /// At the place on the screen where `node` is drawn, whichever camera does that.
    void OpenOver(ToolTipBase* toolTip, const Node& node) const;
    static void Open(ToolTipBase* toolTip) { toolTip->Open(); }
    /// Hides every tooltip that is showing, as when what it pointed at goes away.
    void HideAll();
    /// Destroys the tooltips that ended at least `oldest` seconds ago.
    void CleanToolTips(float oldest);

    [[nodiscard]] Canvas* TargetCanvas() const { return m_targetCanvas; }

private:
    struct ToolTipTarget {
        Prefab prefab;
        Ref<ToolTipBase> actual;
    };

    ToolTipBase* FindOrCreate(std::string_view key);

    Ref<Canvas> m_targetCanvas;
    OrderedMap<std::string, ToolTipTarget> m_tips;
};

} // namespace Vektal
