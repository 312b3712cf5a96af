#pragma once

#include "Blimks/Village/Placemat/IPlacematViewModel.h"
#include "BubbleShooterFramework/Views/BaseView.h"
#include "engine/Data/Prefab.h"

#include <unordered_set>

namespace Vektal {

class PlacematNpcView;
class PlacematViewModel;

/// Shows the placemat's items: a view for each item of the shown location, made from the item template when the item
/// comes and destroyed when it goes, and kept in depth order, the lower rows in front. It checks every frame, since the
/// placemat announces its items every frame. While the screen is black (the renderer is patient, as behind a location
/// change's fade) it makes at most `ViewsPerBlackFrame` views a frame, so that a full location comes over a few frames
/// rather than in one long one; otherwise every item gets its view at once. It also lets the whole village, or one
/// character, celebrate.
class PlacematView : public BaseView<IPlacematViewModel> {
public:
    /// How many item views a frame behind the black screen makes at most.
    static constexpr int ViewsPerBlackFrame = 8;

    /// A character celebrates, by its catalogue id: the features raise it when one of theirs has landed or has been
    /// pleased (a tutorial's decoration placed, a rescue rewarded), and the shown placemat's view plays it.
    static inline Event<std::string> BlimkPartyEvent;

    static void Describe(Fields<PlacematView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Every character celebrates.
    void PartyInTheVillage();
    /// The character with that catalogue id celebrates, if it is shown.
    void PartyBlimk(const std::string& npcId);

    /// Whether items of the placemat still wait for their views, which come in the frames to follow.
    [[nodiscard]] bool IsMakingViews() const { return m_viewsToMake; }
    /// Ends once every item has its view and every item's figure has loaded, or failed to, and is on the GPU with all
    /// its pictures, or after that many frames of each: for a screen that is black while a location's items come in.
    Routine AwaitNpcsShown(int mostFrames);
    /// The view of an item, or null.
    [[nodiscard]] PlacematNpcView* ViewOf(const IPlacematNpcViewModel* npc) const;
    [[nodiscard]] std::size_t ViewCount() const { return m_placematNpcViews.size(); }

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& propertyName) override;

private:
    void RefreshNpcs();
    void RemoveNpcs();
    void CreateNpcs();
    void OrderNpcs();
    template <class Chooses>
    void Party(const Chooses& chooses);

    // Set in the scene
    Ref<PlacematViewModel> m_placematViewModel;
    Prefab m_placematNpcViewPrefab;
    Ref<Node> m_npcsParent;

    struct Shown {
        Ref<IPlacematNpcViewModel> npc;
        Ref<PlacematNpcView> view;
    };
    /// In the order in which they were made.
    std::vector<Shown> m_placematNpcViews;
    /// This frame's items, for the removal step.
    std::unordered_set<const IPlacematNpcViewModel*> m_currentNpcViewModels;
    std::vector<PlacematNpcView*> m_workingListForReorderingTransforms;
    /// Items left without a view by the last refresh, for want of budget.
    bool m_viewsToMake = false;
    /// The frame of the last view made, and how many that frame made.
    std::int64_t m_madeFrame = -1;
    int m_madeInFrame = 0;
};

} // namespace Vektal
