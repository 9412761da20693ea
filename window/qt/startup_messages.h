#pragma once

namespace kesta {

// While QApplication starts the platform, Qt's messages are held: when the platform
// cannot start, Qt prints several lines and then aborts, and the user should get one
// line naming the cause and exit status 1 instead. Once it has started, each held
// message goes on, once and in order, to the handler that was installed before, as if
// it had never been held. Qt may log from threads of its own, so both are safe to
// call while another thread logs.
void holdStartupMessages();
void releaseStartupMessages();

}  // namespace kesta
