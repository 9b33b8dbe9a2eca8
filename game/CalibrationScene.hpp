#pragma once

#include "engine/core/Scene.hpp"

namespace ttj {

// The calibration screen (`thump-tap-jab --calibrate`): a click track to tap along with, the
// measured offset, saved on request. Its music goes the way of a level's when the scene is left.
class CalibrationScene final : public zp::Scene {
public:
    static constexpr const char* kSceneName = "Calibration";

    static CalibrationScene& instance();

    int load() override;
    int unload() override;

private:
    CalibrationScene();
};

} // namespace ttj
