// Replay scripts (the format is described in platform/replay_script.h) played by
// the headless platform.
#pragma once

#include <string>

#include "platform/replay_script.h"

namespace headless {

// Schedules every event of a script that was read, and sets the state it says the
// run started in (a controller connected). Call after reset().
void scheduleReplay(const ReplayScript& script);

// Reads and schedules a script. Returns false, with a message naming the line,
// when a line cannot be read; nothing is scheduled then.
bool loadReplayScript(const std::string& text, std::string& error);

} // namespace headless
