#include "engine/window/imgui_ui.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/window/font_atlas.h"

namespace tessaro::engine {
namespace {

// Glyphs are drawn at this size and scaled to the size a control or label asks for.
constexpr float kFontPixels = 48.0f;
// By FontStyle, beside the default font: normal, bold, italic, bold and italic.
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                      "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

// Latin text, the typographic marks (dashes, the ellipsis) and the arrows and shapes that the
// controls use as icons.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2190, 0x21FF,
                                    0x2261, 0x2261, 0x25A0, 0x25FF, 0x2605, 0x2605,
                                    0x27F2, 0x27F3, 0};

ImFont* LoadFont(const char* file) {
  const std::filesystem::path path = DefaultFontFile().replace_filename(file);
  ImGuiIO& io = ImGui::GetIO();
  // ImGui stops the program on a font file it cannot read, so it only gets files that exist.
  if (!std::filesystem::is_regular_file(path)) return io.Fonts->AddFontDefault();
  return io.Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels, nullptr, kGlyphRanges);
}

ImVec4 Rgba(float r, float g, float b, float a = 1.0f) {
  return {r / 255, g / 255, b / 255, a};
}

// The controls' rounding, rims and padding at the interface's scale.
void ScaleStyle(float scale) {
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = 10.0f * scale;
  style.FrameBorderSize = std::max(1.0f, 2.0f * scale);
  style.FramePadding = {12.0f * scale, 6.0f * scale};
  style.ItemInnerSpacing = {8.0f * scale, 4.0f * scale};
  style.ItemSpacing = {8.0f * scale, 4.0f * scale};
}

// Polished wood for the controls, cream for their text, like the board.
void StyleLikeTheBoard() {
  ImGuiStyle& style = ImGui::GetStyle();
  ScaleStyle(1.0f);
  style.DisabledAlpha = 0.45f;
  style.WindowPadding = {0.0f, 0.0f};
  ImVec4* colors = style.Colors;
  colors[ImGuiCol_Text] = Rgba(255, 246, 225);
  colors[ImGuiCol_Border] = Rgba(60, 34, 16, 0.9f);
  colors[ImGuiCol_Button] = Rgba(140, 88, 48);
  colors[ImGuiCol_ButtonHovered] = Rgba(170, 112, 64);
  colors[ImGuiCol_ButtonActive] = Rgba(110, 66, 34);
  colors[ImGuiCol_FrameBg] = Rgba(140, 88, 48);
  colors[ImGuiCol_FrameBgHovered] = Rgba(170, 112, 64);
  colors[ImGuiCol_FrameBgActive] = Rgba(110, 66, 34);
  colors[ImGuiCol_CheckMark] = Rgba(255, 246, 225);
}

ImVec2 ToImVec2(glm::vec2 v) {
  return {v.x, v.y};
}

bool Contains(const Rect& rect, glm::vec2 point) {
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
         point.y < rect.y + rect.height;
}

constexpr float kOrdinaryDotsPerInch = 96.0f;

// Text of a control sized to its rectangle's height.
float ControlFontPixels(const Rect& rect) {
  return std::clamp(rect.height * 0.45f, 7.0f, 60.0f);
}

}  // namespace

ImGuiUi::ImGuiUi(SDL_Window* window, SDL_GLContext context) : window_(window) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i] = LoadFont(kFontFiles[i]);
  StyleLikeTheBoard();
  MeasureScreen();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiUi::~ImGuiUi() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiUi::Handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (event.type == SDL_MOUSEMOTION) {
    mouse_ = glm::vec2(event.motion.x, event.motion.y);
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    mouse_ = glm::vec2(event.button.x, event.button.y);
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
    mouse_.reset();
  }
}

// ImGui's SDL backend measures in the desktop's points; the game measures in pixels. The backend
// reads the pointer's place only while the window has the keyboard focus, which a desktop without
// a window manager never gives, so the place comes from the window's own pointer events.
void ImGuiUi::PlacePointer() {
  ImGuiIO& io = ImGui::GetIO();
  int pixelsWide = 0;
  int pixelsHigh = 0;
  SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
  const ImVec2 scale = io.DisplayFramebufferScale;
  io.DisplaySize = {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)};
  io.DisplayFramebufferScale = {1.0f, 1.0f};
  // Two frames within one tick of the clock would stop ImGui, which needs time to pass.
  io.DeltaTime = std::max(io.DeltaTime, 1e-4f);
  if (pointer_) {
    io.MousePos = ToImVec2(pointer_->position);
    io.MouseDown[0] = pointer_->down;
  } else if (mouse_) {
    io.MousePos = {mouse_->x * scale.x, mouse_->y * scale.y};
  } else {
    io.MousePos = {-FLT_MAX, -FLT_MAX};
  }
}

void ImGuiUi::MeasureScreen() {
  int pixelsWide = 0;
  int pixelsHigh = 0;
  SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
  float dotsPerInch = kOrdinaryDotsPerInch;
  // Displays that cannot tell (a virtual one) leave the ordinary density.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dotsPerInch, nullptr, nullptr) != 0) {
    dotsPerInch = kOrdinaryDotsPerInch;
  }
  layout_.width = static_cast<float>(pixelsWide);
  layout_.height = static_cast<float>(pixelsHigh);
  const float scale = InterfaceScale(layout_.width, layout_.height, dotsPerInch);
  if (scale != layout_.scale) ScaleStyle(scale);
  layout_.scale = scale;
}

void ImGuiUi::BeginFrame() {
  MeasureScreen();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  PlacePointer();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##interface", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoScrollWithMouse);
  controlsNow_.clear();
  inFrame_ = true;
}

void ImGuiUi::EndFrame() {
  if (!inFrame_) return;
  ImGui::End();
  ImGui::Render();
  inFrame_ = false;
  framePending_ = true;
  std::swap(controlsShown_, controlsNow_);
}

bool ImGuiUi::ControlAt(glm::vec2 point) const {
  return std::any_of(controlsShown_.begin(), controlsShown_.end(),
                     [point](const Rect& rect) { return Contains(rect, point); });
}

void ImGuiUi::Present() {
  if (!framePending_) return;
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  framePending_ = false;
}

void ImGuiUi::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  if (!inFrame_) return;
  const auto index =
      std::clamp(static_cast<std::size_t>(style.fontStyle), std::size_t{0}, fonts_.size() - 1);
  const Color& c = style.textColor;
  const ImVec4 clip{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  ImGui::GetWindowDrawList()->AddText(
      fonts_[index], static_cast<float>(std::max(1, style.fontSize)), {rect.x, rect.y},
      ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}), text.data(), text.data() + text.size(),
      0.0f, &clip);
}

void ImGuiUi::Panel(const Rect& rect) {
  if (!inFrame_) return;
  controlsNow_.push_back(rect);
  const float s = layout_.scale;
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 from{rect.x, rect.y};
  const ImVec2 to{rect.x + rect.width, rect.y + rect.height};
  draw->AddRectFilled(from, to, ImGui::ColorConvertFloat4ToU32(Rgba(24, 18, 13, 0.78f)), 14 * s);
  draw->AddRect(from, to, ImGui::ColorConvertFloat4ToU32(Rgba(150, 98, 54, 0.95f)), 14 * s, 0,
                2 * s);
}

void ImGuiUi::TextList(const ListView& list) {
  if (!inFrame_) return;
  controlsNow_.push_back(list.rect);
  ImGui::PushID(list.key);
  ImGui::SetCursorScreenPos({list.rect.x, list.rect.y});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, Rgba(0, 0, 0, 0.0f));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, Rgba(0, 0, 0, 0.0f));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab, Rgba(150, 98, 54, 0.9f));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 10 * layout_.scale);
  ImGui::BeginChild("##lines", {list.rect.width, list.rect.height}, false);
  ImGui::PushFont(fonts_[0]);
  ImGui::SetWindowFontScale(list.fontPixels / kFontPixels);
  for (const std::string& line : list.lines) {
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
  }
  // The newest line stays in view while the list grows, and a list at its end stays there;
  // scrolled back, it stays where it is until the next line comes.
  std::size_t& shown = listLines_[list.key];
  if (shown != list.lines.size() || ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f) {
    ImGui::SetScrollHereY(1.0f);
  }
  shown = list.lines.size();
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(3);
  ImGui::PopID();
}

void ImGuiUi::BeginControl(const ControlView& control) {
  controlsNow_.push_back(control.rect);
  ImGui::PushID(control.key);
  ImGui::PushFont(fonts_[1]);
  ImGui::SetWindowFontScale(ControlFontPixels(control.rect) / kFontPixels);
  ImGui::SetCursorScreenPos({control.rect.x, control.rect.y});
  ImGui::BeginDisabled(!control.interactable);
}

void ImGuiUi::EndControl() {
  ImGui::EndDisabled();
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  ImGui::PopID();
}

bool ImGuiUi::Button(const ControlView& control) {
  if (!inFrame_) return false;
  BeginControl(control);
  label_.assign(control.label);
  const bool pressed = ImGui::Button(label_.c_str(), {control.rect.width, control.rect.height});
  EndControl();
  return pressed && control.interactable;
}

bool ImGuiUi::Toggle(const ControlView& control, bool isOn) {
  if (!inFrame_) return false;
  BeginControl(control);
  const float frameHeight = ImGui::GetFrameHeight();
  ImGui::SetCursorScreenPos(
      {control.rect.x, control.rect.y + std::max(0.0f, (control.rect.height - frameHeight) / 2)});
  label_.assign(control.label);
  bool shown = isOn;
  const bool flipped = ImGui::Checkbox(label_.c_str(), &shown);
  EndControl();
  return flipped && control.interactable;
}

}  // namespace tessaro::engine
