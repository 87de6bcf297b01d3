#include "utils/GameManagerLoader.h"

#include "app/AppSettings.h"
#include "games/firstGrade/FirstGradeManager.h"
#include "games/firstGrade/FirstGradeRelationManager.h"
#include "games/firstGrade/FirstGradeThreeOperandsManager.h"
#include "games/fourthGrade/FourthGradeManager.h"
#include "games/fourthGrade/FourthGradeThreeOperandsManager.h"
#include "games/generic/FractionsToNumbersManager.h"
#include "games/generic/FractionsWholeNumbersManager.h"
#include "games/generic/NumNumManager.h"
#include "games/generic/NumbersToFractionsManager.h"
#include "games/generic/SimleMathTaskManager.h"
#include "games/generic/ThreeFractionsManager.h"
#include "games/generic/ThreeNumbersManager.h"
#include "games/kindergarten/KindergartenManager.h"
#include "games/secondGrade/SecondGradeBalanceEquationsManager.h"
#include "games/secondGrade/SecondGradeManager.h"
#include "games/secondGrade/SecondGradeThreeOperandsManager.h"
#include "games/thirdGrade/ThirdGradeBalanceEquationsManager.h"
#include "games/thirdGrade/ThirdGradeFractionsManager.h"
#include "games/thirdGrade/ThirdGradeManager.h"
#include "games/thirdGrade/ThirdGradeSimpleFractionsManager.h"
#include "games/thirdGrade/ThirdGradeThreeOperandsManager.h"
#include "platform/Trace.h"
#include "utils/GameEngine.h"

#include <initializer_list>
#include <stdexcept>

std::unique_ptr<KindergartenManager> GameManagerLoader::mKindergartenManager;
std::unique_ptr<FirstGradeManager> GameManagerLoader::mFirstGradeManager;
std::unique_ptr<FirstGradeThreeOperandsManager> GameManagerLoader::mFirstGradeThreeOperandsManager;
std::unique_ptr<FirstGradeRelationManager> GameManagerLoader::mFirstGradeRelationManager;
std::unique_ptr<SecondGradeManager> GameManagerLoader::mSecondGradeManager;
std::unique_ptr<SecondGradeThreeOperandsManager> GameManagerLoader::mSecondGradeThreeOperandsManager;
std::unique_ptr<SimleMathTaskManager> GameManagerLoader::mSimpleMathManager;
std::unique_ptr<ThirdGradeFractionsManager> GameManagerLoader::mThirdGradeFractionsManager;
std::unique_ptr<ThirdGradeSimpleFractionsManager> GameManagerLoader::mThirdGradeSimpleFractionsManager;
std::unique_ptr<NumbersToFractionsManager> GameManagerLoader::mNumbersToFractionsManager;
std::unique_ptr<FractionsWholeNumbersManager> GameManagerLoader::mFractionsWholeNumbersManager;
std::unique_ptr<ThreeFractionsManager> GameManagerLoader::mThreeFractionsManager;
std::unique_ptr<FractionsToNumbersManager> GameManagerLoader::mFractionsToNumbersManager;
std::unique_ptr<ThirdGradeManager> GameManagerLoader::mThirdGradeManager;
std::unique_ptr<ThirdGradeThreeOperandsManager> GameManagerLoader::mThirdGradeThreeOperandsManager;
std::unique_ptr<FourthGradeThreeOperandsManager> GameManagerLoader::mFourthGradeThreeOperandsManager;
std::unique_ptr<SecondGradeBalanceEquationsManager> GameManagerLoader::mSecondGradeBalanceEquationsManager;
std::unique_ptr<ThirdGradeBalanceEquationsManager> GameManagerLoader::mThirdGradeBalanceEquationsManager;
std::unique_ptr<FourthGradeManager> GameManagerLoader::mFourthGradeManager;
std::unique_ptr<NumNumManager> GameManagerLoader::mNumNumManager;
std::unique_ptr<ThreeNumbersManager> GameManagerLoader::mThreeNumbersManager;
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
    if (!slot && context.renderers.makesRendererFor(id))
        slot = std::make_unique<Manager>(context);
    return slot.get();
}

} // namespace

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
    reset();
    sContext.emplace(context);
}

void GameManagerLoader::reset() {
    if (sContext) {
        ITaskHost& host = sContext->host;
        const TaskManagerBase* owned[] = {mKindergartenManager.get(),
                                          mFirstGradeManager.get(),
                                          mFirstGradeThreeOperandsManager.get(),
                                          mFirstGradeRelationManager.get(),
                                          mSecondGradeManager.get(),
                                          mSecondGradeThreeOperandsManager.get(),
                                          mSimpleMathManager.get(),
                                          mThirdGradeFractionsManager.get(),
                                          mThirdGradeSimpleFractionsManager.get(),
                                          mNumbersToFractionsManager.get(),
                                          mFractionsWholeNumbersManager.get(),
                                          mThreeFractionsManager.get(),
                                          mFractionsToNumbersManager.get(),
                                          mThirdGradeManager.get(),
                                          mThirdGradeThreeOperandsManager.get(),
                                          mFourthGradeThreeOperandsManager.get(),
                                          mSecondGradeBalanceEquationsManager.get(),
                                          mThirdGradeBalanceEquationsManager.get(),
                                          mFourthGradeManager.get(),
                                          mNumNumManager.get(),
                                          mThreeNumbersManager.get()};
        for (const TaskManagerBase* m : owned) {
            if (m && host.mTaskManager == m) {
                host.mTaskManager = nullptr;
                host.mTaskRenderer = nullptr;
            }
        }
    }
    mKindergartenManager.reset();
    mFirstGradeManager.reset();
    mFirstGradeThreeOperandsManager.reset();
    mFirstGradeRelationManager.reset();
    mSecondGradeManager.reset();
    mSecondGradeThreeOperandsManager.reset();
    mSimpleMathManager.reset();
    mThirdGradeFractionsManager.reset();
    mThirdGradeSimpleFractionsManager.reset();
    mNumbersToFractionsManager.reset();
    mFractionsWholeNumbersManager.reset();
    mThreeFractionsManager.reset();
    mFractionsToNumbersManager.reset();
    mThirdGradeManager.reset();
    mThirdGradeThreeOperandsManager.reset();
    mFourthGradeThreeOperandsManager.reset();
    mSecondGradeBalanceEquationsManager.reset();
    mThirdGradeBalanceEquationsManager.reset();
    mFourthGradeManager.reset();
    mNumNumManager.reset();
    mThreeNumbersManager.reset();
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
    switch (id) {
    case Id::KindergartenManager:
        manager = obtain(mKindergartenManager, id, context);
        break;
    case Id::FirstGradeManager:
        manager = obtain(mFirstGradeManager, id, context);
        break;
    case Id::FirstGradeThreeOperandsManager:
        manager = obtain(mFirstGradeThreeOperandsManager, id, context);
        break;
    case Id::FirstGradeRelationManager:
        manager = obtain(mFirstGradeRelationManager, id, context);
        break;
    case Id::SecondGradeManager:
        manager = obtain(mSecondGradeManager, id, context);
        break;
    case Id::SecondGradeThreeOperandsManager:
        manager = obtain(mSecondGradeThreeOperandsManager, id, context);
        break;
    case Id::SimleMathTaskManager:
        manager = obtain(mSimpleMathManager, id, context);
        break;
    case Id::ThirdGradeFractionsManager:
        manager = obtain(mThirdGradeFractionsManager, id, context);
        break;
    case Id::ThirdGradeSimpleFractionsManager:
        manager = obtain(mThirdGradeSimpleFractionsManager, id, context);
        break;
    case Id::NumbersToFractionsManager:
        manager = obtain(mNumbersToFractionsManager, id, context);
        break;
    case Id::FractionsWholeNumbersManager:
        manager = obtain(mFractionsWholeNumbersManager, id, context);
        break;
    case Id::ThreeFractionsManager:
        manager = obtain(mThreeFractionsManager, id, context);
        break;
    case Id::FractionsToNumbersManager:
        manager = obtain(mFractionsToNumbersManager, id, context);
        break;
    case Id::ThirdGradeManager:
        manager = obtain(mThirdGradeManager, id, context);
        break;
    case Id::ThirdGradeThreeOperandsManager:
        manager = obtain(mThirdGradeThreeOperandsManager, id, context);
        break;
    case Id::FourthGradeThreeOperandsManager:
        manager = obtain(mFourthGradeThreeOperandsManager, id, context);
        break;
    case Id::SecondGradeBalanceEquationsManager:
        manager = obtain(mSecondGradeBalanceEquationsManager, id, context);
        break;
    case Id::ThirdGradeBalanceEquationsManager:
        manager = obtain(mThirdGradeBalanceEquationsManager, id, context);
        break;
    case Id::FourthGradeManager:
        manager = obtain(mFourthGradeManager, id, context);
        break;
    case Id::NumNumManager:
        manager = obtain(mNumNumManager, id, context);
        break;
    case Id::ThreeNumbersManager:
        manager = obtain(mThreeNumbersManager, id, context);
        break;
    default: // a class this program does not have yet
        break;
    }
    if (!manager) {
        platform::warn() << "game type " << gameType << ", mode " << mode << ": " << taskManagerName(id)
                         << " cannot be made yet; the installed task manager stays";
        return;
    }
    context.host.mTaskManager = manager;
    context.host.mTaskRenderer = manager->mNativeTaskRenderer.get();
}
