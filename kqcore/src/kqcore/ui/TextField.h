// The engine's editable text field in the game kit's look: a blue-outlined white box, a blinking
// cursor while focused, and Enter handing key focus on to a next field.
#pragma once

#include "qorkit/ui/QORTextField.h"

#include <functional>

namespace kqcore::ui {

class TextField : public qorkit::ui::QORTextField {
public:
    using qorkit::ui::QORTextField::init;
    virtual void init(int width, int height = 0, int textSize = 30);

    qorkit::Weak<TextField> nextField;
    std::function<void(TextField*)> onEnter;

    void update(double dt) override;
    void keyDown(qorkit::ui::QORUIKeyEvent& event) override;
};

}  // namespace kqcore::ui
