/*
 * Draws depth from a directional light into a square texture and gives the matrices to fill and to
 * read it. BeginPass changes the framebuffer and viewport and does not restore them, so the caller
 * sets its own before drawing the scene. ClipToTextureSpace() times the LightViewProjection used
 * in the pass yields the lookup coordinates.
 */
#include "engine/window/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace tessaro::engine {

ShadowMap::ShadowMap(int side)
    : side_(side), depth_(NewGlName(glGenTextures)), framebuffer_(NewGlName(glGenFramebuffers)) {
  glBindTexture(GL_TEXTURE_2D, depth_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, side, side, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a sampler2DShadow lookup return the comparison: 1 where the point is no deeper than the
  // stored depth, thus lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
  // With no colour attachment, GL 3.3 calls the framebuffer incomplete unless both buffers are
  // off.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::BeginPass() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, side_, side_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, depth_.id());
}

glm::mat4 LightViewProjection(const Bounds& bounds, const glm::vec3& direction) {
  const glm::vec3 centre = bounds.center();
  // The floor keeps the eye apart from the centre when the bounds are a single point.
  const float reach = std::max(glm::length(bounds.size()) * 0.5f, 0.01f);
  const glm::vec3 travel = glm::normalize(direction);
  // An up vector parallel to the light would leave lookAt without a sideways axis.
  const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAt(centre - travel * reach * 2.0f, centre, up);
  const Bounds seen = bounds.Placed(view);
  // The view looks down -z: the nearest point has the highest z.
  const glm::vec3 margin(0.01f);
  const glm::vec3 low = seen.min - margin;
  const glm::vec3 high = seen.max + margin;
  // Near and far are distances along -z: a box seen from z -6 to -2 gives, with the margin, 1.99
  // and 6.01.
  return glm::ortho(low.x, high.x, low.y, high.y, -high.z, -low.z) * view;
}

glm::mat4 ClipToTextureSpace() {
  // Halves first, then shifts: -1 becomes 0 and 1 becomes 1.
  return glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
         glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
}

}  // namespace tessaro::engine
