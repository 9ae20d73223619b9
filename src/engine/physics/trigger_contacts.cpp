/*
 * Compares the touching pairs of this step with the stored set, then stores the new one for the
 * next call.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <iterator>

namespace tessaro::engine {

TriggerContacts::Changes TriggerContacts::Update(const std::vector<Pair>& touching) {
  std::set<Pair> now(touching.begin(), touching.end());
  Changes changes;
  // Both sets are sorted, as set_difference requires. With {1,2} and {1,3} stored and {1,3} and
  // {2,3} now, {2,3} entered and {1,2} left.
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(changes.entered));
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                      std::back_inserter(changes.left));
  touching_ = std::move(now);
  return changes;
}

// A later Update cannot list these pairs as left, so the caller has to report their end.
std::vector<TriggerContacts::Pair> TriggerContacts::Forget(std::uint64_t serial) {
  std::vector<Pair> dropped;
  std::erase_if(touching_, [&](const Pair& pair) {
    const bool involved = pair.first == serial || pair.second == serial;
    if (involved) dropped.push_back(pair);
    return involved;
  });
  return dropped;
}

}  // namespace tessaro::engine
