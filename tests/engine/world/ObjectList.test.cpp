/*
 * Pins down ObjectList as an ordered, bounded sequence of plain Object pointers. Entries are
 * matched by address, duplicates are allowed, and a copy has its own entries while pointing to the
 * same objects. Where order matters, entries() turns the list into a vector so that a test can
 * compare all of it at once.
 */
#include "engine/world/ObjectList.hpp"
#include "engine/world/Object.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zp::Object;
using zp::ObjectList;

std::vector<Object*> entries(const ObjectList& list)
{
    return std::vector<Object*>(list.begin(), list.end());
}

TEST(ObjectList, RemoveTakesTheFirstMatchAndKeepsTheOrder)
{
    Object a, b, c;
    ObjectList list;
    for (Object* object : {&a, &b, &c, &b})
        list.append(object);
    ASSERT_EQ(list.getCount(), 4);

    // From a, b, c, b only the first b goes and the later entries close the gap, which leaves a,
    // c, b.
    list.remove(&b);
    EXPECT_EQ(entries(list), (std::vector<Object*>{&a, &c, &b}));

    Object absent;
    list.remove(&absent);
    EXPECT_EQ(entries(list), (std::vector<Object*>{&a, &c, &b}));
    EXPECT_FALSE(list.contains(&absent));

    list.remove(&a);
    list.remove(&b);
    EXPECT_EQ(entries(list), (std::vector<Object*>{&c}));
}

TEST(ObjectList, AppendingToAFullListIsIgnored)
{
    // Pointers stand for objects here: the list never looks at what they point to.
    std::vector<Object> objects(ObjectList::kMaxObjects + 1);
    ObjectList list;
    for (Object& object : objects)
        list.append(&object);

    EXPECT_EQ(list.getCount(), 1000);
    EXPECT_TRUE(list.isFull());
    EXPECT_EQ(list[999], &objects[999]);
    EXPECT_FALSE(list.contains(&objects[1000]));

    // Removing entry 0 shifts the rest down by one: objects[1] lands at 0, objects[999] at 998,
    // and the freed place 999 takes objects[1000].
    list.remove(&objects[0]);
    list.append(&objects[1000]);
    EXPECT_EQ(list[999], &objects[1000]);
    EXPECT_EQ(list[0], &objects[1]);
}

TEST(ObjectList, CopiesAreIndependent)
{
    Object a, b;
    ObjectList list;
    list.append(&a);
    ObjectList copy = list;
    copy.append(&b);
    list.remove(&a);

    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(entries(copy), (std::vector<Object*>{&a, &b}));

    copy = list;
    EXPECT_TRUE(copy.isEmpty());
}

TEST(ObjectList, IndexOutsideTheEntriesInUseThrowsInvalidIndex)
{
    Object a, b;
    ObjectList list;
    list.append(&a);
    list.append(&b);
    EXPECT_EQ(list[1], &b);

    // With two entries the valid indexes are 0 and 1; 2 is the first past the end, and 1000 lies
    // beyond the capacity as well.
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        try {
            (void)list[index];
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid Index");
        }
    }
    EXPECT_THROW((void)ObjectList()[0], std::out_of_range);
}

} // namespace
