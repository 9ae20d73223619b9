// The props the right hand holds: a cigarette, a pistol, a fire axe and a crowbar. Each is drawn
// about its grip, which runs along +z through the fist; a prop's +z is the hand's thumb side and
// its -y the way the fingers point, so a pistol held out in front aims where the hand points.
#include <cmath>

#include "people/pieces.h"
#include "people/prop_swatches.h"
#include "people/shapes.h"
#include "people/skeleton.h"

namespace tessaro::people {
namespace {

// Where the fist closes, from the wrist.
constexpr glm::vec3 kGrip{-0.012f, -0.085f, 0.004f};

Piece Prop(const char* name, glm::vec3 place) {
  Piece piece{name, name, "textures/people/props.png"};
  piece.holder = kHandR;
  piece.place = place;
  return piece;
}

void AddRod(Mesh& mesh, glm::vec3 from, glm::vec3 to, float radius, PropColour colour,
            int segments = 8) {
  const glm::vec3 hint = std::abs(to.y - from.y) > std::abs(to.z - from.z) ? kForward : kUp;
  AddWholePart(mesh,
               Rod({{from, radius, radius}, {to, radius, radius}}, hint, Rigid(kHandR), segments,
                   radius * 0.4f),
               Swatch(colour));
}

// Held between the fingers near their tips, pointing out past the thumb.
Piece Cigarette() {
  Piece piece = Prop("cigarette", {-0.004f, -0.16f, 0.01f});
  AddRod(piece.mesh, {0.0f, 0.0f, -0.005f}, {0.0f, 0.0f, 0.015f}, 0.0042f, kFilter, 6);
  AddRod(piece.mesh, {0.0f, 0.0f, 0.015f}, {0.0f, 0.0f, 0.06f}, 0.0042f, kPaper, 6);
  AddRod(piece.mesh, {0.0f, 0.0f, 0.06f}, {0.0f, 0.0f, 0.066f}, 0.0044f, kEmber, 6);
  return piece;
}

// The grip in the fist, the slide over the thumb running out the way the fingers point.
Piece Pistol() {
  Piece piece = Prop("glock", kGrip);
  AddBox(piece.mesh, {0.0f, 0.004f, -0.005f}, {0.013f, 0.02f, 0.05f}, Swatch(kGunGrip));
  AddBox(piece.mesh, {0.0f, -0.05f, 0.062f}, {0.0135f, 0.1f, 0.018f},
         Swatch(kGunMetal));
  AddBox(piece.mesh, {0.0f, -0.04f, 0.03f}, {0.006f, 0.022f, 0.012f}, Swatch(kGunGrip));
  return piece;
}

// A long yellow handle held near its end, a red head with a steel blade and a pick.
Piece FireAxe() {
  Piece piece = Prop("axe", kGrip);
  AddRod(piece.mesh, {0.0f, 0.0f, -0.1f}, {0.0f, 0.0f, 0.72f}, 0.014f, kHandleYellow);
  AddBox(piece.mesh, {0.0f, -0.005f, 0.66f}, {0.013f, 0.05f, 0.04f}, Swatch(kAxeRed));
  AddBox(piece.mesh, {0.0f, -0.095f, 0.66f}, {0.006f, 0.045f, 0.065f}, Swatch(kSteel));
  AddBox(piece.mesh, {0.0f, 0.075f, 0.66f}, {0.008f, 0.035f, 0.014f}, Swatch(kAxeRed));
  return piece;
}

// A red bar with a flat tip at the near end and a hook at the far end.
Piece Crowbar() {
  Piece piece = Prop("crowbar", kGrip);
  const std::vector<Station> bar = {{{0.0f, 0.0f, -0.14f}, 0.006f, 0.014f},
                                    {{0.0f, 0.0f, -0.1f}, 0.011f, 0.011f},
                                    {{0.0f, 0.0f, 0.42f}, 0.011f, 0.011f},
                                    {{0.0f, -0.025f, 0.47f}, 0.011f, 0.011f},
                                    {{0.0f, -0.065f, 0.48f}, 0.01f, 0.01f},
                                    {{0.0f, -0.085f, 0.455f}, 0.008f, 0.006f}};
  AddWholePart(piece.mesh, Rod(bar, kUp, Rigid(kHandR), 8, 0.005f), Swatch(kCrowbarRed));
  AddRod(piece.mesh, {0.0f, 0.0f, -0.145f}, {0.0f, 0.0f, -0.12f}, 0.0115f, kDarkSteel);
  return piece;
}

}  // namespace

std::vector<Piece> PropPieces() { return {Cigarette(), Pistol(), FireAxe(), Crowbar()}; }

}  // namespace tessaro::people
