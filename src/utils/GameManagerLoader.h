#pragma once

#include "games/TaskContext.h"
#include "games/TaskManagerId.h"

#include <memory>
#include <optional>

class FirstGradeManager;
class FirstGradeRelationManager;
class FirstGradeThreeOperandsManager;
class KindergartenManager;
class SecondGradeManager;
class SecondGradeThreeOperandsManager;
class SimleMathTaskManager;
class ThirdGradeFractionsManager;
class ThirdGradeSimpleFractionsManager;
class NumbersToFractionsManager;
class FractionsWholeNumbersManager;
class ThreeFractionsManager;
class FractionsToNumbersManager;
class ThirdGradeManager;
class ThirdGradeThreeOperandsManager;
class FourthGradeThreeOperandsManager;
class SecondGradeBalanceEquationsManager;
class ThirdGradeBalanceEquationsManager;
class FourthGradeManager;
class NumNumManager;
class ThreeNumbersManager;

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

    static std::unique_ptr<KindergartenManager> mKindergartenManager;
    static std::unique_ptr<FirstGradeManager> mFirstGradeManager;
    static std::unique_ptr<FirstGradeThreeOperandsManager> mFirstGradeThreeOperandsManager;
    static std::unique_ptr<FirstGradeRelationManager> mFirstGradeRelationManager;
    static std::unique_ptr<SecondGradeManager> mSecondGradeManager;
    static std::unique_ptr<SecondGradeThreeOperandsManager> mSecondGradeThreeOperandsManager;
    static std::unique_ptr<SimleMathTaskManager> mSimpleMathManager;
    static std::unique_ptr<ThirdGradeFractionsManager> mThirdGradeFractionsManager;
    static std::unique_ptr<ThirdGradeSimpleFractionsManager> mThirdGradeSimpleFractionsManager;
    static std::unique_ptr<NumbersToFractionsManager> mNumbersToFractionsManager;
    static std::unique_ptr<FractionsWholeNumbersManager> mFractionsWholeNumbersManager;
    static std::unique_ptr<ThreeFractionsManager> mThreeFractionsManager;
    static std::unique_ptr<FractionsToNumbersManager> mFractionsToNumbersManager;
    static std::unique_ptr<ThirdGradeManager> mThirdGradeManager;
    static std::unique_ptr<ThirdGradeThreeOperandsManager> mThirdGradeThreeOperandsManager;
    static std::unique_ptr<FourthGradeThreeOperandsManager> mFourthGradeThreeOperandsManager;
    static std::unique_ptr<SecondGradeBalanceEquationsManager> mSecondGradeBalanceEquationsManager;
    static std::unique_ptr<ThirdGradeBalanceEquationsManager> mThirdGradeBalanceEquationsManager;
    static std::unique_ptr<FourthGradeManager> mFourthGradeManager;
    static std::unique_ptr<NumNumManager> mNumNumManager;
    static std::unique_ptr<ThreeNumbersManager> mThreeNumbersManager;

  private:
    static std::optional<TaskContext> sContext;
};
