#pragma once

// Every task-manager class, once, in the order of the loader's slots:
//   X(manager class, its slot in GameManagerLoader, its renderer class, what the renderer factory hands
//     over for it, the folder under games/ that holds both classes)
// The manager's class name is also its TaskManagerId. The ids and names (TaskManagerId.h), the renderer
// factory's interface (ITaskRendererFactory.h) and the program's factory (TaskRendererFactory), and the
// loader's slots (GameManagerLoader) expand from this list; the build reads it for the two classes'
// headers (games/<folder>/<class>.h, src/CMakeLists.txt). A new manager is one row here and its two classes.
#define TASK_MANAGERS(X)                                                                                     \
    X(KindergartenManager, mKindergartenManager, KindergartenRenderer, ITaskRenderer, kindergarten)          \
    X(FirstGradeManager, mFirstGradeManager, FirstGradeRenderer, ITaskRenderer, firstGrade)                  \
    X(FirstGradeThreeOperandsManager, mFirstGradeThreeOperandsManager, FirstGradeThreeOperandsRenderer,      \
      ITaskRenderer, firstGrade)                                                                             \
    X(FirstGradeRelationManager, mFirstGradeRelationManager, FirstGradeRelationRenderer, ITaskRenderer,      \
      firstGrade)                                                                                            \
    X(SecondGradeManager, mSecondGradeManager, SecondGradeRenderer, ITaskRenderer, secondGrade)              \
    X(SecondGradeThreeOperandsManager, mSecondGradeThreeOperandsManager, SecondGradeThreeOperandsRenderer,   \
      ITaskRenderer, secondGrade)                                                                            \
    X(SecondGradeBalanceEquationsManager, mSecondGradeBalanceEquationsManager,                               \
      SecondGradeBalanceEquationsRenderer, ITaskRenderer, secondGrade)                                       \
    X(ThirdGradeFractionsManager, mThirdGradeFractionsManager, ThirdGradeFractionsRenderer,                  \
      IFractionTaskRenderer, thirdGrade)                                                                     \
    X(ThirdGradeSimpleFractionsManager, mThirdGradeSimpleFracManager, ThirdGradeSimpleFractionsRenderer,     \
      IFractionTaskRenderer, thirdGrade)                                                                     \
    X(ThirdGradeManager, mThirdGradeManager, ThirdGradeRenderer, ITaskRenderer, thirdGrade)                  \
    X(ThirdGradeThreeOperandsManager, mThirdGradeThreeOperandsManager, ThirdGradeThreeOperandsRenderer,      \
      ITaskRenderer, thirdGrade)                                                                             \
    X(ThirdGradeBalanceEquationsManager, mThirdGradeBalanceEquationsManager,                                 \
      ThirdGradeBalanceEquationsRenderer, ITaskRenderer, thirdGrade)                                         \
    X(FourthGradeManager, mFourthGradeManager, FourthGradeRenderer, ITaskRenderer, fourthGrade)              \
    X(FourthGradeThreeOperandsManager, mFourthGradeThreeOperandsManager, FourthGradeThreeOperandsRenderer,   \
      ITaskRenderer, fourthGrade)                                                                            \
    X(SimleMathTaskManager, mSimpleMathManager, SimpleMathTaskRenderer, ITaskRenderer, generic)              \
    /* Typed: the manager redraws a written answer into the renderer's second number itself. */              \
    X(ThreeNumbersManager, mThreeNumbersManager, ThreeNumbersRenderer, ThreeNumbersRenderer, generic)        \
    X(ThreeFractionsManager, mThreeFractionsManager, ThreeFractionsRenderer, IFractionTaskRenderer, generic) \
    X(FractionsWholeNumbersManager, mFractionsWholeNumbersManager, FractionsWholeNumbersRenderer,            \
      IFractionTaskRenderer, generic)                                                                        \
    X(NumbersToFractionsManager, mNumbersToFractionsManager, NumbersToFractionsRenderer,                     \
      IFractionTaskRenderer, generic)                                                                        \
    X(NumNumManager, mNumNumManager, NumNumRenderer, ITaskRenderer, generic)                                 \
    X(FractionsToNumbersManager, mFractionsToNumbersManager, FractionsToNumbersRenderer, ITaskRenderer,      \
      generic)
