/*
 * Enters each scenery component type in the registry under a name string and, for five of them,
 * ties a named action to a member function. The registry is the only state touched, and it belongs
 * to the caller. The component headers are included because registering needs the complete types.
 */
#include "scenery/scenery_components.h"

#include "engine/scene/component_registry.h"
#include "scenery/animation_after_time.h"
#include "scenery/camera_default.h"
#include "scenery/centre_mark.h"
#include "scenery/click_color.h"
#include "scenery/clothing.h"
#include "scenery/cop.h"
#include "scenery/cop_animation_handler.h"
#include "scenery/destroy_after_animation.h"
#include "scenery/load_scene_on_click.h"
#include "scenery/move_object_controller.h"
#include "scenery/move_with_phone.h"
#include "scenery/moveable_object.h"
#include "scenery/rotation_offset.h"
#include "scenery/running_cop.h"
#include "scenery/set_animator_active_delay.h"
#include "scenery/set_random_skin.h"
#include "scenery/set_skin_color.h"
#include "scenery/stadion_gues.h"
#include "scenery/test_script.h"

namespace tessaro {

// The string is the name that scene files use, not the C++ type. A class can therefore be renamed
// freely while its string stays, but changing a string cuts off the scenes that use the old one.
void RegisterSceneryComponents(engine::ComponentRegistry& registry) {
  registry.Register<CopAnimationHandler>("CopAnimationHandler");
  registry.Register<AnimationAfterTime>("AnimationAfterTime");
  registry.Register<RunningCop>("RunningCop");
  registry.Register<StadionGues>("StadionGues").Action("SetLegs", &StadionGues::SetLegs);
  registry.Register<SetAnimatorActiveDelay>("SetAnimatorActiveDelay");
  registry.Register<clothing>("clothing");
  registry.Register<SetRandomSkin>("SetRandomSkin");
  registry.Register<SetSkinColor>("SetSkinColor");
  registry.Register<Test_script>("Test_script");
  registry.Register<Cop>("Cop");
  registry.Register<RotationOffset>("RotationOffset");
  // UpdateSpeed takes a float while the other actions here may take nothing, as SetLegs does. Its
  // signature is therefore part of what the registration depends on.
  registry.Register<MoveWithPhone>("MoveWithPhone")
      .Action("UpdateSpeed", &MoveWithPhone::UpdateSpeed);
  registry.Register<ClickColor>("ClickColor");
  registry.Register<DestroyAfterAnimation>("DestroyAfterAnimation")
      .Action("DestroyObject", &DestroyAfterAnimation::DestroyObject);
  registry.Register<CameraDefault>("CameraDefault").Action("Reset", &CameraDefault::Reset);
  registry.Register<MoveObjectController>("MoveObjectController");
  registry.Register<MoveableObject>("MoveableObject");
  registry.Register<CentreMark>("CentreMark");
  registry.Register<LoadSceneOnClick>("LoadSceneOnClick").Action("Load", &LoadSceneOnClick::Load);
}

}  // namespace tessaro
