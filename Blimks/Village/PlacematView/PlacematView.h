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
/// placemat announces its items every frame. It also lets the whole village, or one character, celebrate.
class PlacematView : public BaseView<IPlacematViewModel> {
public:
    static void Describe(Fields<PlacematView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Every character celebrates.
    void PartyInTheVillage();
    /// The character with that catalogue id celebrates, if it is shown.
    void PartyBlimk(const std::string& npcId);

    /// Ends once every item's figure has loaded, or failed to, and is on the GPU with all its pictures, or after that
    /// many frames of each: for a screen that is black while a location's items come in.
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
};

} // namespace Vektal
