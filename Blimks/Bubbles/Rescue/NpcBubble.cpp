/*
 * Builds a trapped character from separate cells and frees it as one. A centre flag, set by Load
 * or SetIsCenter, decides which cell gets art, a captive and a flight; Init does nothing until it
 * is set. A pop on any cell is spread to the cells found around the centre. In the drop the outer
 * cells end at once, while the centre flies to the icon, reports its arrival, plays its pop and
 * only then ends its drop.
 */
#include "Blimks/Bubbles/Rescue/NpcBubble.h"

#include "Blimks/Bubbles/LevelEditorScene.h"
#include "Blimks/Bubbles/Rescue/IItemObjective.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Tween/Ease.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

namespace {

/// What levels call any captive.
constexpr const char* ChestId = "RainbowChest";
constexpr float NpcFlightSeconds = 1.25f;
constexpr float FlightGravity = -19.6f;
constexpr float StartScale = 1.4f;
constexpr float EndScale = 0.3f;

const char* ArtFor(const BlimkData* character) {
    // The order must match the values LookOf returns, as they are used as indices; a value past
    // the end makes at() throw.
    constexpr std::array arts{"RainbowChestBubbleArt", "TrappedVelvinaBubbleArt", "TrappedThessaBlimkBubbleArt",
                              "TrappedBlimkBubbleArt"};
    return arts.at(static_cast<std::size_t>(MissionService::LookOf(character)));
}

/// The character's own, where it has one that can play the captive; else the one that the art comes with.
const SkeletonData* SkeletonFor(const BlimkData& character, Prefab art) {
    const auto* own = Resources::Load<SkeletonData>(
        fmt::format("Characters/{}_SkeletonData", character.modelData.spineAnimationData.textureAtlasName));
    if (own != nullptr && own->FindClip("Trapped") != nullptr) {
        return own;
    }
    return art.Template()->GetComponentInChildren<Skeleton>(true)->GetData();
}

} // namespace

bool IsTrappedCharacterCenter(const IBubble* bubble) {
    const auto* trapped = dynamic_cast<const NpcBubble*>(bubble);
    return trapped != nullptr && trapped->IsCenter();
}

void NpcBubble::Describe(Fields<NpcBubble>& fields) {
    fields.Base<BaseBubble>();
}

void NpcBubble::OnSpawn() {
    MovingBlimksBubble::OnSpawn();
    // A reused bubble must not stay a centre or keep its last captive.
    m_isCenter = false;
    m_captiveId.clear();
}

void NpcBubble::OnLoadedIntoLevel(int levelIndex) {
    if (m_isCenter) {
        MissionService* missions = MissionService::Instance();
        // The captive comes from the level's mission, not from the saved bag, so Load must have
        // set the centre flag by now. Without a mission service it is the chest.
        Init(missions != nullptr ? missions->GetNpcRewardForMission(levelIndex) : ChestId);
    }
}

void NpcBubble::Init(std::string_view npcId) {
    if (!m_isCenter) {
        return;
    }
    m_captiveId = npcId;
    // In the level editor no character is looked up, so the art is the one for a null character
    // and keeps its own skeleton.
    const BlimkDatabase* catalogue = IsLevelEditorScene() ? nullptr : BlimkDatabase::Instance();
    const BlimkData* character = catalogue != nullptr ? catalogue->TryGetBlimkData(npcId) : nullptr;
    const Prefab art = Prefab::Load(ArtFor(character));
    SetArt(art);
    if (character != nullptr && BubbleArt() != nullptr) {
        BubbleArt()->GetComponentInChildren<Skeleton>()->SetData(SkeletonFor(*character, art));
    }
}

void NpcBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::BoardForeground);
}

PropertyBag NpcBubble::GetSaveData() {
    PropertyBag bag = MovingBlimksBubble::GetSaveData();
    // The captive's real id is never written, so saving a level does not tie it to one character.
    bag[NpcKey] = ChestId;
    bag[CenterKey] = m_isCenter;
    return bag;
}

void NpcBubble::Load(const PropertyBag& bag) {
    MovingBlimksBubble::Load(bag);
    if (!bag.contains(CenterKey)) {
        Log::Warning("NpcBubble is saving wierd to level data.");
    }
    m_isCenter = bag.Get(CenterKey, m_isCenter);
    if (IsLevelEditorScene()) {
        Init(ChestId);
    }
}

Prefab NpcBubble::PopEffectPrefab() const {
    // Outer cells give no effect, so freeing a character shows one and not one for each cell.
    return m_isCenter ? MovingBlimksBubble::PopEffectPrefab() : Prefab();
}

std::vector<NpcBubble*> NpcBubble::FindWholeCharacter() {
    const auto cellsAround = [this](VectorHex middle) {
        std::vector<NpcBubble*> cells;
        for (const VectorHex position : middle.GetInRange(1)) {
            if (auto* cell = dynamic_cast<NpcBubble*>(GetBoard()->GetCell(position, 0))) {
                cells.push_back(cell);
            }
        }
        return cells;
    };
    // Two scans are needed: from an outer cell the far side is two cells away, but from the centre
    // every cell is within one. If no centre is near, the result is this cell alone.
    const std::vector<NpcBubble*> near = cellsAround(Position());
    const auto center = std::ranges::find_if(near, &NpcBubble::IsCenter);
    return center != near.end() ? cellsAround((*center)->Position()) : std::vector{this};
}

void NpcBubble::Pop() {
    // One cell alone would leave a hole in the picture, or an invisible wall around nothing.
    for (NpcBubble* cell : IsOnBoard() ? FindWholeCharacter() : std::vector{this}) {
        // The qualified call goes past this override; a plain Pop would spread to the whole
        // character again and never end.
        cell->MovingBlimksBubble::Pop();
    }
}

Routine NpcBubble::DropSequenceRoutine() {
    if (!m_isCenter) {
        DispatchDropEndEvent();
        co_return;
    }
    SetSorting(BubbleSortingLayer::OnTop);
    Node* icon = FindObjectiveIcon();
    // With nowhere to fly it falls like an ordinary bubble, and no arrival is reported.
    if (icon == nullptr) {
        co_await MovingBlimksBubble::DropSequenceRoutine();
        co_return;
    }
    GetNode()->SetLayer(ObjectLayer::Dropping);
    co_await FlyTo(icon);
    DispatchReachedTargetEvent();
    co_await PopAnimationSequence();
    DispatchDropEndEvent();
}

Routine NpcBubble::FlyTo(Ref<Node> icon) {
    Node& node = *GetNode();
    const Vec2 scale = node.LocalScale();
    float speed = 0;
    // It falls first, and is then pulled in ever harder.
    for (float elapsed = 0; elapsed < NpcFlightSeconds && icon; elapsed += Time::Delta()) {
        const float progress = elapsed / NpcFlightSeconds;
        speed += FlightGravity * Time::Delta();
        const Vec2 fallen = node.Position() + Vec2(0, speed * Time::Delta());
        // The pull works on the position the last frame left, so it builds up. Halfway through,
        // InExpo is only about 0.03 and the fall dominates; near the end it approaches 1 and the
        // icon wins.
        node.SetPosition(Lerp(fallen, icon->Position(), Eased(Ease::InExpo, progress)));
        // Scales relative to the size at the start: 1.4 times at first, 0.85 halfway and close to
        // 0.3 at the end.
        node.SetLocalScale(scale * Lerp(StartScale, EndScale, progress));
        co_await NextFrame();
    }
    if (icon) {
        // The loop stops before progress is drawn at 1, so the last step onto the icon is made
        // here.
        node.SetPosition(icon->Position());
    }
    co_await NextFrame();
}

} // namespace Vektal
