/*
 * Resolves ancestry through the parent links, picks the starting box and makes instances whose
 * class is checked against the whole chain.
 */
#include "engine/kind.hpp"

#include <stdexcept>
#include <string>

#include "engine/instance.hpp"

namespace driftpop {

bool Kind::is(const Kind& other) const {
    for (const Kind* kind = this; kind; kind = kind->def_.parent) {
        if (kind == &other) return true;
    }
    return false;
}

Box Kind::box() const {
    return def_.box.value_or(def_.picture ? def_.picture->box : Box{});
}

std::unique_ptr<Instance> Kind::make() const {
    std::unique_ptr<Instance> instance(maker_(*this));
    for (const Kind* kind = this; kind; kind = kind->def_.parent) {
        // Each kind tests the instance itself, so a row whose class does not derive from its
        // parent's throws, as does a null from the maker.
        if (!instance || !kind->admits_(*instance)) {
            throw std::logic_error(std::string(name_) + " lacks the class of " + std::string(kind->name_));
        }
    }
    return instance;
}

}  // namespace driftpop
