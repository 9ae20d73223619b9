#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro::engine {

class ComponentRegistry;
class Scene;

// A scene that no scene file can hold as it is. what() reads "place: problem", e.g.
// "Menu/Play: MenuItem.menuText: no path names "Text" alone: two objects named "Text" stand side
// by side".
class SceneWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes a scene back as a scene file that reads as the same objects, fields and assets
// (docs/scene-format.md, "Writing a scene back"). It goes over the same field lists as the reader:
// fields are written where they differ from what the component's constructor gives, references as
// paths, assets by name, event listeners as the file wired them, keys in a fixed order and numbers
// to six significant digits, so that reading and writing a written file again changes nothing.
// Comments of the file read are not kept.
//
// An object read from an include entry stays that entry as long as what its file gave it (its
// components and children from the file, and everything about them) is unchanged: then only the
// entry's own properties, components and children are written. Once any of that has changed, the
// object is written out in full where it stands, so nothing is lost; the included file itself is
// never written. Objects made after reading (copies included) are plain objects of the file.
class SceneWriter {
 public:
  // Notes the scene as it is now (just read, as a rule): later texts keep includes and changes
  // are counted against it. Throws SceneWriteError.
  SceneWriter(const Scene& scene, const ComponentRegistry& registry);
  ~SceneWriter();
  SceneWriter(const SceneWriter&) = delete;
  SceneWriter& operator=(const SceneWriter&) = delete;

  // The file's text for the scene as it is now. Throws SceneWriteError.
  std::string Text() const;

  // What changed since the writer was made, one line each, in hierarchy order: "Menu/Play:
  // MenuItem.lastText, MenuItem.texts", "Menu/Play/Text 0: added", "Menu/Old: removed",
  // "(scene): materials". Throws SceneWriteError.
  std::vector<std::string> Changes() const;

 private:
  struct Snapshot;

  const Scene& scene_;
  const ComponentRegistry& registry_;
  std::unique_ptr<Snapshot> asRead_;
};

}  // namespace tessaro::engine
