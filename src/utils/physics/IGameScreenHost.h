#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

// What the physics games, their slings, AIs and the result panels may ask of the game screen, which
// implements it. They reach the screen only through this, as the boards do through IBoardHost.
class IGameScreenHost {
  public:
    virtual ~IGameScreenHost() = default;

    // The level being played (0-14), as the screen was last activated with it.
    virtual unsigned currentGameLevel() const = 0;
    // The run's tasks on the progress bar: how many are marked, how many there are, and marking the next
    // one (a run all marked stays so).
    virtual int tasksMarked() const = 0;
    virtual int taskCount() const = 0;
    virtual void markTask() = 0;
    bool allTasksMarked() const { return tasksMarked() == taskCount(); }

    // The next task on show; with enablePainting it is open for writing at once.
    virtual void showTask(bool enablePainting) = 0;
    // The task on show may be answered now.
    virtual void enableAnswerInput() = 0;

    // A bird in its sling joins the screen, drawn over the worlds and the boards.
    virtual void addBirdInSling(const std::shared_ptr<platform::DisplayObject>& bird) = 0;

    // The pointing hint: shown, hidden, or put at a place of the design first.
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
    virtual void moveHint(double x, double y) = 0;

    // The button that offers a new layout of the same stage.
    virtual void setRecreateLevelButtonVisible(bool visible) = 0;

    // The split button above the sling, and the split wheel shown after a bird is fired; when the wheel
    // closes, with showNextTask the next task is shown, open for writing.
    virtual void showSplitBirdButton() = 0;
    virtual void hideSplitBirdButton() = 0;
    virtual void showSplitBirdWheel() = 0;
    virtual void hideSplitBirdWheel(bool showNextTask) = 0;

    // One stepped frame of a clock game's world: counted while the time warp runs, which ends on the 1201st.
    virtual void countTimeWarpFrame(unsigned& frameCount) = 0;

    // The end of a run: the game stops, and the won or the lost panel follows; a panel's restart button
    // starts the level again.
    virtual void stopGame() = 0;
    virtual void showYouWonPanel() = 0;
    virtual void showYouLostPanel() = 0;
    virtual void restart() = 0;
};
