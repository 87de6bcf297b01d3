#include "app/WindowProgram.h"

#include "app/Main.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"
#include "workers/RecognizerWorker.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

void WindowProgram::run(const std::string& program, const std::string& title,
                        const std::function<void()>& beforeMain) {
    // Two copies on one data folder would each write whole stores, and the last writer would win.
    std::string problem;
    if (!platform::SharedObject::lockDataDirectory(&problem)) {
        platform::warn() << program << ": " << problem << "\n";
        std::exit(1);
    }
    try {
        platform::Runtime runtime(std::make_unique<platform::SdlBackend>(title, 1280, 800),
                                  platform::Runtime::Clock::Real);
        // A closed terminal ends the program the way SIGTERM does, through the main loop (the video
        // system's handler turns SIGTERM into quit), not in the middle of a write. Left alone when the
        // caller ignores it (nohup).
        struct sigaction hup {};
        if (sigaction(SIGHUP, nullptr, &hup) == 0 && hup.sa_handler == SIG_DFL)
            std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
        // Decoded beside the fonts and the screens being made. Not sooner: a thread running beside the
        // start of the video system slows that down more than it gains.
        Main::decodeFirstScreenAhead();
        AssetFactory::registerFonts();
        RecognizerWorker::registerEntry();
        if (beforeMain)
            beforeMain();
        runtime.stage().addChild(std::make_shared<Main>());
        const int code = runtime.run();
        // Every store was written when it changed, and run() saved what was left unsaved. Taking the
        // screens, their pixels, the worker and the window apart piece by piece only delays the exit, the
        // more the more was played: the system frees all of it at once.
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(code);
    } catch (const std::exception& e) {
        platform::warn() << program << ": " << e.what() << "\n";
        std::exit(1);
    }
}
