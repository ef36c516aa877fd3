// The ledger report as text pages for a fixed-pitch printer.
#include "reportengine/ClsLedger.h"

#include "platform/msg/MsgBox.h"
#include "platform/print/RawPrint.h"
#include "reportengine/ClsPreivew.h"
#include "reportengine/mdlOnscreen.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "shared/general/PrinterModule.h"
#include "shared/general/ReportRun.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

const QString kOn = QStringLiteral("\x1bG");
const QString kOff = QStringLiteral("\x1bH");
constexpr int kDefaultPageLines = 72;
constexpr int kMaxRowFailures = 3;

QString Field(const QString& text, int width, int align) { return PrinterModule::FormatField(text, width, align); }

// One print: the page state and the lines written so far.
struct Pages {
    QByteArray out;
    int line = 1;
    int page = 1;
    void Put(const QString& text) { out += text.toLatin1(); }
    void End()
    {
        out += "\r\n";
        ++line;
    }
    void Line(const QString& text) { Put(text), End(); }
};

} // namespace

bool ClsLedger::TPrint()
{
    if (!m_pageRead)
        GetDatabase();
    const int pageLines = m_page.height > 0 ? m_page.height : kDefaultPageLines;
    QString base = m_page.fileBase.isEmpty() ? QStringLiteral("R1.txt") : m_page.fileBase;
    const QString path = QDir(print::TextFileFolder()).filePath(base + QStringLiteral(".Txt"));

    QStringList widthTexts = strColSize.split(',');
    const int cols = int(widthTexts.size());
    std::vector<int> widths(static_cast<size_t>(cols), 0);
    long reportWidth = 0;
    for (int i = 0; i < cols; ++i) {
        widths[size_t(i)] = int(widthTexts[i].trimmed().toDouble());
        reportWidth += widths[size_t(i)];
    }
    reportWidth += 2 * (cols - 1) + 4;
    if (Rptid == 600)
        for (int& w : widths)
            w -= 1;
    const QStringList captions = strCaption.split('|');
    std::vector<int> aligns(static_cast<size_t>(cols), 0);
    const QStringList alignTexts = strColAlign.split(',');
    for (int i = 0; i < cols; ++i)
        aligns[size_t(i)] = alignTexts.value(i).trimmed().toInt();
    const int half = int(std::nearbyint(reportWidth / 2.0));
    const int quarter = int(std::nearbyint(reportWidth / 4.0));
    const QString rule(int(reportWidth), '-');
    const QString company = m_compName.isEmpty() ? gCompanyName : m_compName;
    const QString address = m_CompAddr.isEmpty() ? gCompanyAddress : m_CompAddr;
    const QString title = m_page.title.isEmpty() ? RptCaption : m_page.title;
    const QString multi = StrMultiLine;
    auto shownWidth = [&](int c) { return c < grd.widths.size() ? grd.widths[c] : 0; };

    Pages p;
    p.page = startPageNO != 0 ? startPageNO : 1;
    QStringList headings;
    QList<int> headingPages;
    QString currentHeading;

    auto header = [&] {
        if (gNoCompanyHeader != 0) {
            for (int i = 0; i < 4; ++i)
                p.Line(QStringLiteral(" "));
        } else {
            p.Line(kOn + QChar(14) + Field(company, half, 2) + kOff);
            p.Line(QStringLiteral(" "));
            p.Line(Field(address, int(reportWidth), 2));
            p.Line(QStringLiteral(" "));
        }
        p.Line(Field(title, int(reportWidth), 2));
        if (!HeadOpt.isEmpty()) {
            const QStringList caps = HeadOpt.split('|'), vals = HeadOptVal.split('|');
            for (int i = 0; i < caps.size(); ++i) {
                p.Put(Field(caps[i], quarter, 0) + ':' + Field(vals.value(i), quarter, 0));
                if (i % 2 == 1)
                    p.End();
            }
            p.End();
        }
        // column headings: a rule, the top and bottom caption lines, a rule
        QStringList top, bottom;
        for (int i = 0; i < cols; ++i) {
            const QStringList parts = captions.value(i).split(',');
            top << (parts.size() >= 2 ? parts[0] : QString());
            bottom << (parts.size() >= 2 ? parts[1] : parts.value(0));
        }
        for (int i = 0; i < cols; ++i) {
            if (top[i].isEmpty())
                continue;
            for (int j = i + 1; j < cols && top[j].compare(top[i], Qt::CaseInsensitive) == 0; ++j)
                top[j].clear();
        }
        p.Line(rule);
        QString t, b;
        for (int i = 0; i < cols; ++i) {
            t += ' ' + Field(top[i], widths[size_t(i)], 2) + (aligns[size_t(i)] != 0 ? QStringLiteral("   ") : QString());
            b += ' ' + Field(bottom[i], widths[size_t(i)], aligns[size_t(i)]) +
                 (aligns[size_t(i)] != 0 ? QStringLiteral("  ") : QString());
        }
        p.Line(t);
        p.Line(b);
        p.Line(rule);
    };
    auto breakPage = [&] {
        p.Line(Field(QStringLiteral(" Page No # ") + QString::number(p.page), half, 0) +
               Field(QStringLiteral(" Contd ... ") + QString::number(p.page + 1) + ' ', half, 1));
        while (p.line <= pageLines)
            p.Line(QStringLiteral(" "));
        p.line = 1;
        ++p.page;
        header();
    };
    auto pageFull = [&](int add) { return p.line + add >= pageLines - 6; };
    auto isHeading = [&](int r) { return r >= 0 && r < grd.RowCount() && grd.Text(r, cols) == QLatin1String("1"); };

    header();
    const int rows = grd.RowCount();
    int failures = 0;
    for (int r = 0; r < rows; ++r) {
        try {
            if (isHeading(r)) {
                if (r > 0)
                    p.Line(QStringLiteral(" "));
                if (m_page.pageBrk == 1 && r > 0)
                    breakPage();
                currentHeading = grd.Text(r, 0);
                headings << currentHeading;
                headingPages << p.page;
                const QString text = grd.Text(r, 1);
                p.Put(Field(kOn + text + kOff, int(text.size()) + 4, cols > 1 ? aligns[1] : 0));
            } else {
                const bool emphasis = (r != rows - 1 && (isHeading(r - 1) || isHeading(r + 1))) || r == rows - 1;
                QString overlong;
                int overlongCol = -1;
                for (int c = 0; c < cols; ++c) {
                    const QString text = grd.Text(r, c);
                    const int w = widths[size_t(c)];
                    QString cell = Field(text, w, aligns[size_t(c)]);
                    if (c > 0 && c != cols - 1 && shownWidth(c + 1) > 0)
                        cell += QStringLiteral(" | ");
                    if (text.size() > w && (',' + multi + ',').contains(',' + QString::number(c) + ',')) {
                        overlong = text;
                        overlongCol = c;
                    }
                    p.Put(emphasis ? kOn + cell + kOff : cell);
                }
                if (overlongCol >= 0 && !multi.isEmpty()) {
                    int pos = widths[size_t(overlongCol)];
                    const int end = int(overlong.size());
                    p.End();
                    while (pos <= end) {
                        for (int j = 1; j < cols; ++j) {
                            const int w = widths[size_t(j)];
                            QString cell = j == overlongCol
                                               ? QStringLiteral("   ") + Field(overlong.mid(pos, w), w - 3, aligns[size_t(j)])
                                               : Field(QStringLiteral(" "), w, aligns[size_t(j)]);
                            if (j != cols - 1 && shownWidth(j + 1) > 0)
                                cell += QStringLiteral(" | ");
                            p.Put(cell);
                            if (j == overlongCol)
                                pos = w + pos - 4;
                        }
                        if (pos < end)
                            p.End();
                        ++pos;
                    }
                }
            }
            p.End();
            if (r != rows - 1 && pageFull(m_page.footerL)) {
                p.Line(rule);
                breakPage();
                if (!isHeading(r))
                    p.Line(Field(kOn + currentHeading + kOff, 130, aligns.empty() ? 0 : aligns[0]));
            }
        } catch (const std::exception& e) {
            MsgBox(QString::fromUtf8(e.what()), vbInformation);
            if (++failures >= kMaxRowFailures)
                return false;
        }
    }
    // End of report: totals and the end line go to a new page when they do not fit.
    const int tail = 2 + (GrdTot.visible ? 2 : 0) + 1 + (m_page.pageIndex ? 1 : 0);
    if (pageFull(tail)) {
        p.Line(rule);
        breakPage();
    }
    p.Line(QStringLiteral(" "));
    p.Line(rule);
    if (GrdTot.visible && GrdTot.RowCount() > 0) {
        QString line;
        for (int c = 1; c < cols; ++c) {
            QString cell = kOn + Field(GrdTot.Text(0, c), widths[size_t(c)], aligns[size_t(c)]);
            if (c != cols - 1 && shownWidth(c) > 0 && shownWidth(c + 1) > 0)
                cell += QStringLiteral(" | ");
            line += cell + kOff;
        }
        p.Line(line);
        p.Line(rule);
    }
    if (m_page.pageIndex && !headings.isEmpty()) {
        while (p.line <= pageLines)
            p.Line(QStringLiteral(" "));
        ++p.page;
        p.line = 1;
        const QString bar(int(std::nearbyint(m_page.width * 15.0 / 8 - 5)), QChar(0xC4));
        p.Line(bar);
        p.Line(Field(QStringLiteral(" Particulars "), 80, 0) + Field(QStringLiteral("Page No"), 15, 0));
        p.Line(bar);
        for (int i = 0; i < headings.size() && !headings[i].isEmpty(); ++i)
            p.Line(Field(headings[i], half, 0) + Field(QString::number(headingPages[i]), half, 0));
    }
    p.Line(Field(QStringLiteral(" Page No # ") + QString::number(p.page), half, 0) +
           Field(QStringLiteral(" End of Report "), half, 1));

    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(p.out) != p.out.size()) {
        MsgBox(QStringLiteral("The text file could not be written: %1").arg(path), vbInformation);
        return false;
    }
    File_Name = path;
    return true;
}

QString ClsLedger::LPreview()
{
    GetDatabase();
    const QString title = m_page.title.isEmpty() ? RptCaption : m_page.title;
    QString designed;
    if (DesignedActLdg && Rptid == 2500)
        designed = QStringLiteral("Get_ActLdg_DesignedReport");
    else if (mRptType111.trimmed().toInt() == 1 && Rptid == 13262)
        designed = QStringLiteral("Get_Daybook_Format2_DesignedReport");
    else if (DesignedRecOutstand && RptTYpe == 1 && (Rptid == 3000 || Rptid == 3200) && Receivable)
        designed = QStringLiteral("Get_RecOutstnd_Areawise_DesignedReport");
    if (!designed.isEmpty() && registry::HasService(designed)) {
        registry::Call(designed, {{QStringLiteral("Query"), Sqlstr.sql},
                                  {QStringLiteral("Values"), Sqlstr.values},
                                  {QStringLiteral("Rows"), QVariant::fromValue(std::make_shared<const reports::DataSet>(RstData))},
                                  {QStringLiteral("Title"), title},
                                  {QStringLiteral("StartPageNO"), startPageNO},
                                  {QStringLiteral("OpBal"), OpBalAmt},
                                  {QStringLiteral("PageBreak"), m_page.pageBrk},
                                  {QStringLiteral("HeadOptVal"), HeadOptVal},
                                  {QStringLiteral("Run"), run ? run->Number() : 0}});
        return designed;
    }
    auto prv = std::make_shared<ClsPreivew>();
    using mdlOnscreen::BarList;
    prv->Cnn = Rpt_Cnn;
    prv->RptTYpe = 0;
    prv->Qry = Sqlstr;
    if (prv->Qry.sql.isEmpty())
        prv->rs = RstData;
    prv->RptName1 = m_page.title.isEmpty() ? RptCaption : m_page.title;
    prv->HeadOpt = HeadOpt;
    prv->HeadOptVal = HeadOptVal;
    prv->FootOpt = FootOpt;
    prv->FootOptval = FootOptval;
    prv->ColFields = BarList(strFields);
    prv->ColCaptions = strCaption;
    prv->ColVisible = BarList(strcolvisible);
    prv->GrpField = QStringLiteral("1");
    prv->colWidth = BarList(strColSize);
    prv->ColAlgn = BarList(strColAlign);
    prv->NumCol = BarList(strNumCols);
    prv->ColDesc = BarList(strcoldecimals);
    prv->ColFrmt = BarList(strFormates);
    prv->ColZerosup = BarList(strSuppressZero);
    prv->GrpTot = BarList(strTotals);
    prv->Grndtot = BarList(strGrndTot);
    prv->RunTot = StrRunbal;
    prv->RunSgn = StrRBalSng;
    prv->ReplTxt = BarList(StrReplTxt);
    prv->PgBrk = m_page.pageBrk;
    prv->MultiLine = BarList(StrMultiLine);
    prv->MstrColSize = MstrColSize;
    prv->MstrFields = MstrFields;
    prv->MstrColAlign = MstrColAlign;
    prv->Mstrcoldecimals = Mstrcoldecimals;
    prv->Mstrcolvisible = Mstrcolvisible;
    prv->MstrNumCols = MstrNumCols;
    prv->MstrTotals = MstrTotals;
    prv->MstrSuppressZero = MstrSuppressZero;
    prv->MStrMultiLine = MStrMultiLine;
    prv->obj_rowId = obj_rowId;
    prv->Carry_Frwd = m_page.carryFwd;
    prv->Pap_width = m_page.width;
    prv->FldType = BarList(Obj_Type);
    prv->StrOpBal = StrOpBal;
    prv->OpBalAmt = OpBalAmt;
    prv->McompanyName = m_compName;
    prv->mCompanyAddress = m_CompAddr;
    prv->startPageNO = startPageNO;
    prv->Rpt_SelID = Rptid;
    int show = showtype;
    mdlOnscreen::ShowPreview(prv, show);
    return {};
}
