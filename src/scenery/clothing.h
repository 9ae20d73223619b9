#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"

namespace tessaro {

// Dresses a character at random, and again every five seconds for as long as the scene runs:
// a skin picture, a hair cut and tone, perhaps a beard, and either a work outfit (with its hat,
// where the hair lets one sit) or a casual outfit of shoes, perhaps glasses, a chain, perhaps a
// scarf, legwear and a top, each in a picture of its own. The character carries every piece as
// a child object; dressing shows some and hides the others. Every draw is made in one fixed
// order, so a seeded generator dresses a crowd the same way on every run.
class clothing : public engine::Component {
 public:
  // The pieces, each an object with its own renderer.
  engine::ObjectRef skin_head, skin_body;
  engine::ObjectRef beard_a, beard_b, beard_c, beard_d;
  engine::ObjectRef hair_a, hair_b, hair_c, hair_d, hair_e;
  // Hidden by every dressing and never shown, as is the jacket.
  engine::ObjectRef cap, cap2, cap3;
  engine::ObjectRef chain1, chain2, chain3;
  engine::ObjectRef banker_suit, cock_suit, cock_suit_hat, farmer_suit, farmer_suit_hat,
      fireman_suit, fireman_suit_hat, mechanic_suit, mechanic_suit_hat, nurse_suit, police_suit,
      police_suit_hat, roober_suit, roober_suit_hat, security_guard_suit, security_guard_suit_hat,
      seller_suit, worker_suit, worker_suit_hat;
  engine::ObjectRef glasses, jacket, pullover, scarf, shirt, shoes1, shoes2, shoes3, shortpants,
      t_shirt, tank_top, trousers;
  // The pictures, as image paths below the scenes folder.
  std::vector<std::string> skin_textures, beard_textures, hair_a_textures, hair_b_textures,
      hair_c_textures, hair_d_textures, hair_e_textures, chain1_textures, chain2_textures,
      chain3_textures, banker_suit_texture, glasses_texture, pullover_textures, scarf_textures,
      shirt_textures, shoes1_textures, shoes2_textures, shoes3_textures, shortpants_textures,
      t_shirt_textures, tank_top_textures, trousers_textures;
  std::string cock_suit_texture, farmer_suit_texture, fireman_suit_texture, mechanic_suit_texture,
      nurse_suit_texture, police_suit_texture, roober_suit_texture, security_guard_suit_texture,
      seller_suit_texture, worker_suit_texture;
  bool show_run = false;  // the dressing has been started (true from the scene: never dressed)

  // R(n), a whole number from 0 up to but excluding n: the shared generator's, unless a test
  // hands in draws of its own.
  std::function<int(int count)> draw = SharedDraw;

  template <class Visit>
  void Fields(Visit& v) {
    v("skin_head", skin_head);
    v("skin_body", skin_body);
    v("beard_a", beard_a);
    v("beard_b", beard_b);
    v("beard_c", beard_c);
    v("beard_d", beard_d);
    v("hair_a", hair_a);
    v("hair_b", hair_b);
    v("hair_c", hair_c);
    v("hair_d", hair_d);
    v("hair_e", hair_e);
    v("cap", cap);
    v("cap2", cap2);
    v("cap3", cap3);
    v("chain1", chain1);
    v("chain2", chain2);
    v("chain3", chain3);
    v("banker_suit", banker_suit);
    v("cock_suit", cock_suit);
    v("cock_suit_hat", cock_suit_hat);
    v("farmer_suit", farmer_suit);
    v("farmer_suit_hat", farmer_suit_hat);
    v("fireman_suit", fireman_suit);
    v("fireman_suit_hat", fireman_suit_hat);
    v("mechanic_suit", mechanic_suit);
    v("mechanic_suit_hat", mechanic_suit_hat);
    v("nurse_suit", nurse_suit);
    v("police_suit", police_suit);
    v("police_suit_hat", police_suit_hat);
    v("roober_suit", roober_suit);
    v("roober_suit_hat", roober_suit_hat);
    v("security_guard_suit", security_guard_suit);
    v("security_guard_suit_hat", security_guard_suit_hat);
    v("seller_suit", seller_suit);
    v("worker_suit", worker_suit);
    v("worker_suit_hat", worker_suit_hat);
    v("glasses", glasses);
    v("jacket", jacket);
    v("pullover", pullover);
    v("scarf", scarf);
    v("shirt", shirt);
    v("shoes1", shoes1);
    v("shoes2", shoes2);
    v("shoes3", shoes3);
    v("shortpants", shortpants);
    v("t_shirt", t_shirt);
    v("tank_top", tank_top);
    v("trousers", trousers);
    v("skin_textures", skin_textures);
    v("beard_textures", beard_textures);
    v("hair_a_textures", hair_a_textures);
    v("hair_b_textures", hair_b_textures);
    v("hair_c_textures", hair_c_textures);
    v("hair_d_textures", hair_d_textures);
    v("hair_e_textures", hair_e_textures);
    v("chain1_textures", chain1_textures);
    v("chain2_textures", chain2_textures);
    v("chain3_textures", chain3_textures);
    v("banker_suit_texture", banker_suit_texture);
    v("glasses_texture", glasses_texture);
    v("pullover_textures", pullover_textures);
    v("scarf_textures", scarf_textures);
    v("shirt_textures", shirt_textures);
    v("shoes1_textures", shoes1_textures);
    v("shoes2_textures", shoes2_textures);
    v("shoes3_textures", shoes3_textures);
    v("shortpants_textures", shortpants_textures);
    v("t_shirt_textures", t_shirt_textures);
    v("tank_top_textures", tank_top_textures);
    v("trousers_textures", trousers_textures);
    v("cock_suit_texture", cock_suit_texture);
    v("farmer_suit_texture", farmer_suit_texture);
    v("fireman_suit_texture", fireman_suit_texture);
    v("mechanic_suit_texture", mechanic_suit_texture);
    v("nurse_suit_texture", nurse_suit_texture);
    v("police_suit_texture", police_suit_texture);
    v("roober_suit_texture", roober_suit_texture);
    v("security_guard_suit_texture", security_guard_suit_texture);
    v("seller_suit_texture", seller_suit_texture);
    v("worker_suit_texture", worker_suit_texture);
    v("show_run", show_run);
  }

  // Dresses the character now, then again every five seconds.
  engine::Routine start_random_clothing();

  void Update() override;

 private:
  static int SharedDraw(int count);
  // R(count) from `draw`, checked to be in range.
  int Draw(int count);

  void Dress();
  void DressHair(int family);
  void DressShortHair(int tone);
  void DressBeard(int tone);
  void DressWorkOutfit();
  void DressCasualOutfit();
  // Shows `piece` and gives it a picture from `textures`, at a fresh draw below `count`.
  void Wear(engine::ObjectRef& piece, const std::vector<std::string>& textures, int count);
  // Gives `piece` the picture at `index` of `textures`; a list too short for it leaves the
  // piece's picture as it is, and says so once per list.
  void Give(engine::ObjectRef& piece, const std::vector<std::string>& textures, int index);
  void Give(engine::ObjectRef& piece, const std::string& texture);

  bool hat = false;  // the hair lets a work outfit's hat sit
  engine::RoutineHandle dressing;
  std::vector<const std::vector<std::string>*> shortLists;  // already reported
};

}  // namespace tessaro
