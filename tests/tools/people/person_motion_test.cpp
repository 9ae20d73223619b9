// The people's clips and controller: one clip per animation code, moving only its half of the
// body, each recognisable for what its name says, and a controller that plays them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "people/clips.h"
#include "people/codes.h"
#include "people/poses.h"

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

// The list is built on the first call and kept for the whole run, so each call returns the same
// object. EveryCodeHasAClipOfItsHalf compares addresses to tell arms from legs, and the references
// Clip hands out stay valid.
const std::vector<ClipPlan>& Arms() {
  static const std::vector<ClipPlan> kArms = ArmClips();
  return kArms;
}
const std::vector<ClipPlan>& Legs() {
  static const std::vector<ClipPlan> kLegs = LegClips();
  return kLegs;
}

// Looks a clip up by its exact code. A miss records a failure without stopping the test and
// returns the first clip, so callers always get a usable reference; the list must therefore hold
// at least one clip.
const ClipPlan& Clip(const std::vector<ClipPlan>& clips, std::string_view code) {
  for (const ClipPlan& clip : clips) {
    if (clip.code == code) return clip;
  }
  ADD_FAILURE() << "no clip " << code;
  return clips.front();
}

// A point of a joint, given where it is in the rest pose, in a pose.
glm::vec3 Follow(const Pose& pose, int joint, glm::vec3 rest) {
  // Subtracting the joint's rest position turns the model-space point into an offset from the
  // joint, which the posed matrix then turns and moves. The 1 in the fourth place is needed for
  // the move to apply. Palm, for example, ends up passing the offset (0, -0.07, 0).
  const glm::mat4 world = JointMatrices(pose)[joint];
  return glm::vec3(world * glm::vec4(rest - RestPosition(joint), 1.0f));
}

// The offset here is zero, so the result is simply where the posed joint's origin lies.
glm::vec3 JointAt(const Pose& pose, int joint) { return Follow(pose, joint, RestPosition(joint)); }

// The palm is taken as a point 0.07 below the hand joint in the rest pose. It swings with the
// hand, so a raised hand carries it above the joint.
glm::vec3 Palm(const Pose& pose, int hand) {
  return Follow(pose, hand, RestPosition(hand) + glm::vec3(0.0f, -0.07f, 0.0f));
}

// These are rest-pose places in model space, with y up, z forward and the right ear at positive x.
// ClosestToHead moves the mouth and ear along with the head, while kCrown stays a fixed height.
const glm::vec3 kMouth{0.0f, 1.605f, 0.13f};
const glm::vec3 kRightEar{0.13f, 1.665f, 0.0f};
const float kCrown = 1.8f;

// The closest the right palm comes to a point of the head over a clip.
float ClosestToHead(const ClipPlan& clip, glm::vec3 restPoint) {
  // The start value is larger than any real distance, so the first key replaces it. Only the key
  // poses are measured, not the blends between them. The head's point is followed too, because a
  // clip may bend the head towards the hand.
  float closest = 1e9f;
  for (const ClipKey& key : clip.keys) {
    closest = std::min(closest, glm::distance(Palm(key.pose, kHandR),
                                              Follow(key.pose, kHead, restPoint)));
  }
  return closest;
}

TEST(PeopleClips, EveryCodeHasAClipOfItsHalf) {
  // The sizes are asserted first because the loops below use one index for both the clips and the
  // code table. The order must match as well as the names.
  ASSERT_EQ(Arms().size(), std::size(kArmCodes));
  ASSERT_EQ(Legs().size(), std::size(kLegCodes));
  for (std::size_t i = 0; i < Arms().size(); ++i) EXPECT_EQ(Arms()[i].code, kArmCodes[i].name);
  for (std::size_t i = 0; i < Legs().size(); ++i) EXPECT_EQ(Legs()[i].code, kLegCodes[i].name);
  for (const auto* clips : {&Arms(), &Legs()}) {
    // Comparing addresses is enough here, since Arms() returns the same list each time.
    const bool upper = clips == &Arms();
    for (const ClipPlan& clip : *clips) {
      // This has to stop the test when it fails, because front() and back() below need keys to
      // exist.
      ASSERT_GE(clip.keys.size(), 2u) << clip.code;
      EXPECT_EQ(clip.keys.front().time, 0.0f) << clip.code;
      EXPECT_FLOAT_EQ(clip.keys.back().time, clip.length) << clip.code;
      for (const ClipKey& key : clip.keys) {
        for (int joint = 0; joint < kJointCount; ++joint) {
          // A joint of the clip's own half may turn freely. Every other joint must hold exactly
          // the identity turn (w is the first argument), so a clip for one half cannot disturb the
          // other.
          if (IsUpperJoint(joint) == upper) continue;
          EXPECT_EQ(key.pose.turn[joint], glm::quat(1, 0, 0, 0)) << clip.code << " moves " << JointName(joint);
        }
        // Moving the hips carries the whole body, so that shift is left to the leg clips.
        if (upper) {
          EXPECT_EQ(key.pose.hipsShift, glm::vec3(0.0f)) << clip.code;
        }
      }
    }
  }
}

TEST(PeopleClips, LoopingClipsEndWhereTheyStart) {
  for (const auto* clips : {&Arms(), &Legs()}) {
    for (const ClipPlan& clip : *clips) {
      if (!clip.loop) continue;
      for (int joint = 0; joint < kJointCount; ++joint) {
        // The absolute value is needed because a quaternion and its negative are the same turn.
        // The dot product is the cosine of half the angle between the two, so 0.9999 allows a jump
        // of about 1.6 degrees at the seam.
        EXPECT_GT(std::abs(glm::dot(clip.keys.front().pose.turn[joint], clip.keys.back().pose.turn[joint])),
                  0.9999f)
            << clip.code << " " << JointName(joint);
      }
      EXPECT_LT(glm::distance(clip.keys.front().pose.hipsShift, clip.keys.back().pose.hipsShift), 1e-4f)
          << clip.code;
    }
  }
  EXPECT_FALSE(Clip(Arms(), "glockReload").loop) << "a reload is done once";
}

TEST(PeopleClips, WalkingAndRunningSwingArmsAndLegsInOpposition) {
  for (const char* code : {"walk", "run"}) {
    for (const float phase : {0.0f, 0.5f}) {
      const ClipPlan& legs = Clip(Legs(), code);
      const ClipPlan& arms = Clip(Arms(), code);
      // The phase picks a key by its place in the list, not by its time: with 9 keys, 0.5 gives
      // index 4, and with 8 keys 3.5 is cut to 3. Arms and legs each use their own key count, as
      // the two need not match.
      const Pose& legPose = legs.keys[static_cast<std::size_t>(phase * (legs.keys.size() - 1))].pose;
      const Pose& armPose = arms.keys[static_cast<std::size_t>(phase * (arms.keys.size() - 1))].pose;
      // Both differences are positive when the right side is in front.
      const float rightAhead = JointAt(legPose, kFootR).z - JointAt(legPose, kFootL).z;
      const float rightHandAhead = Palm(armPose, kHandR).z - Palm(armPose, kHandL).z;
      // The stride must be clearly open at both phases, or the sign test that follows would rest
      // on a tiny difference. A negative product means opposite signs: a right foot 0.3 ahead with
      // a right hand 0.2 behind gives -0.06.
      EXPECT_GT(std::abs(rightAhead), 0.15f) << code << " at " << phase;
      EXPECT_LT(rightAhead * rightHandAhead, 0.0f) << code << " at " << phase;
    }
  }
}

TEST(PeopleClips, SittingFoldsTheLegsWithTheFeetOnTheGround) {
  const Pose& sit = Clip(Legs(), "sit").keys.front().pose;
  for (const auto& [hip, knee, foot] : {std::tuple{kUpperLegR, kLowerLegR, kFootR},
                                        std::tuple{kUpperLegL, kLowerLegL, kFootL}}) {
    // Hip and knee at one height make the thigh level, the next check makes it point forward
    // rather than back, and the last two put the foot under the knee at its rest height.
    EXPECT_NEAR(JointAt(sit, knee).y, JointAt(sit, hip).y, 0.05f) << "the thighs are level";
    EXPECT_GT(JointAt(sit, knee).z - JointAt(sit, hip).z, 0.35f);
    EXPECT_NEAR(JointAt(sit, foot).y, RestPosition(foot).y, 0.03f) << "the feet stay down";
    EXPECT_NEAR(JointAt(sit, foot).z, JointAt(sit, knee).z, 0.06f) << "the shins hang straight";
  }
}

TEST(PeopleClips, NoLegClipPutsAFootThroughTheGround) {
  for (const ClipPlan& clip : Legs()) {
    for (const ClipKey& key : clip.keys) {
      for (int foot : {kFootR, kFootL, kToesR, kToesL}) {
        // What is measured is the centre of each joint, so the limit lies a little above zero: a
        // toe joint at 0.02 already fails.
        EXPECT_GT(JointAt(key.pose, foot).y, 0.025f) << clip.code << " at " << key.time;
      }
    }
  }
}

TEST(PeopleClips, CrouchesLowerTheHipsAndKeepTheFeetWhereTheyStand) {
  for (const char* code : {"ducking", "pickUp", "walkDuck"}) {
    // Starting from zero means that a clip which never lowers the hips leaves it there and fails.
    // One key below -0.12 is enough, so the clip may begin or end upright.
    float lowest = 0.0f;
    for (const ClipKey& key : Clip(Legs(), code).keys) lowest = std::min(lowest, key.pose.hipsShift.y);
    EXPECT_LT(lowest, -0.12f) << code;
  }
  // In this test only ducking must also keep the foot near its rest place, at each of its keys.
  // The forward allowance is wider than the height allowance.
  for (const ClipKey& key : Clip(Legs(), "ducking").keys) {
    EXPECT_NEAR(JointAt(key.pose, kFootR).y, RestPosition(kFootR).y, 0.03f);
    EXPECT_NEAR(JointAt(key.pose, kFootR).z, RestPosition(kFootR).z, 0.08f);
  }
}

TEST(PeopleClips, MouthAndEarActionsBringTheRightHandToTheHead) {
  for (const char* code : {"smoking", "eating", "drinking"}) {
    EXPECT_LT(ClosestToHead(Clip(Arms(), code), kMouth), 0.14f) << code;
  }
  EXPECT_LT(ClosestToHead(Clip(Arms(), "Phone"), kRightEar), 0.12f);
  // Idle is the counterexample: it shows that the distance is not small for just any clip.
  EXPECT_GT(ClosestToHead(Clip(Arms(), "Idle"), kMouth), 0.5f);
}

TEST(PeopleClips, HandsUpAndWallHangHoldBothHandsOverTheHead) {
  for (const char* code : {"handsUp", "wallHang"}) {
    // The hands must be up at every key, the first and last included, so these clips cannot
    // contain a raising or lowering movement.
    for (const ClipKey& key : Clip(Arms(), code).keys) {
      EXPECT_GT(Palm(key.pose, kHandR).y, kCrown) << code;
      EXPECT_GT(Palm(key.pose, kHandL).y, kCrown) << code;
    }
  }
}

TEST(PeopleClips, HelloWavesARaisedRightHand) {
  // The two extremes start the wrong way round so that the first key sets both. Their difference
  // is the sideways width of the wave, and the palm must stay above the rest height of the upper
  // arm joint throughout.
  float left = 1e9f;
  float right = -1e9f;
  for (const ClipKey& key : Clip(Arms(), "hello").keys) {
    const glm::vec3 palm = Palm(key.pose, kHandR);
    EXPECT_GT(palm.y, RestPosition(kUpperArmR).y);
    left = std::min(left, palm.x);
    right = std::max(right, palm.x);
  }
  EXPECT_GT(right - left, 0.05f);
}

TEST(PeopleClips, PunchesReachOutWithTheirOwnHand) {
  for (const auto& [code, hand, other] : {std::tuple{"hitRight", kHandR, kHandL},
                                          std::tuple{"hitLeft", kHandL, kHandR}}) {
    // Reach is the furthest forward a palm gets at any key, and a hand that stays behind the body
    // counts as 0. If the punching hand reaches 0.5, the other must stay below 0.35.
    float reach = 0.0f;
    float otherReach = 0.0f;
    for (const ClipKey& key : Clip(Arms(), code).keys) {
      reach = std::max(reach, Palm(key.pose, hand).z);
      otherReach = std::max(otherReach, Palm(key.pose, other).z);
    }
    EXPECT_GT(reach, 0.45f) << code;
    EXPECT_LT(otherReach, reach - 0.15f) << code;
  }
}

TEST(PeopleClips, AimingHoldsThePistolOutAtShoulderHeight) {
  for (const char* code : {"glockAim", "glockAimShoot"}) {
    // Only the first key is checked, so both clips must begin with the arm already out.
    const glm::vec3 palm = Palm(Clip(Arms(), code).keys.front().pose, kHandR);
    EXPECT_GT(palm.z, 0.45f) << code;
    EXPECT_NEAR(palm.y, RestPosition(kUpperArmR).y, 0.15f) << code;
  }
}

// How far the head looks round (its forward direction's turn) at each key.
std::vector<float> HeadTurns(const ClipPlan& clip) {
  std::vector<float> turns;
  for (const ClipKey& key : clip.keys) {
    // Cutting the matrix down to 3 by 3 drops the head's position and leaves its turn, which
    // includes whatever the joints above it in the chain add.
    const glm::vec3 ahead = glm::mat3(JointMatrices(key.pose)[kHead]) * glm::vec3(0, 0, 1);
    // Zero is straight ahead and positive is towards positive x, in radians. A direction of (0.5,
    // 0, 0.87) gives about 0.52, or 30 degrees.
    turns.push_back(std::atan2(ahead.x, ahead.z));
  }
  return turns;
}

TEST(PeopleClips, LookAroundsTurnTheHeadEachTheirOwnWay) {
  std::vector<std::vector<float>> all;
  for (const char* code : {"loockAround1", "loockAround2", "loockAround3", "loockAround4"}) {
    const std::vector<float> turns = HeadTurns(Clip(Arms(), code));
    const auto [least, most] = std::minmax_element(turns.begin(), turns.end());
    // The sweep from one side to the other must be more than 0.5 radians, about 29 degrees.
    EXPECT_GT(*most - *least, 0.5f) << code << " hardly turns the head";
    all.push_back(turns);
  }
  // Each pair is compared once, six pairs for four clips. Lists of different lengths also count as
  // different.
  for (std::size_t a = 0; a < all.size(); ++a) {
    for (std::size_t b = a + 1; b < all.size(); ++b) EXPECT_NE(all[a], all[b]);
  }
}

TEST(PeopleController, TwoLayersWithAStatePerCode) {
  const json assets = AnimationAssets();
  // The references below point into assets, so it must outlive them.
  const json& controller = assets["controllers"][kController];
  EXPECT_EQ(controller["parameters"],
            json::parse(R"([{"name": "arms", "type": "int"}, {"name": "legs", "type": "int"}])"));
  const json& layers = controller["layers"];
  ASSERT_EQ(layers.size(), 2u);
  // The order of the layers is fixed here, and the lookups by number further down depend on it: 0
  // is the legs and 1 the arms.
  EXPECT_EQ(layers[0]["name"], "legs");
  EXPECT_EQ(layers[0]["mask"], json::array({"Armature/Hips"}));
  EXPECT_EQ(layers[1]["name"], "arms");
  EXPECT_EQ(layers[1]["mask"], json::array({"Armature/Hips/Spine"}));
  for (const json& layer : layers) {
    EXPECT_EQ(layer["default"], "Idle");
    // This is an exact comparison of doubles, so a value that passed through a float, about
    // 0.200000003, would fail.
    EXPECT_EQ(layer["fade"], 0.2);
    const bool arms = layer["name"] == "arms";
    const std::size_t codes = arms ? std::size(kArmCodes) : std::size(kLegCodes);
    ASSERT_EQ(layer["states"].size(), codes);
    for (const json& state : layer["states"]) {
      // Each layer listens to the parameter that has the layer's own name.
      EXPECT_EQ(state["when"], layer["name"]);
      const std::string name = state["name"];
      EXPECT_EQ(state["clip"], (arms ? ArmClipName(name) : LegClipName(name)));
      EXPECT_TRUE(assets["clips"].contains(state["clip"].get<std::string>())) << name;
    }
  }
  // Reads the parameter value that selects a state, given the state's place in the list. Place and
  // value are different numbers: ducking is at 17 in the arms and 7 in the legs, but answers to 36
  // in both.
  const auto equals = [&](std::size_t layer, std::size_t index) {
    return layers[layer]["states"][index]["equals"].get<int>();
  };
  EXPECT_EQ(equals(1, 17), 36) << "ducking";
  EXPECT_EQ(equals(1, 23), 27) << "glockAimShoot";
  EXPECT_EQ(equals(0, 7), 36) << "ducking";
  EXPECT_EQ(equals(0, 6), 32) << "pickUp";
  EXPECT_TRUE(layers[1]["states"][19]["hold"].get<bool>()) << "glockReload stays ready";
}

TEST(PeopleController, ClipsTurnJointsByUnitQuaternionsInOrder) {
  const json assets = AnimationAssets();
  for (auto entry = assets["clips"].begin(); entry != assets["clips"].end(); ++entry) {
    const std::string& name = entry.key();
    const json& clip = entry.value();
    const bool arms = name.starts_with("person-arms-");
    // The arms: spine, chest, neck, head and each side's four joints; the legs: the hips (turn
    // and place) and each side's four joints.
    EXPECT_EQ(clip["tracks"].size(), arms ? 12u : 10u) << name;
    for (const json& track : clip["tracks"]) {
      // Starting below zero lets a first key at time 0 pass. From there each time must be strictly
      // later, so two keys at one time fail.
      double last = -1.0;
      for (const json& key : track["keys"]) {
        EXPECT_GT(key["time"].get<double>(), last) << name;
        last = key["time"].get<double>();
        EXPECT_LE(last, clip["length"].get<double>() + 1e-9) << name;
        // Other tracks, such as the hips' place, do not hold quaternions and have no unit length
        // to keep.
        if (track["property"].get<std::string>() != "orientation") continue;
        double norm = 0.0;
        // The sum is left squared, which is enough for a comparison with 1. The tolerance of 0.001
        // allows the length itself to be off by about 0.0005.
        for (const json& c : key["value"]) norm += c.get<double>() * c.get<double>();
        EXPECT_NEAR(norm, 1.0, 1e-3) << name << " " << track["path"];
      }
    }
  }
}

}  // namespace
}  // namespace tessaro::people
