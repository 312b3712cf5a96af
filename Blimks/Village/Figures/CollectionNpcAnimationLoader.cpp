/*
 * Makes figures in routines that run on the component given to the loader, and hands each to a
 * callback, or null when it cannot be made. A model that uses the item template becomes that
 * template with a picture set on it; any other gets a template plus a separate skeleton, taken
 * from the shared data or from the built-in file. Both paths wait for frames to pass, and scene
 * objects may be destroyed meanwhile, so they hold `Ref`s and test them after a wait. The shared
 * data comes from `BlimksSpineBuilder`, whose build state decides whether a load waits or falls
 * back.
 */
#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/BlimksSpineBuilder.h"
#include "Blimks/Village/Figures/ItemArt.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Skeleton/Skeleton.h"
#include "model/Village/BlimkDatabase.h"

namespace Vektal {

namespace {

using AnimLoaded = CollectionNpcAnimationLoader::AnimLoaded;

/// The template under the parent, or null when the parent has gone meanwhile.
template <class T>
T* InstantiateUnder(const Prefab& prefab, const Ref<Node>& parent, bool hadParent) {
    // An empty `Ref` alone cannot tell a destroyed parent from one never given. Without
    // `hadParent`, a figure whose parent has gone would appear at the scene root.
    if (hadParent && !parent) {
        return nullptr;
    }
    auto* instance = Instantiate<T>(prefab, parent.Get());
    if (instance != nullptr) {
        instance->GetNode()->SetLocalPosition(Vec2(0));
    }
    return instance;
}

/// A decoration's picture is drawn at 100 px to a world unit, but its figure stands in the item layer, 130 units to a
/// world unit, at the item view's scale of 20: so much larger it is drawn to stand on its footprint.
constexpr float DecorationPictureScale = 130.0f / 20;

/// What the item shows standing in its location.
Sprite WorldSprite(const std::string& npcId) {
    // Decorations are looked up first; any other id, or any id while there is no database, is
    // drawn as a standing figure.
    const BlimkDatabase* database = BlimkDatabase::Instance();
    if (const DecorationData* decoration = database != nullptr ? database->TryGetDecorationData(npcId) : nullptr) {
        return ItemArt::DecorationSprite(*decoration, ItemArt::Look::World);
    }
    return ItemArt::StandingSprite(npcId);
}

void SetAlpha(const std::vector<SpriteRenderer*>& sprites, float alpha) {
    for (SpriteRenderer* sprite : sprites) {
        sprite->SetAlpha(alpha);
    }
}

Routine LoadGenericNpc(std::string npcId, AnimLoaded loadedCallback, Ref<Node> parent, bool hadParent) {
    auto* anim = InstantiateUnder<CollectNpcAnimController>(
        Prefab::Load(CollectionNpcAnimationLoader::GenericNpcPrefabPath), parent, hadParent);
    if (anim == nullptr) {
        loadedCallback(nullptr);
        co_return;
    }
    Node* normalView = nullptr;
    Node* toolboxView = nullptr;
    std::vector<SpriteRenderer*> sprites = anim->GetNode()->GetComponentsInChildren<SpriteRenderer>(true);
    // The views are found by node name, and a name that is absent leaves its view null. The other
    // renderers are collected too, since the whole figure is hidden and shown together.
    for (SpriteRenderer* sprite : sprites) {
        if (sprite->GetNode()->Name() == "ToolboxSprite") {
            toolboxView = sprite->GetNode();
        } else if (sprite->GetNode()->Name() == "Sprite") {
            normalView = sprite->GetNode();
            sprite->SetSprite(WorldSprite(npcId));
            const BlimkDatabase* database = BlimkDatabase::Instance();
            if (database != nullptr && database->HasDecorationData(npcId)) {
                // The scale is 130 / 20 = 6.5, so a picture 200 px wide, 2 units at 100 px each,
                // measures 13 units before the scales of its parents.
                normalView->SetLocalScale(DecorationPictureScale);
            }
        }
    }
    anim->SetViews(normalView, toolboxView);
    // Unseen until it has been placed, so that it does not flash where it was made.
    SetAlpha(sprites, 0);
    anim->GetNode()->SetLocalScale(1);
    anim->SetSortingLayer("Default");
    anim->SetSortingOrder(1);
    anim->ShowToolboxView();

    // The figure can be destroyed during the wait. The raw renderer pointers in `sprites` are used
    // again only after this reference has been tested.
    const Ref<CollectNpcAnimController> kept = anim;
    co_await EndOfFrame();
    if (!kept) {
        loadedCallback(nullptr);
        co_return;
    }
    SetAlpha(sprites, 1);
    loadedCallback(kept.Get());
}

// Null for a gender without a block, which makes `LoadSkeletonNpc` give up before it creates any
// node.
const DefaultAnimationData* BlockOf(const BlimkDatabase& database, NpcGender gender) {
    switch (gender) {
    case NpcGender::MALE:
        return &database.DefaultMaleBlimkAnimationData;
    case NpcGender::FEMALE:
        return &database.DefaultFemaleBlimkAnimationData;
    case NpcGender::OTHER:
        return nullptr;
    }
    return nullptr;
}

/// The gender's shared skeleton, built for this id, or else the built-in one; null when neither is to be had. Waits
/// while the shared one is being built.
Routine FindSkeleton(std::string npcId, NpcGender gender, std::shared_ptr<Skeleton*> made) {
    while (true) {
        // The builder is fetched anew on each pass, because a scene change during the wait can
        // take it away.
        BlimksSpineBuilder* builder = BlimksSpineBuilder::Instance();
        if (auto data = builder != nullptr ? builder->GetSkeletonData(npcId) : nullptr) {
            *made = BlimksSpineBuilder::CreateInstance(std::move(data));
            co_return;
        }
        // Only Building is worth waiting for. In any other state, NotStarted included, an id
        // without data goes straight to the built-in skeleton.
        if (builder == nullptr || builder->StateOf(gender) != BlimksSpineBuilder::BuildState::Building) {
            break;
        }
        co_await NextFrame();
    }
    const std::string_view path = gender == NpcGender::MALE ? CollectionNpcAnimationLoader::MaleSkeletonDataPath
                                                            : CollectionNpcAnimationLoader::FemaleSkeletonDataPath;
    const SkeletonData* builtIn = nullptr;
    // A refused file is caught here so that the routine ends normally with `made` still null, and
    // the waiting load can report the failure to its caller.
    try {
        builtIn = Resources::Load<SkeletonData>(path);
    } catch (const DataError& error) {
        Log::Error("The built-in skeleton of {} was refused: {}", npcId, error.what());
    }
    if (builtIn != nullptr) {
        Node* node = Node::Create("Skeleton");
        *made = node->AddComponent<Skeleton>();
        (*made)->SetData(builtIn);
        node->AddComponent<Animator>();
    }
}

Routine LoadSkeletonNpc(std::string npcId, ModelData modelData, AnimLoaded loadedCallback, Ref<Node> parent,
                        bool hadParent) {
    // The page is checked before anything is created, so a character without one costs no nodes.
    // `block` points into the database and is read again after the waits, so the database has to
    // outlive the load.
    const BlimkDatabase* database = BlimkDatabase::Instance();
    const DefaultAnimationData* block = database != nullptr ? BlockOf(*database, modelData.gender) : nullptr;
    // This reference stays valid across the waits because `modelData` is a by-value parameter,
    // kept in the routine's own frame.
    const SpineAnimationData& art = modelData.spineAnimationData;
    const std::string page = ItemArt::CharacterPageName(art.textureAtlasName);
    const Sprite texture =
        block != nullptr && ItemArt::IsSafeName(art.textureAtlasName, "character page") ? Sprite::Page(page) : Sprite();
    if (!texture) {
        loadedCallback(nullptr);
        co_return;
    }

    // The template comes in the next frame, as a load from the resources would.
    co_await NextFrame();
    const Prefab prefab = Prefab::Load(CollectionNpcAnimationLoader::BlimkPrefabPath);
    Ref<CollectNpcAnimController> anim = prefab.GetComponent<CollectNpcAnimController>() != nullptr
                                             ? InstantiateUnder<CollectNpcAnimController>(prefab, parent, hadParent)
                                             : nullptr;
    if (!anim) {
        loadedCallback(nullptr);
        co_return;
    }

    // The routine that is awaited hands back no value, so the skeleton comes through this shared
    // slot, which both routines keep alive.
    auto made = std::make_shared<Skeleton*>(nullptr);
    co_await FindSkeleton(npcId, modelData.gender, made);
    const Ref<Skeleton> skeleton = *made;
    // Either half may be missing by now. The survivor is destroyed, since the caller gets null and
    // could never remove it; the skeleton would otherwise stay behind at the scene root.
    if (!skeleton || !anim) {
        if (skeleton) {
            Destroy(skeleton->GetNode());
        }
        if (anim) {
            Destroy(anim->GetNode());
        }
        loadedCallback(nullptr);
        co_return;
    }

    // A missing skin is logged but does not end the load: the figure is still delivered, without
    // that skin set.
    if (skeleton->HasSkin(art.skinName)) {
        skeleton->SetSkin(art.skinName);
    } else {
        Log::Error("The skeleton of {} has no skin \"{}\"", npcId, art.skinName);
    }
    if (Node* artRoot = anim->ArtRoot()) {
        skeleton->GetNode()->SetParent(artRoot, false);
        // A scale of 0 counts as not given and becomes 1, as it would make the figure vanish; 0.8
        // is used as it is.
        skeleton->GetNode()->SetLocalScale(art.modelScale != 0 ? art.modelScale : 1.0f);
        skeleton->GetNode()->SetLocalPosition(Vec2(0));
    } else {
        skeleton->GetNode()->SetParent(anim->GetNode(), false);
    }
    skeleton->GetNode()->SetLayerRecursively(anim->GetNode()->Layer());

    co_await EndOfFrame();
    // The wait just before may have outlived either object, so both are tested again before they
    // are touched.
    if (!anim || !skeleton) {
        loadedCallback(nullptr);
        co_return;
    }
    const std::string& animatorPath = block->AnimatorFilePath;
    // The animator is optional: with an empty, refused or missing path the figure is still handed
    // over, without a controller set here.
    if (!animatorPath.empty() && ItemArt::IsSafeName(animatorPath, "animator")) {
        if (const auto* controller = Resources::Load<AnimatorController>(animatorPath)) {
            anim->SetSkeletonAnimator(skeleton, controller);
        }
    }
    skeleton->SetSortingLayer("Default");
    // The shared skeleton leaves every character's page empty; this one's comes here.
    skeleton->ReplacePage(page, texture);
    loadedCallback(anim.Get());
}

} // namespace

CollectionNpcAnimationLoader::CollectionNpcAnimationLoader(Component* parentCoroutineRunner)
    : m_coroutineRunner(parentCoroutineRunner) {}

void CollectionNpcAnimationLoader::GetAnimInstance(std::string npcId, ModelData modelData, AnimLoaded loadedCallback,
                                                   Node* parent) {
    if (!loadedCallback) {
        return;
    }
    if (!m_coroutineRunner || npcId.empty()) {
        loadedCallback(nullptr);
        return;
    }
    // Noted now, while the pointer is known to be what the caller passed; the routine may look at
    // the parent only frames later.
    const bool hadParent = parent != nullptr;
    if (modelData.usePrefab) {
        m_coroutineRunner->StartRoutine(LoadGenericNpc(std::move(npcId), std::move(loadedCallback), parent, hadParent));
    } else {
        m_coroutineRunner->StartRoutine(
            LoadSkeletonNpc(std::move(npcId), std::move(modelData), std::move(loadedCallback), parent, hadParent));
    }
}

std::shared_ptr<AnimationResourceRequest>
CollectionNpcAnimationLoader::GetAnimInstanceAsync(std::string npcId, ModelData modelData, Node* parent) {
    auto request = std::make_shared<AnimationResourceRequest>();
    // The request exists before the load starts because the callback can run inside this call, for
    // an empty id for example. The lambda's copy keeps it alive until then, even if the caller
    // drops its own.
    GetAnimInstance(
        std::move(npcId), std::move(modelData),
        [request](CollectNpcAnimController* anim) { request->HandleAnimLoaded(anim); }, parent);
    return request;
}

} // namespace Vektal
