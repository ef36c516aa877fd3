#include "reportengine/ClsDataBase.h"

#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "reportengine/ClsLedger.h"
#include "reportengine/ClsPreivew.h"
#include "reportengine/mdlOnscreen.h"
#include "shared/general/mdlGeneral.h"

#include <algorithm>

namespace {

const QString kNotDesigned = QStringLiteral("Report is not designed for selected Option");
const QString kNoData = QStringLiteral("There is no data for Current Selection");

// One ddp_Cols row, as the loader reads it.
struct ColRow {
    QString id, caption, replTxt, runBal, rBalSgn, percentage;
    int section = 0, colId = 0, type = 0, font = 0, italic = 0, align = 0, supress = 0, grdTot = 0, subTot = 0,
        supDup = 0, crossTab = 0;
    bool rowIdNull = false;
    int rowId = 0;
    double left = 0, width = 0, decimals = 0, multiLine = 0;
};

QString Num(double d) { return QString::number(d); }

// Appends an entry; the separator goes before it when `sepBefore`.
void Add(QString& list, const QString& entry, bool sepBefore, QChar sep = ',')
{
    if (sepBefore)
        list += sep;
    list += entry;
}
// Separator before the entry when the list so far is not empty.
void AddNonEmpty(QString& list, const QString& entry, QChar sep = ',')
{
    Add(list, entry, !list.isEmpty(), sep);
}

} // namespace

ColumnLists LoadColumns(db::Connection& layouts, const ColumnLoad& load)
{
    // One read of the layout; columns and sub-lines are picked in memory.
    std::vector<ColRow> all;
    db::Recordset rs = layouts.OpenRecordset(
        QStringLiteral("SELECT * FROM ddp_Cols WHERE DD_ID = ? ORDER BY Obj_Left, Row_ID"), {load.layoutId});
    for (; !rs.Eof(); rs.MoveNext()) {
        ColRow r;
        r.id = rs.GetString(QStringLiteral("Obj_ID"));
        r.caption = rs.GetString(QStringLiteral("Obj_Caption"));
        r.replTxt = rs.GetString(QStringLiteral("Obj_ReplTxt"));
        r.runBal = rs.GetString(QStringLiteral("Obj_RunBal"));
        r.rBalSgn = rs.GetString(QStringLiteral("Obj_RBalSgn"));
        r.percentage = rs.GetString(QStringLiteral("obj_percentage"));
        r.section = rs.GetInt(QStringLiteral("Obj_Section"));
        r.colId = rs.GetInt(QStringLiteral("Col_ID"));
        r.type = rs.GetInt(QStringLiteral("Obj_Type"));
        r.font = rs.GetInt(QStringLiteral("Obj_Font"));
        r.italic = rs.GetInt(QStringLiteral("Obj_Italic"));
        r.align = rs.GetInt(QStringLiteral("Obj_Align"));
        r.supress = rs.GetInt(QStringLiteral("Obj_Supress"));
        r.grdTot = rs.IsNull(QStringLiteral("Obj_GrdTot")) ? -1 : rs.GetInt(QStringLiteral("Obj_GrdTot"));
        r.subTot = rs.IsNull(QStringLiteral("Obj_SubTot")) ? -1 : rs.GetInt(QStringLiteral("Obj_SubTot"));
        r.supDup = rs.GetInt(QStringLiteral("Obj_SupDup"));
        r.crossTab = rs.GetInt(QStringLiteral("CrossTab_ID"));
        r.rowIdNull = rs.IsNull(QStringLiteral("Row_ID"));
        r.rowId = rs.GetInt(QStringLiteral("Row_ID"));
        r.left = rs.GetDouble(QStringLiteral("Obj_Left"));
        r.width = rs.GetDouble(QStringLiteral("Obj_Width"));
        r.decimals = rs.GetDouble(QStringLiteral("Obj_Decimals"));
        r.multiLine = rs.GetDouble(QStringLiteral("Obj_MultiLine"));
        if (const LayoutOverrides* o = load.overrides) {
            if (o->left.contains(r.id)) r.left = o->left.value(r.id);
            if (o->width.contains(r.id)) r.width = o->width.value(r.id);
            if (o->hidden.contains(r.id)) r.width = 0;
            if (o->caption.contains(r.id)) r.caption = o->caption.value(r.id);
        }
        all.push_back(r);
    }
    if (load.overrides && !load.overrides->left.isEmpty())
        std::stable_sort(all.begin(), all.end(), [](const ColRow& a, const ColRow& b) {
            return a.left != b.left ? a.left < b.left : a.rowId < b.rowId;
        });

    ColumnLists l;
    const QString excluded = '|' + load.excludeIds + '|';
    const QStringList ctGroups = load.extraColNames.split(',');
    int col = 0, crossTab = 0;
    // A number column goes into the number and format lists, and into the
    // zero, grand-total and sub-total lists as the layout asks.
    const auto addNumber = [&l, &col](const ColRow& r) {
        AddNonEmpty(l.strNumCols, QString::number(col));
        AddNonEmpty(l.strFormates, QString::number(col));
        if (r.supress > 0) AddNonEmpty(l.strSuppressZero, QString::number(col));
        if (r.grdTot != 2) AddNonEmpty(l.strGrndTot, QString::number(col));
        if (r.subTot != 2) AddNonEmpty(l.strTotals, QString::number(col));
    };
    for (const ColRow& r : all) {
        const bool isColumn = r.section == load.section && ((r.width > 0 && r.rowId < 2) || r.rowIdNull);
        if (!isColumn)
            continue;
        if (!(load.takeZeroWidth || r.width > 0) || excluded.contains('|' + r.id + '|'))
            continue;
        const bool number = r.type == 1;
        if (r.crossTab == 1) {
            const QString group = ctGroups.value(crossTab);
            QStringList names = group.split('|');
            names.removeLast(); // each name is followed by "|"
            for (const QString& name : names) {
                Add(l.strFields, name, col > 0);
                Add(l.strCaption, name, col > 0, '|');
                Add(l.StrFOnt, QString::number(r.font), col > 0);
                Add(l.strColSize, Num(r.width), col > 0);
                Add(l.strColAlign, QString::number(r.align), col > 0);
                Add(l.strcoldecimals, Num(r.decimals), col > 0);
                AddNonEmpty(l.Obj_Type, QString::number(r.type));
                Add(l.StrSupDup, QString::number(r.supDup), col > 0);
                Add(l.strcolvisible, QString::number(col), col > 0);
                if (number)
                    addNumber(r);
                ++col;
            }
            ++crossTab;
            continue;
        }
        const bool sep = col > 0;
        Add(l.strFields, r.id, sep);
        Add(l.strCaption, r.caption, sep, '|');
        Add(l.strColSize, Num(r.width), sep);
        Add(l.strColAlign, QString::number(r.align), sep);
        Add(l.StrFOnt, QString::number(r.font), sep);
        Add(l.strItalic, QString::number(r.italic), sep);
        Add(l.strcoldecimals, Num(r.decimals), sep);
        AddNonEmpty(l.Obj_Type, QString::number(r.type));
        Add(l.StrReplTxt, r.replTxt, sep);
        Add(l.StrSupDup, QString::number(r.supDup), sep);
        Add(l.strpercol, r.percentage, sep, '|');
        Add(l.strcolvisible, QString::number(col), sep);
        if (number) {
            addNumber(r);
            if (r.id == QLatin1String("999")) {
                AddNonEmpty(l.StrRunbal, r.runBal, '|');
                AddNonEmpty(l.StrRBalSng, r.rBalSgn, '|');
            }
        }
        if (r.multiLine > 0)
            Add(l.StrMultiLine, QString::number(col), sep);
        ++col;

        if (load.section == 2) {
            std::vector<const ColRow*> subs;
            bool okId = false;
            const int code = r.id.toInt(&okId);
            for (const ColRow& s : all)
                if (okId && s.colId == code && s.colId != 0)
                    subs.push_back(&s);
            std::stable_sort(subs.begin(), subs.end(),
                             [](const ColRow* a, const ColRow* b) { return a->rowId < b->rowId; });
            l.obj_rowId += subs.empty() ? QStringLiteral("0,") : QStringLiteral("1,");
            for (int k = 0; k < int(subs.size()); ++k) {
                const ColRow& s = *subs[size_t(k)];
                const bool ssep = k > 0;
                Add(l.MstrFields, s.id, ssep);
                Add(l.MstrCaption, s.caption, ssep, '|');
                Add(l.MstrColSize, Num(s.width), ssep);
                Add(l.MstrColAlign, QString::number(s.align), ssep);
                Add(l.Mstrcolvisible, QString::number(k), ssep);
                Add(l.MStrReplTxt, s.replTxt, ssep);
                Add(l.Mstrcoldecimals, Num(s.decimals), ssep);
                Add(l.MStrFont, QString::number(s.font), ssep);
                if (s.type == 1) {
                    AddNonEmpty(l.MstrNumCols, QString::number(k));
                    AddNonEmpty(l.MstrFormates, QString::number(k));
                    if (s.supress > 0) AddNonEmpty(l.MstrSuppressZero, QString::number(k));
                    if (s.subTot != 2) AddNonEmpty(l.MstrTotals, QString::number(k));
                }
                if (s.multiLine > 0)
                    l.MStrMultiLine += QString::number(k) + ',';
            }
            for (QString* g : {&l.MstrFields, &l.MstrColSize, &l.MstrColAlign, &l.Mstrcolvisible, &l.MStrReplTxt,
                               &l.Mstrcoldecimals, &l.MStrFont, &l.MstrNumCols, &l.MstrFormates, &l.MstrSuppressZero,
                               &l.MstrTotals, &l.MStrMultiLine})
                *g += '|';
            l.MstrCaption += ',';
        }
    }
    return l;
}

QString ClsDataBase::LayoutTitle(int reportId) const
{
    db::Connection* c = LayoutCnn ? LayoutCnn.get() : Cnn.get();
    if (!c)
        return {};
    return mdlGeneral::NullToStr(c->Scalar(QStringLiteral("SELECT DD_Name FROM ddp_page WHERE DD_ID = ?"), {reportId}));
}

reports::DataSet ClsDataBase::Rows(const reports::Statement& st) const
{
    if (QryExeMethod != 1 && RstData)
        return *RstData;
    if (!Cnn)
        return {};
    return reports::DataSet::FromRecordset(Cnn->OpenRecordset(st.sql, st.values));
}

ClsDataBase::Result ClsDataBase::GetScreen(int Reportid, int OnPrv, int RecCount, int StartPageNumber,
                                           ClsRptParamsPtr Objparams)
{
    Result res;
    if (Reportid == 0) {
        MsgBox(kNotDesigned, vbInformation);
        return res;
    }
    reports::DataSet rows = Rows(QryStr);
    if (rows.RowCount() == 0) {
        MsgBox(kNoData, vbInformation);
        return res;
    }
    auto ldg = std::make_shared<ClsLedger>();
    ldg->RstData = std::move(rows);
    ldg->Rptid = Reportid;
    ldg->RecCount = RecCount;
    ldg->showtype = OnPrv;
    ldg->startPageNO = StartPageNumber;
    if (!McompanyName.isEmpty()) {
        ldg->m_compName = McompanyName;
        ldg->m_CompAddr = mcompAddress;
    }
    if (!Objparams)
        Objparams = std::make_shared<ClsRptParams>();
    res.params = Objparams;
    res.caption = RptCaption.isEmpty() ? LayoutTitle(Reportid) : RptCaption;
    ldg->RptCaption = RptCaption;

    ColumnLoad load;
    load.layoutId = Reportid;
    load.takeZeroWidth = true;
    load.excludeIds = ExcludeIDs;
    load.extraColNames = ExtraColNames;
    load.overrides = &Overrides;
    db::Connection& layouts = LayoutCnn ? *LayoutCnn : *Cnn;
    const ColumnLists l = LoadColumns(layouts, load);
    ldg->strColSize = l.strColSize;
    ldg->strFields = l.strFields;
    ldg->strCaption = l.strCaption;
    ldg->strNumCols = l.strNumCols;
    ldg->strColAlign = l.strColAlign;
    ldg->strFormates = l.strFormates;
    ldg->strSuppressZero = l.strSuppressZero;
    ldg->strTotals = l.strTotals;
    ldg->strcoldecimals = l.strcoldecimals;
    ldg->strcolvisible = l.strcolvisible;
    ldg->StrRunbal = l.StrRunbal;
    ldg->StrRBalSng = l.StrRBalSng;
    ldg->strGrndTot = l.strGrndTot;
    ldg->StrReplTxt = l.StrReplTxt;
    ldg->StrMultiLine = l.StrMultiLine;
    ldg->obj_rowId = l.obj_rowId;
    ldg->StrFOnt = l.StrFOnt;
    ldg->strItalic = l.strItalic;
    ldg->Obj_Type = l.Obj_Type;
    ldg->StrSupDup = l.StrSupDup;
    ldg->StrOpBal = StrOpBal;
    ldg->OpBalAmt = OpBalAmt;
    ldg->Rpt_Cnn = Cnn;
    ldg->LayoutCnn = LayoutCnn ? LayoutCnn : Cnn;
    ldg->MstrColSize = l.MstrColSize;
    ldg->MstrFields = l.MstrFields;
    ldg->MstrCaption = l.MstrCaption;
    ldg->MstrNumCols = l.MstrNumCols;
    ldg->MstrColAlign = l.MstrColAlign;
    ldg->MstrFormates = l.MstrFormates;
    ldg->MstrSuppressZero = l.MstrSuppressZero;
    ldg->MstrTotals = l.MstrTotals;
    ldg->Mstrcoldecimals = l.Mstrcoldecimals;
    ldg->Mstrcolvisible = l.Mstrcolvisible;
    ldg->MStrReplTxt = l.MStrReplTxt;
    ldg->MStrMultiLine = l.MStrMultiLine;
    ldg->MStrFont = l.MStrFont;
    ldg->mCRBalCOlor = Objparams->M_ChngCRColor;
    ldg->Sqlstr = QryStr;
    ldg->HeadOpt = HeadOpt;
    ldg->HeadOptVal = HeadOptVal;
    ldg->FootOpt = FootOpt;
    ldg->FootOptval = FootOptval;
    ldg->overridePageBrk = Overrides.pageBreak;
    ldg->overridePageIndex = Overrides.pageIndex;
    ldg->overridePageWidth = Overrides.pageWidth;
    ldg->ShowOpBalDrCr = ShowOpBalDrCr;
    ldg->DesignedActLdg = DesignedActLdg;
    ldg->DesignedRecOutstand = DesignedRecOutstand;
    ldg->run = Run;
    res.ledger = ldg;

    if (OnPrv != 0) {
        ldg->showtype = 1;
        ldg->RptTYpe = Objparams->M_Packtype;
        ldg->Receivable = Objparams->M_Receivables;
        ldg->LPreview();
        res.shown = true;
        return res;
    }
    mdlOnscreen::LedgerWindowArgs args;
    args.ledger = ldg;
    args.params = Objparams;
    args.caption = res.caption;
    args.companyName = McompanyName;
    args.refreshVisible = Objparams->Rptid > 0;
    res.shown = mdlOnscreen::HasLedgerViewer();
    mdlOnscreen::ShowLedgerWindow(args);
    return res;
}

bool ClsDataBase::NoTreeZoom(int id)
{
    static const QList<int> ids{0, 13238, 13240, 13241, 13252, 13258, 13263, 15001, 51850, 51900, 51950, 52000};
    return ids.contains(id);
}

namespace {
// A "|" list without surrounding blanks and without a closing "|".
QString TrimOptions(const QString& list)
{
    QString s = list.trimmed();
    if (s.endsWith('|'))
        s.chop(1);
    return s;
}
} // namespace

ClsDataBase::TreeResult ClsDataBase::GetRptScreen(int Reportid, int optscreen, const QString& GrpFldName,
                                                  const QString& GrpCaption, ClsRptParamsPtr Objparams,
                                                  const QString& compName, const QString& compAddr)
{
    TreeResult res;
    if (Reportid == 0) {
        MsgBox(kNotDesigned, vbInformation);
        return res;
    }
    if (!CT_Qry.sql.isEmpty()) {
        // The crosstab rows join the report rows on the two key columns.
        const QStringList keys = Join_IDs.split('|');
        if (keys.size() < 2 || !Cnn)
            throw db::DbError(QStringLiteral("The crosstab report has no join columns"));
        const db::Dialect d = Cnn->dialect();
        reports::Statement join;
        join.sql = QStringLiteral("SELECT q1.*, q2.* FROM (%1) AS q1 LEFT JOIN (%2) AS q2 ON q1.%3 = q2.%4")
                       .arg(QryStr.sql, CT_Qry.sql, db::Ident(keys[0].trimmed(), d), db::Ident(keys[1].trimmed(), d));
        join.values = QryStr.values + CT_Qry.values;
        res.rows = reports::DataSet::FromRecordset(Cnn->OpenRecordset(join.sql, join.values));
    } else if (QueryType == 0 || QryExeMethod == 1 || !RstData) {
        res.rows = Cnn ? reports::DataSet::FromRecordset(Cnn->OpenRecordset(QryStr.sql, QryStr.values))
                       : reports::DataSet();
    } else {
        res.rows = *RstData;
    }
    if (res.rows.RowCount() == 0) {
        MsgBox(kNoData, vbInformation);
        return res;
    }
    ColumnLoad load;
    load.layoutId = Reportid;
    load.takeZeroWidth = false;
    load.excludeIds = ExcludeIDs;
    load.extraColNames = ExtraColNames;
    load.overrides = &Overrides;
    res.lists = LoadColumns(LayoutCnn ? *LayoutCnn : *Cnn, load);
    res.caption = RptCaption.isEmpty() ? LayoutTitle(Reportid) : RptCaption;
    const ColumnLists& l = res.lists;

    auto prv = std::make_shared<ClsPreivew>();
    using mdlOnscreen::BarList;
    prv->Cnn = Cnn;
    prv->Qry = PrvQry.sql.isEmpty() ? QryStr : PrvQry;
    if (RstData)
        prv->rs = *RstData;
    prv->Rpt_SelID = Reportid;
    prv->RptName1 = res.caption;
    prv->HeadOpt = TrimOptions(HeadOpt);
    prv->HeadOptVal = TrimOptions(HeadOptVal);
    prv->FootOpt = FootOpt;
    prv->FootOptval = FootOptval;
    prv->ColFields = BarList(l.strFields);
    prv->ColCaptions = l.strCaption;
    prv->ColVisible = BarList(l.strcolvisible);
    prv->GrpField = GrpFldName;
    prv->GrpFCap = GrpCaption;
    prv->colWidth = BarList(l.strColSize);
    prv->ColAlgn = BarList(l.strColAlign);
    prv->NumCol = BarList(l.strNumCols);
    prv->ColDesc = BarList(l.strcoldecimals);
    prv->ColFrmt = BarList(l.strFormates);
    prv->ColZerosup = BarList(l.strSuppressZero);
    prv->GrpTot = BarList(l.strTotals);
    prv->Grndtot = BarList(l.strGrndTot);
    prv->RptTYpe = RptTYpe;

    if (optscreen != 0) {
        res.prv = prv;
        int show = 1;
        mdlOnscreen::ShowPreview(prv, show);
        res.shown = true;
        return res;
    }
    if (!Objparams) {
        Objparams = std::make_shared<ClsRptParams>();
        Objparams->Rptid = Reportid;
        Objparams->m_branchId = mBranchId;
        Objparams->m_FromDate = m_FromDate;
        Objparams->m_ToDate = m_ToDate;
        Objparams->M_IcIds = mAct_Ids;
        Objparams->m_Szcond = m_Szcond;
    } else {
        res.zoomFound = true;
    }
    if (NoTreeZoom(Objparams->Rptid))
        res.zoomFound = false;
    if (Objparams->Rptid == 15001)
        prv->RptTYpe = 0;
    prv->McompanyName = compName;
    prv->mCompanyAddress = compAddr;
    res.params = Objparams;
    res.prv = prv;
    mdlOnscreen::TreeWindowArgs args;
    args.prv = prv;
    args.params = Objparams;
    args.caption = res.caption;
    args.zoomFound = res.zoomFound;
    args.reportId = Reportid;
    args.compName = compName;
    args.compAddr = compAddr;
    args.rows = &res.rows;
    args.lists = &res.lists;
    res.shown = mdlOnscreen::ShowTreeWindow(args);
    return res;
}
