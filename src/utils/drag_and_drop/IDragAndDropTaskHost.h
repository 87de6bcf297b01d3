#pragma once

// What the drag-and-drop engine asks of its screen, so that it reaches the screen without including it.
class IDragAndDropTaskHost {
  public:
    virtual ~IDragAndDropTaskHost() = default;

    // The digits, the equation, the back button and the back key take input again.
    virtual void enableInteractivity() = 0;
    // All of them ignore input.
    virtual void disableInteractivity() = 0;
    // Leaves for the level screen.
    virtual void goBackToMainMenu() = 0;
};
