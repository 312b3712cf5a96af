#pragma once

#include "BubbleShooterFramework/Pools/IPoolable.h"

#include <deque>
#include <unordered_map>

namespace Vektal {

/// Keeps returned instances of each prefab and hands them out again, oldest first. It is made on first use and lasts
/// for the run; when a scene unloads it drops the pools that are not marked to persist.
/// A `Ref` to a pooled object stays true, and may come to stand for its next use.
class PoolManager : public Component {
public:
    static PoolManager* Instance();

    /// An active instance in the prefab's own pose, under `parent` if given. Null, with an error, for a prefab that is
    /// missing or has no `IPoolable`.
    static Node* GetInstance(Prefab prefab, Node* parent = nullptr);
    template <class T>
    static T* GetInstance(Prefab prefab, Node* parent = nullptr) {
        const Node* node = GetInstance(prefab, parent);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    /// Null, and an instance that is in its pool already, are ignored.
    static void PoolObject(Node* node);
    /// Makes the pool hold at least that many.
    static void PreloadObjects(Prefab prefab, int quantity);
    static void CleanUpPool(bool cleanUpPersistingObjects);

    void Awake() override;

private:
    struct Pool {
        std::deque<Ref<Node>> instances;
        Ref<Node> container;
        /// The last instance that came back decides.
        bool shouldPersistInPool = false;
    };

    Node* TakePooled(Prefab prefab, Node* parent);
    void Keep(Node& node, IPoolable& poolable);
    Node* SceneParent();

    std::unordered_map<Prefab, Pool> m_pools;
    Ref<Node> m_cachedScenePooledObjectParent;
};

} // namespace Vektal
