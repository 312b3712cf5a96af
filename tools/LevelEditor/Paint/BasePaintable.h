#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "engine/UI/Pointer/PointerHandlers.h"
#include "tools/LevelEditor/LevelEditorIconDatabase.h"

namespace Vektal {

class Image;
class LevelEditor;

/// What a mouse button does to the cell under the pointer.
class IPaintable {
public:
    virtual ~IPaintable() = default;

    [[nodiscard]] virtual bool IsHovering() const = 0;
    /// Whether it acts once for each press, not in every frame of a drag.
    [[nodiscard]] virtual bool ClickOnly() const = 0;
    /// For a valid cell only, which may already hold what this tool made.
    virtual void OnClick(LevelEditor& editor, VectorHex cell) = 0;
    virtual void OnHoverEnter(LevelEditor& editor, VectorHex cell) = 0;
    virtual void OnHoverStay(LevelEditor& editor, VectorHex cell) = 0;
    virtual void OnHoverExit(LevelEditor& editor) = 0;
};

/// A tool and its button in the palette. It lives as long as the editor's scene.
class BasePaintable : public Component, public IPaintable, public IPointerClickHandler, public INeedLevelEditorIcon {
public:
    static void Describe(Fields<BasePaintable>& fields);

    [[nodiscard]] const std::string& IconKey() const override { return m_iconKey; }
    void ShowIcon(const LevelEditorIconDatabase& icons) const;
    [[nodiscard]] Node* IconNode() const;

    [[nodiscard]] bool IsHovering() const final { return m_isHovering; }
    [[nodiscard]] bool ClickOnly() const final { return m_clickOnly; }
    void OnHoverEnter(LevelEditor& /*editor*/, VectorHex /*cell*/) override { m_isHovering = true; }
    void OnHoverStay(LevelEditor& /*editor*/, VectorHex /*cell*/) override {}
    void OnHoverExit(LevelEditor& editor) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<BasePaintable*> LeftClickEvent;
    Event<BasePaintable*> RightClickEvent;

protected:
    /// Made when first asked for; null for a tool without one.
    Node* Preview();
    /// A bubble of several cells goes as a whole.
    static void RemoveBubble(IBoard& board, VectorHex cell, int layer);
    static void RemoveBubbles(IBoard& board, VectorHex cell);

private:
    std::string m_iconKey;
    Ref<Image> m_image;
    bool m_clickOnly = false;
    Prefab m_previewPrefab;
    Ref<Node> m_preview;
    bool m_isHovering = false;
};

/// Places one type of bubble. Where that type lies already, it only takes the tool's settings.
class BubblePaintable : public BasePaintable {
public:
    static void Describe(Fields<BubblePaintable>& fields);

    [[nodiscard]] int GetBubbleType() const { return m_bubbleType; }
    void OnClick(LevelEditor& editor, VectorHex cell) override;

protected:
    /// Whether a new bubble may go there.
    [[nodiscard]] virtual bool CanPlace(const IBoard& /*board*/, VectorHex /*cell*/) const { return true; }
    /// Gives a bubble on the board the tool's settings.
    virtual void Configure(IBubble& /*bubble*/) const {}
    /// A plain bubble replaces its own layer; any other empties the cell first.
    virtual void SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const;
    static void ReplaceInOwnLayer(IBoard& board, VectorHex cell, IBubble& bubble);

    /// A new bubble, not yet on the board. Null, with an error, if the type is not of that class.
    template <class T = IBubble>
    [[nodiscard]] T* GetBubble(LevelEditor& editor, std::optional<int> bubbleType = {}) const {
        IBubble* bubble = CreateBubble(editor, bubbleType.value_or(m_bubbleType));
        T* wanted = bubble != nullptr ? As<T>(*bubble) : nullptr;
        if (bubble != nullptr && wanted == nullptr) {
            DestroyImmediate(bubble->GetNode());
        }
        return wanted;
    }
    /// Null, with an error, when the palette gives the tool a type of another class.
    template <class T>
    [[nodiscard]] T* As(IBubble& bubble) const {
        auto* wanted = dynamic_cast<T*>(&bubble);
        if (wanted == nullptr) {
            Log::Error("{} cannot paint bubbles of type {}", DebugName(), bubble.GetBubbleType());
        }
        return wanted;
    }

private:
    static IBubble* CreateBubble(LevelEditor& editor, int bubbleType);

    int m_bubbleType = UnsupportedBubbleType;
};

} // namespace Vektal
