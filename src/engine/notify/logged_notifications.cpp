/*
 * Numbers each notification and writes it to the log as one line. Described builds that line from
 * the delay in words and the colour in figures; the desktop service begins its own log lines with
 * it too, so both read alike.
 */
#include "engine/notify/logged_notifications.h"

#include <cstdio>
#include <string>

namespace tessaro::engine {
namespace {

// "1 h 30 min 15 s", leaving out the parts that are zero.
std::string Duration(std::chrono::seconds delay) {
  // 5415 seconds give 1 hour, 90 % 60 = 30 minutes and 15 seconds: "in 1 h 30 min 15 s".
  const long long total = delay.count();
  // Without this, a delay of zero would leave a bare "in".
  if (total <= 0) return "at once";
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  std::string text = "in";
  if (hours) text += " " + std::to_string(hours) + " h";
  if (minutes) text += " " + std::to_string(minutes) + " min";
  if (seconds) text += " " + std::to_string(seconds) + " s";
  return text;
}

std::string Colour(const glm::vec4& colour) {
  char text[64];
  // %g drops trailing zeros, so 1.0 prints as "1".
  std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", colour.r, colour.g, colour.b, colour.a);
  return text;
}

}  // namespace

std::string Described(int id, const LocalNotification& notification) {
  return "notification " + std::to_string(id) + " " + Duration(notification.delay) + ": \"" +
         notification.title + "\" \"" + notification.message + "\", icon " +
         notification.smallIcon + " " + Colour(notification.iconColor);
}

LoggedNotifications::LoggedNotifications(Log& log) : log_(log) {}

int LoggedNotifications::Schedule(const LocalNotification& notification) {
  const int id = ++lastId_;
  log_.Info(Described(id, notification));
  return id;
}

}  // namespace tessaro::engine
