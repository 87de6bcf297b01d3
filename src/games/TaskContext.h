#pragma once

#include "games/ITaskHost.h"
#include "games/ITaskProgress.h"
#include "games/ITaskRendererFactory.h"
#include "platform/Random.h"

#include <functional>

// What a task manager is built with: the game screen, the progress store, the maker of its renderer and the
// random source. All must outlive the manager.
struct TaskContext {
    ITaskHost& host;
    ITaskProgress& progress;
    ITaskRendererFactory& renderers;
    // Uniform in [0, 1), never 1.0. The program's one source unless a test passes its own.
    std::function<double()> random = platform::Random::next;
};
