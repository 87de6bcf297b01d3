#pragma once

#include <functional>
#include <string>

// The game in a window, started the same way by the game and by its test editions: one copy per data
// folder, the window, a closed terminal ending the run as SIGTERM does (through the main loop, which
// saves the stores), the document object, and a quick exit.
class WindowProgram {
  public:
    // Runs until the window closes, then ends the process with the run's exit code (1 after a line on
    // stderr when the data folder is taken or the window cannot start). `program` begins each line on
    // stderr; `beforeMain` runs before the document object is made (an edition's hooks). Call it once
    // the options have set the asset and data folders.
    [[noreturn]] static void run(const std::string& program, const std::string& title,
                                 const std::function<void()>& beforeMain = {});
};
