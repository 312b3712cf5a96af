/*
 * Hands out instances of prefabs and takes them back for reuse. `GetInstance` takes a waiting
 * instance from the prefab's queue or instantiates one, then marks it as in use, activates it and
 * calls `OnSpawn`. `PoolObject` does the reverse, and `Keep` files the node under its pool's
 * inactive container. One manager, kept across scenes, owns the pools and is reached through
 * `s_instance`.
 */
#include "BubbleShooterFramework/Pools/PoolManager.h"

#include "engine/Core/Scenes.h"
#include "engine/Render/SpriteRenderer.h"

namespace Vektal {

namespace {

Ref<PoolManager> s_instance;

/// Undoes fades, by going back to what the prefab has.
void RestoreAlpha(const Node& instance, const Node& original) {
    auto* renderer = instance.GetComponent<SpriteRenderer>();
    if (renderer != nullptr) {
        const auto* originalRenderer = original.GetComponent<SpriteRenderer>();
        // A renderer that the prefab's node lacks goes back to fully opaque.
        renderer->SetAlpha(originalRenderer != nullptr ? originalRenderer->Alpha() : 1);
    }
    for (int i = 0; i < std::min(instance.ChildCount(), original.ChildCount()); ++i) {
        // Children are paired by index and must also share a name. One that was added or reordered
        // in use is skipped, with everything below it.
        if (instance.Child(i)->Name() == original.Child(i)->Name()) {
            RestoreAlpha(*instance.Child(i), *original.Child(i));
        }
    }
}

} // namespace

PoolManager* PoolManager::Instance() {
    // The component made here registers itself as `s_instance` in `Awake`.
    return s_instance ? s_instance.Get() : Node::Create("PoolManager")->AddComponent<PoolManager>();
}

void PoolManager::Awake() {
    // A second manager removes itself, but not its node, and leaves the first with its pools.
    if (s_instance) {
        Destroy(this);
        return;
    }
    s_instance = this;
    Scenes::KeepAcrossScenes(GetNode());
    Scenes::UnloadedEvent.Add(this, [](const std::string& /*scene*/) { CleanUpPool(false); });
}

Node* PoolManager::GetInstance(Prefab prefab, Node* parent) {
    if (!prefab) {
        Log::Error("The prefab is null. Can't fetch the instance.");
        return nullptr;
    }
    Node* node = Instance()->TakePooled(prefab, parent);
    if (node == nullptr) {
        node = Instantiate(prefab, parent, [&](Node& made) { made.SetName(prefab.Name() + "(Poolable)"); });
    }
    auto* poolable = node->GetComponent<IPoolable>();
    if (poolable == nullptr) {
        Log::Error("The gameObject you are trying to instantiate must have an IPoolable component attached to it.");
        return nullptr;
    }
    poolable->m_prefab = prefab;
    // Cleared before `OnSpawn`, since a hook that returned the node straight away would otherwise
    // be ignored by `PoolObject` as already pooled.
    poolable->m_isPooled = false;
    node->SetActive(true);
    poolable->OnSpawn();
    return node;
}

Node* PoolManager::TakePooled(Prefab prefab, Node* parent) {
    const auto found = m_pools.find(prefab);
    // An instance may have been destroyed while it waited. Its reference then reads as null, and
    // it is dropped in favour of the next one.
    while (found != m_pools.end() && !found->second.instances.empty()) {
        Node* node = found->second.instances.front();
        found->second.instances.pop_front();
        if (node != nullptr) {
            const Node& original = *prefab.Template();
            // Even without a given parent the node has to leave its container, which is inactive
            // and would keep it from being active in the scene.
            node->SetParent(parent != nullptr ? parent : SceneParent(), false);
            // The last use may have moved, turned or scaled the node. Only the root's pose is
            // restored here; its children keep theirs.
            node->SetAnchoredPosition(original.AnchoredPosition());
            node->SetLocalRotation(original.LocalRotation());
            node->SetLocalScale(original.LocalScale());
            return node;
        }
    }
    return nullptr;
}

// `CleanUpPool` destroys this node, so it is made again when next needed.
Node* PoolManager::SceneParent() {
    if (!m_cachedScenePooledObjectParent) {
        m_cachedScenePooledObjectParent = Node::Create("UnparentedPooledObjects");
    }
    return m_cachedScenePooledObjectParent;
}

void PoolManager::PoolObject(Node* node) {
    if (node == nullptr) {
        return;
    }
    auto* poolable = node->GetComponent<IPoolable>();
    if (poolable == nullptr) {
        Log::Error("The gameObject you are trying to pool must have an IPoolable component attached to it.");
        return;
    }
    // Tests and sets the flag in one step. A second return would otherwise queue the node twice,
    // and two callers could be given the same instance.
    if (std::exchange(poolable->m_isPooled, true)) {
        return;
    }
    node->SetActive(false);
    poolable->OnDespawn();
    if (poolable->m_prefab) {
        Instance()->Keep(*node, *poolable);
    } else {
        Destroy(node);
    }
}

void PoolManager::Keep(Node& node, IPoolable& poolable) {
    Pool& pool = m_pools[poolable.m_prefab];
    if (!pool.container) {
        pool.container = Node::Create(poolable.m_prefab.Name(), GetNode());
        // So that nothing which walks the active nodes, as drawing does, looks inside.
        pool.container->SetActive(false);
    }
    // The flag belongs to the whole pool, so one instance's setting decides for the others as
    // well.
    pool.shouldPersistInPool = poolable.ShouldPersistInPool();
    pool.instances.emplace_back(&node);
    node.SetParent(pool.container, false);
    RestoreAlpha(node, *poolable.m_prefab.Template());
}

void PoolManager::PreloadObjects(Prefab prefab, int quantity) {
    std::vector<Node*> instances;
    for (int i = 0; i < quantity; ++i) {
        instances.push_back(GetInstance(prefab));
    }
    // Returned only once all have been taken. Returning each at once would hand the same instance
    // out again and leave the pool with one. For a quantity of 3 with one already waiting, two are
    // made and three go back.
    std::ranges::for_each(instances, PoolObject);
}

void PoolManager::CleanUpPool(bool cleanUpPersistingObjects) {
    // Checks `s_instance` instead of calling `Instance`, which would make a manager just to clean
    // it.
    if (!s_instance) {
        return;
    }
    Destroy(std::exchange(s_instance->m_cachedScenePooledObjectParent, nullptr));
    std::erase_if(s_instance->m_pools, [&](const auto& entry) {
        const bool isDropped = cleanUpPersistingObjects || !entry.second.shouldPersistInPool;
        if (isDropped) {
            Destroy(entry.second.container);
        }
        return isDropped;
    });
}

} // namespace Vektal
