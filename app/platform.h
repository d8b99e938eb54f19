#pragma once

// The game places its own windows (centred, or beside the pet), which a native Wayland client
// cannot do. On a Wayland session it therefore runs through XWayland: Qt's X11 platform first,
// Wayland only where that fails, unless the player has chosen a platform (QT_QPA_PLATFORM or
// -platform).
namespace zvrkotin::app {

// The platforms to ask Qt for, given the session's environment and the command line; null to
// leave Qt's own choice.
const char* platformChoice(const char* sessionType, const char* waylandDisplay,
                           const char* chosenPlatform, int argc, const char* const* argv);

// Applies that choice to this process, before the application object is made.
void choosePlatform(int argc, const char* const* argv);

}  // namespace zvrkotin::app
