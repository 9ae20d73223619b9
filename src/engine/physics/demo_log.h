#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "core/quoted.h"

namespace tessaro::engine {

class GameObject;

// Lines of the demo components: the scene time, the object's name, what happened.
void LogDemoEvent(const GameObject& object, std::string_view what);

std::string PointText(glm::vec2 point);
std::string PointText(const glm::vec3& point);

}  // namespace tessaro::engine
