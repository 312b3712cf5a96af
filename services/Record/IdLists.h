#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// The record keeps its sets of ids as lists, in the order of their arrival.
namespace Vektal::IdLists {

using List = std::vector<std::string>;

inline bool Has(const List& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// False if it was there already.
inline bool AddOnce(List& ids, std::string_view id) {
    if (Has(ids, id)) {
        return false;
    }
    ids.emplace_back(id);
    return true;
}

inline List Union(List first, const List& second) {
    for (const std::string& id : second) {
        AddOnce(first, id);
    }
    return first;
}

inline bool Overlap(const List& first, const List& second) {
    return std::ranges::find_first_of(first, second) != first.end();
}

} // namespace Vektal::IdLists
