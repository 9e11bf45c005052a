// What missions and edition objects reach of their world through one member: the HUD.
#pragma once

namespace kqcore::world {

class UIController;

class INotificationControlDelegate {
public:
    virtual ~INotificationControlDelegate() = default;
    virtual UIController* get_ui() const = 0;
};

}  // namespace kqcore::world
