/*
 * Checks that an event passes its arguments to its listeners in the order they were added, and
 * that invoking one without listeners is harmless.
 */
#include "core/game_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

TEST(GameEvent, CallsListenersInOrderWithTheArguments) {
  GameEvent<int, std::string> event;
  std::vector<std::string> calls;
  // The letter marks the listener, so "a7x" before "b7x" shows order and arguments together.
  event.AddListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.AddListener([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Invoke(7, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(GameEvent, WithoutListenersDoesNothing) {
  GameEvent<bool> event;
  event.Invoke(true);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
}  // namespace tessaro
