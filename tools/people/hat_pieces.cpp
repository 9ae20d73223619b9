// Caps and the work outfits' hats, moved by the head alone. Every hat sits over the short crew
// cut (hair_a), the only hair that wears one, and wears its outfit's picture.
#include <cmath>

#include "people/garment_atlas.h"
#include "people/head_sheets.h"
#include "people/pieces.h"
#include "people/shapes.h"
#include "people/skeleton.h"
#include "people/texture_sets.h"

namespace tessaro::people {
namespace {

Piece Hat(const char* name, const char* texture) { return {name, name, FirstTexture(texture)}; }

// A ring round the head (a brim, a band), in the head's measure about its centre.
Part HeadHoop(float y, float z, float radiusX, float radiusZ, float across, float high,
              float rise, int stations) {
  return Hoop({AtHead(0.0f, y, z), HeadSize(radiusX), HeadSize(radiusZ), HeadSize(across),
               HeadSize(high), HeadSize(rise)},
              Rigid(kHead), stations, 4);
}

// A peak over the eyes at `height` (above the head's centre), from inside the crown out to
// `reach` ahead of it, dipping towards its tip.
void AddPeak(Mesh& mesh, float height, float reach, float halfWidth) {
  const float middle = 0.072f + 0.5f * (reach - 0.072f);
  const Part peak = Rod({HeadStation(0.0f, height, 0.072f, halfWidth, 0.007f),
                         HeadStation(0.0f, height - 0.006f, middle, halfWidth * 0.92f, 0.006f),
                         HeadStation(0.0f, height - 0.014f, reach, halfWidth * 0.6f, 0.005f)},
                        kUp, Rigid(kHead), 10, HeadSize(0.02f));
  AddWholePart(mesh, peak, kBrimArea);
}

constexpr int kCapSteps = 3;

// A level crown of stations going up, closed at the top: its first `bandStations` are the band
// (in the band area), the rest the crown (in the crown area, its top at the top).
void AddCrown(Mesh& mesh, std::vector<Station> stations, float topDepth, int bandStations) {
  const Part crown{Tube(Capped(std::move(stations), 0.01f, topDepth, kCapSteps), kForward,
                        Rigid(kHead)),
                   12};
  const float bandTop = static_cast<float>(kCapSteps + bandStations - 1);
  Sheet band;
  band.to = Level(bandTop);
  band.uv = {kBandArea.u0, kBandArea.v1, kBandArea.u1, kBandArea.v0};
  AddSheet(mesh, crown, band);
  Sheet top;
  top.from = Level(bandTop);
  top.to = Level(crown.tube.end());
  top.uv = {kCrownArea.u0, kCrownArea.v1, kCrownArea.u1, kCrownArea.v0};
  AddSheet(mesh, crown, top);
}

Piece BaseballCap(const char* name, const char* texture) {
  Piece piece = Hat(name, texture);
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(6.8f, 7.2f, 7.8f), 0.022f, kCrownArea));
  AddPeak(piece.mesh, 0.067f, 0.217f, 0.095f);
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, 0.145f, -0.008f), AtHead(0.0f, 0.163f, -0.008f), HeadSize(0.014f),
                    HeadSize(0.014f), kForward, Rigid(kHead), 6),
               kBadgeArea);
  return piece;
}

// A knitted hat pulled over the ears, its edge turned up, a bobble on top.
Piece Beanie() {
  Piece piece = Hat("cap2", "cap2");
  const Edge edge = AroundHead(5.6f, 6.4f, 7.4f);
  AddSheet(piece.mesh, HeadPart(), OverHead(edge, 0.02f, kCrownArea));
  Sheet fold;
  fold.from = edge;
  fold.to = [edge](float phi) { return edge(phi) + 1.2f; };
  fold.offset = 0.032f;
  fold.thickness = 0.02f;
  fold.uv = kBandArea;
  AddSheet(piece.mesh, HeadPart(), fold);
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, 0.135f, -0.018f), AtHead(0.0f, 0.215f, -0.018f), HeadSize(0.042f), HeadSize(0.042f), kForward,
                    Rigid(kHead), 8),
               kBrimArea);
  return piece;
}

// A flat cap: a low crown drawn forward over a short peak.
Piece FlatCap() {
  Piece piece = Hat("cap3", "cap3");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(6.7f, 7.1f, 7.7f), 0.02f, kCrownArea));
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, 0.115f, -0.108f), AtHead(0.0f, 0.1f, 0.142f), HeadSize(0.115f), HeadSize(0.035f), kUp,
                    Rigid(kHead), 12),
               kCrownArea);
  AddPeak(piece.mesh, 0.067f, 0.162f, 0.09f);
  return piece;
}

// A cook's tall pleated hat on a band.
Piece Toque() {
  Piece piece = Hat("cock_suit_hat", "cock_suit_texture");
  AddCrown(piece.mesh,
           {HeadStation(0.0f, 0.035f, -0.008f, 0.118f, 0.128f),
            HeadStation(0.0f, 0.085f, -0.008f, 0.118f, 0.128f),
            HeadStation(0.0f, 0.125f, -0.008f, 0.128f, 0.136f),
            HeadStation(0.0f, 0.195f, -0.008f, 0.142f, 0.148f),
            HeadStation(0.0f, 0.265f, -0.008f, 0.146f, 0.15f),
            HeadStation(0.0f, 0.305f, -0.008f, 0.136f, 0.14f)},
           0.035f, 2);
  return piece;
}

// A straw hat with a wide brim and a band.
Piece StrawHat() {
  Piece piece = Hat("farmer_suit_hat", "farmer_suit_texture");
  AddCrown(piece.mesh,
           {HeadStation(0.0f, 0.045f, -0.008f, 0.12f, 0.128f),
            HeadStation(0.0f, 0.115f, -0.008f, 0.116f, 0.123f),
            HeadStation(0.0f, 0.175f, -0.008f, 0.106f, 0.112f)},
           0.02f, 1);
  AddWholePart(piece.mesh, HeadHoop(0.06f, -0.013f, 0.18f, 0.186f, 0.07f, 0.007f, 0.01f, 20),
               kBrimArea);
  AddWholePart(piece.mesh,
               HeadHoop(0.08f, -0.008f, 0.121f, 0.129f, 0.008f, 0.014f, 0.0f, 16), kBandArea);
  return piece;
}

// A ridge over the top of a helmet from the forehead to the back, `lift` above the head.
void AddCrest(Mesh& mesh, float lift, float height, float from, float to) {
  std::vector<Station> stations;
  for (int k = 0; k <= 6; ++k) {
    const float angle = from + (to - from) * static_cast<float>(k) / 6.0f;
    const float up = std::cos(angle);
    const float ahead = std::sin(angle);
    stations.push_back(
        HeadStation(0.0f, (0.13f + lift) * up, (0.122f + lift) * ahead, 0.011f, height));
  }
  AddWholePart(mesh, Rod(std::move(stations), kUp, Rigid(kHead), 6, 0.015f), kBrimArea);
}

// A fireman's helmet: a high dome with a crest, a brim that widens at the back, a badge in front.
Piece FireHelmet() {
  Piece piece = Hat("fireman_suit_hat", "fireman_suit_texture");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(5.2f, 6.6f, 7.6f), 0.035f, kCrownArea));
  AddCrest(piece.mesh, 0.035f, 0.028f, -0.95f, 1.0f);
  AddWholePart(piece.mesh, HeadHoop(0.015f, -0.035f, 0.15f, 0.17f, 0.04f, 0.008f, 0.04f, 20),
               kBrimArea);
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, 0.09f, 0.122f), AtHead(0.0f, 0.09f, 0.152f), HeadSize(0.03f),
                    HeadSize(0.036f), kUp, Rigid(kHead), 8),
               kBadgeArea);
  return piece;
}

// A peaked cap: a band, a flat crown wider than the band, a shiny peak and a badge.
Piece PeakedCap(const char* name, const char* texture) {
  Piece piece = Hat(name, texture);
  AddCrown(piece.mesh,
           {HeadStation(0.0f, 0.04f, -0.008f, 0.124f, 0.134f),
            HeadStation(0.0f, 0.09f, -0.008f, 0.124f, 0.134f),
            HeadStation(0.0f, 0.115f, -0.003f, 0.142f, 0.152f),
            HeadStation(0.0f, 0.13f, -0.003f, 0.142f, 0.152f)},
           0.012f, 2);
  AddPeak(piece.mesh, 0.057f, 0.192f, 0.1f);
  AddWholePart(piece.mesh,
               Blob(AtHead(0.0f, 0.1f, 0.127f), AtHead(0.0f, 0.1f, 0.147f), HeadSize(0.02f),
                    HeadSize(0.024f), kUp, Rigid(kHead), 8),
               kBadgeArea);
  return piece;
}

// A robber's woollen hat and the mask over his eyes: its front (with the eye holes) fills the
// band area, the rest of it goes round behind in the brim area.
Piece RobberHat() {
  Piece piece = Hat("roober_suit_hat", "roober_suit_texture");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(5.4f, 6.9f, 7.4f), 0.02f, kCrownArea));
  Sheet mask;
  mask.from = Level(kMaskBottom);
  mask.to = Level(kMaskTop);
  mask.offset = 0.016f;
  mask.thickness = 0.022f;
  mask.phiFrom = kFront - kMaskFront;
  mask.phiTo = kFront + kMaskFront;
  mask.uv = kBandArea;
  AddSheet(piece.mesh, HeadPart(), mask);
  mask.phiFrom = kFront + kMaskFront;
  mask.phiTo = 3.0f * kFront - kMaskFront;
  mask.uv = kBrimArea;
  AddSheet(piece.mesh, HeadPart(), mask);
  return piece;
}

// A builder's hard hat: a round dome, a ridge, a narrow brim all round.
Piece HardHat() {
  Piece piece = Hat("worker_suit_hat", "worker_suit_texture");
  AddSheet(piece.mesh, HeadPart(), OverHead(AroundHead(6.3f, 6.8f, 7.4f), 0.036f, kCrownArea));
  AddCrest(piece.mesh, 0.036f, 0.014f, -1.0f, 1.0f);
  AddWholePart(piece.mesh, HeadHoop(0.041f, -0.003f, 0.14f, 0.152f, 0.026f, 0.006f, 0.0f, 20),
               kBrimArea);
  return piece;
}

}  // namespace

std::vector<Piece> HatPieces() {
  return {BaseballCap("cap", "cap"),
          Beanie(),
          FlatCap(),
          Toque(),
          StrawHat(),
          FireHelmet(),
          BaseballCap("mechanic_suit_hat", "mechanic_suit_texture"),
          PeakedCap("police_suit_hat", "police_suit_texture"),
          RobberHat(),
          PeakedCap("security_guard_suit_hat", "security_guard_suit_texture"),
          HardHat()};
}

}  // namespace tessaro::people
