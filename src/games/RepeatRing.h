#pragma once

#include <cstddef>
#include <vector>

// The values that identify a drawn task; two keys match when they have the same length and equal elements.
using TaskKey = std::vector<double>;

// The keys of the last few tasks, so that none of them is drawn again at once.
class RepeatRing {
  public:
    explicit RepeatRing(std::size_t depth) : mConfigDontRepeatDepth(depth) {}

    bool wasTaskAlreadyUsed(const TaskKey& task) const;
    // Appends while the ring fills; once full, overwrites the oldest key.
    void updateDontRepeatList(const TaskKey& task);
    // Forgets every key. The pointer stays; the next append resets it.
    void resetDontRepeatArray() { mDontRepeat.clear(); }

    const std::vector<TaskKey>& keys() const { return mDontRepeat; }
    std::size_t depth() const { return mConfigDontRepeatDepth; }

  private:
    std::vector<TaskKey> mDontRepeat;
    std::size_t mConfigDontRepeatDepth;
    std::size_t mDontRepeatArrayPointer = 0;
};
