#pragma once
#include "session/gst/GstBlock.h"
#include <QList>
#include <QString>

// The twelve GST document types (500 to 511) with their item posting rows
// and entry-grid settings, and the sections of the GSTR-2 and GSTR-4 returns.
namespace gst {

// The 17 entry-grid columns every GST type has a setting for.
const QList<int>& GridControls();
// The grid columns a GST type shows (Control_Value -1); the others are hidden.
QList<int> ShownGridControls(int ttId);

// TTYPES 500..511, their Ttype_POptions rows and, for each type that has
// none yet, a Ttype_Acnt row (account 0) for every item (company database).
Block DocumentTypesBlock();

// The sections of one return ("GSTR-2" or "GSTR-4"), status 0.
Block ReturnSectionsBlock(const QString& returnType);

} // namespace gst
