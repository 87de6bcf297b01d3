#pragma once

#include <memory>

namespace platform {
class Sprite;
}
class GameView;

// One game kind's rows in the game screen's steps: what the screen does differently in the trainer and in
// each physics game. The screen owns one object per kind and asks the one the kind flags choose. This base
// has no rows and stands for no kind chosen: every kind-specific step is then skipped.
class GameKind {
  public:
    explicit GameKind(GameView& view) : mView(view) {}
    virtual ~GameKind() = default;
    GameKind(const GameKind&) = delete;
    GameKind& operator=(const GameKind&) = delete;

    // The kind's game world; none for the trainer.
    virtual std::shared_ptr<platform::Sprite> world() const { return nullptr; }
    // The kinds with the clock (time warp): it sits left of the notepad button, and the notepad is more
    // see-through and hides the clock while open.
    virtual bool hasTimeWarp() const { return false; }
    // The kind with the split button, which then takes taps, and the top edge of a button of that height
    // over its sling.
    virtual bool hasSplitBirdButton() const { return false; }
    virtual double splitBirdButtonY(double /*buttonHeight*/) const { return 0; }
    // The kinds with the split wheel, which then takes taps; whether the next task is shown when the wheel
    // closes at its second use.
    virtual bool hasSplitWheel() const { return false; }
    virtual bool showTaskWhenWheelCloses() const { return true; }
    // The kinds whose layout the new-level button replaces, which then takes clicks.
    virtual bool hasRecreateLevel() const { return false; }

    // Once, while the game screen is built, after its boards: the bird in the sling joins the screen.
    virtual void setupSling() {}
    // Starting a level: the kind's world shown, the others hidden, and the kind's background parts.
    virtual void activate() {}
    // The start of a run, at a level's start and at a restart.
    virtual void start() {}
    // After a task has been put on show.
    virtual void showTask() {}
    // The reward for a right answer; onBoard when it was written on the answer board, not on the fraction
    // boards.
    virtual void rightAnswer(bool onBoard);
    // Then the next task: at once, unless the kind pauses first.
    virtual void nextTaskAfterRightAnswer();
    // Stopping the game.
    virtual void stop() {}
    // Leaving by the back button or key.
    virtual void back() {}
    // After every resize, whichever kind is chosen, with the visible field's edges in design pixels.
    virtual void updateOffset(double /*screenTop*/, double /*screenLeft*/, double /*screenRight*/) {}
    // The split button was pressed.
    virtual void splitBird() {}
    // A split-wheel button was pressed: direction 1 to 8, clockwise from north.
    virtual void splitWheel(int /*direction*/) {}
    // The new-level button was clicked: a new layout of the same stage.
    virtual void recreateLevel() {}
    // The world's seconds per frame: shorter during a time warp and while the notepad is open.
    virtual void setTimeStep(double) {}
    // A time warp starts: the world counts its frames from 0.
    virtual void restartTimeWarpCount() {}
    // Where the hint stands before it is shown; the kinds that do nothing here leave it where their world
    // put it.
    virtual void placeHint() {}

  protected:
    // A run of level + 10 + the level's stars tasks, on the progress bar.
    void startRun();
    // The clock is next offered after 3 right answers, and no time warp runs.
    void startTimeWarpCount();
    // Counts a right answer towards the next time warp and offers the clock when it is due.
    void countTowardsClock();
    // The clock goes and a running time warp ends.
    void stopTimeWarp();

    GameView& mView;
};
