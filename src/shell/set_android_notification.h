#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessaro {

// A friendly reminder from the maker: every start of its scene schedules one notification for a
// random moment from 90 minutes to a week (10,089 minutes) later. Reminders scheduled by earlier
// starts stay scheduled.
class SetAndroidNotification : public engine::Component {
 public:
  // The texts a reminder is chosen from.
  std::vector<std::string> messages{"Have a wonderful day!",
                                    "You're awesome!",
                                    "Hope you're having fun!",
                                    "Good to see you laughing! :)",
                                    "Smile at somebody today!",
                                    "BE NICE!",
                                    "I Hate Hate!",
                                    "Have a great day!",
                                    "You rock!",
                                    "You got that!",
                                    "No worries!",
                                    "Smile!"};

  template <class Visit>
  void Fields(Visit& v) {
    v("messages", messages);
  }

  // Schedules one reminder after `timeSpan` with a message drawn from the shared generator. With
  // no messages there is nothing to say, and nothing is scheduled.
  void SendRandomNotify(std::chrono::seconds timeSpan);
  // Refuses a scene file that leaves the component without messages.
  std::optional<std::string> Problem() const;

  void Start() override;
};

}  // namespace tessaro
