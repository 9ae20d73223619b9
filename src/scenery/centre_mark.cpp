#include "scenery/centre_mark.h"

#include "engine/platform/screen.h"
#include "engine/ui/gui.h"

namespace tessaro {
namespace {

// Labels are drawn from their rectangle's top left; a glyph of the bold font is about this much
// of the font size wide.
constexpr float kGlyphWidth = 0.6f;

}  // namespace

void CentreMark::OnGUI() {
  const engine::Screen& screen = engine::Screen::Shared();
  const float size = static_cast<float>(fontSize);
  const float width = kGlyphWidth * size * static_cast<float>(text.size());
  const engine::Rect rect{0.5f * (static_cast<float>(screen.width) - width),
                          0.5f * (static_cast<float>(screen.height) - size), width, size};
  engine::Gui::Shared().Label(
      rect, text, {.fontSize = fontSize, .fontStyle = engine::FontStyle::bold, .textColor = color});
}

}  // namespace tessaro
