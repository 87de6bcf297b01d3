#pragma once

#include "games/TwoOperandsManagerBase.h"

// Adding and subtracting up to 5 and up to 10.
class KindergartenManager : public TwoOperandsManagerBase {
  public:
    explicit KindergartenManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
};
