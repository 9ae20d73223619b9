#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "people/painting.h"

namespace tessaro::people {

// How the clothing component takes a family of pictures: as a list, as one picture, or not at
// all (a piece's own picture: the caps, the jacket, the props).
enum class ClothingField { kList, kSingle, kNone };

// A family of pictures: what the clothing component calls it (or the piece that wears it), the
// stem of its file names and how many there are. They are drawn by `paint(index)`.
struct TextureFamily {
  std::string_view name;
  std::string_view stem;
  int count = 1;
  ClothingField field = ClothingField::kList;
  Picture (*paint)(int index) = nullptr;
};

// Every family: the clothing component's lists in its field order, then its single pictures,
// then the pieces' own.
std::span<const TextureFamily> TextureFamilies();

// "textures/people/t_shirt_07.png" (numbered from 01 in a list), "textures/people/cap.png".
std::string TexturePath(const TextureFamily& family, int index);
std::vector<std::string> TexturePaths(const TextureFamily& family);
// The first picture of the family called `name`.
std::string FirstTexture(std::string_view name);

// The painters, by family (body_textures.cpp, garment_textures.cpp, outfit_textures.cpp).
Picture PaintSkin(int index);
Picture PaintBeard(int index);
Picture PaintHairA(int index);
Picture PaintHairB(int index);
Picture PaintLongHair(int index);
Picture PaintAfro(int index);
Picture PaintChain1(int index);
Picture PaintChain2(int index);
Picture PaintChain3(int index);
Picture PaintGlasses(int index);
Picture PaintPullover(int index);
Picture PaintScarf(int index);
Picture PaintShirt(int index);
Picture PaintSneakers(int index);
Picture PaintBoots(int index);
Picture PaintFlatShoes(int index);
Picture PaintShortpants(int index);
Picture PaintTShirt(int index);
Picture PaintTankTop(int index);
Picture PaintTrousers(int index);
Picture PaintBankerSuit(int index);
Picture PaintCockSuit(int index);
Picture PaintFarmerSuit(int index);
Picture PaintFiremanSuit(int index);
Picture PaintMechanicSuit(int index);
Picture PaintNurseSuit(int index);
Picture PaintPoliceSuit(int index);
Picture PaintRobberSuit(int index);
Picture PaintSecurityGuardSuit(int index);
Picture PaintSellerSuit(int index);
Picture PaintWorkerSuit(int index);
Picture PaintBaseballCap(int index);
Picture PaintBeanie(int index);
Picture PaintFlatCap(int index);
Picture PaintJacket(int index);
Picture PaintProps(int index);

}  // namespace tessaro::people
