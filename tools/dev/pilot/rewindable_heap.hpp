#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// A heap whose whole content can be saved and put back. The game keeps no state outside what it
/// allocates, so a game made in this heap can be rewound, solver and all, for the price of a frame or
/// two. A fork(2) does the same, but costs as much as two hundred frames on a virtual machine.
///
/// A process has one such heap, since it stands behind the global `new`. It is for one thread only.
namespace driftpop::pilot::heap {

/// While one exists, `new` and Box2D allocate from the heap. What is allocated then must belong to
/// the game or be freed before the next `restore`.
class Use {
public:
    Use();
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
};

/// Forgets everything in the heap without running a destructor.
void clear();

/// The heap's content at one moment, kept as its difference from an earlier moment's.
class Snapshot {
public:
    /// A full copy.
    static Snapshot take();
    /// A small one, which shares with this snapshot what has not changed since.
    Snapshot take_next() const;
    void restore() const;

private:
    using Line = std::array<std::uint64_t, 8>;
    struct Change {
        std::size_t index;
        Line line;
    };

    std::shared_ptr<const std::vector<Line>> base_;
    std::vector<Change> changes_;
};

}  // namespace driftpop::pilot::heap
