/*
 * Serves allocations from one fixed block while a `Use` exists, and from malloc otherwise. A freed
 * block goes to the list for its size, and a new one is cut from the end of the used part when
 * that list is empty. A copy of the used part therefore holds the whole state, and pointers into
 * it are right again once it is copied back to the same address.
 */
#include "dev/pilot/rewindable_heap.hpp"

#include <box2d/b2_settings.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace driftpop::pilot::heap {
namespace {

constexpr std::size_t capacity = 64 << 20;  // bytes; untouched pages cost nothing
constexpr std::size_t grain = 16;           // bytes; sizes up to `small` are multiples of it
constexpr std::size_t small = 1024;         // bytes; larger sizes are powers of two

/// Stands before each block.
struct alignas(grain) Header {
    std::size_t size_class;
    Header* next_free;
};

/// The bookkeeping lies in the heap too, so that it is rewound with the rest.
struct alignas(64) Heap {
    std::size_t used;
    std::array<Header*, 2 * small / grain> free_lists;
    alignas(grain) std::byte bytes[capacity];
};

Heap the_heap;
thread_local int users = 0;

bool holds(const void* block) {
    // An address below the heap wraps round to a huge number, so one comparison checks both ends.
    // Null counts as outside and goes to `free`, which ignores it.
    return reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(&the_heap) <
           sizeof(Heap);
}

void* allocate(std::size_t size) {
    if (users == 0) return std::malloc(size > 0 ? size : 1);
    if (size > capacity) return nullptr;
    // Sizes stay multiples of 16, which keeps the blocks aligned: 20 bytes become 32 in class 2,
    // 1024 become 1040 in class 65, and 1025 become 2048 in class 76.
    size = size <= small ? (size / grain + 1) * grain : std::bit_ceil(size);
    const std::size_t size_class =
        size <= small + grain ? size / grain : small / grain + std::bit_width(size);

    Header* header = the_heap.free_lists[size_class];
    if (header) {
        the_heap.free_lists[size_class] = header->next_free;
    } else {
        if (the_heap.used + sizeof(Header) + size > capacity) return nullptr;
        header = new (the_heap.bytes + the_heap.used) Header{size_class, nullptr};
        the_heap.used += sizeof(Header) + size;
    }
    return header + 1;
}

void release(void* block) {
    // The address decides and not the present `Use`, so a block may be freed after the `Use` that
    // it was made in.
    if (!holds(block)) return std::free(block);
    Header* header = static_cast<Header*>(block) - 1;
    header->next_free = the_heap.free_lists[header->size_class];
    the_heap.free_lists[header->size_class] = header;
}

std::byte* start() {
    return reinterpret_cast<std::byte*>(&the_heap);
}

std::size_t lines_in_use(std::size_t line_size) {
    return (offsetof(Heap, bytes) + the_heap.used + line_size - 1) / line_size;
}

}  // namespace

Use::Use() {
    ++users;
}

Use::~Use() {
    --users;
}

void clear() {
    the_heap.used = 0;
    // Old lists would hand out blocks that later allocations cut anew.
    the_heap.free_lists = {};
}

Snapshot Snapshot::take() {
    // This vector comes from `new` too, so it lies outside the heap only while no `Use` exists.
    std::vector<Line> lines(lines_in_use(sizeof(Line)));
    std::memcpy(lines.data(), start(), lines.size() * sizeof(Line));
    Snapshot snapshot;
    snapshot.base_ = std::make_shared<const std::vector<Line>>(std::move(lines));
    return snapshot;
}

Snapshot Snapshot::take_next() const {
    Snapshot next;
    next.base_ = base_;
    next.changes_.reserve(changes_.size() + changes_.size() / 8);
    const std::size_t count = lines_in_use(sizeof(Line));
    for (std::size_t index = 0; index < count; ++index) {
        Line line;
        std::memcpy(&line, start() + index * sizeof(Line), sizeof(Line));
        // Compared with the full copy and not with this snapshot, so a restore needs one set of
        // changes, however many snapshots came between.
        if (index >= base_->size() || line != (*base_)[index]) next.changes_.push_back({index, line});
    }
    return next;
}

void Snapshot::restore() const {
    std::memcpy(start(), base_->data(), base_->size() * sizeof(Line));
    for (const Change& change : changes_) {
        std::memcpy(start() + change.index * sizeof(Line), &change.line, sizeof(Line));
    }
}

}  // namespace driftpop::pilot::heap

// The program's allocation functions. Outside a `Use` they are malloc and free.

namespace heap = driftpop::pilot::heap;

void* operator new(std::size_t size) {
    if (void* block = heap::allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return heap::allocate(size);
}
void operator delete(void* block) noexcept {
    heap::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    heap::release(block);
}

// These two take the place of the shared library's own.
void* b2Alloc_Default(int32 size) {
    // `new` throws when the heap is full, so Box2D gets no null from here.
    return operator new(static_cast<std::size_t>(size));
}
void b2Free_Default(void* mem) {
    heap::release(mem);
}
