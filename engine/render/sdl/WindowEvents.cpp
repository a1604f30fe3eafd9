/*
 * Translates SDL events into calls on the world's input, application and screen. PumpAll drains
 * the queue and passes each event to Handle, which turns window positions into screen pixels with
 * ToScreen and key codes into the engine's own with KeyFromSdl. Focus and minimise events change
 * two flags, from which UpdatePause works out whether the application is paused. Events are
 * handled in queue order, so a resize takes effect before the pointer events behind it are
 * converted.
 */
#include "engine/render/sdl/WindowEvents.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

// The ranges rely on the letters and digits being consecutive in KeyCode too: SDLK_c is 2 past
// SDLK_a and becomes KeyCode::A + 2. A key without a counterpart gives nullopt, and Handle drops
// it.
std::optional<KeyCode> WindowEvents::KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    // The back button of a phone acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F2:
      return KeyCode::F2;
    case SDLK_F3:
      return KeyCode::F3;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    default:
      return std::nullopt;
  }
}

Vector2 WindowEvents::ToScreen(float windowX, float windowY) const {
  // SDL counts from the top-left corner; the screen from the bottom-left.
  const float x = windowX * m_pixelScale;
  // With a pixel scale of 2 and a screen 1600 high, a window y of 100 becomes 1600 - 200 = 1400.
  const float y = static_cast<float>(Screen::Height()) - windowY * m_pixelScale;
  return {x, y};
}

// Focused and paused are kept as exact opposites. A window that is restored but has no focus stays
// paused, and so does one that gains focus while minimised.
void WindowEvents::UpdatePause() {
  m_world.GetApplication().SetFocused(m_focused && !m_minimized);
  m_world.GetApplication().SetPaused(!m_focused || m_minimized);
}

void WindowEvents::Handle(const SDL_Event& event) {
  Input& input = m_world.GetSystem<Input>();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id. They are left out because the
      // finger events below deliver them, and one tap would otherwise count twice.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input.PushPointerDown(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input.PushPointerUp(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.PushPointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Which finger drives the pointer is the input's rule (the first one down).
      const Vector2 position(event.tfinger.x * static_cast<float>(Screen::Width()),
                             (1.0F - event.tfinger.y) * static_cast<float>(Screen::Height()));
      const int id = static_cast<int>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN)
        input.PushTouchDown(id, position);
      else if (event.type == SDL_FINGERMOTION)
        input.PushTouchMove(id, position);
      else
        input.PushTouchUp(id, position);
      break;
    }
    case SDL_KEYDOWN:
      // A held key repeats its down event; the input hears the first one.
      if (event.key.repeat == 0)
        if (auto key = KeyFromSdl(event.key.keysym.sym)) input.PushKeyDown(*key);
      break;
    case SDL_KEYUP:
      if (auto key = KeyFromSdl(event.key.keysym.sym)) input.PushKeyUp(*key);
      break;
    case SDL_TEXTINPUT:
      // Typed characters come as their own event, apart from the key events, so that layout and
      // input method are already applied.
      input.PushText(event.text.text);
      break;
    case SDL_QUIT:
      // Closing the window sends both its close event and a quit; the game hears one request.
      if (!m_closeSent) m_world.GetApplication().RequestClose();
      // Cleared after one quit, so that a further quit in the same pump is passed on as a request.
      m_closeSent = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          m_world.GetApplication().RequestClose();
          m_closeSent = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          m_focused = false;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          m_focused = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          m_minimized = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          m_minimized = false;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The event gives window units, which are scaled to pixels as in ToScreen, so the screen
          // size and pointer positions agree.
          Screen::SetSize(static_cast<int>(static_cast<float>(event.window.data1) * m_pixelScale),
                          static_cast<int>(static_cast<float>(event.window.data2) * m_pixelScale));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

int WindowEvents::PumpAll() {
  int count = 0;
  // A close from an earlier pump must not swallow a quit that arrives in this one.
  m_closeSent = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
    ++count;
  }
  // The count includes events that Handle ignored.
  return count;
}

}  // namespace Velmora::Engine
