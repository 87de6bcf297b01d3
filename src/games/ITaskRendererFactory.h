#pragma once

#include "games/IFractionTaskRenderer.h"
#include "games/ITaskRenderer.h"
#include "games/TaskManagerId.h"

#include <memory>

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
class ThreeNumbersRenderer;

// Makes the renderer of a task manager, given that manager; each manager asks for its own once, while it is
// being constructed, so a renderer may keep the reference but must not read the task yet.
class ITaskRendererFactory {
  public:
    virtual ~ITaskRendererFactory() = default;

    // Whether makeRenderer would give the renderer of that manager class. The loader asks before it makes
    // a manager, since a manager cannot be made without its renderer.
    virtual bool makesRendererFor(TaskManagerId managerClass) const = 0;

    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeRelationManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeThreeOperandsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(KindergartenManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeThreeOperandsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(SimleMathTaskManager& taskManager) = 0;
    virtual std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeFractionsManager& taskManager) = 0;
    virtual std::unique_ptr<IFractionTaskRenderer>
    makeRenderer(ThirdGradeSimpleFractionsManager& taskManager) = 0;
    virtual std::unique_ptr<IFractionTaskRenderer> makeRenderer(NumbersToFractionsManager& taskManager) = 0;
    virtual std::unique_ptr<IFractionTaskRenderer>
    makeRenderer(FractionsWholeNumbersManager& taskManager) = 0;
    virtual std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThreeFractionsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FractionsToNumbersManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeThreeOperandsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeThreeOperandsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeBalanceEquationsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeBalanceEquationsManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeManager& taskManager) = 0;
    virtual std::unique_ptr<ITaskRenderer> makeRenderer(NumNumManager& taskManager) = 0;
    // Typed, since that manager redraws a written answer into the renderer's second number itself.
    virtual std::unique_ptr<ThreeNumbersRenderer> makeRenderer(ThreeNumbersManager& taskManager) = 0;
};
