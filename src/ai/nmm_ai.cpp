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
  // The task gets everything it uses now and never looks at this opponent again.
  Search search(std::move(copy), fullDepth, weights, randomBools_, *services_.log);
  services_.threadPool->QueueTask([search = std::move(search), thinkId = currentThinkId,
                                   queue = aiResponseQueue_, nodes = searchedNodes_]() mutable {
    search.CalcMove(thinkId, *queue);
    nodes->fetch_add(search.Nodes());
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
