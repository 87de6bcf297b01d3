#pragma once

namespace platform {
class MessageChannel;
} // namespace platform

class ITaskRenderer;

// What the handwriting boards and their stroke stores need of the game screen, which implements it.
class IBoardHost {
  public:
    virtual ~IBoardHost() = default;

    // Hides the board-reset button.
    virtual void deactivateBoardResetButton() = 0;
    // The channel on which written areas go to the recogniser; null until the worker is connected.
    virtual platform::MessageChannel* requestChannel() = 0;
    // The renderer of the installed task manager; null until one is installed.
    virtual ITaskRenderer* taskRenderer() = 0;
};
