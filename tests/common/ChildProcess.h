// Runs the velmora binary (or any command) as a child process and keeps its
// exit code, standard output and standard error.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/common/TempDir.h"

namespace Velmora::Tests {

// Runs a command line through the shell, waits for it to end, and returns what it left behind.
// Both output streams go to files in a temporary folder, which are read back before the folder is
// removed.
struct ChildResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Inside single quotes only the quote itself is special, so it closes, escapes and reopens: it's
// becomes 'it'\''s'.
inline std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args) {
  TempDir streams("velmora-child");
  std::string command = ShellQuote(program);
  for (const auto& arg : args) command += " " + ShellQuote(arg);
  command += " >" + ShellQuote(streams / "out") + " 2>" + ShellQuote(streams / "err") + " </dev/null";
  const int status = std::system(command.c_str());
  ChildResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = TempDir::Read(streams / "out");
  result.err = TempDir::Read(streams / "err");
  return result;
}

#ifdef VELMORA_BINARY
inline ChildResult RunVelmora(const std::vector<std::string>& args) { return RunChild(VELMORA_BINARY, args); }
// The same with variables set in its environment ("NAME=VALUE", e.g. a HOME of the test's own).
inline ChildResult RunVelmoraWith(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
  std::vector<std::string> command = environment;
  command.push_back(VELMORA_BINARY);
  command.insert(command.end(), args.begin(), args.end());
  return RunChild("/usr/bin/env", command);
}
#endif

}  // namespace Velmora::Tests
