/*
 * Indexes kinds and pictures by name in two separate maps, so a kind and a picture may share a
 * name.
 */
#include "engine/catalog.hpp"

#include <stdexcept>
#include <string>

#include "engine/kind.hpp"

namespace driftpop {
namespace {

template <class T>
void enter(std::map<std::string_view, const T*>& index, std::string_view name, const T& entry) {
    // `emplace` leaves an entry that is already there untouched, so the first holder keeps the
    // name. Neither the name's characters nor the entry are copied, so both must outlive the
    // catalog.
    if (!index.emplace(name, &entry).second) throw std::logic_error(std::string(name) + " is named twice");
}

template <class T>
const T* look_up(const std::map<std::string_view, const T*>& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

void Catalog::add(const Kind& kind) {
    enter(kinds_, kind.name(), kind);
}

void Catalog::add(std::span<const Picture* const> pictures) {
    for (const Picture* picture : pictures) enter(pictures_, picture->name, *picture);
}

const Kind* Catalog::kind(std::string_view name) const {
    return look_up(kinds_, name);
}

const Picture* Catalog::picture(std::string_view name) const {
    return look_up(pictures_, name);
}

}  // namespace driftpop
