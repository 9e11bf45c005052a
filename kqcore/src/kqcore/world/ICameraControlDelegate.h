// What missions and edition objects reach of their world through one member: the camera controller.
#pragma once

namespace kqcore::world {

class CameraController;

class ICameraControlDelegate {
public:
    virtual ~ICameraControlDelegate() = default;
    virtual CameraController* get_cameraController() const = 0;
};

}  // namespace kqcore::world
