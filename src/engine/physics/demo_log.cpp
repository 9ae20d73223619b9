/*
 * Builds the demo components' log lines: LogDemoEvent puts the shared clock's time to two decimals
 * before the object's name and the event. PointText gives one decimal for 2D points and two for
 * 3D, so (1, 2.25, 3) reads "(1.00, 2.25, 3.00)".
 */
#include "engine/physics/demo_log.h"

#include <cstdio>

#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {

void LogDemoEvent(const GameObject& object, std::string_view what) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s ", Time::Shared().time);
  Log::Shared().Info(std::string(time) + Quoted(object.name) + " " + std::string(what));
}

std::string PointText(glm::vec2 point) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.y);
  return text;
}

std::string PointText(const glm::vec3& point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
  return text;
}

}  // namespace tessaro::engine
