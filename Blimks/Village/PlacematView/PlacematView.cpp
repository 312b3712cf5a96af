/*
 * Keeps one item view per item view model by comparing the two lists on every refresh. A refresh
 * runs in a fixed order: it drops the views whose items are gone, makes the missing ones, then
 * gives the shown ones their sorting orders. Refreshes come from the view model's notices, and
 * from `Update` while `m_viewsToMake` says that an earlier one ran out of its frame's budget.
 * `AwaitNpcsShown` relies on those later refreshes while it waits. Celebrations arrive through two
 * events, heard only while the view is enabled, and go to the character views through `Party`.
 */
#include "Blimks/Village/PlacematView/PlacematView.h"

#include "Blimks/Village/Goals/LocationGoal.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/Rendering.h"
#include "model/Village/BlimkDatabase.h"

namespace Vektal {

void PlacematView::Describe(Fields<PlacematView>& fields) {
    fields.Add("m_placematViewModel", &PlacematView::m_placematViewModel);
    fields.Add("m_placematNpcViewPrefab", &PlacematView::m_placematNpcViewPrefab);
    fields.Add("m_npcsParent", &PlacematView::m_npcsParent);
    fields.Method("PartyInTheVillage", &PlacematView::PartyInTheVillage);
}

void PlacematView::Start() {
    if (m_placematViewModel) {
        SetViewModel(m_placematViewModel.Get());
    }
}

void PlacematView::OnEnable() {
    LocationGoal::OnPartyTime.Add(this, &PlacematView::PartyInTheVillage);
    BlimkPartyEvent.Add(this, &PlacematView::PartyBlimk);
}

// Both events outlive this view's enabled time, so each `Add` in `OnEnable` needs its removal
// here; otherwise a second enabling would subscribe twice.
void PlacematView::OnDisable() {
    LocationGoal::OnPartyTime.RemoveAll(this);
    BlimkPartyEvent.RemoveAll(this);
}

void PlacematView::Update() {
    // For the developers: the village celebrates while P is held.
    if (Input::GetKey(Key::P)) {
        PartyInTheVillage();
    }
    // Carries on a batch that the budget cut short, even if no notice comes this frame.
    if (m_viewsToMake) {
        RefreshNpcs();
    }
}

void PlacematView::RefreshView() {
    RefreshNpcs();
}

void PlacematView::RefreshProperty(const std::string& propertyName) {
    if (propertyName == PlacematNotice::NpcViewModels) {
        RefreshNpcs();
    } else if (propertyName == PlacematNotice::Model) {
        RefreshView();
    }
}

PlacematNpcView* PlacematView::ViewOf(const IPlacematNpcViewModel* npc) const {
    const auto shown =
        std::ranges::find_if(m_placematNpcViews, [&](const Shown& pair) { return pair.npc.Get() == npc; });
    return shown != m_placematNpcViews.end() ? shown->view.Get() : nullptr;
}

// The waits run one after another, since a view that is not made yet cannot report that it is
// loading. Each has its own limit: with 60, up to 60 frames go to making views and up to 60 more
// to loading figures.
Routine PlacematView::AwaitNpcsShown(int mostFrames) {
    RefreshNpcs();
    for (int frame = 0; frame < mostFrames && m_viewsToMake; ++frame) {
        co_await NextFrame();
    }
    const auto loading = [this] {
        return std::ranges::any_of(m_placematNpcViews,
                                   [](const Shown& pair) { return pair.view && pair.view->IsLoading(); });
    };
    for (int frame = 0; frame < mostFrames && loading(); ++frame) {
        co_await NextFrame();
    }
    if (m_npcsParent) {
        co_await AwaitPicturesOf(m_npcsParent, mostFrames);
    }
}

void PlacematView::RefreshNpcs() {
    RemoveNpcs();
    CreateNpcs();
    OrderNpcs();
}

// Without a view model the set stays empty, so every pair is dropped.
void PlacematView::RemoveNpcs() {
    m_currentNpcViewModels.clear();
    if (const IPlacematViewModel* viewModel = ViewModel()) {
        m_currentNpcViewModels.insert(viewModel->NpcViewModels().begin(), viewModel->NpcViewModels().end());
    }
    std::erase_if(m_placematNpcViews, [this](const Shown& pair) {
        if (pair.npc && m_currentNpcViewModels.contains(pair.npc.Get())) {
            return false;
        }
        if (pair.view && pair.view->GetNode()->IsActiveInHierarchy()) {
            Destroy(pair.view->GetNode());
        }
        return true;
    });
}

void PlacematView::CreateNpcs() {
    m_viewsToMake = false;
    const IPlacematViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || !m_placematNpcViewPrefab) {
        return;
    }
    // Behind the black screen nothing is seen before the fade back, which waits for the last view.
    const bool budgeted = Rendering::IsPatient();
    // The count belongs to the frame and not to the call, because a notice and `Update` can both
    // refresh in one frame. Behind the black screen 20 new items take three frames: 8, 8 and 4.
    if (m_madeFrame != Time::Frame()) {
        m_madeFrame = Time::Frame();
        m_madeInFrame = 0;
    }
    for (IPlacematNpcViewModel* npc : viewModel->NpcViewModels()) {
        if (ViewOf(npc) != nullptr) {
            continue;
        }
        if (budgeted && m_madeInFrame >= ViewsPerBlackFrame) {
            m_viewsToMake = true;
            return;
        }
        ++m_madeInFrame;
        auto* view = Instantiate<PlacematNpcView>(m_placematNpcViewPrefab, m_npcsParent.Get());
        if (view == nullptr) {
            Log::Error("The item template has no PlacematNpcView");
            return;
        }
        // The owner is set before the item, so that it is already there when the item's view model
        // arrives.
        view->SetPlacematViewModel(m_placematViewModel);
        view->SetViewModel(npc);
        npc->SetAddedToPlacemat(true);
        m_placematNpcViews.push_back({npc, view});
    }
}

void PlacematView::OrderNpcs() {
    m_workingListForReorderingTransforms.clear();
    for (const Shown& pair : m_placematNpcViews) {
        if (pair.view && pair.view->GetNode()->IsActiveInHierarchy() && pair.view->ViewModel() != nullptr) {
            m_workingListForReorderingTransforms.push_back(pair.view.Get());
        }
    }
    const IPlacematViewModel* viewModel = ViewModel();
    if (viewModel == nullptr) {
        return;
    }
    const int2 grid = viewModel->GridSize();
    for (PlacematNpcView* view : m_workingListForReorderingTransforms) {
        const int2 tile = view->ViewModel()->TilePosition();
        // Lower rows get higher orders, and within a row the order grows with x. On a 10 by 10
        // grid, tile (3, 2) gets (10 - 2) * 10 + 3 = 83 and tile (3, 7) gets 33, so the first
        // draws in front.
        view->SetSortingOrder((grid.y - tile.y) * grid.x + tile.x);
    }
}

// Items without character data in the catalogue, such as decorations, are passed over before
// `chooses` is asked.
template <class Chooses>
void PlacematView::Party(const Chooses& chooses) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (catalogue == nullptr) {
        return;
    }
    for (const Shown& pair : m_placematNpcViews) {
        const BlimkData* character = pair.npc ? catalogue->TryGetBlimkData(pair.npc->NpcTypeId()) : nullptr;
        if (pair.view && character != nullptr && chooses(*character)) {
            pair.view->MakeItHappy();
        }
    }
}

void PlacematView::PartyInTheVillage() {
    Party([](const BlimkData& /*character*/) { return true; });
}

void PlacematView::PartyBlimk(const std::string& npcId) {
    Party([&](const BlimkData& character) { return character.id == npcId; });
}

} // namespace Vektal
