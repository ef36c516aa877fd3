#pragma once

// Wires the report windows to the window registry (called once at start).
namespace reportengineui {
void RegisterWindows();
} // namespace reportengineui
