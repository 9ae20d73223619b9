#include "ai/nmm_ai.h"

#include <optional>
#include <utility>

#include "ai/search.h"

namespace tessaro {

NmmAi::NmmAi(AiServices services)
    : millsField(std::make_shared<MillsField>()),
      services_(services),
      randomBools_(std::make_shared<RandomBools>(*services.random)),
      aiResponseQueue_(std::make_shared<AiResponseQueue>()),
      searchedNodes_(std::make_shared<std::atomic<std::int64_t>>(0)) {}

void NmmAi::GetNextMove(const MillsField& board) {
  std::shared_ptr<MillsField> copy = MakeSearchBoard(board);
  millsField = copy;
  thinkingTime = 0.0f;
  ++currentThinkId;
  if (level == Level::classic) return StartClassic(std::move(copy));
  StartStrong(board, std::move(copy));
}

void NmmAi::StartClassic(std::shared_ptr<MillsField> copy) {
  // The task gets everything it uses now and never looks at this opponent again.
  Search search(std::move(copy), fullDepth, weights, randomBools_, *services_.log);
  services_.threadPool->QueueTask([search = std::move(search), thinkId = currentThinkId,
                                   queue = aiResponseQueue_, nodes = searchedNodes_]() mutable {
    search.CalcMove(thinkId, *queue);
    nodes->fetch_add(search.Nodes());
  });
}

// The root needs the game's history, which the copy lacks; the settings and the seed are drawn
// here, on the main thread, from the opponent's random source.
void NmmAi::StartStrong(const MillsField& board, std::shared_ptr<MillsField> copy) {
  StrongSettings settings = SettingsFor(level, levelOptions, *services_.random);
  const std::uint64_t seed = DrawSeed(*services_.random);
  services_.threadPool->QueueTask([root = RootOf(board), settings = std::move(settings), seed,
                                   copy = std::move(copy), thinkId = currentThinkId,
                                   queue = aiResponseQueue_, nodes = searchedNodes_] {
    const LevelThought thought = ThinkAtLevel(*copy, root, settings, seed);
    queue->Enqueue(AiMove{thought.move, thinkId});
    nodes->fetch_add(thought.result.nodes);
  });
}

void NmmAi::PollResponse() {
  thinkingTime += services_.time->deltaTime;
  if (thinkingTime < minMoveTime) return;
  const std::optional<AiMove> result = aiResponseQueue_->TryDequeue();
  // Raised without holding the queue's lock, so a listener may start a new request at once.
  if (result && result->id == currentThinkId) aiMoveDone.Invoke(result->move);
}

void NmmAi::CancelAiMove(const MillsField& /*board*/) {
  ++currentThinkId;
}

void NmmAi::SetRandoms() {
  randomBools_->SetRandoms(*services_.random);
}

std::int32_t NmmAi::GetRandomInt(std::int32_t scale) {
  return randomBools_->GetRandomInt(scale);
}

}  // namespace tessaro
