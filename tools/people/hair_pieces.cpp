// Hair cuts and beards: layers over the head, moved by the head alone. The short cuts (hair_a,
// hair_b, hair_e) stay above the ears; hair_c falls to the shoulders and hair_d is tied into a
// long tail. Beards cover the chin and jaw, and leave the mouth free.
#include <cmath>
#include <glm/geometric.hpp>

#include "people/head_sheets.h"
#include "people/pieces.h"
#include "people/shapes.h"
#include "people/skeleton.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

constexpr float kHairLift = 0.012f;

Piece Hair(const char* name, const char* textures) {
  return {name, name, FirstTexture(textures)};
}

// A crew cut: close to the head, down to the nape at the back.
Piece ShortHair() {
  Piece piece = Hair("hair_a", "hair_a_textures");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(4.6f, 6.6f, kHairlineS), kHairLift));
  return piece;
}

// Short at the sides, tufts standing up over the forehead and swept back.
Piece Tufts() {
  Piece piece = Hair("hair_b", "hair_b_textures");
  const Part& head = HeadPart();
  AddSheet(piece.mesh, head, OverHead(AroundHead(4.8f, 6.8f, 8.1f), kHairLift));
  constexpr float kTufts[][2] = {{10.6f, kFront}, {9.4f, kFront - 0.35f}, {9.4f, kFront + 0.35f},
                                 {8.7f, kFront}, {11.2f, 0.6f}, {11.2f, -0.6f}};
  for (const auto& [s, phi] : kTufts) {
    const glm::vec3 normal = head.tube.Normal(s, phi);
    const glm::vec3 root = head.tube.Point(s, phi) + normal * (kHairLift - 0.01f);
    const glm::vec3 swept = glm::normalize(normal + glm::vec3(0.0f, 0.1f, -1.1f));
    AddWholePart(piece.mesh,
                 Rod({{root, HeadSize(0.04f), HeadSize(0.04f)},
                      {root + swept * HeadSize(0.03f), HeadSize(0.026f), HeadSize(0.026f)},
                      {root + swept * HeadSize(0.05f), HeadSize(0.008f), HeadSize(0.008f)}},
                     normal, Rigid(kHead), 5, HeadSize(0.012f)),
                 {0.0f, 0.0f, 1.0f, 1.0f});
  }
  return piece;
}

// A round afro: a ball of curls behind the face, its front edge framing the forehead.
Piece Afro() {
  Piece piece = Hair("hair_e", "hair_e_textures");
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, -0.08f, -0.03f), AtHead(0.0f, 0.195f, -0.03f), HeadSize(0.155f),
                    HeadSize(0.148f), kForward, Rigid(kHead), 14),
               {0.0f, 0.0f, 1.0f, 1.0f});
  return piece;
}

// A curtain behind and beside the face, hugging the hair at its top and falling to the
// shoulders (lower at the back than at the sides).
Part Curtain() {
  std::vector<Station> stations;
  constexpr float kRows[][3] = {
      {0.085f, 0.098f, 0.104f}, {0.045f, 0.128f, 0.134f}, {-0.005f, 0.137f, 0.142f},
      {-0.085f, 0.138f, 0.14f}, {-0.165f, 0.142f, 0.14f}, {-0.245f, 0.15f, 0.142f},
  };
  for (const auto& row : kRows) {
    stations.push_back(HeadStation(0.0f, row[0], -0.018f, row[1], row[2]));
  }
  return {Tube(std::move(stations), kForward, Rigid(kHead)), 16};
}

Piece LongHair() {
  Piece piece = Hair("hair_c", "hair_c_textures");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(5.0f, 6.2f, kHairlineS), kHairLift));
  const Part curtain = Curtain();
  Sheet sheet;
  sheet.phiFrom = -0.62f * kFront;
  sheet.phiTo = 0.62f * kFront;
  sheet.from = Level(0.0f);
  sheet.to = [](float phi) { return 5.0f - 0.9f * std::abs(std::sin(phi)); };
  sheet.thickness = 0.022f;
  sheet.insideShows = true;
  AddSheet(piece.mesh, curtain, sheet);
  return piece;
}

Piece Ponytail() {
  Piece piece = Hair("hair_d", "hair_d_textures");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(4.9f, 6.5f, kHairlineS), kHairLift));
  const Part tail = Rod({HeadStation(0.0f, 0.035f, -0.128f, 0.032f, 0.03f),
                         HeadStation(0.0f, 0.005f, -0.16f, 0.036f, 0.034f),
                         HeadStation(0.0f, -0.075f, -0.173f, 0.034f, 0.032f),
                         HeadStation(0.0f, -0.165f, -0.168f, 0.028f, 0.026f),
                         HeadStation(0.0f, -0.245f, -0.158f, 0.018f, 0.017f)},
                        kForward, Rigid(kHead), 8, 0.03f);
  AddWholePart(piece.mesh, tail, {0.0f, 0.0f, 1.0f, 1.0f});
  return piece;
}

Piece Beard(const char* name) { return {name, name, FirstTexture("beard_textures")}; }

void AddMoustache(Mesh& mesh) {
  AddSheet(mesh, HeadPart(), OnFace(kMouthS + 0.25f, kMouthS + 0.85f, 0.5f, 0.014f));
}

// The jaw, the chin and the cheeks up to the ears.
void AddFullBeard(Mesh& mesh) {
  Sheet sheet;
  sheet.phiFrom = 0.38f * kFront;
  sheet.phiTo = 1.62f * kFront;
  sheet.from = Level(0.0f);
  sheet.to = [](float phi) {
    const float cheek = std::abs(std::sin(phi));
    return kMouthS - 0.3f + 1.9f * cheek * cheek;
  };
  sheet.offset = 0.014f;
  sheet.thickness = 0.024f;
  AddSheet(mesh, HeadPart(), sheet);
}

Piece FullBeard() {
  Piece piece = Beard("beard_a");
  AddFullBeard(piece.mesh);
  AddMoustache(piece.mesh);
  return piece;
}

Piece Moustache() {
  Piece piece = Beard("beard_b");
  AddMoustache(piece.mesh);
  return piece;
}

Piece Goatee() {
  Piece piece = Beard("beard_c");
  AddSheet(piece.mesh, HeadPart(), OnFace(0.8f, kMouthS - 0.25f, 0.42f, 0.016f));
  AddMoustache(piece.mesh);
  return piece;
}

// A full beard growing long over the chest.
Piece LongBeard() {
  Piece piece = Beard("beard_d");
  AddFullBeard(piece.mesh);
  AddMoustache(piece.mesh);
  const Part hanging = Rod({HeadStation(0.0f, -0.1f, 0.077f, 0.07f, 0.04f),
                            HeadStation(0.0f, -0.155f, 0.097f, 0.06f, 0.035f),
                            HeadStation(0.0f, -0.215f, 0.11f, 0.035f, 0.025f)},
                           kForward, Rigid(kHead), 10, 0.04f);
  AddWholePart(piece.mesh, hanging, {0.0f, 0.0f, 1.0f, 1.0f});
  return piece;
}

}  // namespace

std::vector<Piece> HairPieces() {
  return {ShortHair(), Tufts(),     LongHair(), Ponytail(), Afro(),
          FullBeard(), Moustache(), Goatee(),   LongBeard()};
}

}  // namespace tessaro::people
