#pragma once

#include "games/TaskManagerList.h"

// The task-manager classes, one value each, so that a game type and mode can be routed to a class before
// that class is made, and a renderer factory can say whether it has a renderer for it.
enum class TaskManagerId {
    None, // the game type has no task manager
#define X(Manager, slot, Renderer, Handed, folder) Manager,
    TASK_MANAGERS(X)
#undef X
};

// The class name, for messages.
constexpr const char* taskManagerName(TaskManagerId id) {
    switch (id) {
    case TaskManagerId::None:
        return "no task manager";
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    case TaskManagerId::Manager:                                                                             \
        return #Manager;
        TASK_MANAGERS(X)
#undef X
    }
    return "unknown task manager";
}
