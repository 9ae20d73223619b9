#pragma once

namespace tessaro::engine {

// The one thing a consumer of randomness needs: a uniform float in [0, 1], both ends included.
// The shared generator (random.h) is the usual source; tests hand in sources of their own to fix
// every draw.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Value() = 0;
};

}  // namespace tessaro::engine
