/*
 * Checks a queue that gives out the lowest priority first and equal ones in order of arrival. Push
 * returns a ticket, and through it an item can later be moved, asked about or removed. Most tests
 * end by draining the queue, which shows the whole order at once.
 */
#include "base/priority_queue.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

// Pop gives an empty optional once nothing is left, which ends the loop, so the queue is empty
// afterwards.
std::vector<std::string> Drain(PriorityQueue<std::string>& queue) {
    std::vector<std::string> order;
    while (const auto item = queue.Pop()) order.push_back(*item);
    return order;
}

TEST(PriorityQueue, LowestFirstAndEqualsInArrivalOrder) {
    PriorityQueue<std::string> queue;
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_EQ(queue.Pop(), std::nullopt);
    // The names with equal priority are pushed apart from each other, so a heap that ignored
    // arrival would be likely to mix them up.
    for (const auto& [name, priority] :
         {std::pair{"b1", 2.0f}, {"a", 0.5f}, {"b2", 2.0f}, {"c", 1.0f}, {"b3", 2.0f}, {"d", -1.0f}, {"e", 1.0f}}) {
        queue.Push(name, priority);
    }
    EXPECT_EQ(queue.size(), 7u);
    EXPECT_EQ(*queue.Peek(), "d");
    EXPECT_THAT(Drain(queue), ElementsAre("d", "a", "c", "e", "b1", "b2", "b3"));
    EXPECT_TRUE(queue.empty());
}

TEST(PriorityQueue, ChangedPriorityLinesUpBehindItsNewEquals) {
    // As a download that is asked for again: 2, then 1, then 0.5.
    PriorityQueue<std::string> queue;
    const auto first = queue.Push("first", 2);
    queue.Push("second", 2);
    queue.Push("waiting", 1);
    const auto again = queue.Push("again", 2);

    // At priority 1 it joins behind waiting, which was there before.
    EXPECT_TRUE(queue.SetPriority(again, 1));
    EXPECT_EQ(queue.PriorityOf(again), 1.0f);
    EXPECT_TRUE(queue.SetPriority(first, 2));  // the same priority, and still behind those that came since
    // At 1 stand waiting and again, at 2 second and first, the latter having gone to the back when
    // its priority was set anew.
    EXPECT_THAT(Drain(queue), ElementsAre("waiting", "again", "second", "first"));

    const auto later = queue.Push("later", 2);
    queue.Push("other", 1);
    // Going from 2 to 0.5 takes it past other, which has 1.
    EXPECT_TRUE(queue.SetPriority(later, 0.5f));
    EXPECT_EQ(*queue.Peek(), "later");
    EXPECT_EQ(queue.Pop(), "later");
    // A ticket ends with its item: once popped, it can be neither moved nor asked about.
    EXPECT_FALSE(queue.SetPriority(later, 0));
    EXPECT_EQ(queue.PriorityOf(later), std::nullopt);
}

TEST(PriorityQueue, RemovesByTicketOnly) {
    PriorityQueue<std::string> queue;
    const auto a = queue.Push("a", 1);
    const auto b = queue.Push("b", 1);
    const auto c = queue.Push("c", 1);
    // The item lies between two of the same priority, and their order must hold after it is gone.
    EXPECT_TRUE(queue.Remove(b));
    EXPECT_FALSE(queue.Remove(b));
    EXPECT_FALSE(queue.Contains(b));
    EXPECT_TRUE(queue.Contains(a));
    EXPECT_EQ(queue.Pop(), "a");
    EXPECT_FALSE(queue.Contains(a));
    // A ticket is never given out again, so an old one cannot touch a newer item.
    const auto d = queue.Push("d", 0);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    // The ticket of the popped item removes nothing, so d is still there to be drained.
    EXPECT_FALSE(queue.Remove(a));
    EXPECT_THAT(Drain(queue), ElementsAre("d", "c"));
    EXPECT_FALSE(queue.Contains(c));

    queue.Push("x", 1);
    queue.Clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.Peek(), nullptr);
}

TEST(PriorityQueue, RefusesNaNAndStaysWhole) {
    PriorityQueue<std::string> queue;
    const auto a = queue.Push("a", 1);
    // NaN compares false with every number, so it would have no place in the order. Both calls
    // must refuse it before they change anything, which the unchanged priority and the single item
    // left show.
    EXPECT_THROW(queue.Push("nan", NAN), Error);
    EXPECT_THROW(queue.SetPriority(a, NAN), Error);
    EXPECT_EQ(queue.PriorityOf(a), 1.0f);
    EXPECT_THAT(Drain(queue), ElementsAre("a"));
}

TEST(PriorityQueue, HoldsItemsThatOnlyMove) {
    PriorityQueue<std::unique_ptr<int>, int> queue;
    queue.Push(std::make_unique<int>(7), 3);
    queue.Push(std::make_unique<int>(5), 1);
    EXPECT_EQ(**queue.Peek(), 5);
    // The first star opens the optional and the second the pointer. The item is moved out, as a
    // unique_ptr cannot be copied.
    EXPECT_EQ(**queue.Pop(), 5);
    EXPECT_EQ(**queue.Pop(), 7);
}

}  // namespace
}  // namespace base
