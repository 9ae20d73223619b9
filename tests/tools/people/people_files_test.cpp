// The files the generator writes: the glTF person in its mirrored frame, the pictures and their
// lists, and the scene templates.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "people/gltf_writer.h"
#include "people/scene_templates.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

// The files by path, written once on first use, so that the tests read the same bytes without
// building the person again.
const std::map<std::string, std::string>& GltfFiles() {
  static const std::map<std::string, std::string> kFiles = [] {
    std::map<std::string, std::string> files;
    for (tools::OutputFile& file : WriteGltf(MakePerson())) files.emplace(file.path, std::move(file.bytes));
    return files;
  }();
  return kFiles;
}

// Parsed afresh on each call; a test keeps its own copy.
json Gltf() { return json::parse(GltfFiles().at("models/person.gltf")); }

// Every picture by its path.
const std::map<std::string, Picture>& Pictures() {
  // Painting is done once for all tests. The keys are paths from the assets' root, the form in
  // which the texture lists name their pictures.
  static const std::map<std::string, Picture> kPictures = [] {
    std::map<std::string, Picture> pictures;
    for (const TextureFamily& family : TextureFamilies()) {
      for (int i = 0; i < family.count; ++i) pictures.emplace(TexturePath(family, i), family.paint(i));
    }
    return pictures;
  }();
  return kPictures;
}

// The index of the first node of that name, or -1. Every node must have a name, because a const
// json may not be asked for a key it lacks.
int NodeNamed(const json& gltf, std::string_view name) {
  for (std::size_t i = 0; i < gltf["nodes"].size(); ++i) {
    if (gltf["nodes"][i]["name"] == name) return static_cast<int>(i);
  }
  return -1;
}

// glTF lists children only, so the parent is found by searching every node's list; a root, or -1
// itself, gives -1.
int ParentOf(const json& gltf, int node) {
  for (std::size_t i = 0; i < gltf["nodes"].size(); ++i) {
    // Leaves may leave out "children"; the empty default lets them pass.
    for (const json& child : gltf["nodes"][i].value("children", json::array())) {
      if (child == node) return static_cast<int>(i);
    }
  }
  return -1;
}

// The rest place of a node in the file's own (glTF) frame: joints carry translations only.
glm::vec3 PlaceInFile(const json& gltf, int node) {
  glm::vec3 place(0.0f);
  // Climbs to the root and adds up the translations, which is right only while no node on the way
  // turns or scales. A name that was not found starts at -1 and gives the origin, which the checks
  // on the hands then refuse.
  for (; node >= 0; node = ParentOf(gltf, node)) {
    // A node without a translation sits on its parent, as glTF's default says.
    const json t = gltf["nodes"][node].value("translation", json::array({0, 0, 0}));
    place += glm::vec3(t[0].get<float>(), t[1].get<float>(), t[2].get<float>());
  }
  return place;
}

TEST(PersonGltf, IsAMirroredRightHandedPersonFacingPlusZ) {
  const json gltf = Gltf();
  const glm::vec3 right = PlaceInFile(gltf, NodeNamed(gltf, "Hand.R"));
  const glm::vec3 left = PlaceInFile(gltf, NodeNamed(gltf, "Hand.L"));
  const glm::vec3 toes = PlaceInFile(gltf, NodeNamed(gltf, "Toes.R"));
  const glm::vec3 foot = PlaceInFile(gltf, NodeNamed(gltf, "Foot.R"));
  EXPECT_LT(right.x, -0.2f) << "glTF's person has its right hand at -X";
  EXPECT_GT(left.x, 0.2f);
  EXPECT_GT(toes.z, foot.z) << "and faces +Z";
  // The mirroring flips the sides only, so heights are those of the engine's frame.
  EXPECT_NEAR(PlaceInFile(gltf, NodeNamed(gltf, "Head")).y, 1.585f, 1e-3f);
}

TEST(PersonGltf, OneSkinOfTheJointsBindsEveryPieceButTheProps) {
  const json gltf = Gltf();
  ASSERT_EQ(gltf["skins"].size(), 1u);
  const json& joints = gltf["skins"][0]["joints"];
  EXPECT_EQ(joints.size(), 21u);
  // "skeleton" holds a node's index, not its name.
  EXPECT_EQ(gltf["nodes"][gltf["skins"][0]["skeleton"].get<int>()]["name"], "Armature");
  const int hand = NodeNamed(gltf, "Hand.R");
  for (const json& node : gltf["nodes"]) {
    if (!node.contains("mesh")) continue;
    const int index = NodeNamed(gltf, node["name"].get<std::string>());
    // A piece counts as a prop by where it hangs. Props follow the hand as its children, so they
    // need neither a skin nor joint weights; a skinned mesh is placed by its joints instead.
    const bool prop = ParentOf(gltf, index) == hand;
    EXPECT_EQ(node.contains("skin"), !prop) << node["name"];
    const json& primitive = gltf["meshes"][node["mesh"].get<int>()]["primitives"][0];
    EXPECT_EQ(primitive["attributes"].contains("JOINTS_0"), !prop) << node["name"];
    EXPECT_TRUE(primitive["attributes"].contains("TEXCOORD_0")) << node["name"];
  }
  // The loop above would accept a model without props, so each is asked for by name; a missing one
  // has parent -1 and fails.
  for (const char* prop : {"cigarette", "glock", "axe", "crowbar"}) {
    EXPECT_EQ(ParentOf(gltf, NodeNamed(gltf, prop)), hand) << prop;
  }
}

TEST(PersonGltf, BufferHoldsEveryViewAndMaterialsNameTheirPictures) {
  const json gltf = Gltf();
  const std::string& bin = GltfFiles().at("models/person.bin");
  EXPECT_EQ(gltf["buffers"][0]["uri"], "person.bin");
  // The length stated in the JSON must be the true size of the file beside it.
  EXPECT_EQ(gltf["buffers"][0]["byteLength"].get<std::size_t>(), bin.size());
  for (const json& view : gltf["bufferViews"]) {
    EXPECT_LE(view["byteOffset"].get<std::size_t>() + view["byteLength"].get<std::size_t>(),
              bin.size());
    // glTF wants data aligned to the size of its numbers, and four bytes suit floats as well as
    // the smaller integers.
    EXPECT_EQ(view["byteOffset"].get<std::size_t>() % 4, 0u);
  }
  std::set<std::string> names;
  for (const json& material : gltf["materials"]) {
    names.insert(material["name"].get<std::string>());
    // A material names its picture in steps: texture index, then the texture's source, then that
    // image's uri.
    const int texture = material["pbrMetallicRoughness"]["baseColorTexture"]["index"];
    const std::string uri = gltf["images"][gltf["textures"][texture]["source"].get<int>()]["uri"];
    // The model lies in models/, so its uris climb one folder. Cutting off these three characters
    // turns "../textures/people/x.png" into "textures/people/x.png", the form of the keys in
    // Pictures().
    ASSERT_TRUE(uri.starts_with("../"));
    EXPECT_TRUE(Pictures().contains(uri.substr(3))) << uri;
  }
  EXPECT_TRUE(names.contains("skin"));
  // The set drops repeats, so equal sizes mean that no two materials share a name.
  EXPECT_EQ(names.size(), gltf["materials"].size());
}

// FNV-1a over the pixels: two pictures alike have the same, different ones (in practice) not.
std::uint64_t Fingerprint(const Picture& picture) {
  std::uint64_t hash = 14695981039346656037ull;
  // The byte is mixed in before the multiplication, as FNV-1a asks; the product wraps at 64 bits,
  // which unsigned arithmetic allows.
  for (std::uint8_t byte : picture.rgba()) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// The lists the dressing draws from hold at least as many pictures as it draws, all different.
TEST(PeopleTextures, ListsHoldEveryPictureTheDressingDraws) {
  const std::map<std::string, std::size_t> kLeast = {
      {"skin_textures", 6},     {"hair_a_textures", 6},      {"hair_b_textures", 6},
      {"hair_c_textures", 3},   {"hair_d_textures", 3},      {"hair_e_textures", 3},
      {"beard_textures", 3},    {"chain1_textures", 4},      {"chain2_textures", 3},
      {"chain3_textures", 3},   {"banker_suit_texture", 7},  {"glasses_texture", 6},
      {"shoes1_textures", 8},   {"shoes2_textures", 7},      {"shoes3_textures", 6},
      {"scarf_textures", 11},   {"trousers_textures", 15},   {"shortpants_textures", 11},
      {"pullover_textures", 17}, {"shirt_textures", 14},     {"t_shirt_textures", 21},
      {"tank_top_textures", 11}};
  const json lists = TextureLists();
  for (const auto& [field, least] : kLeast) {
    // Asked first and fatal, because the const lookup on the next line must not meet a missing
    // key.
    ASSERT_TRUE(lists.contains(field)) << field;
    EXPECT_GE(lists[field].size(), least) << field;
    std::set<std::uint64_t> pictures;
    for (const json& path : lists[field]) {
      ASSERT_TRUE(Pictures().contains(path.get<std::string>())) << path;
      pictures.insert(Fingerprint(Pictures().at(path.get<std::string>())));
    }
    // Equal pictures fall together in the set: six paths with two alike would leave five
    // fingerprints.
    EXPECT_EQ(pictures.size(), lists[field].size()) << field << " repeats a picture";
  }
  // These fields hold one path as a plain string, not a list.
  for (const char* single : {"cock_suit_texture", "farmer_suit_texture", "fireman_suit_texture",
                             "mechanic_suit_texture", "nurse_suit_texture", "police_suit_texture",
                             "roober_suit_texture", "security_guard_suit_texture",
                             "seller_suit_texture", "worker_suit_texture"}) {
    ASSERT_TRUE(lists[single].is_string()) << single;
    EXPECT_TRUE(Pictures().contains(lists[single].get<std::string>())) << single;
  }
}

// A see-through texel makes the engine blend the whole piece: only clear lenses have them.
TEST(PeopleTextures, PicturesAreSmallAndOpaqueButForClearLenses) {
  for (const auto& [path, picture] : Pictures()) {
    EXPECT_TRUE(picture.size() == 64 || picture.size() == 128) << path;
    bool opaque = true;
    // Four bytes make a texel and alpha is the last, so the walk visits bytes 3, 7, 11 and on; a
    // single value under 255 makes the picture count as see-through.
    for (std::size_t i = 3; i < picture.rgba().size(); i += 4) opaque &= picture.rgba()[i] == 255;
    const bool clear = path == "textures/people/glasses_04.png" ||
                       path == "textures/people/glasses_05.png" ||
                       path == "textures/people/glasses_06.png";
    // This binds both ways: the clear lenses must also have at least one see-through texel.
    EXPECT_EQ(opaque, !clear) << path;
  }
}

TEST(PeopleTemplates, ThePersonIsTheModelWithItsAnimatorAndItsPropsOff) {
  const json person = PersonTemplate();
  EXPECT_EQ(person["model"], "person");
  EXPECT_EQ(person["components"][0], json::parse(R"({"type": "Animator", "controller": "person"})"));
  // Points into `person` and moves one level down per name, so `person` must stay unchanged during
  // the walk.
  const json* entry = &person;
  for (const char* name : {"Armature", "Hips", "Spine", "Chest", "Shoulder.R", "UpperArm.R",
                           "LowerArm.R", "Hand.R"}) {
    // Each level down to the hand has exactly one child; the check is fatal because child 0 is
    // read next.
    ASSERT_EQ((*entry)["children"].size(), 1u) << name;
    entry = &(*entry)["children"][0];
    EXPECT_EQ((*entry)["name"], name);
  }
  std::set<std::string> props;
  // The walk ended at Hand.R, so these are the things in the hand, each switched off until wanted.
  for (const json& prop : (*entry)["children"]) {
    EXPECT_EQ(prop["active"], false);
    props.insert(prop["name"].get<std::string>());
  }
  EXPECT_EQ(props, (std::set<std::string>{"cigarette", "glock", "axe", "crowbar"}));
  EXPECT_EQ(ModelAssets()["meshes"]["person"]["file"], "models/person.gltf");
}

TEST(PeopleTemplates, TheDressedPersonHandsTheClothingEveryPieceAndList) {
  const json dressed = DressedTemplate();
  EXPECT_EQ(dressed["include"], "person.json");
  const json& clothing = dressed["components"][0];
  EXPECT_EQ(clothing["type"], "clothing");
  const json gltf = Gltf();
  std::size_t pieces = 0;
  for (auto entry = clothing.begin(); entry != clothing.end(); ++entry) {
    // The component mixes its type, texture paths and lists with references to pieces; only the
    // references are objects.
    if (!entry.value().is_object()) continue;
    ++pieces;
    // A piece is found under its field's own name: the field "cap" refers to "./cap".
    EXPECT_EQ(entry.value()["ref"], "./" + entry.key());
    // The referenced name must also be a node of the model file, or the reference would lead
    // nowhere.
    EXPECT_GE(NodeNamed(gltf, entry.key()), 0) << entry.key();
  }
  EXPECT_EQ(pieces, 48u);
  const json lists = TextureLists();
  for (auto entry = lists.begin(); entry != lists.end(); ++entry) {
    // Whatever the generator lists must arrive in the component unchanged, under the same field.
    EXPECT_EQ(clothing[entry.key()], entry.value()) << entry.key();
  }
}

}  // namespace
}  // namespace tessaro::people
