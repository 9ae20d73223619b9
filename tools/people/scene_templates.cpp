/*
 * Builds the scene files' contents as ordered_json, so keys keep the order in which they are added
 * here. PersonTemplate nests one object per joint down to the right hand, where the props are
 * switched off. DressedTemplate includes that template by file name and adds the clothing
 * component. Clothing and TextureLists both walk TextureFamilies and let each family's field kind
 * choose between an array of paths, a single path or no key.
 */
#include "people/scene_templates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "people/clips.h"
#include "people/skeleton.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

// These must equal the names the prop pieces carry, because the entries find the model's children
// by name.
constexpr const char* kProps[] = {"cigarette", "glock", "axe", "crowbar"};

// The clothing component's pieces in its field order.
constexpr const char* kClothingPieces[] = {
    "skin_head", "skin_body",
    "beard_a", "beard_b", "beard_c", "beard_d",
    "hair_a", "hair_b", "hair_c", "hair_d", "hair_e",
    "cap", "cap2", "cap3",
    "chain1", "chain2", "chain3",
    "banker_suit", "cock_suit", "cock_suit_hat", "farmer_suit", "farmer_suit_hat",
    "fireman_suit", "fireman_suit_hat", "mechanic_suit", "mechanic_suit_hat", "nurse_suit",
    "police_suit", "police_suit_hat", "roober_suit", "roober_suit_hat", "security_guard_suit",
    "security_guard_suit_hat", "seller_suit", "worker_suit", "worker_suit_hat",
    "glasses", "jacket", "pullover", "scarf", "shirt", "shoes1", "shoes2", "shoes3",
    "shortpants", "t_shirt", "tank_top", "trousers",
};

// The model's own objects down to the right hand, switching its props off: each entry names a
// child the model made, so it lays itself over that child.
json HandWithPropsOff() {
  json props = json::array();
  for (const char* prop : kProps) props.push_back({{"name", prop}, {"active", false}});
  json entry = {{"name", JointName(kHandR)}, {"children", std::move(props)}};
  // Wraps from the inside out: Hand.R goes into LowerArm.R, then UpperArm.R, Shoulder.R, Chest,
  // Spine and Hips, whose parent of -1 ends the loop. The armature is no joint, so it is added
  // afterwards.
  for (int joint = ParentJoint(kHandR); joint >= 0; joint = ParentJoint(joint)) {
    entry = {{"name", JointName(joint)}, {"children", json::array({std::move(entry)})}};
  }
  return {{"name", kArmature}, {"children", json::array({std::move(entry)})}};
}

json Clothing() {
  json clothing = {{"type", "clothing"}};
  for (const char* piece : kClothingPieces) {
    clothing[piece] = {{"ref", "./" + std::string(piece)}};
  }
  // A kNone family gets no key. "cap" and "jacket" are also piece names, so writing them here
  // would replace the refs set above.
  for (const TextureFamily& family : TextureFamilies()) {
    if (family.field == ClothingField::kList) clothing[family.name] = TexturePaths(family);
    if (family.field == ClothingField::kSingle) clothing[family.name] = TexturePath(family, 0);
  }
  return clothing;
}

}  // namespace

json ModelAssets() { return {{"meshes", {{"person", {{"file", "models/person.gltf"}}}}}}; }

json PersonTemplate() {
  return {{"name", "Person"},
          {"model", "person"},
          {"components", json::array({{{"type", "Animator"}, {"controller", kController}}})},
          {"children", json::array({HandWithPropsOff()})}};
}

json DressedTemplate() {
  return {{"include", "person.json"}, {"components", json::array({Clothing()})}};
}

json TextureLists() {
  json lists = json::object();
  for (const TextureFamily& family : TextureFamilies()) {
    if (family.field == ClothingField::kList) lists[family.name] = TexturePaths(family);
    if (family.field == ClothingField::kSingle) lists[family.name] = TexturePath(family, 0);
  }
  return lists;
}

}  // namespace tessaro::people
