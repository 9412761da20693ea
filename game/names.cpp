/*
 * Turns a control's enumerator into its spelling as text, through one switch that has a case for
 * every enumerator of Name. An array's index plays no part, so Text5 with index 0 and Text5 with
 * index 16 both give "Text5".
 */
#include "game/types.h"

namespace kesta {

// The views point at string literals, which live as long as the program, so a caller may keep
// them.
std::string_view nameOf(Name name) noexcept {
  // Without a default label, a compiler that checks enum switches can warn when a new enumerator
  // has no case here.
  switch (name) {
    case Name::BoardForm: return "BoardForm";
    case Name::Picture3: return "Picture3";
    case Name::Command1: return "Command1";
    case Name::Picture1: return "Picture1";
    case Name::Frame1: return "Frame1";
    case Name::ManorComFrame: return "ManorComFrame";
    case Name::AttackFrame: return "AttackFrame";
    case Name::LevelFrame: return "LevelFrame";
    case Name::Dispframe: return "Dispframe";
    case Name::Option5: return "Option5";
    case Name::Option1: return "Option1";
    case Name::Option2: return "Option2";
    case Name::Option3: return "Option3";
    case Name::Option4: return "Option4";
    case Name::Text7: return "Text7";
    case Name::start0: return "start0";
    case Name::Helpcommand: return "Helpcommand";
    case Name::EndCommand0: return "EndCommand0";
    case Name::Picture4: return "Picture4";
    case Name::Circles: return "Circles";
    case Name::Label2: return "Label2";
    case Name::Text8: return "Text8";
    case Name::Label1: return "Label1";
    case Name::NextCircle: return "NextCircle";
    case Name::Label3: return "Label3";
    case Name::Picture2: return "Picture2";
    case Name::Text2: return "Text2";
    case Name::Text3: return "Text3";
    case Name::Text9: return "Text9";
    case Name::Text1: return "Text1";
    case Name::Text6: return "Text6";
    case Name::MainCommand: return "MainCommand";
    case Name::Re_set: return "Re_set";
    case Name::EndCommand: return "EndCommand";
    case Name::Text4: return "Text4";
    case Name::Text5: return "Text5";
    case Name::LblHTTP: return "LblHTTP";
  }
  // Reached only by a value that is no enumerator, such as one cast from a larger number.
  return "?";
}

}  // namespace kesta
