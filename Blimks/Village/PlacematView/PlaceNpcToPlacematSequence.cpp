/*
 * Flies a granted item's figure to a free tile near the middle of the view, or into a drawer tab
 * when there is no tile or room, and then records the placement. StartSequence stores the inputs
 * and starts Fly, which picks the destination and may hand over to FlyToTab. Both set the location
 * and tile that AddToModel reads later, so these must be settled before End runs. Each path
 * finishes in End, which gives scrolling back, adds the item and announces that the sequence is
 * done.
 */
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "model/Quests/QuestEventBus.h"
#include "publisher/Sdk/CoroutineRunner.h"

namespace Vektal {

namespace {

constexpr Vec2 TabOffset{0.7f, 0};
constexpr float TabScale = 0.01f;

/// How far an ease has come after `elapsed` of `duration`.
float Eased(Ease ease, float elapsed, float duration) {
    // The clamp matters because a frame can overshoot the duration, and the ease should not run
    // past its end.
    return Vektal::Eased(ease, std::clamp(elapsed / duration, 0.0f, 1.0f));
}

} // namespace

void PlaceNpcToPlacematSequence::Describe(Fields<PlaceNpcToPlacematSequence>& fields) {
    fields.Add("m_placedClip", &PlaceNpcToPlacematSequence::m_placedClip);
}

void PlaceNpcToPlacematSequence::StartSequence(PlacematViewModel* placematViewModel,
                                               IPlacematPanes* collectionPanesController, IPlacematHud* hud,
                                               const BasePlaceableData* npcData, NpcType npcType,
                                               CollectNpcAnimController* npcAnimation) {
    m_placematViewModel = placematViewModel;
    m_collectionPanesController = collectionPanesController;
    m_hud = hud;
    // Copied, since the flight lasts many frames and the caller's record need not live that long.
    m_npcData = npcData != nullptr ? std::optional(*npcData) : std::nullopt;
    m_npcType = npcType;
    m_npcAnimation = npcAnimation;
    m_flight = Fly().Start(CoroutineRunner::Instance());
}

Routine PlaceNpcToPlacematSequence::Fly() {
    // The figure can be destroyed while the routine waits for a frame, so it is tested again after
    // each wait.
    const Ref<CollectNpcAnimController> figure = m_npcAnimation;
    if (!m_placematViewModel || !m_npcData || !figure) {
        Log::Error("A granted item cannot fly onto the placemat without its placemat, record and figure");
        End(figure);
        co_return;
    }
    if (m_hud) {
        m_hud->ModifyScrollInput(false);
    }
    PlacematViewModel& placemat = *m_placematViewModel;
    Node* node = figure->GetNode();
    const Vec2 start = node->Position();
    const Camera* camera = Camera::Main();
    const Vec2 aim = camera != nullptr ? camera->ViewportToWorld(Vec2(0.5f)) : start;
    const int2 size = m_npcData->tileSize;
    TileSet blocked;
    const IPlacematModel* model = placemat.Model().get();
    BasePlacematGrid::FillBlockedTilePositions(blocked, model != nullptr ? model->Placemat() : nullptr,
                                               placemat.LocationId());
    const std::optional<int2> tile = BasePlacematGrid::GetNearestVacantTilePosition(placemat.GetTilePosition(aim, size),
                                                                                    size, placemat.GridSize(), blocked);
    // Fixed before the flight, so the item is recorded in the location whose tiles were searched,
    // even if another one is shown by the time it lands.
    m_locationId = placemat.LocationId();

    // With no tile free, or no room, it goes into storage rather than onto a tile that is taken.
    if (!tile || placemat.GetNpcsCountOnGrid() + 1 > PlacematPlayerData::MaxItemsPerLocation) {
        co_await FlyToTab();
        co_return;
    }
    m_tilePosition = *tile;
    const Vec2 end = placemat.GetWorldCenterPosition(*tile, size);

    node->SetParent(nullptr, true);
    figure->SetSortingLayer("Foreground");
    const Vec2 startScale = node->LocalScale();
    const Vec2 targetScale(LandedScale);
    // The figure swells to the sum of both scales before it shrinks: from 1 to a landed 0.5 it
    // peaks at 1.5.
    const Vec2 peakScale = startScale + targetScale;
    for (float elapsed = 0; elapsed < FlightSeconds; elapsed += Time::Delta()) {
        if (!figure) {
            break;
        }
        const float third = FlightSeconds / 3;
        if (elapsed < third) {
            node->SetLocalScale(startScale + (peakScale - startScale) * Eased(Ease::OutQuad, elapsed, third));
        } else {
            // Shrinking takes the last two thirds. In a flight of 3 seconds, at second 2 the ease
            // gets 1 / 2 and InQuad gives 0.25, so a quarter of the shrinking is done while the
            // figure is two thirds of the way along.
            const float v = Eased(Ease::InQuad, elapsed - third, FlightSeconds * 2 / 3);
            node->SetLocalScale(peakScale + (targetScale - peakScale) * v);
        }
        node->SetPosition(start + (end - start) * std::clamp(elapsed / FlightSeconds, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (figure) {
        if (m_placedClip && AudioManager::Instance() != nullptr) {
            AudioManager::Instance()->PlaySoundEffect(m_placedClip);
        }
        node->SetLayerRecursively(0);
        figure->SetSortingLayer("Default");
    }
    End(figure);
}

Routine PlaceNpcToPlacematSequence::FlyToTab() {
    const Ref<CollectNpcAnimController> figure = m_npcAnimation;
    m_locationId = LocationIds::Inventory;
    m_tilePosition = int2::zero;
    Node* tab = nullptr;
    if (m_collectionPanesController) {
        tab = m_npcType == NpcType::BLIMK ? m_collectionPanesController->BlimksTab()
                                          : m_collectionPanesController->DecorationsTab();
    }
    if (tab != nullptr) {
        Node* node = figure->GetNode();
        // Not awaited, so the shrinking runs alongside the move below; only the move holds the
        // routine up.
        Tweens::Scale(node, TabScale, TabShrinkSeconds);
        co_await Tweens::Move(node, IPlacematPanes::WorldPositionOf(*tab, *node) + TabOffset, TabFlightSeconds);
    }
    if (figure) {
        Destroy(figure->GetNode());
    }
    // The figure has been destroyed, so none is passed on. Without a tab the flight is skipped,
    // but the item is still stored.
    End(nullptr);
}

void PlaceNpcToPlacematSequence::End(CollectNpcAnimController* npcAnimation) {
    if (m_hud) {
        m_hud->ModifyScrollInput(true);
    }
    if (m_placematViewModel && m_npcData) {
        AddToModel(npcAnimation);
        // Only a decoration that lands on a tile counts for the quest, not one that went into
        // storage.
        if (m_locationId != LocationIds::Inventory && m_npcType == NpcType::DECORATION) {
            QuestEventBus::Publish(QuestType::placeDecoration, 1, m_npcData->id);
        }
    }
    // Cleared before the event, so that a listener can start the next sequence from its handler
    // without having its new inputs wiped.
    m_placematViewModel = nullptr;
    m_collectionPanesController = nullptr;
    m_npcData.reset();
    m_npcAnimation = nullptr;
    SequenceDoneEvent.Invoke();
}

void PlaceNpcToPlacematSequence::AddToModel(CollectNpcAnimController* npcAnimation) {
    const std::string& npcId = m_npcData->id;
    // Each granted decoration gets an id of its own, so two of one kind become two placements. A
    // character's catalogue id is also its unique id, which is how PlaceNpc recognises one already
    // owned.
    const std::string uniqueId = m_npcType == NpcType::DECORATION ? NpcPlacematData::NewDecorationId(npcId) : npcId;
    // A character that is owned already moves rather than being owned twice.
    m_placematViewModel->PlaceNpc(NpcPlacematData(uniqueId, npcId, m_locationId, m_tilePosition), npcAnimation, true);
}

} // namespace Vektal
