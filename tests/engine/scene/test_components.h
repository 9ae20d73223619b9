/*
 * Provides a component that logs engine hooks, one that holds many kinds of field, and one that
 * moves, so that scene tests need no game code. Types with a Fields method hand each key and
 * member to a visitor, so one list serves both reading and writing. RegisterTestComponents must
 * run on a registry before scene text that uses these names is parsed with it.
 */
#pragma once

// Small components for the scene tests.

#include <span>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace tessaro::engine::testing {

// Writes "<object>.<hook>" into a shared journal for every hook the engine calls.
class Recorder : public Component {
 public:
  // Where new recorders write, so that even the first hooks of a fresh one are seen.
  static inline std::vector<std::string>* defaultJournal = nullptr;
  // Copied from defaultJournal at construction, so changing the default later does not affect
  // existing recorders. The journal is not owned and must outlive the recorder, whose last hooks
  // also write to it.
  std::vector<std::string>* journal = defaultJournal;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void Animate() override { Note("Animate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& hook) {
    if (journal != nullptr) journal->push_back(gameObject().name + "." + hook);
  }
};

// The values have gaps, so an entry's position cannot pass for its value: cross is second but has
// the value 3.
enum class Mood : std::int32_t { calm = 0, cross = 3, sleepy = 7 };

// The unnamed parameter only selects the overload. The entries are static because the returned
// span does not own them, and they must be kept in step with the enum by hand.
inline std::span<const EnumEntry> EnumEntries(Mood) {
  static constexpr EnumEntry kEntries[] = {{"calm", 0}, {"cross", 3}, {"sleepy", 7}};
  return kEntries;
}

struct Waypoint {
  std::string label;
  glm::vec3 offset{0.0f};
  ObjectRef marker;

  template <class Visit>
  void Fields(Visit& v) {
    v("label", label);
    v("offset", offset);
    v("marker", marker);
  }
  // Returns nullopt for an acceptable value; the label "bad" is the one a test can use to provoke
  // a refusal.
  std::optional<std::string> Problem() const {
    if (label == "bad") return "a waypoint is never labelled \"bad\"";
    return std::nullopt;
  }
};

// An asset record, as render code would register one.
struct Paint {
  // Not visited by Fields: in a file the name is the key in the "paints" table, as in "red".
  std::string name;
  Color color;

  template <class Visit>
  void Fields(Visit& v) {
    v("color", color);
  }
  std::optional<std::string> Problem() const {
    if (color.a > 1.0f) return "alpha above 1";
    return std::nullopt;
  }
};

// One field of every kind the scene files support.
class Everything : public Component {
 public:
  // The writer leaves out fields that equal these defaults, so changing one changes the text that
  // tests expect.
  bool flag = false;
  std::int32_t count = 0;
  float speed = 0.0f;
  std::string title;
  glm::vec2 size{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 plane{0.0f};
  Color tint;
  // glm takes w first, so this is the identity rotation.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  AnimationCurve smooth;
  Mood mood = Mood::calm;
  std::vector<Mood> moods;
  std::vector<std::int32_t> numbers;
  std::vector<std::string> words;
  ObjectRef target;
  ComponentRef<Everything> peer;
  std::vector<ObjectRef> stops;
  std::vector<ComponentRef<Everything>> peers;
  Waypoint home;
  std::vector<Waypoint> route;
  AssetRef<Paint> paint;
  std::vector<AssetRef<Paint>> paints;
  GameEvent<bool> switched;
  GameEvent<> poked;

  // Filled by the two actions and not visited by Fields, so it never reaches a scene file.
  std::vector<std::string> calls;
  void Toggle(bool on) { calls.push_back(on ? "Toggle(true)" : "Toggle(false)"); }
  void Poke() { calls.push_back("Poke"); }

  template <class Visit>
  void Fields(Visit& v) {
    // This order is also the order in which the keys are written.
    v("flag", flag);
    v("count", count);
    v("speed", speed);
    v("title", title);
    v("size", size);
    v("offset", offset);
    v("plane", plane);
    v("tint", tint);
    v("turn", turn);
    v("smooth", smooth);
    v("mood", mood);
    v("moods", moods);
    v("numbers", numbers);
    v("words", words);
    v("target", target);
    v("peer", peer);
    v("stops", stops);
    v("peers", peers);
    v("home", home);
    v("route", route);
    v("paint", paint);
    v("paints", paints);
    v("switched", switched);
    v("poked", poked);
  }
};

// Moves its object along +x at `speed` units per second.
class Slider : public Component {
 public:
  float speed = 1.0f;
  template <class Visit>
  void Fields(Visit& v) {
    v("speed", speed);
  }
  void Update() override {
    // At speed 2, a step of 0.5 s adds 1 to x.
    transform().SetLocalPosition(transform().localPosition() +
                                 glm::vec3(speed * Time::Shared().deltaTime, 0, 0));
  }
};

inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.Register<Recorder>("Recorder");
  // The action names are what an event's "call" refers to in a scene file.
  registry.Register<Everything>("Everything")
      .Action("Toggle", &Everything::Toggle)
      .Action("Poke", &Everything::Poke);
  registry.Register<Slider>("Slider");
  // Skipped when the registry already has a kind for Paint, so an earlier registration stays.
  if (registry.FindAssetKind(typeid(Paint)) == nullptr) registry.RegisterAsset<Paint>("paints");
}

}  // namespace tessaro::engine::testing
