#include "games/TaskRendererFactory.h"

// The header of every renderer class in TASK_MANAGERS, written by the build from that list.
#include "games/TaskRendererHeaders.h"

#include <type_traits>

namespace {

// The fraction renderers also work the game screen's fraction boards.
template <class Renderer, class Manager>
std::unique_ptr<Renderer> make(Manager& taskManager, const TaskRendererFactory& factory) {
    if constexpr (std::is_base_of_v<IFractionTaskRenderer, Renderer>)
        return std::make_unique<Renderer>(taskManager, factory.mGameView, factory.mFractionInput,
                                          factory.mApp);
    else
        return std::make_unique<Renderer>(taskManager, factory.mGameView, factory.mApp);
}

} // namespace

bool TaskRendererFactory::makesRendererFor(TaskManagerId managerClass) const {
    switch (managerClass) {
#define X(Manager, slot, Renderer, Handed, folder) case TaskManagerId::Manager:
        TASK_MANAGERS(X)
#undef X
        return true;
    case TaskManagerId::None:
        break;
    }
    return false;
}

#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    std::unique_ptr<Handed> TaskRendererFactory::makeRenderer(Manager& taskManager) {                        \
        return make<Renderer>(taskManager, *this);                                                           \
    }
TASK_MANAGERS(X)
#undef X
