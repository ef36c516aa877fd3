#pragma once
#include "session/gst/GstBlock.h"
#include <vector>

// The layout rows of the core database that GST documents, registers and
// returns need: field codes in the catalogue (DDP_Obj), the GST register and
// return pages with the registers' columns, the bill layout of the GST
// document types, and the GST-era columns and pages of several reports.
namespace gst {

// The bill, estimate and Form 21 layout of the GST document types.
constexpr int kGstBillLayout = 71503;

// Field codes, register layouts 58001..58005 with their 136 columns, the
// return pages 58021..58025 and the bill layout: one block each.
std::vector<Block> LayoutFieldBlocks();

// The 17 blocks of report and register columns and pages; one of them (the
// fixed register fields GSTIN, AadharNo and PANNO) is written to the
// company database, the others to the core database.
std::vector<Block> LayoutColumnBlocks();

} // namespace gst
