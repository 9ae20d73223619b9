// The clothing on a guest built in code: the draws in their order and what each value dresses,
// the rules every dressing keeps over many seeded dressings, the five-second round, and what a
// short list or a missing piece does.
#include "scenery/clothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dressed_guest.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/runtime/random.h"

namespace tessaro {
namespace {

using testing::DressedGuest;
using Names = std::set<std::string>;

// The list order is not the draw order: the short family's cuts 0, 1 and 2 give hair_a, hair_b and
// hair_e, and the long family's cuts 0 and 1 give hair_c and hair_d.
const std::vector<std::string> kHair = {"hair_a", "hair_b", "hair_c", "hair_d", "hair_e"};
const std::vector<std::string> kBeards = {"beard_a", "beard_b", "beard_c", "beard_d"};
// In draw order, since the tests index this list and kHatOfOutfit with the same outfit number: 3
// is fireman_suit and fireman_suit_hat. A new suit needs its entry at the same place in both.
const std::vector<std::string> kSuits = {"banker_suit",  "cock_suit",     "farmer_suit",
                                         "fireman_suit", "mechanic_suit", "nurse_suit",
                                         "police_suit",  "roober_suit",   "security_guard_suit",
                                         "seller_suit",  "worker_suit"};
// The hat of each work outfit k (by its draw), none for some.
const std::vector<std::string> kHatOfOutfit = {"",
                                               "cock_suit_hat",
                                               "farmer_suit_hat",
                                               "fireman_suit_hat",
                                               "mechanic_suit_hat",
                                               "",
                                               "police_suit_hat",
                                               "roober_suit_hat",
                                               "security_guard_suit_hat",
                                               "",
                                               "worker_suit_hat"};
const std::vector<std::string> kShoes = {"shoes1", "shoes2", "shoes3"};
const std::vector<std::string> kChains = {"chain1", "chain2", "chain3"};
const std::vector<std::string> kLegwear = {"trousers", "shortpants"};
const std::vector<std::string> kTops = {"pullover", "shirt", "t_shirt", "tank_top"};
// The rules test leaves these out when it compares the pieces seen with the guest's children, so a
// piece that starts to be worn must leave this list.
const std::vector<std::string> kNeverShown = {"cap", "cap2", "cap3", "jacket"};

// Each name goes through Piece and its check that the child exists, so a misspelt name does not
// pass as a hidden piece.
int CountShown(const DressedGuest& guest, const std::vector<std::string>& pieces) {
  return static_cast<int>(std::count_if(
      pieces.begin(), pieces.end(), [&](const std::string& name) { return guest.Shown(name); }));
}

// Drops the outfits without a hat, because Shown looks each name up as a child of the guest.
std::vector<std::string> Hats() {
  std::vector<std::string> hats;
  std::copy_if(kHatOfOutfit.begin(), kHatOfOutfit.end(), std::back_inserter(hats),
               [](const std::string& hat) { return !hat.empty(); });
  return hats;
}

// One dressing driven draw by draw: the values, the ranges they were drawn from, what is shown
// and the pictures given.
struct DressingCase {
  const char* what;
  // Has to script the whole dressing: once the queue is empty the remaining draws come from the
  // shared generator and the outcome is no longer fixed.
  std::vector<int> values;
  // Compared as a whole list, so an extra or missing draw fails the case even when the clothes
  // come out right.
  std::vector<int> ranges;
  Names shown;
  // A shown piece may be left out here; its picture then goes unchecked.
  std::map<std::string, std::string> pictures;
};

class DressingTest : public ::testing::TestWithParam<DressingCase> {};

TEST_P(DressingTest, DrawsInOrderAndDressesWhatTheValuesSay) {
  const DressingCase& dressing = GetParam();
  SCOPED_TRACE(dressing.what);
  DressedGuest guest;
  ASSERT_TRUE(guest.Dress(dressing.values));
  EXPECT_EQ(guest.draws.counts, dressing.ranges);
  EXPECT_EQ(guest.AllShown(), dressing.shown);
  for (const auto& [piece, picture] : dressing.pictures) {
    EXPECT_EQ(guest.Picture(piece), picture) << piece;
  }
}

// The first path reads: skin 2 of 6, short family 0 of 2, tone 1 of 4, cut 1 of 3, shade 1 of 2,
// beard 75 of 100, casual 1 of 2, shoes 2 of 3 with picture 4 of 6, glasses at 10 of 100 with
// picture 3 of 6, chain 0 of 3 with picture 2 of 4, no scarf at 50 of 100, legwear 1 of 2 with
// picture 7 of 11, top 2 of 4 with picture 20 of 21. Long hair draws its cut from 2 and skips
// shade and beard.
INSTANTIATE_TEST_SUITE_P(
    Paths, DressingTest,
    ::testing::Values(
        DressingCase{"casual",
                     {2, 0, 1, 1, 1, 75, 1, 2, 4, 10, 3, 0, 2, 50, 1, 7, 2, 20},
                     {6, 2, 4, 3, 2, 100, 2, 3, 6, 100, 6, 3, 4, 100, 2, 11, 4, 21},
                     {"skin_head", "skin_body", "hair_b", "beard_b", "shoes3", "glasses", "chain1",
                      "shortpants", "t_shirt"},
                     {{"skin_head", "skin_textures#2"},
                      {"skin_body", "skin_textures#2"},
                      {"hair_b", "hair_b_textures#3"},
                      {"beard_b", "beard_textures#1"},
                      {"shoes3", "shoes3_textures#4"},
                      {"glasses", "glasses_texture#3"},
                      {"chain1", "chain1_textures#2"},
                      {"shortpants", "shortpants_textures#7"},
                      {"t_shirt", "t_shirt_textures#20"}}},
        DressingCase{"casual with a scarf and no glasses",
                     {5, 0, 0, 2, 0, 1, 0, 7, 20, 2, 1, 19, 10, 0, 14, 0, 16},
                     {6, 2, 4, 3, 100, 2, 3, 8, 100, 3, 3, 100, 11, 2, 15, 4, 17},
                     {"skin_head", "skin_body", "hair_e", "shoes1", "chain3", "scarf", "trousers",
                      "pullover"},
                     {{"hair_e", "hair_e_textures#0"},
                      {"shoes1", "shoes1_textures#7"},
                      {"chain3", "chain3_textures#1"},
                      {"scarf", "scarf_textures#10"},
                      {"trousers", "trousers_textures#14"},
                      {"pullover", "pullover_textures#16"}}},
        DressingCase{"long hair and a work outfit whose hat does not fit it",
                     {0, 1, 2, 1, 0, 3},
                     {6, 2, 4, 2, 2, 11},
                     {"skin_head", "skin_body", "hair_d", "fireman_suit"},
                     {{"hair_d", "hair_d_textures#2"}, {"fireman_suit", "fireman_suit_texture"}}},
        DressingCase{"the banker's suit, pictured from its list",
                     {0, 0, 0, 0, 0, 0, 0, 0, 6},
                     {6, 2, 4, 3, 2, 100, 2, 11, 7},
                     {"skin_head", "skin_body", "hair_a", "banker_suit"},
                     {{"hair_a", "hair_a_textures#0"}, {"banker_suit", "banker_suit_texture#6"}}},
        DressingCase{
            "short hair that lets the hat sit",
            {3, 0, 2, 0, 1, 95, 0, 10},
            {6, 2, 4, 3, 2, 100, 2, 11},
            {"skin_head", "skin_body", "hair_a", "beard_d", "worker_suit", "worker_suit_hat"},
            {{"hair_a", "hair_a_textures#5"},
             {"beard_d", "beard_textures#2"},
             {"worker_suit", "worker_suit_texture"},
             {"worker_suit_hat", "worker_suit_texture"}}},
        DressingCase{"the robber's mask hides hair and beard",
                     {1, 0, 0, 0, 0, 60, 0, 7},
                     {6, 2, 4, 3, 2, 100, 2, 11},
                     {"skin_head", "skin_body", "roober_suit", "roober_suit_hat"},
                     {{"roober_suit_hat", "roober_suit_texture"}}}),
    [](const auto& path) { return "Path" + std::to_string(path.index); });

TEST(ClothingBeardTest, BeardDrawsChooseTheirBeardAndTheRoundTensNone) {
  // Holds the edges of each band: 51 to 69 gives beard_a, 71 to 79 beard_b, 81 to 89 beard_c and
  // 91 to 99 beard_d, while 0 to 50 and the draws 70, 80 and 90 give none.
  const std::map<int, std::string> kBeardOfDraw = {
      {0, ""},         {50, ""},        {51, "beard_a"}, {69, "beard_a"}, {70, ""},
      {71, "beard_b"}, {79, "beard_b"}, {80, ""},        {81, "beard_c"}, {89, "beard_c"},
      {90, ""},        {91, "beard_d"}, {99, "beard_d"}};
  DressedGuest guest;
  for (const auto& [draw, beard] : kBeardOfDraw) {
    // Skin 0, short family, tone 1, cut 0, shade 0, the beard draw, then 1 for casual clothes. The
    // casual draws after that are left to the shared generator, as they have no bearing on the
    // beard.
    ASSERT_TRUE(guest.Dress({0, 0, 1, 0, 0, draw, 1}));
    // The same guest is dressed for every draw, so listing all beards shown also catches one left
    // over from the dressing before.
    std::vector<std::string> shown;
    for (const std::string& name : kBeards) {
      if (guest.Shown(name)) shown.push_back(name);
    }
    EXPECT_EQ(shown, beard.empty() ? std::vector<std::string>{} : std::vector{beard}) << draw;
    if (!beard.empty()) {
      // The beards share one picture list, and the index follows the hair's tone, here 1, not the
      // beard.
      EXPECT_EQ(guest.Picture(beard), "beard_textures#1") << draw;
    }
  }
}

TEST(ClothingHairTest, EachCutAndToneTakesItsPicture) {
  struct HairCase {
    std::vector<int> values;  // family, tone, cut, and the shade where the cut has one
    std::string hair;
    int picture;
  };
  // For hair_a the picture is twice the tone plus the shade, so tone 2 with shade 1 gives 5. For
  // hair_b shade 0 gives the tone itself, while shade 1 gives 5, 3 and 4 for tones 0, 1 and 2. The
  // other cuts draw no shade and use the tone.
  const std::vector<HairCase> kCases = {
      {{0, 0, 0, 0}, "hair_a", 0}, {{0, 0, 0, 1}, "hair_a", 1}, {{0, 1, 0, 0}, "hair_a", 2},
      {{0, 1, 0, 1}, "hair_a", 3}, {{0, 2, 0, 0}, "hair_a", 4}, {{0, 2, 0, 1}, "hair_a", 5},
      {{0, 0, 1, 0}, "hair_b", 0}, {{0, 0, 1, 1}, "hair_b", 5}, {{0, 1, 1, 0}, "hair_b", 1},
      {{0, 1, 1, 1}, "hair_b", 3}, {{0, 2, 1, 0}, "hair_b", 2}, {{0, 2, 1, 1}, "hair_b", 4},
      {{0, 0, 2}, "hair_e", 0},    {{0, 1, 2}, "hair_e", 1},    {{0, 2, 2}, "hair_e", 2},
      {{1, 0, 0}, "hair_c", 0},    {{1, 1, 0}, "hair_c", 1},    {{1, 2, 0}, "hair_c", 2},
      {{1, 0, 1}, "hair_d", 0},    {{1, 1, 1}, "hair_d", 1},    {{1, 2, 1}, "hair_d", 2},
  };
  DressedGuest guest;
  for (const HairCase& hair : kCases) {
    std::vector<int> values = {0};
    values.insert(values.end(), hair.values.begin(), hair.values.end());
    // Long hair has no beard draw. A 0 queued for it would be taken as the outfit draw and ask for
    // work clothes, and the 1 after it would pick cock_suit.
    if (hair.values[0] == 0) values.push_back(0);  // no beard
    values.push_back(1);                           // a casual outfit
    ASSERT_TRUE(guest.Dress(values));
    const std::string where = hair.hair + " " + std::to_string(hair.picture);
    EXPECT_EQ(CountShown(guest, kHair), 1) << where;
    EXPECT_TRUE(guest.Shown(hair.hair)) << where;
    EXPECT_EQ(guest.Picture(hair.hair), hair.hair + "_textures#" + std::to_string(hair.picture))
        << where;
  }
}

TEST(ClothingHairTest, ToneThreeKeepsThePicturesTheHairAndBeardLastHad) {
  DressedGuest guest;
  // Tone 3 still draws a shade, so the script must hold one: skin 0, family 0, tone 3, cut 0,
  // shade 0, beard 51, casual 1.
  ASSERT_TRUE(guest.Dress({0, 0, 3, 0, 0, 51, 1}));
  EXPECT_EQ(guest.Picture("hair_a"), "own:hair_a") << "the scene's own before the first";
  EXPECT_EQ(guest.Picture("beard_a"), "own:beard_a");
  // Tone 1 with shade 1 gives hair picture 2 * 1 + 1 = 3 and beard picture 1, which the tone 3
  // dressing after it must leave in place.
  ASSERT_TRUE(guest.Dress({0, 0, 1, 0, 1, 51, 1}));
  ASSERT_TRUE(guest.Dress({0, 0, 3, 0, 0, 51, 1}));
  EXPECT_TRUE(guest.Shown("hair_a"));
  EXPECT_EQ(guest.Picture("hair_a"), "hair_a_textures#3");
  EXPECT_EQ(guest.Picture("beard_a"), "beard_textures#1");
  ASSERT_TRUE(guest.Dress({0, 1, 2, 0, 1}));
  ASSERT_TRUE(guest.Dress({0, 1, 3, 0, 1}));
  EXPECT_EQ(guest.Picture("hair_c"), "hair_c_textures#2");
}

// Every hair with every work outfit: a hat only with hair_a, the robber's always.
TEST(ClothingHatTest, OnlyHairALetsAWorkOutfitsHatSit) {
  // Family, tone, cut, a shade for hair_a and hair_b only, and a beard draw of 0 for the short
  // family. That makes five values, four for hair_e and three for long hair.
  const std::map<std::string, std::vector<int>> kHairDraws = {{"hair_a", {0, 0, 0, 0, 0}},
                                                              {"hair_b", {0, 0, 1, 0, 0}},
                                                              {"hair_e", {0, 0, 2, 0}},
                                                              {"hair_c", {1, 0, 0}},
                                                              {"hair_d", {1, 0, 1}}};
  DressedGuest guest;
  for (const auto& [hair, draws] : kHairDraws) {
    for (int outfit = 0; outfit < 11; ++outfit) {
      std::vector<int> values = {0};
      values.insert(values.end(), draws.begin(), draws.end());
      values.insert(values.end(), {0, outfit});
      // Only this suit takes its picture from a list and so needs one more draw; the others have a
      // single picture.
      if (outfit == 0) values.push_back(0);  // the banker's picture
      ASSERT_TRUE(guest.Dress(values));
      // A value left in the queue would become the first draw of the next dressing and shift the
      // choices after it.
      EXPECT_TRUE(guest.draws.AllQueuedDrawn());
      const std::string where = hair + " with " + kSuits[outfit];
      const std::string& hat = kHatOfOutfit[outfit];
      const bool robber = kSuits[outfit] == "roober_suit";
      std::vector<std::string> hats;
      for (const std::string& name : Hats()) {
        if (guest.Shown(name)) hats.push_back(name);
      }
      // With outfit 3, hair_a shows fireman_suit_hat and hair_b shows no hat; outfit 7 shows its
      // mask whatever hair was drawn.
      const bool worn = !hat.empty() && (hair == "hair_a" || robber);
      EXPECT_EQ(hats, worn ? std::vector{hat} : std::vector<std::string>{}) << where;
      EXPECT_EQ(CountShown(guest, kHair), robber ? 0 : 1) << where;
    }
  }
}

// The rules of a dressing, checked after each of many dressings from the shared generator.
void ExpectSoundDressing(const DressedGuest& guest) {
  for (const std::string& name : kNeverShown) EXPECT_FALSE(guest.Shown(name)) << name;
  EXPECT_TRUE(guest.Shown("skin_head") && guest.Shown("skin_body"));
  const int suits = CountShown(guest, kSuits);
  // A failed assertion leaves only this function, so the caller has to look at HasFailure to stop
  // its loop.
  ASSERT_LE(suits, 1);
  const bool robber = guest.Shown("roober_suit");
  EXPECT_EQ(CountShown(guest, kHair), robber ? 0 : 1);
  const bool longHair = guest.Shown("hair_c") || guest.Shown("hair_d");
  // An upper bound, since the beard draw may give none. The condition groups as (robber ||
  // longHair) ? 0 : 1.
  EXPECT_LE(CountShown(guest, kBeards), robber || longHair ? 0 : 1);
  for (int outfit = 0; outfit < 11; ++outfit) {
    const std::string& hat = kHatOfOutfit[outfit];
    // The mask is worn whatever the hair and hides hair_a, so the test for a fitting hat below
    // would be wrong for it.
    if (hat.empty() || hat == "roober_suit_hat") continue;
    const bool fits = guest.Shown(kSuits[outfit]) && guest.Shown("hair_a");
    EXPECT_EQ(guest.Shown(hat), fits) << hat;
  }
  // Used as an exact count: casual clothes show one piece of each group, a suit shows none.
  const int casual = suits == 0 ? 1 : 0;
  EXPECT_EQ(CountShown(guest, kShoes), casual);
  EXPECT_EQ(CountShown(guest, kChains), casual);
  EXPECT_EQ(CountShown(guest, kLegwear), casual);
  EXPECT_EQ(CountShown(guest, kTops), casual);
  if (suits == 1) {
    EXPECT_FALSE(guest.Shown("glasses") || guest.Shown("scarf"));
  }
}

TEST(ClothingRulesTest, EveryDressingKeepsTheRules) {
  // A fixed seed repeats the same dressings on every run, so a broken rule can be reproduced.
  engine::Random::Shared().Seed(2024);
  DressedGuest guest;
  std::map<std::string, int> seen;
  for (int dressing = 0; dressing < 400; ++dressing) {
    // With nothing queued, each draw comes from the shared generator. Quarter-second frames cross
    // the five-second wait in about twenty steps.
    ASSERT_TRUE(guest.Dress({}, 0.25f));
    ExpectSoundDressing(guest);
    for (const std::string& name : guest.AllShown()) ++seen[name];
    if (::testing::Test::HasFailure()) break;
  }
  // Every piece but the caps and the jacket is worn now and then.
  EXPECT_EQ(seen.size(), guest.guest.childCount() - kNeverShown.size());
  EXPECT_GT(seen["glasses"], 0);
  // A casual dressing shows exactly one pair of shoes, so the sum is the number of casual
  // dressings; staying below it proves the glasses are sometimes left off.
  EXPECT_LT(seen["glasses"], seen["shoes1"] + seen["shoes2"] + seen["shoes3"]);
}

TEST(ClothingRoundTest, DressesInTheFrameAfterTheFirstAndThenEveryFiveSeconds) {
  DressedGuest guest;
  guest.runner.Begin();
  guest.runner.Frame();
  EXPECT_TRUE(guest.draws.counts.empty()) << "the first dressing waits for the next frame";
  guest.runner.Frame();
  ASSERT_FALSE(guest.draws.times.empty());
  // The draws of one dressing share one clock time, so a single entry stands for the whole
  // dressing.
  std::vector<double> dressings = {guest.draws.times.front()};
  // Leaves room for seven dressings: one near the start and six more about five seconds apart, the
  // last shortly after 30.
  while (guest.runner.clock.time < 31.0) {
    guest.runner.Frame();
    EXPECT_EQ(guest.runner.scene().routines().runningCount(), 1u) << "one round at a time";
    if (guest.draws.times.back() > dressings.back()) dressings.push_back(guest.draws.times.back());
  }
  ASSERT_EQ(dressings.size(), 7u);
  for (std::size_t i = 1; i < dressings.size(); ++i) {
    const double gap = dressings[i] - dressings[i - 1];
    // The wait can only end on a frame, so a gap may run over by up to two frames but never falls
    // short.
    EXPECT_GE(gap, 5.0);
    EXPECT_LE(gap, 5.0 + 2 * testing::kFrameTime + 1e-6);
  }
}

TEST(ClothingRoundTest, AGuestWhoseRoundHasStartedIsNeverDressed) {
  DressedGuest guest;
  // Has to be set before the first Dress, because that call begins the scene.
  guest.wear.show_run = true;
  const Names everything = guest.AllShown();
  // Each call runs for six seconds, longer than a whole round, before it gives up.
  EXPECT_FALSE(guest.Dress());
  EXPECT_FALSE(guest.Dress());
  EXPECT_TRUE(guest.draws.counts.empty());
  EXPECT_EQ(guest.AllShown(), everything);
  EXPECT_EQ(guest.Picture("hair_a"), "own:hair_a");
}

// A crowd dressed from one seed looks the same, frame by frame, on every run.
std::vector<std::map<std::string, std::string>> LooksFromSeed(std::uint32_t seed) {
  // The generator is shared and keeps its state between calls, so each run has to seed it again.
  engine::Random::Shared().Seed(seed);
  DressedGuest guest(false);
  guest.runner.Begin();
  std::vector<std::map<std::string, std::string>> looks;
  for (int frame = 0; frame < 26 * 10; ++frame) {
    guest.runner.Frame(0.1f);
    // Keeping the look of every frame makes a change in timing break the comparison as well as a
    // change of clothes.
    looks.push_back(guest.Look());
  }
  return looks;
}

TEST(ClothingRoundTest, OneSeedGivesOneSequenceOfDressings) {
  const auto first = LooksFromSeed(77);
  EXPECT_EQ(LooksFromSeed(77), first);
  // Shows that the equality above is not met by looks that ignore the seed.
  EXPECT_NE(LooksFromSeed(78), first);
  EXPECT_NE(first.front(), first.back()) << "the guest changes clothes";
}

// The scene is expected to give every piece and enough pictures; where it does not, a piece keeps
// its picture and each short list is told once.
TEST(ClothingGapsTest, AShortListKeepsThePictureAndIsToldOnceAndAMissingPieceIsPassedOver) {
  DressedGuest guest;
  // The constructor filled these lists with 25 pictures each; cut to one and two, they have no
  // entry for the hair picture 1 and shoe picture 5 drawn below.
  guest.wear.hair_a_textures.resize(1);
  guest.wear.shoes1_textures.resize(2);
  guest.wear.glasses = nullptr;
  guest.wear.cap = nullptr;
  engine::LogRecorder log(engine::Log::Shared());
  // Tone 0 with shade 1 asks for hair picture 1; no beard; casual; shoes1 with picture 5; glasses
  // at 3 with picture 2; chain1 with picture 0; no scarf at 50; then trousers and pullover, each
  // with picture 0.
  const std::vector<int> values = {0, 0, 0, 0, 1, 0, 1, 0, 5, 3, 2, 0, 0, 50, 0, 0, 0, 0};
  // The same dressing three times over: a message in each round would give six lines instead of
  // two.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(guest.Dress(values));
    EXPECT_TRUE(guest.draws.AllQueuedDrawn());
  }
  EXPECT_TRUE(guest.Shown("hair_a"));
  EXPECT_EQ(guest.Picture("hair_a"), "own:hair_a");
  EXPECT_TRUE(guest.Shown("shoes1"));
  EXPECT_EQ(guest.Picture("shoes1"), "own:shoes1");
  // The chain is drawn after the glasses, so this also shows that the missing glasses still used
  // up their two draws; otherwise the 2 would have picked chain3.
  EXPECT_EQ(guest.Picture("chain1"), "chain1_textures#0");
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "clothing on \"Guest\": \"hair_a\" has no picture 1 in its list of 1 and keeps the "
            "one it has");
  EXPECT_NE(lines[1].find("\"shoes1\" has no picture 5 in its list of 2"), std::string::npos);
}

}  // namespace
}  // namespace tessaro
