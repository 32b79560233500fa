#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/body_def.hpp"
#include "engine/picture.hpp"

namespace driftpop {

class Instance;
class Kind;

/// Facts about a kind that the game gives a meaning. A derived kind does not inherit them.
enum class Traits : std::uint32_t {};

constexpr Traits operator|(Traits a, Traits b) {
    return Traits{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

/// What the instances of a kind start with. A family states it once and its rows vary it.
struct KindDef {
    const Kind* parent = nullptr;  ///< searches for the parent find this kind too
    const Picture* picture = nullptr;
    std::optional<Box> box;  ///< in place of the box of whatever picture is shown
    int depth = 0;           ///< the smaller is drawn in front
    Traits traits{};
    BodyDef body;
    bool hidden = false;
    bool tappable = false;  ///< receives the pointer events

    constexpr KindDef changed(auto field, const auto& value) const {
        KindDef copy = *this;
        copy.*field = value;
        return copy;
    }
    constexpr KindDef with(const Picture& other) const { return changed(&KindDef::picture, &other); }
    constexpr KindDef with(const Box& other) const { return changed(&KindDef::box, other); }
    constexpr KindDef with(const BodyDef& other) const { return changed(&KindDef::body, other); }
    constexpr KindDef with(Traits more) const { return changed(&KindDef::traits, traits | more); }
    constexpr KindDef at_depth(int other) const { return changed(&KindDef::depth, other); }
    constexpr KindDef under(const Kind& other) const { return changed(&KindDef::parent, &other); }
};

/// A sort of instance. Kinds are constants, and their addresses are their identity.
class Kind {
public:
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    std::string_view name() const { return name_; }
    const KindDef& def() const { return def_; }
    /// Whether it is `other` or derives from it. For the exact kind, compare with ==.
    bool is(const Kind& other) const;
    bool has(Traits trait) const { return (def_.traits | trait) == def_.traits; }
    /// The box of a new instance, relative to its position.
    Box box() const;

    /// Throws std::logic_error unless the instance has the class that every ancestor promises.
    std::unique_ptr<Instance> make() const;

    friend bool operator==(const Kind& a, const Kind& b) { return &a == &b; }

protected:
    using Maker = Instance* (*)(const Kind&);
    using ClassTest = bool (*)(const Instance&);

    constexpr Kind(std::string_view name, const KindDef& def, Maker maker, ClassTest admits)
        : name_(name), def_(def), maker_(maker), admits_(admits) {}

private:
    std::string_view name_;
    KindDef def_;
    Maker maker_;
    ClassTest admits_;
};

namespace detail {
struct NoConstants {};

template <class T>
struct ConstantsOf {
    using type = NoConstants;
};
template <class T>
requires requires {
    typename T::Constants;
}
struct ConstantsOf<T> {
    using type = typename T::Constants;
};
}  // namespace detail

/// A kind whose instances, and those of its derived kinds, are of the class T: one row of a family.
/// Where T declares `Constants`, the row holds them and T's constructor receives them:
///
///     constexpr KindDef mace{.parent = &kind::trap_spine, .picture = &pic::spr_mace};
///     constexpr KindOf<Mace> maces[] = {
///         {"trap_swing15", mace, {90, 1.5, 40}},
///     };
///
/// A kind that code names is declared `extern const` beside its class and defined `constinit const`.
/// Where nobody needs its fields, the class stays in its .cpp and the header shows a `const Kind&`.
template <class T>
class KindOf : public Kind {
public:
    using Constants = typename detail::ConstantsOf<T>::type;

    constexpr KindOf(std::string_view name, const KindDef& def = {}, const Constants& row = {})
        : Kind(name, def, &construct, &admits), constants(row) {}

    Constants constants;

private:
    static Instance* construct(const Kind& kind) {
        if constexpr (std::constructible_from<T, const Constants&>) {
            return new T(static_cast<const KindOf&>(kind).constants);
        } else if constexpr (std::default_initializable<T>) {
            return new T();
        } else {
            return nullptr;  // only a parent for other kinds
        }
    }
    static bool admits(const Instance& instance) {
        if constexpr (std::same_as<T, Instance>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&instance) != nullptr;
        }
    }
};

}  // namespace driftpop
