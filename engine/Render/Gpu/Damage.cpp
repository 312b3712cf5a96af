#include "engine/Render/Gpu/Damage.h"

#include <algorithm>

namespace Vektal {
namespace {

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

float Area(const Rect& rect) {
    return HasArea(rect) ? rect.Size().x * rect.Size().y : 0.0f;
}

/// Whether two rectangles of whole pixels share a pixel.
bool SharePixels(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

std::span<const Rect> Damage::Find(std::span<const Mark> marks, const Setup& setup) {
    const bool known = m_setup && *m_setup == setup;
    m_setup = setup;
    m_parts.clear();
    if (!known) {
        Whole();
    } else {
        const std::span<const Mark> last = m_last;
        const std::size_t shared = std::min(marks.size(), last.size());
        std::size_t front = 0;
        while (front < shared && last[front].key == marks[front].key) {
            ++front;
        }
        std::size_t back = 0;
        while (back < shared - front && last[last.size() - 1 - back].key == marks[marks.size() - 1 - back].key) {
            ++back;
        }
        if (marks.size() == last.size()) {
            // Shape for shape: where one changed, both what was there and what is there now are drawn anew.
            for (std::size_t i = front; i < marks.size() - back; ++i) {
                if (marks[i].key != last[i].key) {
                    Add(last[i].seen);
                    Add(marks[i].seen);
                }
            }
        } else {
            // Shapes came or went between the ones that stayed: all in between is drawn anew.
            for (std::size_t i = front; i < last.size() - back; ++i) {
                Add(last[i].seen);
            }
            for (std::size_t i = front; i < marks.size() - back; ++i) {
                Add(marks[i].seen);
            }
        }
        if (Share() > WholeShare) {
            Whole();
        }
    }
    m_last.assign(marks.begin(), marks.end());
    return m_parts;
}

float Damage::Share() const {
    if (!m_setup || !HasArea({Vec2(0), m_setup->size})) {
        return 0;
    }
    float area = 0;
    for (const Rect& part : m_parts) {
        area += Area(part);
    }
    return area / Area({Vec2(0), m_setup->size});
}

void Damage::Add(const Rect& seen) {
    if (!HasArea(seen)) {
        return;
    }
    // A pixel is drawn where its middle is inside a triangle, and the scissor rounds a clip to whole pixels: a pixel
    // round what is seen is taken too.
    Rect part{glm::max(glm::floor(seen.min) - 1.0f, Vec2(0)), glm::min(glm::ceil(seen.max) + 1.0f, m_setup->size)};
    while (HasArea(part)) {
        // Those it shares pixels with are taken into it, so that the parts stay apart and no pixel is drawn twice.
        for (auto other = std::ranges::find_if(m_parts, [&](const Rect& each) { return SharePixels(each, part); });
             other != m_parts.end();
             other = std::ranges::find_if(m_parts, [&](const Rect& each) { return SharePixels(each, part); })) {
            part = Joined(part, *other);
            m_parts.erase(other);
        }
        if (m_parts.size() < MostParts) {
            m_parts.push_back(part);
            return;
        }
        // One too many: it joins the part that grows least by it, and the two are placed again.
        const auto nearest = std::ranges::min_element(
            m_parts, {}, [&](const Rect& each) { return Area(Joined(each, part)) - Area(each); });
        part = Joined(part, *nearest);
        m_parts.erase(nearest);
    }
}

void Damage::Whole() {
    m_parts.assign(1, Rect{Vec2(0), m_setup->size});
}

} // namespace Vektal
