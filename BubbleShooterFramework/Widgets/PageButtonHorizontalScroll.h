#pragma once

#include "engine/Core/Node.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

class Button;
class CanvasGroup;
class ScrollView;

/// Turns a scroll view's children into pages that two buttons step through; it cannot be dragged. Pages count from 1.
class PageButtonHorizontalScroll : public Component {
public:
    static void Describe(Fields<PageButtonHorizontalScroll>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int CurrentPage() const { return m_currentPage; }
    virtual void OnLeftButtonPressed();
    virtual void OnRightButtonPressed();
    /// With `fastScroll` it jumps there.
    virtual void SetPage(int pageNumber, bool fastScroll);
    void BroadcastScrollChanged() { OnPageScrollChanged.Invoke(m_currentPage - 1); }

    /// With the page's index, from 0.
    Event<int> OnPageScrollChanged;

protected:
    void EnableButtons(bool left, bool right);

    int m_pageCount = 0;
    int m_currentPage = 1;

private:
    void CountPages();
    void EnableButtonsForPage() { EnableButtons(m_currentPage > 1, m_currentPage < m_pageCount); }

    Ref<CanvasGroup> m_canvasGroup;
    Ref<ScrollView> m_scrollRect;
    Ref<Button> m_leftButton;
    Ref<Button> m_rightButton;
    Tween m_scroll;
};

/// An endless ring of items, of which an odd number show in its containers, the middle one enlarged.
class PageButtonHorizontalScrollCarousel : public PageButtonHorizontalScroll {
public:
    static void Describe(Fields<PageButtonHorizontalScrollCarousel>& fields);

    void Start() override;
    void OnEnable() override;

    void OnLeftButtonPressed() override { Turn(-1); }
    void OnRightButtonPressed() override { Turn(1); }
    void SetPage(int pageNumber, bool fastScroll) override;
    void AlignVisibleItems(bool fastScroll);

    // For the tutorial's buttons.
    void FTUE_ForceNextPage() { ForceTurn(1); }
    void FTUE_ForcePrevPage() { ForceTurn(-1); }

    /// A tutorial turned it: the tutorial's overlay may go.
    Event<> ForcedTurnEvent;

private:
    static constexpr float SideScale = 0.6f;

    void Turn(int pages);
    void ForceTurn(int pages);

    Ref<Node> m_hiddenContainer;
    std::vector<Ref<Node>> m_containers;
    std::vector<Ref<Node>> m_items;
    float m_defaultScale = SideScale;
    float m_focusScale = 1;
};

} // namespace Vektal
