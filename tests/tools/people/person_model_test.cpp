// The generated person as a model: its joints, its pieces, their weights and its shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>
#include <string>

#include "people/person.h"
#include "people/skeleton.h"

namespace tessaro::people {
namespace {

// Every piece the clothing component dresses, and the props, by the names it gives them.
const std::vector<std::string> kClothingPieces = {
    "skin_head", "skin_body", "hair_a", "hair_b", "hair_c", "hair_d", "hair_e", "beard_a",
    "beard_b", "beard_c", "beard_d", "cap", "cap2", "cap3", "chain1", "chain2", "chain3",
    "banker_suit", "cock_suit", "cock_suit_hat", "farmer_suit", "farmer_suit_hat",
    "fireman_suit", "fireman_suit_hat", "mechanic_suit", "mechanic_suit_hat", "nurse_suit",
    "police_suit", "police_suit_hat", "roober_suit", "roober_suit_hat", "security_guard_suit",
    "security_guard_suit_hat", "seller_suit", "worker_suit", "worker_suit_hat", "glasses",
    "jacket", "pullover", "scarf", "shirt", "shoes1", "shoes2", "shoes3", "shortpants",
    "t_shirt", "tank_top", "trousers"};
// Kept apart from the pieces above because props are not skinned: one joint carries each of them
// whole.
const std::vector<std::string> kProps = {"cigarette", "glock", "axe", "crowbar"};

// Built once and kept to the end of the run, so pointers and references to its pieces stay good in
// every test.
const Person& ThePerson() {
  static const Person kPerson = MakePerson();
  return kPerson;
}

// Adds up the triangles of the named pieces. Each name must be a piece of the person, since the
// result of Find is used at once.
std::size_t Triangles(std::initializer_list<const char*> names) {
  std::size_t count = 0;
  for (const char* name : names) count += ThePerson().Find(name)->mesh.triangleCount();
  return count;
}

TEST(PersonSkeleton, JointsHangFromTheArmatureWithReadablePaths) {
  EXPECT_EQ(kJointCount, 21);
  EXPECT_EQ(JointPath(kHips), "Armature/Hips");
  EXPECT_EQ(JointPath(kHead), "Armature/Hips/Spine/Chest/Neck/Head");
  EXPECT_EQ(JointPath(kHandR), "Armature/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R");
  EXPECT_EQ(JointPath(kToesL), "Armature/Hips/UpperLeg.L/LowerLeg.L/Foot.L/Toes.L");
  std::set<std::string_view> names;
  for (int joint = 0; joint < kJointCount; ++joint) {
    names.insert(JointName(joint));
    // With parents numbered lower, one pass in index order meets each parent before its children.
    // For joint 0 it means a negative parent.
    EXPECT_LT(ParentJoint(joint), joint) << JointName(joint) << " comes after its parent";
  }
  EXPECT_EQ(names.size(), 21u);
}

TEST(PersonSkeleton, TheLeftSideMirrorsTheRight) {
  for (int joint = 0; joint < kJointCount; ++joint) {
    const int other = MirrorJoint(joint);
    const glm::vec3 here = RestPosition(joint);
    const glm::vec3 there = RestPosition(other);
    // Mirroring twice must lead back to the same joint.
    EXPECT_EQ(MirrorJoint(other), joint);
    // A joint that is its own mirror passes only with x at 0, so this also keeps the spine on the
    // middle plane.
    EXPECT_FLOAT_EQ(here.x, -there.x) << JointName(joint);
    EXPECT_FLOAT_EQ(here.y, there.y) << JointName(joint);
    std::string name(JointName(joint));
    // Only the last letter changes: "Hand.R" must pair with "Hand.L", while "Head" has no side and
    // must be its own mirror.
    if (name.ends_with(".R")) name.back() = 'L';
    else if (name.ends_with(".L")) name.back() = 'R';
    EXPECT_EQ(JointName(other), name);
  }
}

TEST(PersonPieces, EveryClothingPieceIsASkinnedMeshOfItsOwn) {
  std::vector<std::string> skinned;
  for (const Piece& piece : ThePerson().pieces) {
    if (piece.skinned()) skinned.push_back(piece.name);
  }
  // Both lists are sorted before they are compared, so the order of the pieces is free, but a
  // missing, extra or doubled one fails.
  std::vector<std::string> expected = kClothingPieces;
  std::sort(expected.begin(), expected.end());
  std::sort(skinned.begin(), skinned.end());
  EXPECT_EQ(skinned, expected);
}

TEST(PersonPieces, PropsHangFromTheRightHand) {
  for (const std::string& name : kProps) {
    const Piece* prop = ThePerson().Find(name);
    ASSERT_NE(prop, nullptr) << name;
    // The holder is the joint a prop moves with.
    EXPECT_EQ(prop->holder, kHandR) << name;
    EXPECT_FALSE(prop->mesh.vertices().empty()) << name;
  }
}

TEST(PersonPieces, TheSkinWearsSkinAndEveryOtherPieceAMaterialOfItsOwn) {
  std::set<std::string> materials;
  for (const Piece& piece : ThePerson().pieces) {
    // Head and body share one material, so they skip the check for uniqueness below.
    if (piece.name == "skin_head" || piece.name == "skin_body") {
      EXPECT_EQ(piece.material, "skin");
      continue;
    }
    EXPECT_EQ(piece.material, piece.name);
    // `second` is false when the name is already in the set. As material and piece have the same
    // name, this catches doubled pieces too.
    EXPECT_TRUE(materials.insert(piece.material).second) << piece.name;
    EXPECT_TRUE(piece.texture.starts_with("textures/people/")) << piece.name;
  }
}

// The heaviest one of several pieces of which only one is worn at a time.
std::size_t MostTriangles(std::initializer_list<const char*> names) {
  std::size_t most = 0;
  for (const char* name : names) most = std::max(most, Triangles({name}));
  return most;
}

// Thirty people on screen under a software renderer: the bare body stays low-poly, and the
// person dressed in the most triangles the dressing can choose stays under 5,500.
TEST(PersonPieces, TheBodyIsLowPolyAndSoIsAnyDressedPerson) {
  const std::size_t body = Triangles({"skin_head", "skin_body"});
  EXPECT_GE(body, 1000u);
  EXPECT_LE(body, 3000u);
  const std::size_t hair = MostTriangles({"hair_a", "hair_b", "hair_c", "hair_d", "hair_e"});
  const std::size_t beard = MostTriangles({"beard_a", "beard_b", "beard_c", "beard_d"});
  // The heaviest casual outfit: pieces worn together are added, and of each group of alternatives
  // only the largest counts.
  const std::size_t casual =
      MostTriangles({"shoes1", "shoes2", "shoes3"}) + Triangles({"glasses", "scarf"}) +
      MostTriangles({"chain1", "chain2", "chain3"}) + MostTriangles({"trousers", "shortpants"}) +
      MostTriangles({"pullover", "shirt", "t_shirt", "tank_top"});
  std::size_t work = 0;
  // An empty second name means an outfit without a hat. The first pair spells out its type, and
  // the braced ones after it take theirs from it.
  for (const auto& [outfit, hat] :
       {std::pair{"banker_suit", ""}, {"cock_suit", "cock_suit_hat"},
        {"farmer_suit", "farmer_suit_hat"}, {"fireman_suit", "fireman_suit_hat"},
        {"mechanic_suit", "mechanic_suit_hat"}, {"nurse_suit", ""},
        {"police_suit", "police_suit_hat"}, {"roober_suit", "roober_suit_hat"},
        {"security_guard_suit", "security_guard_suit_hat"}, {"seller_suit", ""},
        {"worker_suit", "worker_suit_hat"}}) {
    // `*hat` reads the first character, which is zero for an empty name, so no piece is looked up
    // then.
    work = std::max(work, Triangles({outfit}) + (*hat ? Triangles({hat}) : 0u));
  }
  // Casual and work clothes exclude each other, so the larger is added once. The hair is counted
  // in full even under a hat.
  EXPECT_LE(body + hair + beard + std::max(casual, work), 5500u);
  for (const Piece& piece : ThePerson().pieces) {
    // With fewer than 65536 vertices every index fits in 16 bits.
    EXPECT_LT(piece.mesh.vertices().size(), 65536u) << piece.name;
    EXPECT_GT(piece.mesh.triangleCount(), 0u) << piece.name;
  }
}

TEST(PersonPieces, EveryVertexHasAtMostFourWeightsSummingToOne) {
  for (const Piece& piece : ThePerson().pieces) {
    if (!piece.skinned()) continue;
    // Gathers the joints that really move this piece, over all its vertices.
    std::set<int> joints;
    for (const Vertex& vertex : piece.mesh.vertices()) {
      float total = 0.0f;
      for (int k = 0; k < 4; ++k) {
        ASSERT_GE(vertex.influences.weights[k], 0.0f) << piece.name;
        ASSERT_LT(vertex.influences.joints[k], kJointCount) << piece.name;
        total += vertex.influences.weights[k];
        // Only slots with weight count: unused ones name joint 0 and would otherwise make it look
        // used.
        if (vertex.influences.weights[k] > 0.0f) joints.insert(vertex.influences.joints[k]);
        // glTF asks that an unused slot names joint 0.
        if (vertex.influences.weights[k] == 0.0f) {
          ASSERT_EQ(vertex.influences.joints[k], 0) << piece.name;
        }
      }
      // Compared exactly, with no tolerance: the four floats added in slot order must give 1, so
      // rounding has to be settled when the weights are made.
      ASSERT_EQ(total, 1.0f) << piece.name;
    }
    if (piece.name == "skin_body") {
      // At least 19 of the 21 joints must have a share in the body.
      EXPECT_GE(joints.size(), 19u) << "the body is moved by nearly every joint";
    }
  }
}

// The weights blend across a joint: some vertices of the body are shared between the upper and
// the lower arm, the thigh and the shin, the chest and the neck.
TEST(PersonPieces, BodyWeightsBlendAcrossTheJoints) {
  const Piece& body = *ThePerson().Find("skin_body");
  // One pair from an arm, one from a leg and two from the trunk; the arm is taken from the right
  // and the leg from the left.
  for (const auto& [a, b] : {std::pair{kUpperArmR, kLowerArmR}, std::pair{kUpperLegL, kLowerLegL},
                             std::pair{kChest, kNeck}, std::pair{kHips, kSpine}}) {
    // One vertex with weight from both joints is enough. Without one, the skin would move stiffly
    // on either side of the joint.
    const bool shared = std::any_of(body.mesh.vertices().begin(), body.mesh.vertices().end(),
                                    [&](const Vertex& v) {
                                      bool hasA = false;
                                      bool hasB = false;
                                      for (int k = 0; k < 4; ++k) {
                                        // An empty slot names joint 0, so without this line nearly
                                        // every vertex would seem to belong to that joint.
                                        if (v.influences.weights[k] <= 0.0f) continue;
                                        hasA |= v.influences.joints[k] == a;
                                        hasB |= v.influences.joints[k] == b;
                                      }
                                      return hasA && hasB;
                                    });
    EXPECT_TRUE(shared) << JointName(a) << " and " << JointName(b);
  }
}

// The least x, y and z, each taken by itself: a corner of the box around the piece, not
// necessarily one of its vertices. A piece without vertices gives 1e9.
glm::vec3 Lowest(const Piece& piece) {
  glm::vec3 lowest(1e9f);
  for (const Vertex& v : piece.mesh.vertices()) lowest = glm::min(lowest, v.position);
  return lowest;
}

// The opposite corner of the same box; a piece without vertices gives -1e9.
glm::vec3 Highest(const Piece& piece) {
  glm::vec3 highest(-1e9f);
  for (const Vertex& v : piece.mesh.vertices()) highest = glm::max(highest, v.position);
  return highest;
}

TEST(PersonShape, StandsAboutOnePointEightTallWithShoesOnTheGround) {
  const Person& person = ThePerson();
  EXPECT_NEAR(Highest(*person.Find("skin_head")).y, 1.8f, 0.04f);
  // The bare feet stay above the ground, which leaves room for the soles.
  EXPECT_GT(Lowest(*person.Find("skin_body")).y, 0.0f);
  // The two suits are checked along with the shoes because they too must reach down to the ground.
  for (const char* shoes : {"shoes1", "shoes2", "shoes3", "police_suit", "worker_suit"}) {
    EXPECT_NEAR(Lowest(*person.Find(shoes)).y, 0.0f, 0.006f) << shoes;
  }
}

// The engine's frame: +Z ahead, +X to the person's right.
TEST(PersonShape, FacesPlusZWithTheRightHandAtPlusX) {
  const Piece& head = *ThePerson().Find("skin_head");
  // The nose is taken to be the vertex of the head furthest ahead.
  const auto nose = std::max_element(head.mesh.vertices().begin(), head.mesh.vertices().end(),
                                     [](const Vertex& a, const Vertex& b) {
                                       return a.position.z < b.position.z;
                                     });
  EXPECT_NEAR(nose->position.x, 0.0f, 0.01f);
  EXPECT_GT(nose->position.z, 0.12f);
  EXPECT_GT(RestPosition(kHandR).x, 0.2f);
  EXPECT_GT(RestPosition(kToesR).z, RestPosition(kFootR).z);
  const Piece& body = *ThePerson().Find("skin_body");
  // Behind is negative z, so the sign is turned to compare two lengths: 0.2 in front against -0.1
  // behind is 0.2 > 0.1.
  EXPECT_GT(Highest(body).z, -Lowest(body).z) << "the toes stick out in front, not behind";
}

// How far a piece reaches out in front and behind (z) and to either side (x) between two heights.
struct Reach {
  // The limits start the wrong way round so that the first vertex replaces them. A garment with no
  // vertex in its band keeps them and fails both comparisons.
  float front = -1e9f;
  float back = 1e9f;
  float side = 0.0f;
};

Reach ReachBetween(const Piece& piece, float low, float high) {
  Reach reach;
  for (const Vertex& v : piece.mesh.vertices()) {
    // Both heights belong to the band. Only vertices are looked at, so a triangle that crosses the
    // band without a corner in it adds nothing.
    if (v.position.y < low || v.position.y > high) continue;
    reach.front = std::max(reach.front, v.position.z);
    reach.back = std::min(reach.back, v.position.z);
    reach.side = std::max(reach.side, std::abs(v.position.x));
  }
  return reach;
}

// Garments are cut from the body's own surfaces and lifted off them, so where a garment goes
// round the body it reaches further out than the skin, in front and behind.
TEST(PersonShape, ClothesGoRoundTheBodyOutsideIt) {
  const Person& person = ThePerson();
  const struct {
    const char* piece;
    // The band is given as heights above the ground, at a level where the garment covers the body.
    float low;
    float high;
  } kBands[] = {{"t_shirt", 1.2f, 1.3f},      {"pullover", 1.2f, 1.3f},
                {"jacket", 1.0f, 1.1f},       {"fireman_suit", 1.2f, 1.3f},
                {"trousers", 0.4f, 0.6f},     {"shortpants", 0.61f, 0.68f},
                {"shoes2", 0.02f, 0.06f},     {"scarf", 1.48f, 1.52f}};
  for (const auto& band : kBands) {
    // Skin and garment are measured in the same band, so that a wider part of the body elsewhere
    // cannot blur the comparison.
    const Reach body = ReachBetween(*person.Find("skin_body"), band.low, band.high);
    const Reach garment = ReachBetween(*person.Find(band.piece), band.low, band.high);
    EXPECT_GT(garment.front, body.front) << band.piece;
    // Further out behind means a smaller z, hence the turned comparison.
    EXPECT_LT(garment.back, body.back) << band.piece;
  }
  // Heights are checked in layers: hair_a rises above the scalp, and each hat listed below rises
  // above hair_a.
  EXPECT_GT(Highest(*person.Find("hair_a")).y, Highest(*person.Find("skin_head")).y);
  for (const char* hat : {"cap", "police_suit_hat", "fireman_suit_hat", "worker_suit_hat"}) {
    EXPECT_GT(Highest(*person.Find(hat)).y, Highest(*person.Find("hair_a")).y) << hat;
  }
}

}  // namespace
}  // namespace tessaro::people
