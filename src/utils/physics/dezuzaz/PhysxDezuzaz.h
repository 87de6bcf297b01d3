#pragma once

#include "utils/physics/TracingWorld.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class SlingDezuzaz;

// The space field: no gravity, so a bird flies straight until it passes through a planet's atmosphere,
// which pulls it towards the planet's centre. One target sits in the atmosphere of the target planet, with
// up to four more planets between it and the sling. Each hit marks a task on the progress bar and ends the
// layout; the next right answer builds the next one, harder as the run goes on. Planets are drawn into the
// sprite's own graphics.
class PhysxDezuzaz : public TracingWorld {
  public:
    static constexpr int OBJECT_ID_BORDER_BOTTOM = 1;
    static constexpr int OBJECT_ID_BORDER_LEFT = 2;
    static constexpr int OBJECT_ID_BORDER_RIGHT = 3;
    static constexpr int OBJECT_ID_BORDER_TOP = 4;
    static constexpr int OBJECT_ID_BIRD = 5;
    static constexpr int OBJECT_ID_PLANET = 6;
    static constexpr int OBJECT_ID_TARGET = 7;
    static constexpr double TARGET_SIZE = 54;
    static constexpr double BIRD_SIZE = 18;

    PhysxDezuzaz(Main* app, IGameScreenHost* gameView);
    ~PhysxDezuzaz() override;

    // Planets, target and bird gone with their pictures and drawings; the borders stay.
    void destroyCurrentLevel() override;
    void addTarget(double targetX, double targetY, double targetAngle);
    void addVeryFirstTargetPlanet();
    void addTargetPlanetWithXYInArea(double startX, double endX, double startY, double endY);
    void fitTargetPlanetWithinArea(double startX, double endX, double startY, double endY,
                                   bool randomTargetAngle);
    void fitPlanetWithinArea(double startX, double endX, double startY, double endY,
                             bool checkAtmosphereLeftBorder, bool update2ndAtmosphereLeftBorder,
                             bool check2ndAtmosphereLeftBorder, bool update3rdAtmosphereLeftBorder,
                             bool check3rdAtmosphereLeftBorder);
    void addPlanet(double planetX, double planetY, double planetR, double atmosphereDepth,
                   std::uint32_t color);
    void updateWorld(platform::Event& event) override;
    void createBorders();
    // From from to to, both included.
    int getRandomInt(int from, int to);
    std::uint32_t getRandomColor();

    // The pull of every planet whose atmosphere holds the bird, added up, in newtons.
    static b2Vec2 planetPull(const b2Body& bird, const std::vector<b2Body*>& planets);
    // The stage of the next layout, 1 to 7, from the tasks marked and the tasks of the run.
    static int stageFor(int tasksMarked, int numberOfTasks);
    // The atmosphere's depth around a core of radius R, in pixels.
    double atmosphereFor(double planetR) const;

    // The world's.
    SlingDezuzaz* mSlingDezuzaz;
    double mBorderThickness = 80;
    double mRadToDeg = 57.29577951308232;
    // The target planet first.
    std::vector<b2Body*> mPlanets;
    double mMinPlanetRadius = 50;
    double mMinAtmosphere = 80;
    double mMaxPlanetRadius = 100;
    double mMaxAtmosphere = 150;
    double mLastPlanetCoreTop = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreBottom = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreLeft = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreRight = std::numeric_limits<double>::quiet_NaN();
    // Left edges of atmospheres that later planets keep their cores clear of.
    double mLastPlanetAtmosphereLeft = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetAtmosphereLeft2 = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetAtmosphereLeft3 = std::numeric_limits<double>::quiet_NaN();
    // The sling's keep-out zone: right and top edges.
    double mSlingRightBorder = 0;
    double mSlingTopBorder = 0;

  protected:
    // The very first planet and target, or a stage 1 layout.
    void addFirstLayout(bool firstHitDone) override;
    // The stage's layout; from stage 4 on it may be replaced.
    bool addLayout(int tasksMarked, int taskCount) override;

  private:
    struct Fit {
        double x, y, r, a;
    };
    // A planet, with its atmosphere, placed in the area: as large as fits, anywhere it fits.
    Fit fitWithinArea(double startX, double endX, double startY, double endY);
    // The target at distance t from the planet's centre, on the far side from the sling.
    void addAimedTarget(double x, double y, double t);
    // The stage's planets and target.
    void buildStage(int stage);
};
