#pragma once

#include <array>

namespace zp {

class Object;

/// A fixed-capacity list of object pointers, kept by value. It never owns the objects;
/// appending to a full list is silently ignored.
class ObjectList {
public:
    static constexpr int kMaxObjects = 1000;

    ObjectList() = default;
    ObjectList(const ObjectList& other);
    ObjectList& operator=(const ObjectList& other);

    void append(Object* object);
    /// Removes the first entry equal to object, keeping the order of the rest.
    void remove(Object* object);
    bool contains(const Object* object) const;
    void clear() { count = 0; }

    int getCount() const { return count; }
    bool isEmpty() const { return count == 0; }
    bool isFull() const { return count == kMaxObjects; }

    /// Throws std::out_of_range("Invalid Index") outside 0 to count - 1.
    Object* operator[](int index) const;

    Object* const* begin() const { return items.data(); }
    Object* const* end() const { return items.data() + count; }

private:
    // Entries from count on are never read, so they are left as they are: a copy touches only
    // the entries in use, not all 1000 slots.
    std::array<Object*, kMaxObjects> items;
    int count = 0;
};

} // namespace zp
