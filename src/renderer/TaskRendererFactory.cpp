/*
 * Turns down every manager type it is offered: the query says no and each overload returns null,
 * so the two answers agree.
 */
#include "renderer/TaskRendererFactory.h"

// Must stay in step with the overloads below: once one of them builds a renderer, this has to
// return true for that manager's id.
bool TaskRendererFactory::makesRendererFor(TaskManagerId) const {
    return false;
}

std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FirstGradeManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FirstGradeRelationManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(FirstGradeThreeOperandsManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(KindergartenManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(SecondGradeManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(SecondGradeThreeOperandsManager&) {
    return nullptr;
}
std::unique_ptr<ITaskRenderer> TaskRendererFactory::makeRenderer(SimleMathTaskManager&) {
    return nullptr;
}
