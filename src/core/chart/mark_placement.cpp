/*
 * Moves marks inside the bounds and drops those that would cover one already accepted. Marks are
 * taken in list order, so earlier ones win and the order of the list acts as a priority. The grid
 * holds indexes into the kept list, so the two must grow in step and the list must not be
 * reordered meanwhile.
 */
#include "layout_internal.h"

#include <cmath>
#include <unordered_map>

namespace gi {

namespace ChartLayoutDetail {

namespace {

constexpr qreal kCell = 64;

// Accepted marks bucketed by the grid cells their boxes touch, so that each new box meets only its neighbours.
class MarkGrid {
public:
    bool overlaps(const QRectF& box, const std::vector<MarkBox>& kept) const {
        bool found = false;
        forCells(box, [&](long long key) {
            const auto bucket = m_cells.find(key);
            if (found || bucket == m_cells.end())
                return;
            for (std::size_t i : bucket->second) {
                if (kept[i].box.intersects(box)) {
                    found = true;
                    return;
                }
            }
        });
        return found;
    }

    void add(const QRectF& box, std::size_t index) {
        forCells(box, [&](long long key) { m_cells[key].push_back(index); });
    }

private:
    template <typename F> static void forCells(const QRectF& box, F&& f) {
        // Rounding down, unlike a plain cast, keeps negative coordinates apart: -10 falls in cell
        // -1, where a cast would give 0.
        const auto x0 = static_cast<long long>(std::floor(box.left() / kCell));
        const auto x1 = static_cast<long long>(std::floor(box.right() / kCell));
        const auto y0 = static_cast<long long>(std::floor(box.top() / kCell));
        const auto y1 = static_cast<long long>(std::floor(box.bottom() / kCell));
        // Two cells may share a key; that merely adds candidates, as overlaps() compares the real
        // boxes.
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                f(x * 1000003LL + y);
    }

    std::unordered_map<long long, std::vector<std::size_t>> m_cells;
};

} // namespace

void settleMarks(std::vector<MarkBox>& marks, const QRectF& bounds) {
    std::vector<MarkBox> kept;
    kept.reserve(marks.size());
    MarkGrid grid;
    for (MarkBox& mark : marks) {
        QRectF& box = mark.box;
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // forbids; a box wider than the bounds sticks to the left edge.
        box.moveLeft(std::clamp(box.left(), bounds.left(), std::max(bounds.left(), bounds.right() - box.width())));
        box.moveTop(std::clamp(box.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - box.height())));
        if (grid.overlaps(box, kept))
            continue;
        grid.add(box, kept.size());
        kept.push_back(std::move(mark));
    }
    marks = std::move(kept);
}

} // namespace ChartLayoutDetail

} // namespace gi
