#include "runtime/StackRule.h"

#include <algorithm>
#include <set>

namespace orvo {

namespace {

using platform::StackedWindow;
using platform::StackPlace;

using Stack = std::vector<StackedWindow>;

bool ordinary(const StackedWindow& window) {
    return !window.ours && !window.unmanaged && !window.desktop;
}

bool desktop(const StackedWindow& window) {
    return !window.ours && window.desktop;
}

Stack::const_iterator oursIn(const Stack& stack) {
    return std::find_if(stack.begin(), stack.end(),
                        [](const StackedWindow& window) { return window.ours; });
}

// The windows of `now` that came up since `before`: new ones, and those that passed a
// window they were below. The windows both orders keep in the same order (their longest
// common run) stayed; of two readings, the one where a window went up is taken, as
// window managers raise windows far more often than they lower them.
std::set<std::uint64_t> raisedSince(const std::vector<std::uint64_t>& before,
                                    const std::vector<std::uint64_t>& now) {
    const std::size_t n = before.size(), m = now.size();
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            common[i][j] = before[i - 1] == now[j - 1]
                               ? common[i - 1][j - 1] + 1
                               : std::max(common[i - 1][j], common[i][j - 1]);
        }
    }
    std::set<std::uint64_t> stayed;
    for (std::size_t i = n, j = m; i > 0 && j > 0;) {
        if (before[i - 1] == now[j - 1]) {
            stayed.insert(now[j - 1]);
            --i;
            --j;
        } else if (common[i][j - 1] >= common[i - 1][j]) {
            --j;  // now[j - 1], the higher of the two, is the one that moved
        } else {
            --i;
        }
    }
    std::set<std::uint64_t> raised;
    const std::set<std::uint64_t> known(before.begin(), before.end());
    for (std::size_t j = 0; j < m; ++j) {
        const std::uint64_t id = now[j];
        if (stayed.count(id)) continue;
        if (!known.count(id)) {
            raised.insert(id);
            continue;
        }
        // Up if it is now above a window that stayed and was above it before.
        const auto was = std::find(before.begin(), before.end(), id);
        for (std::size_t k = 0; k < j; ++k) {
            if (!stayed.count(now[k])) continue;
            if (std::find(was, before.end(), now[k]) != before.end()) {
                raised.insert(id);
                break;
            }
        }
    }
    return raised;
}

std::optional<StackMove> ordinaryMove(const Stack& stack,
                                      const std::vector<std::uint64_t>& before) {
    const auto ours = oursIn(stack);
    const std::set<std::uint64_t> raised = raisedSince(before, managedOrder(stack));
    // The windows raised to the top since: ours goes right below the lowest of them.
    auto lowest = stack.end();
    for (auto it = stack.end(); it != stack.begin();) {
        --it;
        // A desktop window stays below, whatever a window manager does with it.
        if (!ordinary(*it)) continue;
        if (!raised.count(it->id)) break;
        lowest = it;
    }
    if (lowest != stack.end() && lowest < ours)
        return StackMove{StackPlace::BelowSibling, lowest->id};
    // A desktop window never covers it (a window manager that restacks its windows as a
    // list carries them above a window it does not know).
    const auto desktops = std::find_if(stack.rbegin(), stack.rend(), desktop);
    if (desktops != stack.rend() && desktops.base() - 1 > ours)
        return StackMove{StackPlace::AboveSibling, desktops->id};
    return std::nullopt;
}

std::optional<StackMove> bottomMove(const Stack& stack) {
    const auto ours = oursIn(stack);
    const auto lowest = std::find_if(stack.begin(), stack.end(), ordinary);
    if (lowest != stack.end() && lowest < ours)
        return StackMove{StackPlace::BelowSibling, lowest->id};
    // Under every ordinary window already: above the desktop windows below them.
    const auto desktops = std::find_if(std::make_reverse_iterator(lowest), stack.rend(), desktop);
    if (desktops != stack.rend() && desktops.base() - 1 > ours)
        return StackMove{StackPlace::AboveSibling, desktops->id};
    return std::nullopt;
}

}  // namespace

std::vector<std::uint64_t> managedOrder(const Stack& stack) {
    std::vector<std::uint64_t> order;
    for (const StackedWindow& window : stack) {
        if (!window.ours && !window.unmanaged) order.push_back(window.id);
    }
    return order;
}

std::optional<StackMove> moveToTop(const Stack& stack) {
    const auto ours = oursIn(stack);
    if (ours == stack.end()) return std::nullopt;
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const StackedWindow& window) {
        return !window.ours && !window.unmanaged;
    });
    if (top == stack.rend() || top.base() - 1 < ours) return std::nullopt;
    return StackMove{StackPlace::AboveSibling, top->id};
}

std::optional<StackMove> moveToLevel(StackLevel level, const Stack& stack,
                                     const std::vector<std::uint64_t>& before) {
    if (oursIn(stack) == stack.end()) return std::nullopt;
    switch (level) {
        case StackLevel::TopMost:
            return moveToTop(stack);
        case StackLevel::Bottom:
            return bottomMove(stack);
        case StackLevel::Top:
            return ordinaryMove(stack, before);
    }
    return std::nullopt;
}

std::optional<StackMove> moveBelow(const Stack& stack, std::uint64_t turnedTo) {
    const auto ours = oursIn(stack);
    const auto to = std::find_if(stack.begin(), ours, [turnedTo](const StackedWindow& window) {
        return window.id == turnedTo;
    });
    if (ours == stack.end() || to == ours || !ordinary(*to)) return std::nullopt;
    return StackMove{StackPlace::BelowSibling, to->id};
}

bool desktopWindowAbove(const Stack& stack) {
    const auto ours = oursIn(stack);
    return ours != stack.end() && ours + 1 != stack.end() && desktop(*(ours + 1));
}

}  // namespace orvo
