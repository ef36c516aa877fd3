#pragma once

namespace setupui {
// Registers the document types browser (frmttypes), the document type screen
// (Tran_Types) and the tab options window (frmPOSOptions).
void RegisterTypeWindows();
}
