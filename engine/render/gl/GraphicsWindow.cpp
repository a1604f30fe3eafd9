/*
 * Opens an SDL window with a GL context and closes both in the reverse order. Open runs TryOpen
 * with the driver SDL picks and, if that fails and the settings allow it, once more after asking
 * for the offscreen driver. A failed attempt shuts its SDL subsystems down again, so the next one
 * starts afresh. On success the window object takes over the handles and the subsystem reference,
 * which its destructor gives back.
 */
#include "engine/render/gl/GraphicsWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VELMORA_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace Velmora::Engine::Gl {

namespace {

// Under AddressSanitizer only: the GL driver keeps memory to the end of the
// process, and by the time the leak report is written SDL has unloaded it, so
// the report cannot name the driver and nothing can suppress what it keeps.
// Keeping every library loaded with the context lets tests/lsan.supp name them.
void KeepDriverLibrariesLoaded() {
#ifdef VELMORA_ADDRESS_SANITIZER
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        // Returning 0 keeps dl_iterate_phdr going to the next library; any other value would end
        // the walk.
        return 0;
      },
      &names);
  // RTLD_NOLOAD restricts this to libraries already in the process, and RTLD_NODELETE keeps them
  // mapped even after SDL closes its own handle.
  for (const auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// The result of one attempt: window and context are both set on success and both null on failure,
// when error says why. Testing the window alone is therefore enough.
struct Attempt {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string error;
};

Attempt TryOpen(const WindowSettings& settings) {
  Attempt attempt;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    attempt.error = SDL_GetError();
    return attempt;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  attempt.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, flags);
  if (attempt.window != nullptr) attempt.context = SDL_GL_CreateContext(attempt.window);
  // The driver's libraries are loaded by the time a context exists, so the walk over loaded
  // libraries can find them here.
  if (attempt.context != nullptr) KeepDriverLibrariesLoaded();
  if (attempt.window == nullptr || attempt.context == nullptr) {
    // The message is copied before the clean-up, since further SDL calls may replace it.
    attempt.error = SDL_GetError();
    if (attempt.window != nullptr) SDL_DestroyWindow(attempt.window);
    attempt.window = nullptr;
    // Balances the SDL_InitSubSystem above. Without it the video subsystem would stay up and a
    // second attempt would not choose its driver anew.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  return attempt;
}

}  // namespace

std::unique_ptr<GraphicsWindow> GraphicsWindow::Open(const WindowSettings& settings) {
  // Touches come as finger events; SDL must not also turn them into mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Attempt attempt = TryOpen(settings);
  if (attempt.window == nullptr) {
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    // If the environment already forces the offscreen driver, the first attempt used it, and
    // repeating it would bring nothing new.
    if (settings.offscreenFallback && (forced == nullptr || std::string(forced) != "offscreen")) {
      Log::Info("no display for a window ({}); drawing offscreen", attempt.error);
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      // The next attempt overwrites this message, so it is saved to let the final log line give
      // both reasons.
      const std::string firstError = attempt.error;
      attempt = TryOpen(settings);
      if (attempt.window == nullptr) attempt.error = firstError + "; offscreen: " + attempt.error;
    }
  }
  if (attempt.window == nullptr) {
    Log::Error("cannot open a window with OpenGL 3.3: {}", attempt.error);
    return nullptr;
  }
  // make_unique needs a public constructor; the private Key type marks it as meant for Open.
  auto window = std::make_unique<GraphicsWindow>(Key{});
  window->m_window = attempt.window;
  window->m_context = attempt.context;
  SDL_GL_MakeCurrent(attempt.window, attempt.context);
  Log::Info("window {}x{} through '{}' with {}", settings.width, settings.height, window->DriverName(),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return window;
}

// The context goes before the window it was made for, and the subsystems last, matching the
// initialisation in TryOpen.
GraphicsWindow::~GraphicsWindow() {
  if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
  if (m_window != nullptr) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GraphicsWindow::MakeCurrent() const { SDL_GL_MakeCurrent(m_window, m_context); }

GraphicsWindow::Size GraphicsWindow::PixelSize() const {
  Size size;
  SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
  return size;
}

GraphicsWindow::Size GraphicsWindow::WindowSize() const {
  Size size;
  SDL_GetWindowSize(m_window, &size.width, &size.height);
  return size;
}

bool GraphicsWindow::IsMinimized() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0; }
bool GraphicsWindow::IsHidden() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_HIDDEN) != 0; }
// SDL applies the interval to the current context, so this window's context must be current.
bool GraphicsWindow::SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }
void GraphicsWindow::Swap() { SDL_GL_SwapWindow(m_window); }

void GraphicsWindow::SetIcon(int width, int height, const std::vector<unsigned char>& rgba) {
  // SDL would read width * height * 4 bytes, so a shorter buffer is turned away: a 32x32 icon
  // needs at least 4096. A longer buffer is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
  // SDL copies the pixels; the surface only borrows them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(m_window, surface);
  SDL_FreeSurface(surface);
}

std::string GraphicsWindow::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

}  // namespace Velmora::Engine::Gl
