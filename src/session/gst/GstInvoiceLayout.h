#pragma once
#include "session/gst/GstBlock.h"

namespace gst {

// The objects of the 80-column GST invoice (layout 71503) with its page
// settings: written only while the layout has no object, so a design the
// user made is never replaced.
Block InvoiceLayoutBlock(db::ConnectionPtr core);

} // namespace gst
