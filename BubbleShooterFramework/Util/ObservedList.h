#pragma once

#include "engine/Core/Event.h"

#include <vector>

namespace Vektal {

/// A list that reports the elements replaced through `Set`. Adding and removing raise nothing.
template <class T>
class ObservedList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void Set(int index, T item) {
        this->at(index) = std::move(item);
        Changed.Invoke(index);
    }

    Event<int> Changed;
};

} // namespace Vektal
