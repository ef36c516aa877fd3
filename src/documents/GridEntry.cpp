// Typing lines into the item grid: cell entry, walking keys, row insert and
// delete, parameter defaults and the size list.
#include "documents/GridEntry.h"
#include "documents/DocCalc.h"
#include "documents/clsInvTran.h"
#include "shared/general/mdlGeneral.h"

namespace documents {

using namespace linecol;

namespace {

bool IsType(const DocSettings& s, const char* t) { return s.vouchType.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; }

bool TradingType(const DocSettings& s)
{
    return IsType(s, "Sales") || IsType(s, "Purchase") || IsType(s, "Sales Return") || IsType(s, "Purchase Return");
}

// A column the cursor may rest on: shown, not the unit column, and the tax
// cells only where the type lets their values change.
bool Enterable(const DocSettings& s, const ColWidths& w, int col)
{
    if (col == NetAmount)
        return true;
    if (col < 1 || col >= kShownColumns || col == Unit || w[col] <= 0)
        return false;
    if ((col == TaxRate || col == TaxAmt) && s.vatRateChange != 1)
        return false;
    return true;
}

int VisibleRow(const StockDocument& doc, int row, int itemRow)
{
    const DocLines& l = doc.lines;
    int r = row;
    while (r >= 1 && r < l.Rows() && l.Line(r).hidden)
        r += r >= itemRow ? 1 : -1;
    if (r >= 1 && r < l.Rows())
        return r;
    for (r = 1; r < l.Rows(); ++r)
        if (!l.Line(r).hidden)
            return r;
    return 0; // every row removed
}

void PlaceNumber(const DocSettings& s, const DocLine& l, const CellEntryState& st, int col, CellEntry& e)
{
    e.editor = EditorKind::NumberBox;
    e.allowMinus = TradingType(s);
    switch (col) {
    case Pieces:
        e.decimals = s.pcsDecimals;
        e.maxVal = 999999999;
        return;
    case Mrp:
    case SaleRatePrice:
        e.allowMinus = true;
        e.maxVal = 999999.99;
        return;
    case DiscPct:
        e.allowMinus = true;
        e.maxVal = s.IsSales() && st.chkMaxDiscInSale ? st.itemMaxDisc : 100;
        return;
    case Discount: {
        e.allowMinus = true;
        const double a = l.Num(Amount);
        // The discount amount cannot pass the item's maximum share of the amount.
        e.maxVal = s.IsSales() && st.chkMaxDiscInSale ? mdlGeneral::Round(a * st.itemMaxDisc / 100, 2) : a;
        return;
    }
    case TaxRate:
    case TaxAmt:
        e.locked = !s.lineTax;
        e.maxVal = 9999.99;
        return;
    case CashDiscPct:
        e.maxVal = st.cashDiscPerPcs ? 999999.99 : 100;
        return;
    default: break;
    }
    // The quantity family.
    e.decimals = (col == EstQty || col == Qty) ? s.qtyDecimals : col == Rate ? s.rateDecimals : 2;
    if ((col == Qty || col == Free) && s.IsSales() && st.stopBillNegStock && st.stockShown <= 0)
        e.locked = true;
    if (col == Rate && l.Num(Rate) > 0 && st.rateRestricted)
        e.locked = true;
    if ((col == Qty || col == Free) && l.Num(AdjustedQty) != 0) {
        e.editor = EditorKind::None;
        return;
    }
    if (col == Free && l.Num(Qty) != 0)
        e.maxVal = l.Num(Qty); // the free quantity cannot exceed the quantity
    if (col == Amount && l.Num(Qty) == 0)
        e.maxVal = -1;
    if (l.Num(BatchType) == 1 && !s.inward && (col == Qty || col == Free))
        e.maxVal = l.Num(col == Qty ? BatchQty : BatchFree);
}

} // namespace

int FirstIncompleteRow(const StockDocument& doc, int from, int to)
{
    for (int r = std::max(from, 1); r < to && r < doc.lines.Rows(); ++r)
        if (!doc.lines.Line(r).hidden && !IsItemRowValid(doc, r))
            return r;
    return to;
}

CellEntry EnterCell(StockDocument& doc, const CellEntryState& st)
{
    const DocSettings& s = doc.S();
    CellEntry e;
    int row = std::max(st.row, 1);
    int col = st.col;
    bool back = st.movingBack;
    for (int pass = 0; pass < 2; ++pass) {
        if (row > st.itemRow)
            row = FirstIncompleteRow(doc, st.itemRow, row);
        row = VisibleRow(doc, row, st.itemRow);
        if (row == 0)
            row = doc.lines.AddRow();
        // Hidden columns, bounded by the grid: backwards past column 1 turns
        // forwards again.
        for (int n = 0; n < 2 * kShownColumns && !Enterable(s, st.widths, col); ++n) {
            int next = col + (back ? -1 : 1);
            if (next < 1) {
                back = false;
                next = 1;
            }
            if (next >= kShownColumns)
                break;
            col = next;
        }
        if (col != NetAmount)
            break;
        // The net amount: on to the code cell of the next row.
        col = Code;
        if (row == doc.lines.Rows() - 1) {
            doc.lines.AddRow();
            e.addRow = true;
        }
        ++row;
    }
    e.row = row;
    e.col = col;
    if (st.readOnly || col < 1 || col >= kShownColumns || !Enterable(s, st.widths, col))
        return e;
    const DocLine& l = doc.lines.Line(row);
    switch (col) {
    case Code:
    case ItemName:
        if (l.Num(AdjustedQty) != 0)
            return e;
        e.editor = EditorKind::CodeBox;
        e.maxLength = col == Code ? 15 : 40;
        return e;
    case TradeType: e.editor = EditorKind::TradeType; return e;
    case SaleType: e.editor = EditorKind::SaleType; return e;
    case Oth1:
        e.editor = EditorKind::TextBox;
        e.maxLength = 15;
        return e;
    case Size:
        e.editor = s.inward ? EditorKind::TextBox : EditorKind::SizeList;
        e.maxLength = kSizeMaxLength;
        return e;
    case Batch:
        e.editor = EditorKind::CodeBox;
        e.maxLength = 10;
        e.locked = s.batchStockOn && !s.inward; // issued batches are chosen
        return e;
    case SerialTo:
        if (!s.serialToEdit)
            return e;
        break;
    case Amount:
        if (!s.valueEdit)
            return e;
        break;
    case EstQty: case EstFree: case Qty: case Free: case SerialFrom: case Rate: case AddlCessRate:
    case Pieces: case Mrp: case SaleRatePrice: case DiscPct: case Discount: case TaxRate: case TaxAmt:
    case CashDiscPct:
        break;
    default:
        return e; // the grid keeps the focus
    }
    PlaceNumber(s, l, st, col, e);
    return e;
}

// ---- keys --------------------------------------------------------------------

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool GridEditor(KeyFocus f)
{
    return f == KeyFocus::Grid || f == KeyFocus::CodeBox || f == KeyFocus::TextBox || f == KeyFocus::NumberBox ||
           f == KeyFocus::Combo;
}
bool LastRow(const KeyEvent& k, int row) { return row >= k.rows - 1; }

void OpenList(const StockDocument&, const KeyEvent& k, KeyOutcome& o)
{
    if (k.focus == KeyFocus::Combo && k.comboListOpen && (k.key == Qt::Key_Up || k.key == Qt::Key_Down))
        o.ended = true;
}

void EnterKey(const StockDocument& doc, const KeyEvent& k, KeyOutcome& o)
{
    if (!IsEnter(k.key) || !GridEditor(k.focus))
        return;
    o.comboListClosed = true;
    o.ended = true;
    if (k.shift) {
        o.movingBack = true;
        if (k.col == Code) {
            o.col = Oth8;
            if (k.row > 1)
                o.row = k.row - 1;
        } else {
            o.col = k.col - (k.col == Amount ? 2 : k.col == SaleType ? 3 : 1);
        }
        return; // the editor sees Shift+Enter too
    }
    o.movingBack = false;
    if ((k.focus == KeyFocus::CodeBox && k.col == Code) || k.col == ItemName) {
        if (k.text != k.tag || k.text.trimmed().isEmpty())
            o.fillItem = true; // the fill moves the cursor
        else if (RowHasItem(doc, k.row))
            o.col = TradeType;
        return;
    }
    o.consumed = true;
    if (k.col != Oth8) {
        o.col = k.col + (k.col == DiscPct && k.col23Hidden ? 2 : 1);
        return;
    }
    o.lineCharges = true;
    if (IsItemRowValid(doc, k.row) && !LastRow(k, k.row))
        o.row = k.row + 1;
    o.col = Code;
}

void UpOnLine(const StockDocument& doc, const KeyEvent& k, KeyOutcome& o)
{
    if (k.key != Qt::Key_Up || !IsItemRowValid(doc, k.row))
        return;
    if (k.row > 1)
        o.row = k.row - 1;
    o.consumed = true;
}

// Left at the start of a text box goes one cell left (not past the code);
// Up goes one row up.
void LeftOrUp(const KeyEvent& k, KeyOutcome& o)
{
    if (k.key == Qt::Key_Left && k.caret == 0 && !k.selection) {
        if (k.col > 1)
            o.col = k.col - 1;
        o.consumed = true;
    } else if (k.key == Qt::Key_Up) {
        if (k.row > 1)
            o.row = k.row - 1;
        o.consumed = true;
    }
}

void CodeBoxKeys(const StockDocument&, const KeyEvent& k, KeyOutcome& o)
{
    if (k.focus != KeyFocus::CodeBox)
        return;
    if (k.key == Qt::Key_Right || k.key == Qt::Key_Down) {
        if ((k.text.trimmed().isEmpty() && k.col == ItemName) || k.text != k.tag)
            o.fillItem = true;
        if (k.key == Qt::Key_Down) {
            if (!LastRow(k, k.row))
                o.row = k.row + 1;
            o.consumed = true;
        } else if (k.caret == k.text.size()) {
            o.col = k.col + (k.col == ItemName ? 2 : 1);
            o.consumed = true;
        }
    } else {
        LeftOrUp(k, o);
    }
}

void TextBoxKeys(const StockDocument& doc, const KeyEvent& k, KeyOutcome& o)
{
    if (k.focus != KeyFocus::TextBox)
        return;
    if (k.key == Qt::Key_Down) {
        if (!LastRow(k, k.row))
            o.row = k.row + 1;
        if (!RowHasItem(doc, o.row))
            o.col = Code;
        o.consumed = true;
    } else if (k.key == Qt::Key_Right && k.caret == k.text.size()) {
        o.col = k.col + 1;
        o.consumed = true;
    } else {
        LeftOrUp(k, o);
    }
}

void DownOnLine(const StockDocument& doc, const KeyEvent& k, KeyOutcome& o)
{
    if (k.key != Qt::Key_Down || !IsItemRowValid(doc, k.row))
        return;
    if (!LastRow(k, k.row))
        o.row = k.row + 1;
    o.consumed = true;
}

void NumberBoxArrows(const StockDocument& doc, const KeyEvent& k, KeyOutcome& o)
{
    if (k.focus != KeyFocus::NumberBox)
        return;
    switch (k.key) {
    case Qt::Key_Left:
        if (k.caret != 0 || k.selection)
            return;
        o.movingBack = true;
        o.col = k.col - (k.col == Amount ? 2 : 1);
        break;
    case Qt::Key_Right:
        if (k.caret != k.text.size())
            return;
        if (k.col == Oth8) {
            if (!LastRow(k, k.row))
                o.row = k.row + 1;
            if (!IsItemRowValid(doc, o.row))
                o.col = Code;
        } else {
            o.col = k.col + 1;
        }
        break;
    case Qt::Key_Up:
        if (k.row > 1)
            o.row = k.row - 1;
        break;
    case Qt::Key_Down:
        if (!LastRow(k, k.row))
            o.row = k.row + 1;
        if (!RowHasItem(doc, o.row))
            o.col = Code;
        break;
    default: return;
    }
    o.consumed = true;
}

} // namespace

std::vector<KeyRule> WalkingRules()
{
    return {{"open list", OpenList},   {"enter", EnterKey},          {"up on a line", UpOnLine},
            {"code box", CodeBoxKeys}, {"text box", TextBoxKeys},    {"down on a line", DownOnLine}};
}

std::vector<KeyRule> NumberBoxRules() { return {{"number box arrows", NumberBoxArrows}}; }

KeyOutcome RunKeyRules(const std::vector<KeyRule>& rules, const StockDocument& doc, const KeyEvent& k)
{
    KeyOutcome o;
    o.row = k.row;
    o.col = k.col;
    for (const KeyRule& r : rules) {
        r.run(doc, k, o);
        if (o.consumed || o.ended)
            break;
    }
    return o;
}

bool NumberBoxTakesTyping(const DocSettings& s, int col)
{
    return !(s.IsSales() && s.mrpMinusRateDiscount && (col == DiscPct || col == Discount));
}

// ---- rows --------------------------------------------------------------------

int InsertItemRow(StockDocument& doc, int row, bool before)
{
    const int at = std::clamp(before ? row : row + 1, 1, doc.lines.Rows());
    doc.lines.InsertRow(at);
    clsInvTran::FillLineNo(doc.lines);
    doc.flags.DocChanged = true;
    return at;
}

DeleteResult DeleteItemRow(StockDocument& doc, int row, const DeleteContext& ctx)
{
    DeleteResult res;
    const DocSettings& s = doc.S();
    if (row < 1 || row >= doc.lines.Rows() || doc.lines.Line(row).itemId == 0)
        return res;
    const DocLine& l = doc.lines.Line(row);
    if (l.Num(RecdId) > 0 && ctx.lineTable.compare(QLatin1String("Stock_Recd"), Qt::CaseInsensitive) == 0 &&
        s.inward && s.businessType == 1 && ctx.conn) {
        db::Recordset rs = ctx.conn->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS result FROM Stock_Values WHERE RecdID = ?"), {l.Num(RecdId)});
        if (!rs.Eof() && mdlGeneral::NullToNum(rs.Field(QStringLiteral("result"))) > 0) {
            res.message = kSerialsUsedMessage;
            return res;
        }
    }
    if (l.Num(AdjustedQty) > 0) {
        res.message = kLineInUseMessage;
        res.title = QStringLiteral("VJ Vendora+ ");
        return res;
    }
    // Only an unsaved issue line's own reservation goes back now; a saved
    // line's stock effects are taken back by the next save.
    res.releaseReservation = ctx.lineTable.compare(QLatin1String("Stock_Delv"), Qt::CaseInsensitive) == 0 &&
                             s.batchStockOn && l.Num(DelvId) == 0;
    doc.lines.RemoveLine(row);
    doc.lines.AddRow();
    clsInvTran::FillLineNo(doc.lines);
    res.deleted = true;
    res.lastLine = GetLastItemRow(doc);
    res.gross = CalcDocTotals(doc, false, res.lastLine, false).docTotal;
    if (doc.flags.HasDocCharges)
        CalcCharges(doc);
    res.net = doc.charges.Count() > 0 ? CalcDocTotals(doc, true, res.lastLine, true).docTotal : res.gross;
    doc.netAmount = res.net;
    doc.flags.DocChanged = true;
    return res;
}

// ---- line services -----------------------------------------------------------

QString ItemParamDefaults(db::Connection& c, int icId, bool itemParamsOn)
{
    if (!itemParamsOn || icId <= 0)
        return {};
    // Every id and value followed by "," but the last: "3,Red,5," keeps an
    // empty last default.
    QStringList parts;
    c.ForEachRow(QStringLiteral("SELECT pm_id, pm_default FROM PM_Set WHERE pm_belongs = 'I' AND pm_belongs_id = ? "
                                "ORDER BY pm_id"),
                 {icId}, [&](const db::Row& r) { parts << r.GetString(0) << r.GetString(1); });
    return parts.join(QLatin1Char(','));
}

QString SetLineParamDefaults(db::Connection& c, StockDocument& doc, int row, bool itemParamsOn)
{
    DocLine& l = doc.lines.Line(row);
    const QString text = ItemParamDefaults(c, l.itemId, itemParamsOn);
    l.cell[ItemParams] = text; // written even when empty: earlier values go
    doc.lines.RowChanged(row);
    return text;
}

QStringList FillSizeList(db::Connection& c, const StockDocument& doc, int row, bool qualityCodeOn)
{
    const DocLine& l = doc.lines.Line(row);
    if (qualityCodeOn)
        return {l.Text(Code)};
    QStringList sizes;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT DISTINCT Oth_Col2 FROM Stock_Recd WHERE Ic_Id = ? ORDER BY Oth_Col2"), {l.itemId});
    for (; !rs.Eof(); rs.MoveNext())
        sizes << mdlGeneral::NullToStr(rs.Field(0));
    return sizes;
}

QString SizeTyped(StockDocument& doc, int row, const QString& text)
{
    const DocSettings& s = doc.S();
    const QString size = text.left(kSizeMaxLength);
    DocLine& l = doc.lines.Line(row);
    l.cell[Size] = size;
    doc.flags.DocChanged = true;
    if (s.qtyEquation > 0 && RowHasItem(doc, row)) {
        const double q = CalcMeasureQty(s, s.qtyEquation, l.Num(Size), l.Num(Pieces), l.Num(ThirdConv), l.Num(Measure));
        RecomputeLine(doc, row, Qty, q); // the amount, charges and totals follow
    }
    doc.lines.RowChanged(row);
    return size;
}

std::vector<ComboChoice> SaleTypeChoices(db::Connection& c)
{
    std::vector<ComboChoice> out;
    if (!c.TableExists(QStringLiteral("Sale_Types")))
        return out;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Sale_Type, Sale_Text FROM Sale_Types ORDER BY Sale_Type"));
         !rs.Eof(); rs.MoveNext())
        out.push_back({int(mdlGeneral::NullToNum(rs.Field(0))), mdlGeneral::NullToStr(rs.Field(1))});
    return out;
}

std::vector<ComboChoice> TradeTypeChoices() { return {{0, QStringLiteral("Second")}, {1, QStringLiteral("First")}}; }

void ComboChosen(StockDocument& doc, int row, int col, const ComboChoice& choice)
{
    const QString& text = choice.text;
    if (row < 1 || row > doc.lines.LineCount())
        return;
    if (col == Size) {
        SizeTyped(doc, row, text);
        return;
    }
    DocLine& l = doc.lines.Line(row);
    if (col == SaleType) {
        l.cell[SaleType] = text;
        l.Set(SaleTypeId, choice.id);
    } else if (col == TradeType) {
        l.cell[TradeType] = text;
        l.Set(TradeTypeCode, choice.id);
    } else {
        return;
    }
    doc.flags.DocChanged = true;
    doc.lines.RowChanged(row);
}

} // namespace documents
