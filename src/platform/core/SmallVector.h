/*
 * Keeps up to `Capacity` values in place and copies them to a vector when one more arrives, so
 * that the elements lie in one run either way. `size_` alone decides which store is in use.
 * Pointers and iterators into the list go stale when a `push_back` crosses that limit.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace dz {

// A list of plain values that stays off the heap until it outgrows `Capacity`.
template <class T, std::size_t Capacity>
class SmallVector {
    // The union below neither tracks which places are filled nor destroys them, so the values must
    // be copyable as bytes and need no destructor.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;

    void push_back(const T& value) {
        if (size_ < Capacity) {
            std::construct_at(near_.values + size_, value);
        } else {
            // With a `Capacity` of 4, the fifth value first brings the four over, then joins them.
            if (size_ == Capacity) far_.assign(near_.values, near_.values + Capacity);
            far_.push_back(value);
        }
        ++size_;
    }

    void clear() {
        far_.clear();
        size_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T* begin() { return size_ <= Capacity ? near_.values : far_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return size_ <= Capacity ? near_.values : far_.data(); }
    const T* end() const { return begin() + size_; }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }
    const T& front() const { return *begin(); }

private:
    // A union, so that unused places cost no initialisation.
    union Storage {
        Storage() {}
        T values[Capacity];
    };

    Storage near_;
    std::vector<T> far_;
    std::size_t size_ = 0;
};

} // namespace dz
