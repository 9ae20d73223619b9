/*
 * Exercises a bank of coins: its slots, spawning, resetting, slot lookup, highlight, thinking
 * indicator and coin materials. The fixture builds a black bank of nine slots and writes the
 * bank's onCoinMoved and onInitialized events into `journal`, so tests can check their order as
 * well as their number. Tests that need landed coins call SpawnAndLand first, which empties the
 * journal. Frames are stepped by hand until the bank's own state shows that the coins have
 * arrived.
 */
#include "presentation/coin_home.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/random.h"
#include "presentation/anchor.h"
#include "presentation/coin.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

// Expected distance of a new coin from its slot in the frame it appears, before it glides there.
constexpr glm::vec3 kSpawnOffset{10.0f, 20.0f, 30.0f};

// One bank of nine slots with its coin template, spawning from a fixed random sequence.
class CoinHomeTest : public ::testing::Test {
 protected:
  CoinHomeTest() {
    // The generator is shared by the whole process, so it is seeded again for each test. The seed
    // has to give delays that spawn coins out of slot order, or the `shuffled` check of the reset
    // test fails.
    engine::Random::Shared().Seed(3);
    engine::GameObject& coinTemplate = testing::AddCoinTemplate(runner, 0.3f);
    bank = &testing::AddBank(runner, "BlackHome", true, &coinTemplate, 5.0f);
    bank->onCoinMoved.AddListener([this](Coin* coin) {
      journal.push_back("moved");
      EXPECT_TRUE(coin->moving) << "a coin reports its arrival before it stops moving";
    });
    bank->onInitialized.AddListener([this](CoinHome* home) {
      EXPECT_EQ(home, bank);
      // The event fires twice in a reset, at its start and at its end; the flag tells the two
      // apart.
      journal.push_back(home->initialized ? "initialized" : "resetting");
    });
    runner.Begin();
    runner.Frame();
  }

  // Leaves nine coins at rest and an empty journal. The count is tested together with the movement
  // because coins appear at different times: the first ones may have landed before the ninth
  // exists.
  void SpawnAndLand() {
    bank->SpawnCoins();
    ASSERT_TRUE(runner.RunUntil([this] { return bank->coins.size() == 9 && !Moving(); }, 3.0f));
    journal.clear();
  }

  bool Moving() const {
    for (const auto& coin : bank->coins) {
      if (coin->moving) return true;
    }
    return false;
  }

  // Searches from the slots, since the anchor is what records its coin; null when no slot holds
  // this one.
  Anchor* AnchorHolding(const Coin* coin) const {
    for (const auto& anchor : bank->anchors) {
      if (anchor->GetCoin() == coin) return anchor.get();
    }
    return nullptr;
  }

  SceneRunner runner;
  CoinHome* bank = nullptr;
  std::vector<std::string> journal;
};

TEST_F(CoinHomeTest, CollectsItsActiveSlotsInHierarchyOrder) {
  ASSERT_EQ(bank->anchors.size(), 9u);
  for (int slot = 0; slot < 9; ++slot) {
    EXPECT_EQ(bank->anchors[slot]->coordinates, glm::vec2(8.0f, static_cast<float>(slot)));
  }
}

TEST_F(CoinHomeTest, SpawnsACoinPerSlotWithinTwoSecondsBesideItsSlotThenGlidesThere) {
  const double start = runner.clock.time;
  bank->SpawnCoins();
  std::size_t seen = 0;
  // The time bound keeps the loop from running for ever if the bank stops short of nine coins.
  while (bank->coins.size() < 9 && runner.clock.time < start + 3.0) {
    runner.Frame();
    // `seen` carries over between frames, so a coin is examined in the very frame it appears,
    // while it still stands at the spawn offset. Several coins may appear in one frame.
    for (; seen < bank->coins.size(); ++seen) {
      const Coin* coin = bank->coins[seen].get();
      const Anchor* slot = AnchorHolding(coin);
      ASSERT_NE(slot, nullptr) << "each new coin is recorded on its slot";
      EXPECT_EQ(coin->transform().position(), slot->transform().position() + kSpawnOffset);
      EXPECT_TRUE(coin->gameObject().activeSelf());
      EXPECT_TRUE(coin->black);
    }
  }
  EXPECT_EQ(bank->coins.size(), 9u);
  // One frame of slack, because a spawn is noticed only after the frame that contains it.
  EXPECT_LE(runner.clock.time - start, 2.0 + testing::kFrameTime);
  ASSERT_TRUE(runner.RunUntil([this] { return !Moving(); }, 1.0f));
  EXPECT_EQ(journal, std::vector<std::string>(9, "moved"));
  for (const auto& coin : bank->coins) {
    const glm::vec3 rest = AnchorHolding(coin.get())->transform().position();
    EXPECT_LE(glm::distance(coin->transform().position(), rest), 0.01f);
  }
  EXPECT_FALSE(bank->initialized) << "spawning is not a reset";
}

TEST_F(CoinHomeTest, ResetSendsTheIthCoinCreatedToTheIthSlot) {
  SpawnAndLand();
  bool shuffled = false;
  for (std::size_t i = 0; i < 9; ++i)
    shuffled |= bank->anchors[i]->GetCoin() != bank->coins[i].get();
  // If the coins already lay in slot order, the checks after the reset would pass even if
  // ResetCoins reassigned nothing.
  ASSERT_TRUE(shuffled) << "the random delays should spawn out of slot order";

  bank->ResetCoins();
  // No frame has run yet: the slots change hands inside ResetCoins, and the coins travel
  // afterwards.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(bank->anchors[i]->GetCoin(), bank->coins[i].get());
  ASSERT_TRUE(runner.RunUntil([this] { return bank->initialized; }, 2.0f));
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_LE(glm::distance(bank->coins[i]->transform().position(),
                            bank->anchors[i]->transform().position()),
              0.01f);
  }
}

TEST_F(CoinHomeTest, ResetAnnouncesItsStartAndItsEndBeforeTheLastArrival) {
  SpawnAndLand();
  bank->ResetCoins();
  EXPECT_EQ(journal, std::vector<std::string>{"resetting"});
  EXPECT_TRUE(bank->resetting);
  ASSERT_TRUE(runner.RunUntil([this] { return !bank->resetting; }, 2.0f));
  std::vector<std::string> expected{"resetting"};
  // Eleven entries in all: the start, eight arrivals, then the completion just ahead of the ninth
  // arrival. A listener that waits for the last "moved" therefore hears of the completed reset
  // first.
  expected.insert(expected.end(), 8, "moved");
  expected.insert(expected.end(), {"initialized", "moved"});
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(bank->coinResetCounter, 9);
}

TEST_F(CoinHomeTest, ResetOfCoinsAlreadyHomeCompletesInTheNextFrame) {
  SpawnAndLand();
  bank->ResetCoins();
  ASSERT_TRUE(runner.RunUntil([this] { return bank->initialized; }, 2.0f));
  // The coins have no way to go this time, yet the reset must not complete inside the call: the
  // flag drops at once and returns one frame later.
  bank->ResetCoins();
  EXPECT_FALSE(bank->initialized);
  runner.Frame();
  EXPECT_TRUE(bank->initialized);
}

TEST_F(CoinHomeTest, FindsASlotOnlyWithinAHundredThousandthOfItsCoordinates) {
  struct Case {
    float offset;
    bool found;
  };
  // Floats near 4 are about 4.8e-7 apart, so 4 + 1e-6 is stored about 9.5e-7 away and is found,
  // while 4 + 1e-5 is stored about 1.0014e-5 away and just misses.
  for (const Case& c :
       {Case{0.0f, true}, Case{1e-6f, true}, Case{1e-5f, false}, Case{1e-3f, false}}) {
    const Anchor* slot = bank->GetAnchor({8.0f, 4.0f + c.offset});
    EXPECT_EQ(slot, c.found ? bank->anchors[4].get() : nullptr) << "offset " << c.offset;
  }
  EXPECT_EQ(bank->GetAnchor({7.0f, 4.0f}), nullptr) << "white's slot is not in black's bank";
}

TEST_F(CoinHomeTest, BankHighlightIsShownActiveAndWithdrawnByItsLeaveAnimation) {
  engine::GameObject& marker = *bank->bankHighlight;
  auto& animations = *marker.GetComponent<engine::Animator>();
  bank->ShowBankHighlight(true);
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_FALSE(animations.GetBool("Leave"));
  bank->ShowBankHighlight(false);
  EXPECT_TRUE(marker.activeSelf()) << "the leave animation takes it away";
  EXPECT_TRUE(animations.GetBool("Leave"));
}

TEST_F(CoinHomeTest, ThinkingIndicatorFollowsTheLastRequest) {
  auto& animations = *bank->tt->GetComponent<engine::Animator>();
  bank->SetThinking(true);
  // No frame runs between the two requests, so the later one has to override the earlier. The
  // second pair goes to the indicator itself, in the opposite order.
  bank->SetThinking(false);
  EXPECT_TRUE(animations.GetBool("Hide"));
  bank->tt->HideThinking();
  bank->tt->ShowThinking();
  EXPECT_FALSE(animations.GetBool("Hide"));
}

// For a coin the shared material is its own copy, named "coin (Instance)"; for the template it is
// still the common one.
engine::Color ColorOf(const engine::ObjectRef& part) {
  return part->GetComponent<engine::Renderer>()->sharedMaterial()->color;
}

TEST_F(CoinHomeTest, EachCoinColoursOnlyItsOwnMaterials) {
  SpawnAndLand();
  Coin& first = *bank->coins[0];
  Coin& second = *bank->coins[1];
  const engine::Color white{1, 1, 1, 1};
  const engine::Color black{0, 0, 0, 1};
  EXPECT_EQ(ColorOf(first.coinBody), black) << "a coin takes its bank's colour when it starts";
  // The logo takes the opposite colour to the body, so it stays visible; SetColor(false) swaps the
  // two.
  EXPECT_EQ(ColorOf(first.logo), white);

  first.SetColor(false);
  EXPECT_EQ(ColorOf(first.coinBody), white);
  EXPECT_EQ(ColorOf(first.logo), black);
  EXPECT_EQ(ColorOf(second.coinBody), black);
  const auto* shared = bank->coinTemplate->FindChild("Body")->GetComponent<engine::Renderer>();
  // The template's grey would have changed if SetColor had written to the common material.
  EXPECT_EQ(shared->sharedMaterial()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(first.coinBody->GetComponent<engine::Renderer>()->sharedMaterial()->name,
            "coin (Instance)");
}

TEST_F(CoinHomeTest, SpinFiresTheCoinsSpinTrigger) {
  SpawnAndLand();
  Coin& coin = *bank->coins[0];
  coin.Spin();
  EXPECT_TRUE(coin.GetComponent<engine::Animator>()->GetTrigger("Spin"));
  // The trigger belongs to one coin's animator, so its neighbour must not have it set.
  EXPECT_FALSE(bank->coins[1]->GetComponent<engine::Animator>()->GetTrigger("Spin"));
}

}  // namespace
}  // namespace tessaro
