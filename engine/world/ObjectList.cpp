/*
 * Keeps the pointers in use packed in slots 0 to count - 1, in the order they were appended.
 * Searches and copies stop at count. Entries are compared by address and never dereferenced here.
 */
#include "engine/world/ObjectList.hpp"

#include <algorithm>
#include <stdexcept>

namespace zp {

// Only the entries in use are copied: a snapshot of a short list stays cheap.
ObjectList::ObjectList(const ObjectList& other) : count(other.count)
{
    std::copy(other.begin(), other.end(), items.begin());
}

ObjectList& ObjectList::operator=(const ObjectList& other)
{
    if (this != &other) {
        std::copy(other.begin(), other.end(), items.begin());
        count = other.count;
    }
    return *this;
}

void ObjectList::append(Object* object)
{
    if (count == kMaxObjects)
        return;
    items[static_cast<std::size_t>(count)] = object;
    ++count;
}

void ObjectList::remove(Object* object)
{
    Object** first = items.data();
    Object** last = first + count;
    Object** found = std::find(first, last, object);
    if (found == last)
        return;
    // Closes the gap by shifting the tail left: removing B from A, B, C copies C over B, and count
    // becomes 2.
    std::copy(found + 1, last, found);
    --count;
}

bool ObjectList::contains(const Object* object) const
{
    return std::find(begin(), end(), object) != end();
}

Object* ObjectList::operator[](int index) const
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= count)
        throw std::out_of_range("Invalid Index");
    return items[static_cast<std::size_t>(index)];
}

} // namespace zp
