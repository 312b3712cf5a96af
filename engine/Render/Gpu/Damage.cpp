#include "engine/Render/Gpu/Damage.h"

#include <algorithm>

namespace Vektal {
namespace {

/// How far ahead `Align` looks for one that stayed, past those that came or went.
constexpr std::size_t LookAhead = 8;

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

/// Goes through the last frame's run of items and this one's side by side, by their keys, and tells apart those that
/// stayed, those that went (`gone` with the last one's number), those that came (`came` with this one's), and those
/// that stand where another stood (`changed` with both). Whatever stays in the same order among the others that stay
/// draws the same pixels, wherever nothing that went, came or changed lies over or under it; so where they differ it
/// looks a few items ahead for the one that stayed, and one item that came or went does not set all after it apart.
template <class KeyBefore, class KeyNow, class Gone, class Came, class Changed>
void Align(std::size_t before, std::size_t now, const KeyBefore& keyBefore, const KeyNow& keyNow, const Gone& gone,
           const Came& came, const Changed& changed) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before && j < now) {
        if (keyBefore(i) == keyNow(j)) {
            ++i;
            ++j;
            continue;
        }
        std::size_t cameCount = 0;
        std::size_t goneCount = 0;
        for (std::size_t ahead = 1; ahead <= LookAhead; ++ahead) {
            if (j + ahead < now && keyBefore(i) == keyNow(j + ahead)) {
                cameCount = ahead;
                break;
            }
            if (i + ahead < before && keyBefore(i + ahead) == keyNow(j)) {
                goneCount = ahead;
                break;
            }
        }
        if (cameCount == 0 && goneCount == 0) {
            changed(i++, j++);
        }
        for (; cameCount > 0; --cameCount) {
            came(j++);
        }
        for (; goneCount > 0; --goneCount) {
            gone(i++);
        }
    }
    for (; i < before; ++i) {
        gone(i);
    }
    for (; j < now; ++j) {
        came(j);
    }
}

} // namespace

std::span<const Rect> Damage::Find(std::span<const Mark> marks, const Setup& setup, const FillShare& fillShare) {
    const bool known = m_setup && *m_setup == setup;
    m_setup = setup;
    m_parts.clear();
    if (!known) {
        Whole();
    } else {
        const auto lastPieces = [&](const Kept& kept) {
            return std::span(m_lastPieces).subspan(kept.firstPiece, kept.pieceCount);
        };
        Align(
            m_last.size(), marks.size(), [&](std::size_t i) { return m_last[i].key; },
            [&](std::size_t j) { return marks[j].key; }, [&](std::size_t i) { Add(m_last[i].seen); },
            [&](std::size_t j) { Add(marks[j].seen); },
            [&](std::size_t i, std::size_t j) {
                const Kept& was = m_last[i];
                const Mark& is = marks[j];
                // Drawn with the same texture, pixels and clip, the pieces that stayed draw what they drew.
                if (was.setting != is.setting || was.pieceCount == 0 || is.pieces.empty()) {
                    Add(was.seen);
                    Add(is.seen);
                    return;
                }
                const std::span<const Piece> before = lastPieces(was);
                Align(
                    before.size(), is.pieces.size(), [&](std::size_t k) { return before[k].key; },
                    [&](std::size_t k) { return is.pieces[k].key; }, [&](std::size_t k) { Add(before[k].seen); },
                    [&](std::size_t k) { Add(is.pieces[k].seen); },
                    [&](std::size_t k, std::size_t l) {
                        Add(before[k].seen);
                        Add(is.pieces[l].seen);
                    });
            });
        if (Share() > WholeShare && (!fillShare || Share() >= 1 || fillShare(m_parts) > WholeShare)) {
            Whole();
        }
    }
    m_last.clear();
    m_lastPieces.clear();
    for (const Mark& mark : marks) {
        m_last.push_back({.key = mark.key,
                          .seen = mark.seen,
                          .setting = mark.setting,
                          .firstPiece = m_lastPieces.size(),
                          .pieceCount = mark.pieces.size()});
        m_lastPieces.insert(m_lastPieces.end(), mark.pieces.begin(), mark.pieces.end());
    }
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
