#pragma once

#include <map>
#include <span>
#include <string_view>

namespace driftpop {

class Kind;
struct Picture;

/// The kinds and pictures that files and command lines may name.
class Catalog {
public:
    /// Each of these throws std::logic_error for a name that is taken.
    void add(const Kind& kind);
    void add(std::span<const Picture* const> pictures);
    /// Adds every row of a family's table.
    template <class Row, std::size_t count>
    void add(const Row (&table)[count]) {
        for (const Row& row : table) add(row);
    }
    template <class... Rest>
    void add(const auto& first, const auto& second, const Rest&... rest) {
        add(first);
        add(second, rest...);
    }

    /// Null for an unknown name.
    const Kind* kind(std::string_view name) const;
    const Picture* picture(std::string_view name) const;

    const std::map<std::string_view, const Kind*>& kinds() const { return kinds_; }

private:
    std::map<std::string_view, const Kind*> kinds_;
    std::map<std::string_view, const Picture*> pictures_;
};

}  // namespace driftpop
