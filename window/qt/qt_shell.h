#pragma once

#include "window/shell.h"

namespace kesta {

// The shell's "open" on this desktop: the address goes to the desktop's opener
// (QDesktopServices starts it without a shell). The other arguments have no
// counterpart here.
class QtShell final : public Shell {
 public:
  std::intptr_t ShellExecuteA(std::intptr_t owner, const char* operation, const char* file,
                              const char* parameters, const char* directory,
                              int showCommand) override;
};

}  // namespace kesta
