// The run-time report builder: set-up, page, data and the helpers every
// layout step uses.
#include "reportengine/ClsPreivew.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>
#include <stdexcept>

using namespace reports;

namespace {

// A step of the build that cannot go on (a list shorter than the columns).
struct BuildError : std::runtime_error {
    explicit BuildError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// An empty list has no items.
QStringList SplitList(const QString& s, QChar sep = '|') { return s.isEmpty() ? QStringList() : s.split(sep); }

double ToEven(double v) { return mdlGeneral::Round(v, 0, mdlGeneral::RoundMode::HalfToEven); }

} // namespace

std::optional<ReportSpec> ClsPreivew::GetViewReport()
{
    ++m_builds;
    if (builder)
        return builder(*this);
    // A definition that shows no column has nothing to build.
    if (ColVisible.isEmpty())
        return std::nullopt;
    return Build();
}

// ---- set-up ---------------------------------------------------------------

void ClsPreivew::PrepareLists()
{
    mRptName = RptName1;
    RptType1 = RptTYpe;
    aHeadOpt = SplitList(HeadOpt);
    aHeadOptVal = SplitList(HeadOptVal);
    aFootOpt = SplitList(FootOpt);
    aFootOptval = SplitList(FootOptval);
    aColVisible = SplitList(ColVisible);
    aFldType = SplitList(FldType);
    aColFields = SplitList(ColFields);
    aColCaptions = SplitList(ColCaptions);
    aColAlgn = SplitList(ColAlgn);
    sGrndtot = '|' + Grndtot + '|';
    sGrpTot = '|' + GrpTot + '|';
    aGrpField = SplitList(GrpField);
    aGrpFCap = SplitList(GrpFCap);
    aColDesc = SplitList(ColDesc);
    MultiLine = '|' + MultiLine + '|';
    sNumCol = '|' + NumCol + '|';
    sColFrmt = '|' + ColFrmt + '|';
    sColZerosup = '|' + ColZerosup + '|';
    bCmpInfo = CmpInfo;
    bHeadPara = HeadPara;
    aExtraColNames = SplitList(ExtraColNames);
    aObjRowId = SplitList(obj_rowId, ',');
    aMstrColSize = SplitList(MstrColSize);
    aMstrFields = SplitList(MstrFields);
    aMstrColAlign = SplitList(MstrColAlign);
    aMstrcoldecimals = SplitList(Mstrcoldecimals);
    aMstrcolvisible = SplitList(Mstrcolvisible);
    aMstrNumCols = SplitList(MstrNumCols);
    aMstrTotals = SplitList(MstrTotals);
    aMstrSuppressZero = SplitList(MstrSuppressZero);
    aMStrMultiLine = SplitList(MStrMultiLine);
    aOpBalAmt = SplitList(OpBalAmt);
    Pap_width = (Pap_width == 0 || Pap_width == 80 || Pap_width == 97 || Pap_width == 100) ? 97 : 130;
    AdjustWIdth();
}

QString ClsPreivew::AdjustWIdth()
{
    aColWidth = SplitList(colWidth);
    const double P = Pap_width;
    double sum = 0;
    int n = 0;
    for (const QString& w : aColWidth)
        if (Num(w) > 0) {
            sum = ToEven(sum + Num(w));
            ++n;
        }
    if (sum > 1.5 * P || n == 0)
        return {};
    double a = 0;
    if (sum > P)
        a = -std::floor((sum - P) / n);
    else if (sum < P)
        a = std::floor((P - sum) / n);
    QStringList out;
    for (const QString& w : aColWidth)
        out << (Num(w) > 0 ? QString::number(Num(w) + a, 'g', 15) : QStringLiteral("0"));
    aColWidth = out;
    return {};
}

int ClsPreivew::PickOrientation(const QStringList& widths) const
{
    double sum = 0;
    for (const QString& w : widths)
        sum = ToEven(sum + mdlGeneral::NullToNum(QVariant(w)) * 100);
    return sum <= 10000 ? 1 : 2;
}

// ---- helpers --------------------------------------------------------------

QVariant ClsPreivew::MapAlignment(int code)
{
    switch (code) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 2;
    default: return {};
    }
}

int ClsPreivew::CountListItems(const QString& list, const QString& delimiter)
{
    return list.isEmpty() ? 0 : int(list.split(delimiter).size());
}

double ClsPreivew::RoundOrZero(QVariant& value, int decimals)
{
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        value = 0;
    if (value.isNull() || !value.isValid())
        return 0;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (!ok && !reports::IsNumber(value))
        return 0;
    return mdlGeneral::Round(ok ? d : value.toDouble(), decimals, mdlGeneral::RoundMode::HalfToEven);
}

QString ClsPreivew::Item(const QStringList& l, int i)
{
    if (i < 0 || i >= l.size())
        throw BuildError(QStringLiteral("Subscript out of range"));
    return l[i];
}

double ClsPreivew::Num(const QString& s) { return mdlGeneral::NullToNum(QVariant(s)); }

int ClsPreivew::Indent(int i) const
{
    const QString a = Item(aColAlgn, i);
    bool ok = false;
    const int code = a.trimmed().toInt(&ok);
    if (!ok)
        throw BuildError(QStringLiteral("Type mismatch"));
    return code == 0 ? 150 : 0;
}

double ClsPreivew::OpeningAmount() const
{
    return aOpBalAmt.isEmpty() ? 0 : Num(aOpBalAmt[0]);
}

// A failing layout step shows its message once and is left; the build goes on.
void ClsPreivew::Step(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
    }
}

// ---- engine operations ------------------------------------------------------

// Sections by the engine's index: report header 1, page header 2, then (with
// a group) group header 3, details 4, group footer 5, report footer 6, page
// footer 7, or (without) details 3, report footer 4, page footer 5.
Section& ClsPreivew::Sec(int index)
{
    Layout& L = *mReport;
    Section* s = nullptr;
    const bool g = Grouped();
    if (g && L.groups.empty()) {
        L.groups.emplace_back();
        L.groups[0].header.kind = SectionKind::GroupHeader;
        L.groups[0].footer.kind = SectionKind::GroupFooter;
    }
    switch (index) {
    case 1: s = &L.reportHeader; break;
    case 2: s = &L.pageHeader; break;
    default:
        if (g) {
            switch (index) {
            case 3: s = &L.groups[0].header; break;
            case 4: s = &L.detail; break;
            case 5: s = &L.groups[0].footer; break;
            case 6: s = &L.reportFooter; break;
            case 7: s = &L.pageFooter; break;
            }
        } else {
            switch (index) {
            case 3: s = &L.detail; break;
            case 4: s = &L.reportFooter; break;
            case 5: s = &L.pageFooter; break;
            }
        }
    }
    if (!s)
        throw BuildError(QStringLiteral("The section %1 does not exist").arg(index));
    s->present = true;
    return *s;
}

Section& ClsPreivew::Sec(const QString& name)
{
    if (name == QLatin1String("D"))
        return Sec(Grouped() ? 4 : 3);
    if (!Grouped())
        throw BuildError(QStringLiteral("The section %1 does not exist").arg(name));
    return Sec(name == QLatin1String("GH") ? 3 : 5);
}

int ClsPreivew::Extent(const Section& s)
{
    int h = s.height;
    for (const ReportObject& o : s.objects) {
        if (o.kind == ObjectKind::Line && o.toSectionBottom)
            h = std::max(h, o.y);
        else
            h = std::max({h, o.y, o.y + o.h});
    }
    return h;
}

namespace {
ReportObject NewObject(ObjectKind kind, int left, int top)
{
    ReportObject o;
    o.kind = kind;
    o.x = left;
    o.y = top;
    o.w = 1440;
    o.h = 225;
    o.format.font.family = QStringLiteral("Arial");
    o.format.font.size = 10;
    return o;
}
} // namespace

ClsPreivew::ObjRef ClsPreivew::AddText(Section& s, const QString& text, int left, int top)
{
    ReportObject o = NewObject(ObjectKind::Text, left, top);
    o.text = text;
    o.key = QStringLiteral("text \"%1\"").arg(text);
    s.objects.push_back(o);
    mTextObj = {&s, s.objects.size() - 1};
    return mTextObj;
}

ClsPreivew::ObjRef ClsPreivew::AddField(Section& s, const QString& ref, int left, int top)
{
    ReportObject o = NewObject(ObjectKind::Field, left, top);
    o.key = ref;
    if (ref.startsWith(QLatin1String("{@"))) {
        o.source = FieldSource::Formula;
        o.name = ref.mid(2, ref.indexOf('}') - 2);
    } else {
        o.source = FieldSource::Column;
        o.name = ref.mid(5, ref.indexOf('}') - 5); // "{ado.<name>}"
    }
    s.objects.push_back(o);
    mFieldObj = {&s, s.objects.size() - 1};
    return mFieldObj;
}

ClsPreivew::ObjRef ClsPreivew::AddSummary(Section& s, const QString& column, int left, int top)
{
    ReportObject o = NewObject(ObjectKind::Field, left, top);
    o.key = QStringLiteral("sum of %1").arg(column);
    o.source = FieldSource::Summary;
    o.op = SummaryOp::Sum;
    o.name = column;
    s.objects.push_back(o);
    mFieldObj = {&s, s.objects.size() - 1};
    return mFieldObj;
}

ClsPreivew::ObjRef ClsPreivew::AddLine(Section& s, int x1, int y1, int x2, int y2)
{
    ReportObject o = NewObject(ObjectKind::Line, x1, y1);
    o.w = x2 - x1;
    o.h = y2 - y1;
    o.lineWidth = 10;
    o.key = QStringLiteral("line");
    s.objects.push_back(o);
    mLineObj = {&s, s.objects.size() - 1};
    return mLineObj;
}

// Formulas are functions registered under their name; a second definition
// under a name replaces the first.
void ClsPreivew::AddFormula(const QString& name, FormulaFn fn) { mFormulas->Register(name, std::move(fn)); }

namespace {
Qt::Alignment EngineAlign(const QVariant& a)
{
    switch (a.toInt()) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}
// Font, height, alignment and growth: what text and field objects share.
void StyleBox(ReportObject& o, const QString& font, int size, bool bold, bool underline, int height,
              const QVariant& align, bool canGrow)
{
    o.format.font.family = font;
    o.format.font.size = size;
    o.format.font.bold = bold;
    o.format.font.underline = underline;
    o.h = height;
    o.format.align = EngineAlign(align);
    o.canGrow = canGrow;
}
} // namespace

void ClsPreivew::StyleTextObject(ObjRef o, int width, const QString& font, int size, bool bold, bool underline,
                                 int height, int /*top*/, const QVariant& align, bool canGrow, const QString& text)
{
    if (width > 0)
        o->w = width;
    if (!text.isEmpty())
        o->text = text;
    StyleBox(*o, font, size, bold, underline, height, align, canGrow);
}

void ClsPreivew::StyleFieldObject(ObjRef o, const QString& font, int size, bool bold, bool underline, int height,
                                  int /*top*/, const QVariant& align, bool canGrow, bool zeroSup1, int decimals,
                                  bool zeroSup2, const QString& /*spare*/, const QString& /*extraNumber*/,
                                  bool thousands, int width, int kind, bool /*switchL*/, bool /*switchM*/)
{
    if (width > 0)
        o->w = width;
    StyleBox(*o, font, size, bold, underline, height, align, canGrow);
    o->format.suppressZero = zeroSup1 || zeroSup2;
    o->format.decimals = std::max(0, decimals);
    o->format.grouping = thousands ? Grouping::Thousands : Grouping::None;
    if (kind == 2)
        o->format.datePattern = QStringLiteral("dd/MM/yyyy");
}

// ---- the build --------------------------------------------------------------

std::optional<ReportSpec> ClsPreivew::Build()
{
    try {
        PrepareLists();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation);
        return std::nullopt;
    }
    mReport = std::make_shared<Layout>();
    mReport->reportHeader.kind = SectionKind::ReportHeader;
    mReport->pageHeader.kind = SectionKind::PageHeader;
    mReport->detail.kind = SectionKind::Detail;
    mReport->reportFooter.kind = SectionKind::ReportFooter;
    mReport->pageFooter.kind = SectionKind::PageFooter;
    mFormulas = std::make_shared<FormulaRegistry>();
    mTextObj = mFieldObj = mLineObj = {};
    mRunBalCol = -1;
    LevelTotals.reset();

    ReportSpec spec;
    if (Rpt_SelID == 15001 || Rpt_SelID == 13232) {
        if (!rs || rs->RowCount() == 0) {
            MsgBox(QStringLiteral("No Data Found."), vbInformation, QStringLiteral("No Data Found."));
            return std::nullopt;
        }
        ReportData d;
        d.main = *rs;
        spec.rows = std::move(d);
    } else if (!Qry.sql.trimmed().isEmpty()) {
        spec.conn = Cnn;
        spec.query.main = Qry;
    } else {
        // No data: the columns without rows, so the report shows its frame.
        ReportData d;
        for (const QString& f : aColFields)
            if (!f.isEmpty())
                d.main.AddColumn(f);
        for (const QString& f : aExtraColNames)
            if (!f.isEmpty() && d.main.Column(f) < 0)
                d.main.AddColumn(f);
        spec.rows = std::move(d);
    }

    if (RptType1 == 1) {
        // Levelled rows read the query themselves and lay every row out as
        // fixed cells: the body prints once, over one empty record.
        spec.conn.reset();
        spec.query = {};
        ReportData d;
        d.main.rows.emplace_back();
        spec.rows = std::move(d);
    }

    Page& page = mReport->page;
    page.landscape = PickOrientation(aColWidth) == 2;
    page.marginLeft = 450;
    page.marginRight = 450;
    mUsableWidth = 11000 - page.marginRight - page.marginLeft + (page.landscape ? 4000 : 0);
    mReport->title = mRptName;
    mLeft = page.marginLeft;
    mTop = 100;

    SetPageParts();
    if (RptType1 == 0)
        Step([this] { AddDetailLine(); });
    else if (RptType1 == 1)
        Step([this] { LayoutLevelRows(); });
    Step([this] { AddGrandTotals(); });
    Step([this] { AddPageFooter(); });

    // Every section is as high as the objects it holds.
    auto fit = [](Section& s) { s.height = Extent(s); };
    fit(mReport->reportHeader);
    fit(mReport->pageHeader);
    fit(mReport->detail);
    fit(mReport->reportFooter);
    fit(mReport->pageFooter);
    for (Group& g : mReport->groups) {
        fit(g.header);
        fit(g.footer);
    }
    if (!mReport->groups.empty() && mReport->groups[0].column.isEmpty())
        mReport->groups.clear();

    spec.layout = mReport;
    spec.formulas = mFormulas;
    return spec;
}

void ClsPreivew::SetPageParts()
{
    Sec(1).height = 0;
    Step([this] { AddHeadingBlock(bCmpInfo == 0 ? 2 : 1); });
    Step([this] { AddOptionRows(bHeadPara == 0 ? 2 : 1, aHeadOpt, aHeadOptVal); });
    Step([this] { AddColumnHeadings(2); });
}
