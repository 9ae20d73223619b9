/*
 * Copies one component's field values into another of the same type, then redirects the references
 * they hold from originals to copies. CopyFields walks the field list twice: the first walk
 * collects the source addresses, the second assigns to the target, and the two are matched by
 * position, not by name. RedirectReferences is a separate walk over one component that looks its
 * references up in a CopyMap, so the map needs its entries before that call.
 */
#include "engine/scene/field_copy.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/skipping_field_visitor.h"

namespace tessaro::engine {

namespace {

// Records where each field of a component lives, in visiting order.
class FieldAddresses final : public FieldVisitor {
 public:
  std::vector<const void*> addresses;

  void Visit(std::string_view, bool& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, std::int32_t& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, float& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, std::string& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, glm::vec2& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, glm::vec3& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, glm::vec4& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, Color& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, glm::quat& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, AnimationCurve& f) override { addresses.push_back(&f); }
  // EnumField is a short-lived adapter built for this one visit, so the address kept is that of
  // the enum value it points to. The slots, lists and records below follow the same rule through
  // ref and storage().
  void Visit(std::string_view, EnumField& f) override { addresses.push_back(f.value); }
  void Visit(std::string_view, ObjectRef& f) override { addresses.push_back(&f); }
  void Visit(std::string_view, ComponentSlot& f) override { addresses.push_back(f.ref); }
  void Visit(std::string_view, AssetSlot& f) override { addresses.push_back(f.ref); }
  void Visit(std::string_view, ListField& f) override { addresses.push_back(f.storage()); }
  void Visit(std::string_view, StructField& f) override { addresses.push_back(f.storage()); }
  // The null entry is a placeholder that keeps later positions in step with FieldAssigner.
  void Visit(std::string_view, EventField&) override { addresses.push_back(nullptr); }
};

// Assigns each field from the same field of another instance, found by visiting order.
class FieldAssigner final : public FieldVisitor {
 public:
  // Keeps a reference to the list, which must outlive the assigner.
  explicit FieldAssigner(const std::vector<const void*>& sources) : sources_(sources) {}

  void Visit(std::string_view, bool& f) override { Assign(f); }
  void Visit(std::string_view, std::int32_t& f) override { Assign(f); }
  void Visit(std::string_view, float& f) override { Assign(f); }
  void Visit(std::string_view, std::string& f) override { Assign(f); }
  void Visit(std::string_view, glm::vec2& f) override { Assign(f); }
  void Visit(std::string_view, glm::vec3& f) override { Assign(f); }
  void Visit(std::string_view, glm::vec4& f) override { Assign(f); }
  void Visit(std::string_view, Color& f) override { Assign(f); }
  void Visit(std::string_view, glm::quat& f) override { Assign(f); }
  void Visit(std::string_view, AnimationCurve& f) override { Assign(f); }
  void Visit(std::string_view, EnumField& f) override { Assign(*f.value); }
  void Visit(std::string_view, ObjectRef& f) override { Assign(f); }
  void Visit(std::string_view, ComponentSlot& f) override { Assign(*f.ref); }
  // The asset type is known only to the slot's own functions, so get and set do the casts that
  // Assign does elsewhere.
  void Visit(std::string_view, AssetSlot& f) override { f.set(f.ref, f.get(sources_[next_++])); }
  // A list takes up one position however many elements it has, because CopyFrom assigns the whole
  // vector and its elements are not visited.
  void Visit(std::string_view, ListField& f) override { f.CopyFrom(sources_[next_++]); }
  void Visit(std::string_view, StructField& f) override { f.CopyFrom(sources_[next_++]); }
  // Listeners are not copied, but the position still has to be used up: with fields int, event,
  // float, the float must read entry 2, not entry 1.
  void Visit(std::string_view, EventField&) override { ++next_; }

 private:
  // T must be the type whose address FieldAddresses stored at this position, as the cast from void
  // has no check.
  template <class T>
  void Assign(T& field) {
    field = *static_cast<const T*>(sources_[next_++]);
  }

  const std::vector<const void*>& sources_;
  // Position of the next source. It is never reset, so one assigner serves one walk.
  std::size_t next_ = 0;
};

// Rewrites references, at any depth of lists and records, through a CopyMap.
class ReferenceRedirector final : public SkippingFieldVisitor {
 public:
  explicit ReferenceRedirector(const CopyMap& map) : map_(map) {}

  void Visit(std::string_view, ObjectRef& f) override {
    auto found = map_.objects.find(f.get());
    // A reference to something outside the copied tree has no entry and keeps its target.
    if (found != map_.objects.end()) f = found->second;
  }
  void Visit(std::string_view, ComponentSlot& f) override {
    auto found = map_.components.find(f.ref->getComponent());
    if (found != map_.components.end()) *f.ref = ComponentRefBase(found->second);
  }
  void Visit(std::string_view, ListField& f) override {
    // VisitElement sends the element back through this visitor, so a list of records that hold
    // lists is followed down to its references.
    for (std::size_t index = 0; index < f.size(); ++index) f.VisitElement(index, *this);
  }
  void Visit(std::string_view, StructField& f) override { f.VisitFields(*this); }

 private:
  const CopyMap& map_;
};

}  // namespace

// Both walks must visit the same fields in the same order, which is why the two components must
// share a type.
void CopyFields(Component& from, Component& to) {
  FieldAddresses sources;
  from.type().visitFields(from, sources);
  FieldAssigner assigner(sources.addresses);
  to.type().visitFields(to, assigner);
}

void RedirectReferences(Component& component, const CopyMap& map) {
  ReferenceRedirector redirector(map);
  component.type().visitFields(component, redirector);
}

}  // namespace tessaro::engine
