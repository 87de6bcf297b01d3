#pragma once

// The drag-and-drop task engine. For now only the hook the sound manager calls after a praise word,
// a spoken equation or the success sound.
class DragAndDropGameEngine {
  public:
    void onSuccessSoundFinish() {}
};
