/*
 * Ties one asset type to two functions: LoadModel fills an entry from its file, PlaceModel builds
 * objects.
 */
#include "engine/model/model_components.h"

#include "engine/model/model_loading.h"
#include "engine/model/model_placement.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterModelComponents(ComponentRegistry& registry) {
  registry.RegisterAsset<Model>("meshes", {.load = &LoadModel, .place = &PlaceModel});
}

}  // namespace tessaro::engine
