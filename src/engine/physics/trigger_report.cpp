/*
 * Tells components when colliders enter or leave a trigger. ReportTriggers first delivers the
 * exits that EndContacts queued, then tests each trigger against the world, lets the stored
 * contacts work out what changed, and notifies both sides of a pair, exits before entries. Hooks
 * run in the middle of this and may remove colliders, so pairs travel as serials and are looked up
 * just before use.
 */
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body_world_impl.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {

namespace {

// How deep a collider must reach into a trigger to be inside it, in units.
constexpr btScalar kOverlap = 1e-3f;

// Collects the colliders that overlap one trigger: faces that only touch do not count.
class TriggerTouches final : public btCollisionWorld::ContactResultCallback {
 public:
  explicit TriggerTouches(const btCollisionObject& trigger) : trigger_(trigger) {
    // Takes over the trigger's own collision filter in place of the callback's defaults. The
    // trigger must already be in the world, or it has no broadphase handle to read.
    m_collisionFilterGroup = trigger.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = trigger.getBroadphaseHandle()->m_collisionFilterMask;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    // The distance is negative where shapes overlap: -0.005 counts as inside, -0.0005 does not.
    if (point.getDistance() > -kOverlap) return 0;
    const btCollisionObjectWrapper* other =
        first->getCollisionObject() == &trigger_ ? second : first;
    if (Collider* collider =
            PhysicsEntry::Of(other->getCollisionObject())->ColliderAt(other->m_index)) {
      // A collider with several contact points is added several times; the set in
      // TriggerContacts::Update drops the repeats.
      touched.push_back(collider);
    }
    return 0;
  }

  std::vector<Collider*> touched;

 private:
  const btCollisionObject& trigger_;
};

}  // namespace

void RigidBodyWorld::Impl::EndContacts(Collider& gone, std::uint64_t serial) {
  for (const TriggerContacts::Pair& pair : triggers.Forget(serial)) {
    endedContacts.push_back({pair.first == serial ? pair.second : pair.first, &gone});
  }
}

void RigidBodyWorld::Impl::ReportTriggers() {
  std::vector<EndedContact> ended;
  // Hooks called below may end further contacts. Those go into the emptied member and wait for the
  // next report instead of growing the list under the loop.
  ended.swap(endedContacts);
  for (const EndedContact& contact : ended) {
    Collider* other = Live(contact.other);
    Collider* gone = contact.gone.get();
    if (other == nullptr || gone == nullptr) continue;
    Notify(*other, *gone, false);
    if (contact.gone.get() == gone) Notify(*gone, *other, false);
  }

  std::vector<TriggerContacts::Pair> touching;
  for (const auto& entry : entries) {
    if (!entry->settings().trigger) continue;
    TriggerTouches touches(entry->object());
    world.contactTest(&entry->object(), touches);
    Collider* trigger = entry->colliders().front();
    for (Collider* other : touches.touched) {
      if (&other->gameObject() == &trigger->gameObject()) continue;
      // Two overlapping triggers find each other in both passes. MakePair orders the serials, so 7
      // with 3 and 3 with 7 both give {3, 7}.
      touching.push_back(TriggerContacts::MakePair(serials.at(trigger), serials.at(other)));
    }
  }
  // The stored set is replaced before any hook runs, so a Forget during the hooks takes pairs out
  // of the new set, which the Contains check below reads.
  const TriggerContacts::Changes changes = triggers.Update(touching);
  for (const auto& pair : changes.left) NotifyPair(pair, false);
  for (const auto& pair : changes.entered) {
    // A component may have switched a collider off in answer to an earlier contact.
    if (triggers.Contains(pair)) NotifyPair(pair, true);
  }
}

void RigidBodyWorld::Impl::NotifyPair(const TriggerContacts::Pair& pair, bool entered) {
  Collider* first = Live(pair.first);
  Collider* second = Live(pair.second);
  if (first == nullptr || second == nullptr) return;
  Notify(*first, *second, entered);
  // The first hook may have removed either collider, so both serials must still lead to the same
  // objects.
  if (Live(pair.first) == first && Live(pair.second) == second) Notify(*second, *first, entered);
}

void RigidBodyWorld::Impl::Notify(Collider& self, Collider& other, bool entered) {
  const auto components = self.gameObject().components();  // a hook may add or remove some
  for (const auto& component : components) {
    if (!component->isActiveAndEnabled()) continue;
    if (entered) {
      component->OnTriggerEnter(other);
    } else {
      component->OnTriggerExit(other);
    }
  }
}

}  // namespace tessaro::engine
