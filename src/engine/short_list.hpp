#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace driftpop {

/// Up to `capacity` values, for a table whose rows hold lists of different lengths.
template <class T, std::size_t capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> values) {
        for (const T& value : values) values_.at(size_++) = value;
    }

    constexpr const T* begin() const { return values_.data(); }
    constexpr const T* end() const { return values_.data() + size_; }
    constexpr std::size_t size() const { return size_; }

private:
    std::array<T, capacity> values_{};
    std::size_t size_ = 0;
};

}  // namespace driftpop
