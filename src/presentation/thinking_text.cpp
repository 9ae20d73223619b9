#include "presentation/thinking_text.h"

#include "engine/anim/animator.h"

namespace tessaro {

void ThinkingText::Start() {
  ani = GetComponent<engine::Animator>();
}

// An indicator that has not started yet (its object was switched off) finds its animations now.
void ThinkingText::SetHidden(bool hidden) {
  if (!ani) ani = GetComponent<engine::Animator>();
  if (ani) ani->SetBool("Hide", hidden);
}

}  // namespace tessaro
