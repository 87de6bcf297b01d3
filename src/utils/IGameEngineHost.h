#pragma once

// What the progress and settings stores need of the document object. The document implements it; tests
// use a double.
class IGameEngineHost {
  public:
    virtual ~IGameEngineHost() = default;

    // The notation choices: math signs (1 US, 2 EU) and decimal sign (1 dot, 2 comma). They hold the
    // device language's defaults when the stores open; from then on the stored choices.
    virtual int& mathLocalization() = 0;
    virtual int& decimalLocalization() = 0;

    // Refreshes the level screen's buttons, which may unlock levels. Runs after a completed level is
    // recorded and before it is saved, so the unlocks are saved with it.
    virtual void updateGameButtons() = 0;

    // The stores' saveError() changed when a failed write was tried again: what shows it follows.
    virtual void saveErrorChanged() {}
};
