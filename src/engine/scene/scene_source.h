#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::engine {

class Component;
class GameObject;

// The placement a scene file gives an object ("transform"): local position, rotation (Euler
// degrees in the file) and scale.
struct Placement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  template <class Visit>
  void Fields(Visit& v) {
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }
};

// An object's own properties as a scene file gives them.
struct ObjectProperties {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Placement placement;

  static ObjectProperties Of(const GameObject& object);
};

// An object that a scene file built from an include entry: the file, what the file gave it before
// the entry's own properties were laid over it, and the components and children that came from
// the file (the entry's own follow them).
struct IncludedObject {
  std::filesystem::path file;  // resolved, as the loader read it
  ObjectProperties properties;
  std::vector<std::weak_ptr<const Component>> components;
  std::vector<std::weak_ptr<const GameObject>> children;
};

// Where a scene read from a file came from, for tools that write it back (scene_writer.h): the
// folder its include paths are relative to, its objects built from includes, and the angles its
// rotations were read from. Objects made later, copies included, come from no file.
class SceneSource {
 public:
  std::filesystem::path folder;  // resolved; empty for a scene built in code

  void NoteIncluded(const GameObject& object, IncludedObject included);
  // The include entry `object` was built from, or nullptr.
  const IncludedObject* IncludedFrom(const GameObject& object) const;

  // Rotations close to a quarter turn of pitch do not give back the Euler angles they were made
  // from; the angles read are kept for the rotation made of them (and for it normalised).
  void NoteRotation(const glm::vec3& degrees, const glm::quat& rotation);
  // The angles `rotation` was read from, or nothing.
  std::optional<glm::vec3> AnglesOf(const glm::quat& rotation) const;

 private:
  using RotationBits = std::array<std::uint32_t, 4>;
  static RotationBits BitsOf(const glm::quat& rotation);

  std::map<RotationBits, glm::vec3> anglesRead_;
  // Keyed by the object's ownership, so an object made after another was destroyed never takes
  // over its entry.
  std::map<std::weak_ptr<const GameObject>, IncludedObject, std::owner_less<>> included_;
};

}  // namespace tessaro::engine
