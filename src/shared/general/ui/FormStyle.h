#pragma once

class QWidget;

namespace mdlGeneral {

// The house look, applied by every window when it is built: the pale blue
// background; labels transparent in the house font; frames (group boxes),
// option buttons, check boxes and tab widgets on the window's colour in the
// house font; command buttons in the house font at 9 points.  Text boxes,
// grids, combo boxes, trees and the numeric box keep their own look.
void SetFormStyle(QWidget* window);

// Enlarges a window laid out in fixed positions once, when it is wider than
// the width it was laid out for; true when it did.  Controls placed by a
// layout are left to their layout.
bool ScaleFormControls(QWidget* window, bool resizeSizes);

} // namespace mdlGeneral
