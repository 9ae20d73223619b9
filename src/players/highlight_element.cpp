/*
 * Passes the chosen mark to the object's animator, found on waking, if there is one.
 */
#include "players/highlight_element.h"

#include "engine/anim/animator.h"

namespace tessaro {

void HighlightElement::Selected(bool sel) {
  if (ani) ani->SetBool("Selected", sel);
}

void HighlightElement::Awake() {
  ani = GetComponent<engine::Animator>();
}

}  // namespace tessaro
