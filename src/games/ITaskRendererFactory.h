#pragma once

#include "games/IFractionTaskRenderer.h"
#include "games/ITaskRenderer.h"
#include "games/TaskManagerId.h"

#include <memory>

#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    class Manager;                                                                                           \
    class Renderer;
TASK_MANAGERS(X)
#undef X

// Makes the renderer of a task manager, given that manager; each manager asks for its own once, while it is
// being constructed, so a renderer may keep the reference but must not read the task yet.
class ITaskRendererFactory {
  public:
    virtual ~ITaskRendererFactory() = default;

    // Whether makeRenderer would give the renderer of that manager class. The loader asks before it makes
    // a manager, since a manager cannot be made without its renderer.
    virtual bool makesRendererFor(TaskManagerId managerClass) const = 0;

    // One per manager class of TASK_MANAGERS, handing over what its row names.
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    virtual std::unique_ptr<Handed> makeRenderer(Manager& taskManager) = 0;
    TASK_MANAGERS(X)
#undef X
};
