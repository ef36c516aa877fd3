#pragma once

namespace msg {
// Makes MsgBox show real message boxes (called once by each program).
void InstallWidgetHandler();
}
