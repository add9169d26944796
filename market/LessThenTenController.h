#pragma once
// A small notice popup that only brings itself to the front and closes; the scene shows it.

#include "ui/PopupManagerController.h"

namespace crypta {

// A component of its own name, so screens and tests find the notice by kind; what it does is the plain popup's:
// each time it is shown it moves in front of its siblings, and its close action hides it with the click sound.
class LessThenTenController : public PopupManagerController {};

} // namespace crypta
