#include "games/TaskRendererFactory.h"

#include "games/firstGrade/FirstGradeRelationRenderer.h"
#include "games/firstGrade/FirstGradeRenderer.h"
#include "games/firstGrade/FirstGradeThreeOperandsRenderer.h"
#include "games/fourthGrade/FourthGradeRenderer.h"
#include "games/fourthGrade/FourthGradeThreeOperandsRenderer.h"
#include "games/generic/FractionsToNumbersRenderer.h"
#include "games/generic/FractionsWholeNumbersRenderer.h"
#include "games/generic/NumNumRenderer.h"
#include "games/generic/NumbersToFractionsRenderer.h"
#include "games/generic/SimpleMathTaskRenderer.h"
#include "games/generic/ThreeFractionsRenderer.h"
#include "games/generic/ThreeNumbersRenderer.h"
#include "games/kindergarten/KindergartenRenderer.h"
#include "games/secondGrade/SecondGradeBalanceEquationsRenderer.h"
#include "games/secondGrade/SecondGradeRenderer.h"
#include "games/secondGrade/SecondGradeThreeOperandsRenderer.h"
#include "games/thirdGrade/ThirdGradeBalanceEquationsRenderer.h"
#include "games/thirdGrade/ThirdGradeFractionsRenderer.h"
#include "games/thirdGrade/ThirdGradeRenderer.h"
#include "games/thirdGrade/ThirdGradeSimpleFractionsRenderer.h"
#include "games/thirdGrade/ThirdGradeThreeOperandsRenderer.h"

bool TaskRendererFactory::makesRendererFor(TaskManagerId managerClass) const {
    switch (managerClass) {
    case TaskManagerId::KindergartenManager:
    case TaskManagerId::FirstGradeManager:
    case TaskManagerId::FirstGradeRelationManager:
    case TaskManagerId::SecondGradeManager:
    case TaskManagerId::SimleMathTaskManager:
    case TaskManagerId::ThirdGradeManager:
    case TaskManagerId::FourthGradeManager:
    case TaskManagerId::ThreeNumbersManager:
    case TaskManagerId::FirstGradeThreeOperandsManager:
    case TaskManagerId::SecondGradeThreeOperandsManager:
    case TaskManagerId::ThirdGradeThreeOperandsManager:
    case TaskManagerId::FourthGradeThreeOperandsManager:
    case TaskManagerId::SecondGradeBalanceEquationsManager:
    case TaskManagerId::ThirdGradeBalanceEquationsManager:
    case TaskManagerId::NumNumManager:
    case TaskManagerId::FractionsToNumbersManager:
    case TaskManagerId::ThirdGradeFractionsManager:
    case TaskManagerId::ThirdGradeSimpleFractionsManager:
    case TaskManagerId::NumbersToFractionsManager:
    case TaskManagerId::FractionsWholeNumbersManager:
    case TaskManagerId::ThreeFractionsManager:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FirstGradeManager& taskManager) {
    return std::make_unique<FirstGradeRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FirstGradeRelationManager& taskManager) {
    return std::make_unique<FirstGradeRelationRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(FirstGradeThreeOperandsManager& taskManager) {
    return std::make_unique<FirstGradeThreeOperandsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(KindergartenManager& taskManager) {
    return std::make_unique<KindergartenRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(SecondGradeManager& taskManager) {
    return std::make_unique<SecondGradeRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(SecondGradeThreeOperandsManager& taskManager) {
    return std::make_unique<SecondGradeThreeOperandsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(SimleMathTaskManager& taskManager) {
    return std::make_unique<SimpleMathTaskRenderer>(taskManager, mGameView, mApp);
}

// The fraction renderers also work the game screen's fraction boards.
std::unique_ptr<IFractionTaskRenderer>
TaskRendererFactory::makeRenderer(ThirdGradeFractionsManager& taskManager) {
    return std::make_unique<ThirdGradeFractionsRenderer>(taskManager, mGameView, mFractionInput, mApp);
}
std::unique_ptr<IFractionTaskRenderer>
TaskRendererFactory::makeRenderer(ThirdGradeSimpleFractionsManager& taskManager) {
    return std::make_unique<ThirdGradeSimpleFractionsRenderer>(taskManager, mGameView, mFractionInput, mApp);
}
std::unique_ptr<IFractionTaskRenderer>
TaskRendererFactory::makeRenderer(NumbersToFractionsManager& taskManager) {
    return std::make_unique<NumbersToFractionsRenderer>(taskManager, mGameView, mFractionInput, mApp);
}
std::unique_ptr<IFractionTaskRenderer>
TaskRendererFactory::makeRenderer(FractionsWholeNumbersManager& taskManager) {
    return std::make_unique<FractionsWholeNumbersRenderer>(taskManager, mGameView, mFractionInput, mApp);
}
std::unique_ptr<IFractionTaskRenderer> TaskRendererFactory::makeRenderer(ThreeFractionsManager& taskManager) {
    return std::make_unique<ThreeFractionsRenderer>(taskManager, mGameView, mFractionInput, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FractionsToNumbersManager& taskManager) {
    return std::make_unique<FractionsToNumbersRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(ThirdGradeManager& taskManager) {
    return std::make_unique<ThirdGradeRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(ThirdGradeThreeOperandsManager& taskManager) {
    return std::make_unique<ThirdGradeThreeOperandsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(FourthGradeThreeOperandsManager& taskManager) {
    return std::make_unique<FourthGradeThreeOperandsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(SecondGradeBalanceEquationsManager& taskManager) {
    return std::make_unique<SecondGradeBalanceEquationsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer>
TaskRendererFactory::makeRenderer(ThirdGradeBalanceEquationsManager& taskManager) {
    return std::make_unique<ThirdGradeBalanceEquationsRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FourthGradeManager& taskManager) {
    return std::make_unique<FourthGradeRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(NumNumManager& taskManager) {
    return std::make_unique<NumNumRenderer>(taskManager, mGameView, mApp);
}
std::unique_ptr<ThreeNumbersRenderer> TaskRendererFactory::makeRenderer(ThreeNumbersManager& taskManager) {
    return std::make_unique<ThreeNumbersRenderer>(taskManager, mGameView, mApp);
}
