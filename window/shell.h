#pragma once

#include <cstdint>

namespace kesta {

// The shell's "open" call, in the shape the link label uses it. The result is
// handed back but nobody examines it.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual std::intptr_t ShellExecuteA(std::intptr_t owner, const char* operation, const char* file,
                                      const char* parameters, const char* directory,
                                      int showCommand) = 0;
};

}  // namespace kesta
