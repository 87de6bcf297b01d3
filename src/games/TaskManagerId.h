#pragma once

// The task-manager classes, one value each, so that a game type and mode can be routed to a class before
// that class is made, and a renderer factory can say whether it has a renderer for it.
enum class TaskManagerId {
    None, // the game type has no task manager
    KindergartenManager,
    FirstGradeManager,
    FirstGradeThreeOperandsManager,
    FirstGradeRelationManager,
    SecondGradeManager,
    SecondGradeThreeOperandsManager,
    SecondGradeBalanceEquationsManager,
    ThirdGradeFractionsManager,
    ThirdGradeSimpleFractionsManager,
    ThirdGradeManager,
    ThirdGradeThreeOperandsManager,
    ThirdGradeBalanceEquationsManager,
    FourthGradeManager,
    FourthGradeThreeOperandsManager,
    SimleMathTaskManager,
    ThreeNumbersManager,
    ThreeFractionsManager,
    FractionsWholeNumbersManager,
    NumbersToFractionsManager,
    NumNumManager,
    FractionsToNumbersManager,
};

// The class name, for messages.
constexpr const char* taskManagerName(TaskManagerId id) {
    switch (id) {
    case TaskManagerId::None:
        return "no task manager";
    case TaskManagerId::KindergartenManager:
        return "KindergartenManager";
    case TaskManagerId::FirstGradeManager:
        return "FirstGradeManager";
    case TaskManagerId::FirstGradeThreeOperandsManager:
        return "FirstGradeThreeOperandsManager";
    case TaskManagerId::FirstGradeRelationManager:
        return "FirstGradeRelationManager";
    case TaskManagerId::SecondGradeManager:
        return "SecondGradeManager";
    case TaskManagerId::SecondGradeThreeOperandsManager:
        return "SecondGradeThreeOperandsManager";
    case TaskManagerId::SecondGradeBalanceEquationsManager:
        return "SecondGradeBalanceEquationsManager";
    case TaskManagerId::ThirdGradeFractionsManager:
        return "ThirdGradeFractionsManager";
    case TaskManagerId::ThirdGradeSimpleFractionsManager:
        return "ThirdGradeSimpleFractionsManager";
    case TaskManagerId::ThirdGradeManager:
        return "ThirdGradeManager";
    case TaskManagerId::ThirdGradeThreeOperandsManager:
        return "ThirdGradeThreeOperandsManager";
    case TaskManagerId::ThirdGradeBalanceEquationsManager:
        return "ThirdGradeBalanceEquationsManager";
    case TaskManagerId::FourthGradeManager:
        return "FourthGradeManager";
    case TaskManagerId::FourthGradeThreeOperandsManager:
        return "FourthGradeThreeOperandsManager";
    case TaskManagerId::SimleMathTaskManager:
        return "SimleMathTaskManager";
    case TaskManagerId::ThreeNumbersManager:
        return "ThreeNumbersManager";
    case TaskManagerId::ThreeFractionsManager:
        return "ThreeFractionsManager";
    case TaskManagerId::FractionsWholeNumbersManager:
        return "FractionsWholeNumbersManager";
    case TaskManagerId::NumbersToFractionsManager:
        return "NumbersToFractionsManager";
    case TaskManagerId::NumNumManager:
        return "NumNumManager";
    case TaskManagerId::FractionsToNumbersManager:
        return "FractionsToNumbersManager";
    }
    return "unknown task manager";
}
