/*
 * Fills a bank with coins and later brings them home. Awake collects the slots, SpawnCoins starts
 * one delayed routine per slot, and that routine creates a coin, hooks it to OnCoinMoved and sends
 * it gliding in. ResetCoins reuses those coins, while OnCoinMoved counts their arrivals.
 */
#include "presentation/coin_home.h"

#include "engine/anim/animator.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_listener.h"
#include "engine/scene/scene.h"

namespace tessaro {

void CoinHome::Awake() {
  anchors.clear();
  for (Anchor* anchor : GetComponentsInChildren<Anchor>()) anchors.push_back(anchor);
}

void CoinHome::SpawnCoins() {
  for (const engine::ComponentRef<Anchor>& anchor : anchors) {
    StartRoutine(SpawnCoinAfterDelay(kSpawnDelay, anchor));
  }
  coinResetCounter = 0;
}

engine::Routine CoinHome::SpawnCoinAfterDelay(float delay, engine::ComponentRef<Anchor> anchor) {
  // Each slot draws its own delay, so coins are listed by delay rather than by slot: with 1.5 s
  // for slot 0 and 0.5 s for slot 1, the coin made at slot 1 becomes coins[0], and a reset sends
  // it to slot 0.
  co_await engine::WaitSeconds{engine::Random::Shared().Range(0.0f, delay)};
  if (!coinTemplate || !anchor) co_return;
  engine::GameObject& copy = scene().Instantiate(*coinTemplate);
  auto* coin = copy.GetComponent<Coin>();
  if (coin == nullptr) {
    engine::Log::Shared().Error("coin bank \"" + gameObject().name +
                                "\": the coin template has no Coin");
    scene().Destroy(copy);
    co_return;
  }
  copy.transform().SetPosition(anchor->transform().position() + kSpawnOffset);
  anchor->SetCoin(coin);
  coin->black = black;
  // Hooked up before the glide starts, so that its arrival is reported too.
  coin->onAnimationDone.AddListener(engine::CallWhileAlive(this, &CoinHome::OnCoinMoved));
  copy.SetActive(true);
  coin->MoveToAnchor(anchor.get());
  coins.push_back(coin);
}

void CoinHome::OnCoinMoved(Coin* coin) {
  if (resetting) {
    ++coinResetCounter;
    // With nine coins, the ninth arrival since ResetCoins ends the reset; outside a reset,
    // arrivals are forwarded without being counted.
    if (coinResetCounter == static_cast<std::int32_t>(coins.size())) {
      initialized = true;
      resetting = false;
      onInitialized.Invoke(this);
    }
  }
  onCoinMoved.Invoke(coin);
}

void CoinHome::ResetCoins() {
  initialized = false;
  resetting = true;
  coinResetCounter = 0;
  for (std::size_t i = 0; i < coins.size() && i < anchors.size(); ++i) {
    if (!coins[i] || !anchors[i]) continue;
    coins[i]->MoveToAnchor(anchors[i].get());
    anchors[i]->SetCoin(coins[i].get());
  }
  onInitialized.Invoke(this);
}

void CoinHome::ShowBankHighlight(bool show) {
  if (!bankHighlight) return;
  if (show) bankHighlight->SetActive(true);
  // Hiding sets "Leave" and does not switch the object off here, which leaves the animator active
  // to react to it.
  if (auto* animations = bankHighlight->GetComponent<engine::Animator>()) {
    animations->SetBool("Leave", !show);
  }
}

std::optional<std::string> CoinHome::Problem() const {
  if (!coinTemplate) return "coinTemplate not set";
  if (coinTemplate->GetComponent<Coin>() == nullptr) return "coinTemplate has no Coin";
  return std::nullopt;
}

void CoinHome::SetThinking(bool active) {
  if (!tt) return;
  if (active) {
    tt->ShowThinking();
  } else {
    tt->HideThinking();
  }
}

}  // namespace tessaro
