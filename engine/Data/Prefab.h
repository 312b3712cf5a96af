#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

struct PrefabSource;

/// A handle to the node tree written in "<path>.prefab.yaml", good until the engine stops.
/// It is cheap to copy and can be a map key. The file is read on first use.
class Prefab {
public:
    Prefab() = default;
    /// Tests false if there is no such file.
    static Prefab Load(std::string_view path);

    explicit operator bool() const { return m_source != nullptr; }
    [[nodiscard]] const std::string& Path() const;
    [[nodiscard]] const std::string& Name() const;

    /// An instance that is in no scene and never wakes, for reading what the prefab holds.
    [[nodiscard]] Node* Template() const;
    /// Reads the file now, which the first `Instantiate` would otherwise do.
    void Preload() const;
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return *this ? Template()->GetComponent<T>() : nullptr;
    }

    bool operator==(const Prefab&) const = default;
    [[nodiscard]] std::size_t Hash() const { return std::hash<const PrefabSource*>{}(m_source); }

private:
    friend class NodeBuilder;
    PrefabSource* m_source = nullptr;
};

/// Builds "<name>(Clone)" under `parent` (or in the active scene), calls `prepare` on it, then wakes it.
/// Throws `DataError` if the prefab is missing or broken.
Node* Instantiate(Prefab prefab, Node* parent = nullptr, const std::function<void(Node&)>& prepare = {});
Node* InstantiateAt(Prefab prefab, Vec2 worldPosition, Node* parent = nullptr);

/// The new root's `T`, or null if it has none.
template <class T>
T* Instantiate(Prefab prefab, Node* parent = nullptr) {
    return Instantiate(prefab, parent)->GetComponent<T>();
}

/// Another of a node that came from data, as the data has it, with the original's transform and active state.
/// References that lead out of it point where the original's do. A null parent makes it a top-level node.
Node* Clone(const Node& original, Node* parent = nullptr);

} // namespace Vektal

template <>
struct std::hash<Vektal::Prefab> {
    std::size_t operator()(const Vektal::Prefab& prefab) const noexcept { return prefab.Hash(); }
};
