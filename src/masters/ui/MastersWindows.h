#pragma once

// Puts the master windows into the window registry (called once at start).
namespace mastersui {
void RegisterWindows();
} // namespace mastersui
