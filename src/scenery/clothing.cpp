/*
 * Update starts one routine, which calls Dress, waits, and then starts its own successor. Dress
 * hides the pieces first; the skin, hair, beard and outfit steps then choose what to show and
 * which picture to give it, with each random choice passing through Draw. The hair step leaves its
 * verdict in `hat`, so it must run before the work outfit reads it. The tables name pieces and
 * pictures by pointers to members, so one set of tables serves every character.
 */
#include "scenery/clothing.h"

#include <algorithm>
#include <span>

#include "core/check.h"
#include "core/quoted.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"

namespace tessaro {
namespace {

constexpr float kRedressSeconds = 5.0f;
// The hair tone that keeps the pictures the hair and the beard already have.
constexpr int kKeptTone = 3;
// The picture of hair_b for each tone (a row) and shade (a column).
constexpr int kHairBTexture[3][2] = {{0, 5}, {1, 3}, {2, 4}};
// Glasses and a scarf each come with a draw below 20 of 100.
constexpr int kAccessoryChance = 20;

using Piece = engine::ObjectRef clothing::*;
using TextureList = std::vector<std::string> clothing::*;

// Hidden again by a robber's mask.
constexpr Piece kHairAndBeards[] = {
    &clothing::hair_a,  &clothing::hair_b,  &clothing::hair_c,
    &clothing::hair_d,  &clothing::hair_e,  &clothing::beard_a,
    &clothing::beard_b, &clothing::beard_c, &clothing::beard_d,
};

// Everything a dressing takes off besides the hair and the beards; the skin stays.
constexpr Piece kGarments[] = {
    &clothing::cap,
    &clothing::cap2,
    &clothing::cap3,
    &clothing::chain1,
    &clothing::chain2,
    &clothing::chain3,
    &clothing::banker_suit,
    &clothing::cock_suit,
    &clothing::cock_suit_hat,
    &clothing::farmer_suit,
    &clothing::farmer_suit_hat,
    &clothing::fireman_suit,
    &clothing::fireman_suit_hat,
    &clothing::mechanic_suit,
    &clothing::mechanic_suit_hat,
    &clothing::nurse_suit,
    &clothing::police_suit,
    &clothing::police_suit_hat,
    &clothing::roober_suit,
    &clothing::roober_suit_hat,
    &clothing::security_guard_suit,
    &clothing::security_guard_suit_hat,
    &clothing::seller_suit,
    &clothing::worker_suit,
    &clothing::worker_suit_hat,
    &clothing::glasses,
    &clothing::jacket,
    &clothing::pullover,
    &clothing::scarf,
    &clothing::shirt,
    &clothing::shoes1,
    &clothing::shoes2,
    &clothing::shoes3,
    &clothing::shortpants,
    &clothing::t_shirt,
    &clothing::tank_top,
    &clothing::trousers,
};

// A work outfit after the banker's suit (whose picture is drawn from a list): its picture, which
// its hat shares, and its hat (none for some).
struct WorkOutfit {
  Piece suit;
  // One picture rather than a list, so these outfits need no further draw for it.
  std::string clothing::*texture;
  Piece hat;
};

// DressWorkOutfit indexes these ten rows by its draw less one, so their order decides which draw
// gives which outfit. A new row also needs a higher limit in that draw.
constexpr WorkOutfit kWorkOutfits[] = {
    {&clothing::cock_suit, &clothing::cock_suit_texture, &clothing::cock_suit_hat},
    {&clothing::farmer_suit, &clothing::farmer_suit_texture, &clothing::farmer_suit_hat},
    {&clothing::fireman_suit, &clothing::fireman_suit_texture, &clothing::fireman_suit_hat},
    {&clothing::mechanic_suit, &clothing::mechanic_suit_texture, &clothing::mechanic_suit_hat},
    {&clothing::nurse_suit, &clothing::nurse_suit_texture, nullptr},
    {&clothing::police_suit, &clothing::police_suit_texture, &clothing::police_suit_hat},
    {&clothing::roober_suit, &clothing::roober_suit_texture, &clothing::roober_suit_hat},
    {&clothing::security_guard_suit, &clothing::security_guard_suit_texture,
     &clothing::security_guard_suit_hat},
    {&clothing::seller_suit, &clothing::seller_suit_texture, nullptr},
    {&clothing::worker_suit, &clothing::worker_suit_texture, &clothing::worker_suit_hat},
};

// A casual piece with its pictures and how many of them the draws use.
struct Garment {
  Piece piece;
  TextureList textures;
  // Stands apart from the length of the list: pictures past `count` are never drawn, and a list
  // shorter than `count` makes some draws keep the old picture.
  int count;
};

// The row is drawn before the picture, so rows are equally likely whatever their counts. With even
// draws, one picture of shoes1 comes up 1/3 * 1/8 = 1/24 of the time, one of shoes3 1/18.
constexpr Garment kShoes[] = {{&clothing::shoes1, &clothing::shoes1_textures, 8},
                              {&clothing::shoes2, &clothing::shoes2_textures, 7},
                              {&clothing::shoes3, &clothing::shoes3_textures, 6}};
constexpr Garment kGlasses = {&clothing::glasses, &clothing::glasses_texture, 6};
constexpr Garment kChains[] = {{&clothing::chain1, &clothing::chain1_textures, 4},
                               {&clothing::chain2, &clothing::chain2_textures, 3},
                               {&clothing::chain3, &clothing::chain3_textures, 3}};
constexpr Garment kScarf = {&clothing::scarf, &clothing::scarf_textures, 11};
constexpr Garment kLegwear[] = {{&clothing::trousers, &clothing::trousers_textures, 15},
                                {&clothing::shortpants, &clothing::shortpants_textures, 11}};
constexpr Garment kTops[] = {{&clothing::pullover, &clothing::pullover_textures, 17},
                             {&clothing::shirt, &clothing::shirt_textures, 14},
                             {&clothing::t_shirt, &clothing::t_shirt_textures, 21},
                             {&clothing::tank_top, &clothing::tank_top_textures, 11}};

// A piece that is not set is passed over, so a character may go without some of them.
void SetShown(const engine::ObjectRef& piece, bool shown) {
  if (piece) piece->SetActive(shown);
}

// The beard of a draw below 100: none for 50 and less, nor for 70, 80 and 90.
Piece BeardOf(int draw) {
  // Of the 100 draws, 19 give beard_a and 9 each give beard_b, beard_c and beard_d, which leaves
  // 54 without a beard.
  if (draw >= 51 && draw <= 69) return &clothing::beard_a;
  if (draw >= 71 && draw <= 79) return &clothing::beard_b;
  if (draw >= 81 && draw <= 89) return &clothing::beard_c;
  if (draw >= 91 && draw <= 99) return &clothing::beard_d;
  return nullptr;
}

}  // namespace

int clothing::SharedDraw(int count) {
  return engine::Random::Shared().Range(0, count);
}

int clothing::Draw(int count) {
  // `draw` can be replaced from outside, and its results index kWorkOutfits, kHairBTexture and the
  // garment tables with no other bounds check.
  const int value = draw(count);
  TESSARO_CHECK(value >= 0 && value < count, "a clothing draw is out of its range");
  return value;
}

void clothing::Update() {
  // Later frames stop here, since the routine renews itself once started.
  if (show_run) return;
  show_run = true;
  dressing = StartRoutine(start_random_clothing());
}

// Each round hands over to a fresh routine, so exactly one is running at any time.
engine::Routine clothing::start_random_clothing() {
  co_await engine::WaitSeconds{0.0f};
  Dress();
  co_await engine::WaitSeconds{kRedressSeconds};
  // `dressing` still refers to this very routine. The stop must come before the next line replaces
  // the handle, or it would stop the successor and end the cycle.
  StopRoutine(dressing);
  dressing = StartRoutine(start_random_clothing());
}

void clothing::Dress() {
  // The hair steps only ever clear this, so without the reset one round of long hair would rule
  // out ordinary hats in all later rounds.
  hat = true;
  // Nothing records what the last round showed, so everything is hidden before anything new
  // appears.
  for (Piece piece : kHairAndBeards) SetShown(this->*piece, false);
  for (Piece piece : kGarments) SetShown(this->*piece, false);
  // One draw serves both parts, so the head and the body match.
  const int skin = Draw(6);
  Give(skin_head, skin_textures, skin);
  Give(skin_body, skin_textures, skin);
  // Each draw shifts the ones after it, so adding, dropping or moving one here or in the steps
  // below changes what a given seed produces.
  DressHair(Draw(2));
  if (Draw(2) == 0) {
    DressWorkOutfit();
  } else {
    DressCasualOutfit();
  }
}

// Long hair (family 1) leaves no room for a beard or a hat.
void clothing::DressHair(int family) {
  // Drawn once and handed to both hair and beard, so that they take the same tone. Tones 0 to 2
  // pick a picture; tone 3 leaves whatever an earlier round gave.
  const int tone = Draw(4);
  if (family == 0) {
    DressShortHair(tone);
    DressBeard(tone);
    return;
  }
  hat = false;
  const bool first = Draw(2) == 0;
  engine::ObjectRef& cut = first ? hair_c : hair_d;
  SetShown(cut, true);
  if (tone != kKeptTone) Give(cut, first ? hair_c_textures : hair_d_textures, tone);
}

// Only hair_a lets a hat sit.
void clothing::DressShortHair(int tone) {
  switch (Draw(3)) {
    case 0: {
      SetShown(hair_a, true);
      // Drawn even when the tone is kept and the shade goes unused, so the number of draws does
      // not depend on the tone.
      const int shade = Draw(2);
      // The list holds two shades per tone, side by side: tone 1 with shade 1 takes picture 2 * 1
      // + 1 = 3, and tones 0 to 2 use pictures 0 to 5.
      if (tone != kKeptTone) Give(hair_a, hair_a_textures, 2 * tone + shade);
      return;
    }
    case 1: {
      SetShown(hair_b, true);
      hat = false;
      const int shade = Draw(2);
      // These pictures do not follow the order of hair_a's, hence the table: tone 0 with shade 1
      // takes picture 5, not 1. The table has no row for tone 3, so the test also guards the
      // index.
      if (tone != kKeptTone) Give(hair_b, hair_b_textures, kHairBTexture[tone][shade]);
      return;
    }
    default:
      // This cut has one picture per tone, so no shade is drawn.
      SetShown(hair_e, true);
      hat = false;
      if (tone != kKeptTone) Give(hair_e, hair_e_textures, tone);
  }
}

void clothing::DressBeard(int tone) {
  const Piece beard = BeardOf(Draw(100));
  if (beard == nullptr) return;
  SetShown(this->*beard, true);
  // All four beards share one list, indexed by tone alone.
  if (tone != kKeptTone) Give(this->*beard, beard_textures, tone);
}

// A robber's mask is worn whatever the hair, and hides the hair and the beard.
void clothing::DressWorkOutfit() {
  const int kind = Draw(11);
  if (kind == 0) {
    Wear(banker_suit, banker_suit_texture, 7);
    return;
  }
  // `kind` is 1 to 10 here, so the index stays within 0 to 9: a draw of 6 gives row 5, the police
  // suit.
  const WorkOutfit& outfit = kWorkOutfits[kind - 1];
  const bool robber = outfit.suit == &clothing::roober_suit;
  SetShown(this->*outfit.suit, true);
  Give(this->*outfit.suit, this->*outfit.texture);
  if (outfit.hat != nullptr && (hat || robber)) {
    SetShown(this->*outfit.hat, true);
    Give(this->*outfit.hat, this->*outfit.texture);
  }
  if (!robber) return;
  for (Piece piece : kHairAndBeards) SetShown(this->*piece, false);
}

void clothing::DressCasualOutfit() {
  const auto wear = [this](const Garment& garment) {
    Wear(this->*garment.piece, this->*garment.textures, garment.count);
  };
  // The limit of the draw is the table's own size, so a row added to a casual table joins the
  // choice with no change here.
  const auto wearOneOf = [this, &wear](std::span<const Garment> garments) {
    wear(garments[static_cast<std::size_t>(Draw(static_cast<int>(garments.size())))]);
  };
  const auto wearPerhaps = [this, &wear](const Garment& garment) {
    // The chance is drawn every time, but the picture only when the piece is worn: 19 wears it, 20
    // does not.
    if (Draw(100) < kAccessoryChance) wear(garment);
  };
  wearOneOf(kShoes);
  wearPerhaps(kGlasses);
  wearOneOf(kChains);
  wearPerhaps(kScarf);
  wearOneOf(kLegwear);
  wearOneOf(kTops);
}

void clothing::Wear(engine::ObjectRef& piece, const std::vector<std::string>& textures, int count) {
  SetShown(piece, true);
  Give(piece, textures, Draw(count));
}

void clothing::Give(engine::ObjectRef& piece, const std::vector<std::string>& textures, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < textures.size()) {
    Give(piece, textures[static_cast<std::size_t>(index)]);
    return;
  }
  // Lists are told apart by address, not content. The head and the body share skin_textures, so a
  // list too short for both is reported once, for the head.
  if (std::find(shortLists.begin(), shortLists.end(), &textures) != shortLists.end()) return;
  shortLists.push_back(&textures);
  engine::Log::Shared().Warning("clothing on " + Quoted(gameObject().name) + ": " +
                                (piece ? Quoted(piece->name) : std::string("a piece")) +
                                " has no picture " + std::to_string(index) + " in its list of " +
                                std::to_string(textures.size()) + " and keeps the one it has");
}

// An empty picture names none: the piece keeps the one it has.
void clothing::Give(engine::ObjectRef& piece, const std::string& texture) {
  if (!piece || texture.empty()) return;
  // A piece without a renderer or a material is skipped silently, unlike a list that is too short.
  auto* renderer = piece->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  if (engine::Material* own = renderer->material()) own->mainTexture = texture;
}

}  // namespace tessaro
