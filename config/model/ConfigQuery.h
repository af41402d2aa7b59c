#pragma once
// The words in which table queries are written, as small helpers over a table's list: first-match,
// last-match, fails when none, filtered list, uniform pick, weighted pick and distinct draws. Every
// call walks the list afresh; nothing is cached or indexed. Lists may hold rows by value (a pointer
// into the table comes back), shared rows (the shared row comes back) or pointers (from a filtered
// list). Empty shared rows in a list are passed over. A query fetches its table through
// ConfigDataMgr::GetConfig (guarded: nothing when the table is absent) or RequireConfig (unguarded).
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/model/ColorLog.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RandomHelp.h"

namespace Halvoran::Config {

template <typename E>
struct RowRefOf {
    using Ptr = E*;
    static Ptr Of(E& e) { return &e; }
    static E* Get(E& e) { return &e; }
};
template <typename T>
struct RowRefOf<std::shared_ptr<T>> {
    using Ptr = std::shared_ptr<T>;
    static Ptr Of(const std::shared_ptr<T>& e) { return e; }
    static T* Get(const std::shared_ptr<T>& e) { return e.get(); }
};
template <typename T>
struct RowRefOf<T*> {
    using Ptr = T*;
    static Ptr Of(T* e) { return e; }
    static T* Get(T* e) { return e; }
};

template <typename E>
struct IsRowHandle : std::false_type {};
template <typename T>
struct IsRowHandle<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsRowHandle<T*> : std::true_type {};

// How an element of a list is handed out: by value elements as pointers, handles as they are.
template <typename E>
using RowRef =
    std::conditional_t<IsRowHandle<std::remove_cv_t<E>>::value, RowRefOf<std::remove_cv_t<E>>, RowRefOf<E>>;

class ConfigQuery {
public:
    template <typename List>
    using Element = std::remove_reference_t<decltype(*std::declval<List&>().begin())>;
    template <typename List>
    using Ptr = typename RowRef<Element<List>>::Ptr;

    // first-match lookup: the first row for which pred(row) holds; nothing when none does.
    template <typename List, typename Pred>
    static Ptr<List> First(List& list, Pred&& pred) {
        for (auto& e : list) {
            auto* row = RowRef<Element<List>>::Get(e);
            if (row && pred(*row)) return RowRef<Element<List>>::Of(e);
        }
        return Ptr<List>{};
    }
    // The first row whose Id equals id.
    template <typename List>
    static Ptr<List> ById(List& list, int id) {
        return First(list, [id](const auto& row) { return row.Id == id; });
    }
    // last-match lookup.
    template <typename List, typename Pred>
    static Ptr<List> Last(List& list, Pred&& pred) {
        Ptr<List> found{};
        for (auto& e : list) {
            auto* row = RowRef<Element<List>>::Get(e);
            if (row && pred(*row)) found = RowRef<Element<List>>::Of(e);
        }
        return found;
    }
    // fails when none: throws ConfigQueryError(what) when no row matches.
    template <typename List, typename Pred>
    static Ptr<List> FirstOrFail(List& list, Pred&& pred, std::string_view what) {
        Ptr<List> found = First(list, std::forward<Pred>(pred));
        if (!found) throw ConfigQueryError(std::string(what));
        return found;
    }
    // A first-match lookup that writes one red debug line when no row matches. `line` is the text or
    // a callable giving it, so that a localized text is only built on a miss.
    template <typename List, typename Pred, typename Line>
    static Ptr<List> FirstOrRedLine(List& list, Pred&& pred, Line&& line) {
        Ptr<List> found = First(list, std::forward<Pred>(pred));
        if (!found) {
            if constexpr (std::is_invocable_v<Line>)
                ColorLog::Red(std::string(line()));
            else
                ColorLog::Red(std::string_view(line));
        }
        return found;
    }
    // filtered list: a new list of every row for which pred holds, in list order.
    template <typename List, typename Pred>
    static std::vector<Ptr<List>> Filter(List& list, Pred&& pred) {
        std::vector<Ptr<List>> kept;
        for (auto& e : list) {
            auto* row = RowRef<Element<List>>::Get(e);
            if (row && pred(*row)) kept.push_back(RowRef<Element<List>>::Of(e));
        }
        return kept;
    }
    // uniform pick: the element at an integer roll in [0, n); nothing for an empty list.
    template <typename List>
    static Ptr<List> UniformPick(List& list) {
        if (list.empty()) return Ptr<List>{};
        auto it = list.begin();
        std::advance(it, RandomHelp::UniformIndex(list.size()));
        return RowRef<Element<List>>::Of(*it);
    }
    // A uniform pick over a set that must not be empty.
    template <typename List>
    static Ptr<List> UniformPickOrFail(List& list, std::string_view what) {
        if (list.empty()) throw ConfigQueryError(std::string(what));
        return UniformPick(list);
    }
    // weighted pick: the index chosen by RandomHelp::RandValueBaseWeightHelp over weightOf(row), one
    // weight per element in list order (an empty slot weighs 0). The weight's type picks the float or
    // the integer form. 0 for an empty list.
    template <typename List, typename Weight>
    static int WeightedIndex(List& list, Weight&& weightOf) {
        using W = std::decay_t<decltype(weightOf(*RowRef<Element<List>>::Get(*list.begin())))>;
        using Stored = std::conditional_t<std::is_integral_v<W>, int32_t, float>;
        std::vector<Stored> weights;
        weights.reserve(list.size());
        for (auto& e : list) {
            auto* row = RowRef<Element<List>>::Get(e);
            weights.push_back(row ? static_cast<Stored>(weightOf(*row)) : Stored{0});
        }
        return RandomHelp::RandValueBaseWeightHelp(weights);
    }
    // The row at the weighted index; nothing for an empty list.
    template <typename List, typename Weight>
    static Ptr<List> WeightedPick(List& list, Weight&& weightOf) {
        if (list.empty()) return Ptr<List>{};
        int at = WeightedIndex(list, std::forward<Weight>(weightOf));
        auto it = list.begin();
        std::advance(it, at);
        return RowRef<Element<List>>::Of(*it);
    }
    // distinct draws: min(count, n) different elements in the order drawn; empty for an empty list or
    // a count of 0 or less.
    template <typename List>
    static std::vector<Ptr<List>> DistinctDraws(int count, List& list) {
        std::vector<Ptr<List>> drawn;
        for (std::size_t at : RandomHelp::DrawPositions(count, list.size())) {
            auto it = list.begin();
            std::advance(it, static_cast<std::ptrdiff_t>(at));
            drawn.push_back(RowRef<Element<List>>::Of(*it));
        }
        return drawn;
    }
    // integer roll in [a, b] and float roll in [a, b], both ends included.
    static int RollInt(int a, int b) { return RandomHelp::RollInt(a, b); }
    static float RollFloat(float a, float b) { return RandomHelp::RollFloat(a, b); }
};

}  // namespace Halvoran::Config
