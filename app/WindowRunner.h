// Plays the game in a window: the runner steps the same fixed 1/60 s frames
// as a headless run, and after each one the window draws it, shows it,
// delivers the window's events for the next frame and waits for the frame's
// time (vertical sync or the target frame rate). Minimised, it sleeps until
// it is shown again. Screenshots of either kind of run are written here.
#pragma once

#include <string>

#include "app/Runner.h"

namespace Velmora::App {

// The one line a window run prints first: how to play, and where the saves live.
std::string HowToPlay(const std::string& dataDirectory);

// Opens the window, runs the game in it and returns the exit code (1 when no window can be opened).
int RunInWindow(Runner& runner);
// A headless run: steps the frames and writes the requested screenshot through a hidden context.
int RunHeadless(Runner& runner);

}  // namespace Velmora::App
