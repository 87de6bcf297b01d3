#pragma once

#include "games/TaskContext.h"
#include "games/TaskManagerId.h"

#include <memory>
#include <optional>

#define X(Manager, slot, Renderer, Handed, folder) class Manager;
TASK_MANAGERS(X)
#undef X

// Installs the task manager of the active game type and mode, and its renderer, into the game screen.
// Every manager class has at most one instance, made the first time a route leads to it and shared by all
// game types and modes routed there.
class GameManagerLoader {
  public:
    GameManagerLoader() = delete;

    // What the managers are made with. A new context drops the managers made with the old one: they hold
    // its game screen and progress store.
    static void setContext(const TaskContext& context);
    // Empties the game screen's slots where they hold a manager of ours, drops every manager and the
    // context. Run it before the game screen or progress store of the context goes.
    static void reset();

    // Reads AppSettings::ACTIVE_GAME_TYPE and GAME_MODE. A game type without a manager, or a manager that
    // cannot be made yet, leaves the game screen as it was and writes one warning.
    static void load();

    // The manager class of a game type and mode; None when the game type has none.
    static TaskManagerId route(int gameType, int mode);

    // One slot per manager class of TASK_MANAGERS, in its order.
#define X(Manager, slot, Renderer, Handed, folder) static std::unique_ptr<Manager> slot;
    TASK_MANAGERS(X)
#undef X

  private:
    static std::optional<TaskContext> sContext;
};
