#pragma once
#include <Qt>

class QKeyEvent;

// Key events in the numbering the entry windows' key handlers are written
// in: key codes of the physical key (A = 65, F1 = 112, Delete = 46, "." =
// 190), a Shift mask (1 Shift, 2 Ctrl, 4 Alt) and the character a key
// produces (8 Backspace, 13 Enter, 1..26 for Ctrl+A..Z; 0 for none).
namespace VbKeys {

enum Mask { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The key code of a Qt key; 0 for a key without one.
int KeyCode(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
int ShiftState(Qt::KeyboardModifiers mods);
// The character of a key press, 0 when the key gives none (arrows, Delete,
// function keys).
int KeyAscii(const QKeyEvent& e);

} // namespace VbKeys
