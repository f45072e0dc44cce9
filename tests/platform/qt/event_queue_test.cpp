#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/event.h"

namespace gui {
namespace {

Event move(int x, int y) { return Event{MouseMove, 1, 0, 0, x, y}; }
Event press(int button) { return Event{MouseDown, 1, button, 0, 0, 0}; }

std::vector<Event> drain(EventQueue& queue) {
  std::vector<Event> events;
  Event event;
  while (queue.poll(event)) {
    events.push_back(event);
  }
  return events;
}

TEST(EventQueue, PollOnEmptyQueueReturnsAtOnceWithoutTouchingTheEvent) {
  EventQueue queue;
  Event event{KeyDown, 7, 65, 0, 0, 0};
  EXPECT_FALSE(queue.poll(event));
  EXPECT_EQ(event, (Event{KeyDown, 7, 65, 0, 0, 0}));
}

TEST(EventQueue, HookSeesEachEventBeforeItIsQueued) {
  EventQueue queue;
  std::vector<std::size_t> queuedWhenHooked;
  queue.setHook([&](const Event&) { queuedWhenHooked.push_back(queue.size()); });
  queue.emit(press(1));
  queue.emit(press(2));
  EXPECT_EQ(queuedWhenHooked, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(drain(queue), (std::vector<Event>{press(1), press(2)}));
}

TEST(EventQueue, ConsecutiveMovesMergeIntoTheLastButTheHookSeesEveryOne) {
  EventQueue queue;
  int hooked = 0;
  queue.setHook([&](const Event&) { ++hooked; });
  queue.emit(move(1, 1));
  queue.emit(move(2, 2));
  queue.emit(move(3, 3));
  EXPECT_EQ(hooked, 3);
  EXPECT_EQ(drain(queue), (std::vector<Event>{move(3, 3)}));
}

TEST(EventQueue, MovesSeparatedByOtherEventsKeepTheirPlaceAndOrder) {
  EventQueue queue;
  const std::vector<Event> emitted{move(1, 1), press(1), move(2, 2), move(3, 3), press(2), move(4, 4)};
  for (const Event& event : emitted) {
    queue.emit(event);
  }
  EXPECT_EQ(drain(queue), (std::vector<Event>{move(1, 1), press(1), move(3, 3), press(2), move(4, 4)}));
}

TEST(EventQueue, MoveAfterTheQueueWasTakenStartsAnewEntry) {
  EventQueue queue;
  queue.emit(move(1, 1));
  Event taken;
  ASSERT_TRUE(queue.poll(taken));
  queue.emit(move(2, 2));
  EXPECT_EQ(drain(queue), (std::vector<Event>{move(2, 2)}));
}

TEST(EventQueue, WorksWithoutAHook) {
  EventQueue queue;
  queue.emit(press(3));
  EXPECT_EQ(queue.size(), 1u);
  queue.clear();
  EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
}  // namespace gui
