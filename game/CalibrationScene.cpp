#include "game/CalibrationScene.hpp"

#include "game/Calibration.hpp"

namespace ttj {

CalibrationScene::CalibrationScene() : Scene(kSceneName) {}

CalibrationScene& CalibrationScene::instance()
{
    static CalibrationScene scene;
    return scene;
}

int CalibrationScene::load()
{
    createObjectList();
    // Already current: the views the calibration makes enter this scene's list.
    auto* calibration = new Calibration;
    addObject(calibration);
    calibration->start();
    return 0;
}

int CalibrationScene::unload()
{
    releaseObjects();
    return 0;
}

} // namespace ttj
