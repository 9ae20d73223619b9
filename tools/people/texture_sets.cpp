/*
 * Keeps every family of pictures in one table and derives the file paths from it. The scene
 * templates walk the whole table, while pieces ask FirstTexture for a path by family name, so both
 * arrive at the same file names through TexturePath. A family's field kind decides whether its
 * files are numbered.
 */
#include "people/texture_sets.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace tessaro::people {
namespace {

using F = ClothingField;

// Each row gives the name used as a JSON key and for lookup, the file stem, the number of
// pictures, the field kind and the painter. The kind counts, not the name's ending:
// "banker_suit_texture" is a list of 7. Families may share a painter, as hair_c and hair_d do, and
// still have their own files. The "props" stem must keep matching the path written out in the prop
// pieces. The array takes its size from the rows.
constexpr std::array kFamilies = {
    TextureFamily{"skin_textures", "skin", 6, F::kList, &PaintSkin},
    TextureFamily{"beard_textures", "beard", 3, F::kList, &PaintBeard},
    TextureFamily{"hair_a_textures", "hair_a", 6, F::kList, &PaintHairA},
    TextureFamily{"hair_b_textures", "hair_b", 6, F::kList, &PaintHairB},
    TextureFamily{"hair_c_textures", "hair_c", 3, F::kList, &PaintLongHair},
    TextureFamily{"hair_d_textures", "hair_d", 3, F::kList, &PaintLongHair},
    TextureFamily{"hair_e_textures", "hair_e", 3, F::kList, &PaintAfro},
    TextureFamily{"chain1_textures", "chain1", 4, F::kList, &PaintChain1},
    TextureFamily{"chain2_textures", "chain2", 3, F::kList, &PaintChain2},
    TextureFamily{"chain3_textures", "chain3", 3, F::kList, &PaintChain3},
    TextureFamily{"banker_suit_texture", "banker_suit", 7, F::kList, &PaintBankerSuit},
    TextureFamily{"glasses_texture", "glasses", 6, F::kList, &PaintGlasses},
    TextureFamily{"pullover_textures", "pullover", 17, F::kList, &PaintPullover},
    TextureFamily{"scarf_textures", "scarf", 11, F::kList, &PaintScarf},
    TextureFamily{"shirt_textures", "shirt", 14, F::kList, &PaintShirt},
    TextureFamily{"shoes1_textures", "shoes1", 8, F::kList, &PaintSneakers},
    TextureFamily{"shoes2_textures", "shoes2", 7, F::kList, &PaintBoots},
    TextureFamily{"shoes3_textures", "shoes3", 6, F::kList, &PaintFlatShoes},
    TextureFamily{"shortpants_textures", "shortpants", 11, F::kList, &PaintShortpants},
    TextureFamily{"t_shirt_textures", "t_shirt", 21, F::kList, &PaintTShirt},
    TextureFamily{"tank_top_textures", "tank_top", 11, F::kList, &PaintTankTop},
    TextureFamily{"trousers_textures", "trousers", 15, F::kList, &PaintTrousers},
    TextureFamily{"cock_suit_texture", "cock_suit", 1, F::kSingle, &PaintCockSuit},
    TextureFamily{"farmer_suit_texture", "farmer_suit", 1, F::kSingle, &PaintFarmerSuit},
    TextureFamily{"fireman_suit_texture", "fireman_suit", 1, F::kSingle, &PaintFiremanSuit},
    TextureFamily{"mechanic_suit_texture", "mechanic_suit", 1, F::kSingle, &PaintMechanicSuit},
    TextureFamily{"nurse_suit_texture", "nurse_suit", 1, F::kSingle, &PaintNurseSuit},
    TextureFamily{"police_suit_texture", "police_suit", 1, F::kSingle, &PaintPoliceSuit},
    TextureFamily{"roober_suit_texture", "roober_suit", 1, F::kSingle, &PaintRobberSuit},
    TextureFamily{"security_guard_suit_texture", "security_guard_suit", 1, F::kSingle,
                  &PaintSecurityGuardSuit},
    TextureFamily{"seller_suit_texture", "seller_suit", 1, F::kSingle, &PaintSellerSuit},
    TextureFamily{"worker_suit_texture", "worker_suit", 1, F::kSingle, &PaintWorkerSuit},
    TextureFamily{"cap", "cap", 1, F::kNone, &PaintBaseballCap},
    TextureFamily{"cap2", "cap2", 1, F::kNone, &PaintBeanie},
    TextureFamily{"cap3", "cap3", 1, F::kNone, &PaintFlatCap},
    TextureFamily{"jacket", "jacket", 1, F::kNone, &PaintJacket},
    TextureFamily{"props", "props", 1, F::kNone, &PaintProps},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const TextureFamily> TextureFamilies() { return kFamilies; }

// Indices start at 0 but file numbers at 1: index 0 of "skin" gives "textures/people/skin_01.png".
// Families of the other kinds ignore the index, so "cap" gives "textures/people/cap.png". The
// index is not compared with the family's count.
std::string TexturePath(const TextureFamily& family, int index) {
  std::string path = "textures/people/" + std::string(family.stem);
  if (family.field == ClothingField::kList) {
    char number[16];
    std::snprintf(number, sizeof number, "_%02d", index + 1);
    path += number;
  }
  return path + ".png";
}

// A single-picture family yields one path without a number.
std::vector<std::string> TexturePaths(const TextureFamily& family) {
  std::vector<std::string> paths;
  for (int i = 0; i < family.count; ++i) paths.push_back(TexturePath(family, i));
  return paths;
}

// Matches the name, not the stem: "skin_textures" is found, "skin" is not. An unknown name throws
// instead of returning an empty path, so a misspelt family stops the piece from being built.
std::string FirstTexture(std::string_view name) {
  for (const TextureFamily& family : kFamilies) {
    if (family.name == name) return TexturePath(family, 0);
  }
  throw std::logic_error("no texture family " + std::string(name));
}

}  // namespace tessaro::people
