/*
 * Maps the active game type and mode to one manager class, makes that manager on first need, and
 * writes it with its renderer into the host held by the context. load drives this: it reads the
 * settings, asks route for an id, gets the instance through obtain, and touches the host only once
 * it has a manager. All state is static, one owning slot per class plus the context, so setContext
 * must run before load. The host gets plain pointers, which is why reset clears them before it
 * destroys the managers.
 */
#include "utils/GameManagerLoader.h"

#include "app/AppSettings.h"
// The header of every manager class in TASK_MANAGERS, written by the build from that list.
#include "games/TaskManagerHeaders.h"
#include "platform/Trace.h"
#include "utils/GameEngine.h"

#include <initializer_list>
#include <stdexcept>

// Destroying a unique_ptr's object needs the complete class, so the full manager headers are
// included here, while the loader's header only forward declares the classes. The slots start out
// null.
#define X(Manager, slot, Renderer, Handed, folder) std::unique_ptr<Manager> GameManagerLoader::slot;
TASK_MANAGERS(X)
#undef X
std::optional<TaskContext> GameManagerLoader::sContext;

namespace {

using Id = TaskManagerId;
using E = GameEngine;
using S = AppSettings;

bool among(int mode, std::initializer_list<int> modes) {
    for (int m : modes) {
        if (m == mode)
            return true;
    }
    return false;
}

// The managed instance of the class, made on first need; null when the class is not built yet or the
// factory has no renderer for it.
template <class Manager>
TaskManagerBase* obtain(std::unique_ptr<Manager>& slot, Id id, const TaskContext& context) {
    // The factory is asked only while the slot is empty; a filled slot returns the same instance
    // again. If there is no renderer the slot stays null, so a later call asks afresh.
    if (!slot && context.renderers.makesRendererFor(id))
        slot = std::make_unique<Manager>(context);
    return slot.get();
}

} // namespace

// Depends on its two arguments alone. A mode is compared only with the modes of its own game type,
// so one that is not named there gets that type's fallback manager, not None. For example,
// GAME_TYPE_611_GRADE_1_ADDITION with MODE_611_ADD_3_NUMBERS gives FirstGradeThreeOperandsManager,
// while a mode unknown to that type gives FirstGradeManager.
TaskManagerId GameManagerLoader::route(int gameType, int mode) {
    switch (gameType) {
    case S::GAME_TYPE_SIMPLE_MATH:
        return Id::SimleMathTaskManager;
    case S::GAME_TYPE_604_KINDERGARTEN:
        return Id::KindergartenManager;
    case S::GAME_TYPE_611_GRADE_1_ADDITION:
        if (mode == E::MODE_611_ADD_3_NUMBERS)
            return Id::FirstGradeThreeOperandsManager;
        if (mode == E::MODE_611_RELATE_ADDITION_AND_SUBTRACTION)
            return Id::FirstGradeRelationManager;
        return Id::FirstGradeManager;
    case S::GAME_TYPE_627_GRADE_1_SUBTRACTION:
        // The addition game type above leads to this same class for its own relation mode, so both
        // share one instance.
        if (mode == E::MODE_627_RELATE_ADDITION_AND_SUBTRACTION)
            return Id::FirstGradeRelationManager;
        return Id::FirstGradeManager;
    case S::GAME_TYPE_632_GRADE_2_ADDITION:
        if (among(mode, {E::MODE_632_ADD_3_1DIGIT_NUMBERS, E::MODE_632_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH}))
            return Id::SecondGradeThreeOperandsManager;
        return Id::SecondGradeManager;
    case S::GAME_TYPE_645_GRADE_2_SUBTRACTION:
        if (mode == E::MODE_645_BALANCE_EQUATIONS_UP_TO_2DIGITS)
            return Id::SecondGradeBalanceEquationsManager;
        return Id::SecondGradeManager;
    case S::GAME_TYPE_653_GRADE_2_MULTIPLICATION_DIVISION:
        return Id::SecondGradeManager;
    case S::GAME_TYPE_668_GRADE_3_ADDITION:
        if (among(mode, {E::MODE_668_ADD_3_NUMBERS_UP_TO_2DIGITS, E::MODE_668_ADD_3_NUMBERS_UP_TO_3DIGITS}))
            return Id::ThirdGradeThreeOperandsManager;
        if (among(mode,
                  {E::MODE_668_BALANCE_EQUATIONS_UP_TO_3DIGITS, E::MODE_668_BALANCE_EQUATIONS_UP_TO_2DIGITS}))
            return Id::ThirdGradeBalanceEquationsManager;
        return Id::ThirdGradeManager;
    case S::GAME_TYPE_671_GRADE_3_SUBTRACTION:
        if (among(mode,
                  {E::MODE_671_BALANCE_EQUATIONS_UP_TO_3DIGITS, E::MODE_671_BALANCE_EQUATIONS_UP_TO_2DIGITS}))
            return Id::ThirdGradeBalanceEquationsManager;
        return Id::ThirdGradeManager;
    case S::GAME_TYPE_686_GRADE_3_MULTIPLICATION:
        if (mode == E::MODE_686_MULTIPLY_3_1DIGIT_NUMBERS)
            return Id::ThirdGradeThreeOperandsManager;
        return Id::ThirdGradeManager;
    case S::GAME_TYPE_694_GRADE_3_DIVISION:
        return Id::ThirdGradeManager;
    case S::GAME_TYPE_702_GRADE_3_FRACTIONS_DECIMALS:
        // Six modes are split over five special managers; the rest stay with the general grade 3
        // manager. Some of these classes are also reached from the grade 4, 5 and 6 types, so a
        // change to one of them affects those routes too.
        switch (mode) {
        case E::MODE_702_ADD_FRAC_WITH_LIKE_DENOMINATOR:
        case E::MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR:
            return Id::ThirdGradeFractionsManager;
        case E::MODE_702_WRITE_FRAC_IN_LOWEST_TERMS:
            return Id::ThirdGradeSimpleFractionsManager;
        case E::MODE_702_ADD_3_DECIMAL_NUMBERS:
            return Id::ThirdGradeThreeOperandsManager;
        case E::MODE_702_CONVERT_DECIMALS_TO_FRACTIONS:
            return Id::NumbersToFractionsManager;
        case E::MODE_702_CONVERT_FRACTIONS_TO_DECIMALS:
            return Id::FractionsToNumbersManager;
        default:
            return Id::ThirdGradeManager;
        }
    case S::GAME_TYPE_719_GRADE_4_MULTIPLICATION:
        if (mode == E::MODE_719_MUL_3_NUMBERS_UP_TO_10)
            return Id::FourthGradeThreeOperandsManager;
        return Id::FourthGradeManager;
    // The mode plays no part here: both drill sets use the manager that grade 1 addition and
    // subtraction fall back to.
    case S::GAME_TYPE_725_SUBTRACTION_DRILLSET:
    case S::GAME_TYPE_738_ADDITION_DRILLSET:
        return Id::FirstGradeManager;
    case S::GAME_TYPE_741_GRADE_4_DIVISION:
        return Id::ThreeNumbersManager;
    case S::GAME_TYPE_759_GRADE_4_FRACTIONS:
        if (mode == E::MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM)
            return Id::FractionsWholeNumbersManager;
        return Id::ThreeFractionsManager;
    case S::GAME_TYPE_763_GRADE_4_DECIMALS:
        switch (mode) {
        case E::MODE_763_ADD_3_DECIMALS:
            return Id::ThirdGradeThreeOperandsManager;
        case E::MODE_763_CONVERT_DECIMALS_TO_FRAC:
            return Id::NumbersToFractionsManager;
        case E::MODE_763_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100:
        case E::MODE_763_CONVERT_FRAC_TO_DECIMALS:
            return Id::FractionsToNumbersManager;
        case E::MODE_763_ROUND_DECIMALS_TO_WHOLE_NUMBERS:
        case E::MODE_763_ROUND_DECIMALS_TO_TENTH:
        case E::MODE_763_ROUND_DECIMALS_TO_HUNDREDTH:
            return Id::NumNumManager;
        default:
            return Id::ThreeNumbersManager;
        }
    case S::GAME_TYPE_777_GRADE_5_DECIMALS:
        if (mode == E::MODE_777_CONVERT_DECIMALS_TO_FRAC)
            return Id::NumbersToFractionsManager;
        if (mode == E::MODE_777_CONVERT_FRAC_TO_DECIMALS)
            return Id::FractionsToNumbersManager;
        return Id::ThreeNumbersManager;
    case S::GAME_TYPE_782_GRADE_5_ADD_SUBTRACT_FRACTIONS:
        return Id::ThreeFractionsManager;
    case S::GAME_TYPE_796_GRADE_5_MULTIPLY_SUBTRACT_FRACTIONS:
        if (among(mode, {E::MODE_796_MULT_FRAC_BY_WHOLE_NUM, E::MODE_796_MULT_MIXED_NUM_BY_WHOLE_NUM,
                         E::MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM, E::MODE_796_DIVIDE_WHOLE_NUM_BY_FRAC}))
            return Id::FractionsWholeNumbersManager;
        return Id::ThreeFractionsManager;
    case S::GAME_TYPE_813_GRADE_6_FRACTIONS_MIXED_NUMBERS:
        switch (mode) {
        case E::MODE_813_WRITE_FRAC_LOWEST_TERMS:
            return Id::ThirdGradeSimpleFractionsManager;
        case E::MODE_813_MULT_MIXED_NUM_BY_WHOLE_NUM:
        case E::MODE_813_DIVIDE_MIXED_NUM_BY_WHOLE_NUM:
            return Id::FractionsWholeNumbersManager;
        case E::MODE_813_CONVERT_FRAC_TO_DECINALS:
            return Id::FractionsToNumbersManager;
        default:
            return Id::ThreeFractionsManager;
        }
    case S::GAME_TYPE_829_GRADE_6_INTEGERS:
        // Here the two-way choice is turned round: the four plain operations are listed, and every
        // other mode, even an unknown one, gets the three-operand manager.
        if (among(mode, {E::MODE_829_ADD_INTEGERS, E::MODE_829_SUBTRACT_INTEGERS,
                         E::MODE_829_MULTIPLY_INTEGERS, E::MODE_829_DIVIDE_INTEGERS}))
            return Id::ThreeNumbersManager;
        return Id::FourthGradeThreeOperandsManager;
    case S::GAME_TYPE_835_GENERIC_REMAKE:
        return Id::ThreeNumbersManager;
    default: // 3, 808 and unknown game types
        return Id::None;
    }
}

void GameManagerLoader::setContext(const TaskContext& context) {
    // Must come before the new context is stored, because reset finds the old host through the old
    // context. Afterwards that host could no longer be reached and would keep pointers to managers
    // of ours.
    reset();
    sContext.emplace(context);
}

void GameManagerLoader::reset() {
    if (sContext) {
        ITaskHost& host = sContext->host;
        // Brings the differently typed slots to one base pointer type so that a single loop can
        // compare them with the host's manager. Managers that were never made appear as null. The
        // array has to be filled while the slots still own their objects.
        const TaskManagerBase* owned[] = {
#define X(Manager, slot, Renderer, Handed, folder) slot.get(),
            TASK_MANAGERS(X)
#undef X
        };
        for (const TaskManagerBase* m : owned) {
            // The null test keeps an empty slot from matching a host that has no manager. A
            // manager that is not ours matches nothing and stays installed along with its
            // renderer.
            if (m && host.mTaskManager == m) {
                host.mTaskManager = nullptr;
                // The renderer belongs to the manager, so this pointer would dangle as well once
                // the slot is reset.
                host.mTaskRenderer = nullptr;
            }
        }
    }
// Safe to repeat: a second call finds no context and only null slots.
#define X(Manager, slot, Renderer, Handed, folder) slot.reset();
    TASK_MANAGERS(X)
#undef X
    sContext.reset();
}

void GameManagerLoader::load() {
    if (!sContext)
        throw std::logic_error("GameManagerLoader::load: no context is set");
    const TaskContext& context = *sContext;
    const int gameType = AppSettings::ACTIVE_GAME_TYPE;
    const int mode = AppSettings::GAME_MODE;
    const TaskManagerId id = route(gameType, mode);
    if (id == Id::None) {
        platform::warn() << "game type " << gameType << " has no task manager; the installed one stays";
        return;
    }

    TaskManagerBase* manager = nullptr;
    // Turns the runtime id into a compile-time class: each expanded case calls obtain with its own
    // slot and type. This works only while every enumerator is spelled exactly like its class, so
    // a class added to TASK_MANAGERS gets its case without an edit here.
    switch (id) {
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    case Id::Manager:                                                                                        \
        manager = obtain(slot, id, context);                                                                 \
        break;
        TASK_MANAGERS(X)
#undef X
    case Id::None:
        // None has already returned above; the case just names the enumerator that the list does
        // not supply.
        break;
    }
    if (!manager) {
        platform::warn() << "game type " << gameType << ", mode " << mode << ": " << taskManagerName(id)
                         << " cannot be made yet; the installed task manager stays";
        return;
    }
    // Both pointers are set together so that the renderer always belongs to the installed manager.
    // The slot keeps ownership, and a manager replaced here lives on in its own slot, ready for
    // the next route to it.
    context.host.mTaskManager = manager;
    context.host.mTaskRenderer = manager->mNativeTaskRenderer.get();
}
