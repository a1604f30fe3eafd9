// Keeps what a library writes straight to the process's standard error (not
// through the log) out of the terminal while it lives: SDL's sound drivers
// and ALSA print their complaints there when no sound card answers. The text
// is kept, so that the caller can pass it on when it matters.
#pragma once

#include <cstdio>
#include <string>

namespace Velmora::Engine {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();  // restores standard error (what was caught is dropped unless taken)
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Restores standard error and returns what was written meanwhile.
  std::string Finish();

 private:
  int m_saved = -1;
  std::FILE* m_file = nullptr;
};

}  // namespace Velmora::Engine
