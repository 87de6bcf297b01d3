/*
 * Keeps the latest task keys in a vector that grows to the configured depth and then overwrites
 * itself in a circle; at depth zero it stays empty and no task counts as used.
 */
#include "games/RepeatRing.h"

#include <algorithm>

bool RepeatRing::wasTaskAlreadyUsed(const TaskKey& task) const {
    // NaN never matches, as a loose comparison of numbers would have it.
    return std::any_of(mDontRepeat.begin(), mDontRepeat.end(),
                       [&](const TaskKey& key) { return key == task; });
}

void RepeatRing::updateDontRepeatList(const TaskKey& task) {
    if (mConfigDontRepeatDepth == 0)
        return;
    if (mDontRepeat.size() < mConfigDontRepeatDepth) {
        mDontRepeat.push_back(task);
        mDontRepeatArrayPointer = 0;
        return;
    }
    // At depth 3, the fourth key replaces slot 0.
    mDontRepeat[mDontRepeatArrayPointer] = task;
    if (++mDontRepeatArrayPointer >= mConfigDontRepeatDepth)
        mDontRepeatArrayPointer = 0;
}
