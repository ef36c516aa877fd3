#pragma once
class QWidget;

namespace startupui {
// The house look of the start-up's windows: the pale blue background.
void SetFormStyle(QWidget* w);
} // namespace startupui
