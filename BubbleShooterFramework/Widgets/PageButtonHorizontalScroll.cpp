/*
 * Turns pages by button, with page numbers that start at 1. The base class keeps the page within
 * its bounds and scrolls a scroll view to it. The carousel shares the current page but has its own
 * SetPage, which wraps round at the ends and moves the items between fixed containers instead of
 * scrolling. Both versions announce the change as their last step.
 */
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {
namespace {

constexpr float ScrollSeconds = 0.25f;
constexpr float TurnSeconds = 0.1f;

} // namespace

void PageButtonHorizontalScroll::Describe(Fields<PageButtonHorizontalScroll>& fields) {
    fields.Add("m_canvasGroup", &PageButtonHorizontalScroll::m_canvasGroup);
    fields.Add("m_scrollRect", &PageButtonHorizontalScroll::m_scrollRect);
    fields.Add("m_leftButton", &PageButtonHorizontalScroll::m_leftButton);
    fields.Add("m_rightButton", &PageButtonHorizontalScroll::m_rightButton);
}

void PageButtonHorizontalScroll::Start() {
    if (m_canvasGroup) {
        m_canvasGroup->SetInteractable(false);
    }
    if (m_scrollRect) {
        // The component is switched off, but SetPage still moves it by setting its horizontal
        // position.
        m_scrollRect->SetEnabled(false);
    }
    CountPages();
}

void PageButtonHorizontalScroll::OnEnable() {
    m_leftButton->ClickEvent.Add(this, &PageButtonHorizontalScroll::OnLeftButtonPressed);
    m_rightButton->ClickEvent.Add(this, &PageButtonHorizontalScroll::OnRightButtonPressed);
    // Counted afresh at each enabling, as the content may have gained or lost children in the
    // meantime.
    CountPages();
    EnableButtonsForPage();
}

void PageButtonHorizontalScroll::OnDisable() {
    for (Button* button : {m_leftButton, m_rightButton}) {
        if (button != nullptr) {
            // Drops this object's handlers from the button, so the next OnEnable can add them
            // without doubling.
            button->ClickEvent.RemoveAll(this);
            button->SetInteractable(false);
        }
    }
}

void PageButtonHorizontalScroll::OnLeftButtonPressed() {
    if (IsEnabled() && m_currentPage > 1) {
        SetPage(m_currentPage - 1, false);
    }
}

void PageButtonHorizontalScroll::OnRightButtonPressed() {
    if (IsEnabled() && m_currentPage < m_pageCount) {
        SetPage(m_currentPage + 1, false);
    }
}

void PageButtonHorizontalScroll::SetPage(int pageNumber, bool fastScroll) {
    // The outer max wins, so an empty scroll view with 0 pages still gives page 1.
    m_currentPage = std::max(1, std::min(pageNumber, m_pageCount));
    EnableButtonsForPage();

    const float pageWidth = m_scrollRect->Viewport()->Size().x;
    const float range = m_scrollRect->Content()->Size().x - pageWidth;
    // The position is a share of the scrollable range, not of the content. With pages 300 wide and
    // content of 1200 the range is 900, so page 3 lies at 600 / 900, or 0.67. Content no wider
    // than the viewport has no range and stays at 0.
    const float position = range > 0 ? pageWidth * static_cast<float>(m_currentPage - 1) / range : 0;
    // Stopped in both cases, or a scroll still under way would pull the view off the new position.
    m_scroll.Kill();
    if (fastScroll) {
        m_scrollRect->SetHorizontalPosition(position);
    } else {
        m_scroll = Tweens::To(m_scrollRect.Get(), &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition,
                              position, ScrollSeconds);
    }
    BroadcastScrollChanged();
}

void PageButtonHorizontalScroll::EnableButtons(bool left, bool right) {
    m_leftButton->SetInteractable(left);
    m_rightButton->SetInteractable(right);
}

void PageButtonHorizontalScroll::CountPages() {
    if (m_scrollRect) {
        // Each child of the content is one page. SetPage limits itself to this number, so it must
        // be current before a page is chosen.
        m_pageCount = m_scrollRect->Content()->ChildCount();
    }
}

void PageButtonHorizontalScrollCarousel::Describe(Fields<PageButtonHorizontalScrollCarousel>& fields) {
    using Self = PageButtonHorizontalScrollCarousel;
    fields.Base<PageButtonHorizontalScroll>();
    fields.Add("m_HiddenContainer", &Self::m_hiddenContainer);
    fields.Add("m_Containers", &Self::m_containers);
    fields.Add("m_Items", &Self::m_items);
    fields.Add("m_DefaultScale", &Self::m_defaultScale);
    fields.Add("m_FocusScale", &Self::m_focusScale);
    fields.Method("FTUE_ForceNextPage", &Self::FTUE_ForceNextPage);
    fields.Method("FTUE_ForcePrevPage", &Self::FTUE_ForcePrevPage);
}

void PageButtonHorizontalScrollCarousel::Start() {
    PageButtonHorizontalScroll::Start();
    // Puts the items in place at once, without a visible move at the start.
    AlignVisibleItems(true);
}

void PageButtonHorizontalScrollCarousel::OnEnable() {
    PageButtonHorizontalScroll::OnEnable();
    // Comes after the base class has set the buttons for the page: a ring has no first or last
    // page, so both stay usable.
    EnableButtons(true, true);
}

void PageButtonHorizontalScrollCarousel::SetPage(int pageNumber, bool fastScroll) {
    const auto lastPage = static_cast<int>(m_items.size());
    // With 5 items, page 0 becomes 5 and page 6 becomes 1. Anything further out also lands on the
    // nearest rule's end, so 8 gives 1 and not 3.
    if (pageNumber < 1) {
        m_currentPage = lastPage;
    } else {
        m_currentPage = pageNumber > lastPage ? 1 : pageNumber;
    }
    AlignVisibleItems(fastScroll);
    BroadcastScrollChanged();
}

void PageButtonHorizontalScrollCarousel::AlignVisibleItems(bool fastScroll) {
    const auto count = static_cast<int>(m_items.size());
    const int middle = static_cast<int>(m_containers.size()) / 2;
    for (int index = 0; index < count; ++index) {
        // The short way round the ring, so that with too few items the current one still gets the middle.
        const int ahead = (index - (m_currentPage - 1) + count) % count;
        // With 5 items and page 1 current, index 4 is 4 ahead and becomes -1, just before the
        // middle. Exactly half way round counts as ahead: with 4 items, 2 stays 2.
        const int offset = ahead <= count - ahead ? ahead : ahead - count;
        // Five containers make the middle 2, so offsets -2 to 2 use containers 0 to 4; items
        // further away go to the hidden container.
        const bool isShown = std::abs(offset) <= middle;

        Node* item = m_items[index];
        const Node* container = isShown ? m_containers.at(middle + offset) : m_hiddenContainer;
        const float scale = offset == 0 ? m_focusScale : m_defaultScale;
        // Ends moves left over from a quick earlier turn, which would otherwise compete with the
        // new position and scale.
        Tweens::Kill(item);
        item->SetActive(isShown);
        // Hidden items jump, since nobody sees them move. When one is shown again, it glides in
        // from the hidden container.
        if (fastScroll || !isShown) {
            item->SetAnchoredPosition(container->AnchoredPosition());
            item->SetLocalScale(scale);
        } else {
            Tweens::AnchoredMove(item, container->AnchoredPosition(), TurnSeconds);
            Tweens::Scale(item, scale, TurnSeconds);
        }
    }
}

void PageButtonHorizontalScrollCarousel::Turn(int pages) {
    if (IsEnabled()) {
        // Negative values turn back; SetPage does the wrapping.
        SetPage(m_currentPage + pages, false);
    }
}

void PageButtonHorizontalScrollCarousel::ForceTurn(int pages) {
    Turn(pages);
    // Sent after the turn, so listeners find the new page already set.
    ForcedTurnEvent.Invoke();
}

} // namespace Vektal
