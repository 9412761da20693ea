/*
 * Ties closing to Form_Unload and showing to form_; controls_ is built first and outlives both.
 */
#include "window/qt/program.h"

#include <utility>

namespace kesta {

Program::Program(Random& random, Shell& shell, std::function<void()> end)
    : controls_(),
      form_(controls_, [this] { board_.Form_Unload(); }),
      board_(controls_, random, shell, WindowHooks{[this] { form_.show(); }, std::move(end)}) {}

}  // namespace kesta
