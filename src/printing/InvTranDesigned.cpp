#include "printing/InvTranDesigned.h"
#include "printing/InvTranDispatch.h"
#include "printing/document.h"

#include "platform/db/Connection.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "platform/reports/Formulas.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/ReportRunner.h"
#include "printing/DesignedWorkTables.h"
#include "shared/general/ReportRun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {
// Puts a value under a name, replacing one of the same name in any case.
void Put(QVariantMap& m, const QString& name, const QVariant& value)
{
    for (auto it = m.begin(); it != m.end();)
        it = it.key().compare(name, Qt::CaseInsensitive) == 0 ? m.erase(it) : std::next(it);
    m.insert(name, value);
}
QString P(const reports::FormulaContext& c, const char* name) { return c.Param(QString::fromLatin1(name)).toString(); }
bool Named(const reports::FormulaContext& c) { return !P(c, "ShipmentName").trimmed().isEmpty(); }
QString PartyCode(const reports::FormulaContext& c)
{
    const QString code = P(c, "Party_StateCode");
    return code.isEmpty() ? P(c, "GSTIN").left(2) : code;
}
QString StateText(const QString& state, const QString& code)
{
    if (code.isEmpty() || state.startsWith(code))
        return state;
    return state.isEmpty() ? code : state + QStringLiteral(" (") + code + QLatin1Char(')');
}
QString PartyState(const reports::FormulaContext& c)
{
    const QString state = P(c, "Party_State");
    return StateText(state.isEmpty() ? P(c, "PartyState") : state, PartyCode(c));
}
double Number(const QString& s) { return QString(s).remove(QLatin1Char(',')).toDouble(); }
} // namespace

std::shared_ptr<const reports::FormulaRegistry> DesignedDocumentFormulas()
{
    static const std::shared_ptr<const reports::FormulaRegistry> fns = [] {
        auto r = std::make_shared<reports::FormulaRegistry>();
        using C = reports::FormulaContext;
        r->Register(QStringLiteral("CompanyStateCode"), [](const C& c) { return QVariant(P(c, "CGSTIN").left(2)); });
        r->Register(QStringLiteral("PartyStateText"), [](const C& c) { return QVariant(PartyState(c)); });
        r->Register(QStringLiteral("PlaceOfSupply"), [](const C& c) {
            const QString s = Named(c) && !P(c, "ShipmentState").isEmpty() ? P(c, "ShipmentState") : PartyState(c);
            return QVariant(s);
        });
        r->Register(QStringLiteral("ShipName"),
                    [](const C& c) { return QVariant(Named(c) ? P(c, "ShipmentName") : P(c, "PartyName")); });
        r->Register(QStringLiteral("ShipAddr1"), [](const C& c) { return QVariant(Named(c) ? P(c, "PSAddr1") : P(c, "PAddr1")); });
        r->Register(QStringLiteral("ShipAddr2"), [](const C& c) { return QVariant(Named(c) ? P(c, "PSAddr2") : P(c, "PAddr2")); });
        r->Register(QStringLiteral("ShipPhone"), [](const C& c) { return QVariant(Named(c) ? P(c, "PSAddr3") : P(c, "PAddr3")); });
        r->Register(QStringLiteral("ShipGSTIN"),
                    [](const C& c) { return QVariant(Named(c) ? P(c, "ShipmentGSTIN") : P(c, "GSTIN")); });
        r->Register(QStringLiteral("ShipState"), [](const C& c) {
            return QVariant(Named(c) ? StateText(P(c, "ShipmentState"), QString()) : PartyState(c));
        });
        r->Register(QStringLiteral("BalanceLine"), [](const C& c) {
            const QString b = P(c, "Party_Outstanding");
            return QVariant(b.isEmpty() ? QString() : QStringLiteral("Party Balance: ") + b);
        });
        r->Register(QStringLiteral("InvoiceTotal"), [](const C& c) { return QVariant(Number(P(c, "BlValue"))); });
        r->Register(QStringLiteral("RoundOff"), [](const C& c) {
            double rest = Number(P(c, "BlValue"));
            if (c.data) {
                const int col = c.data->Column(QStringLiteral("NetAmount"));
                for (const auto& row : c.data->rows)
                    rest -= col >= 0 ? row[size_t(col)].toDouble() : 0.0;
            }
            const int charges = c.Param(QStringLiteral("charges")).toInt();
            for (int i = 1; i <= charges; ++i)
                rest -= Number(c.Param(QStringLiteral("chv%1").arg(i)).toString());
            return QVariant(std::round(rest * 100) / 100);
        });
        return std::shared_ptr<const reports::FormulaRegistry>(std::move(r));
    }();
    return fns;
}

InvTranDesigned::InvTranDesigned(db::Connection& core, db::Connection& company, DesignedDocOptions options,
                                 DesignedOutput& out)
    : m_core(core), m_company(company), m_options(std::move(options)), m_out(out)
{
}

int InvTranDesigned::PrintersFound()
{
    const int n = m_out.PrinterCount();
    if (n == 0)
        MsgBox(QStringLiteral("No Printers Installed. First Install the Printer."), vbInformation);
    return n;
}

QString InvTranDesigned::GetCopyCaption(int n, const DesignedDocOptions& o)
{
    static const char* const builtIn[] = {"0riginal", "Duplicate", "Triplicate", "Quadruplicate", "Extra Copy"};
    const int i = n >= 1 && n <= 4 ? n - 1 : 4;
    const QString own = o.copyCaption[i];
    return (own.trimmed().isEmpty() ? QString::fromLatin1(builtIn[i]) : own).toUpper();
}

QString InvTranDesigned::LayoutPath(const QString& layoutFile)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9 _().-]+$"));
    if (!plain.match(layoutFile).hasMatch() || layoutFile.contains(QStringLiteral("..")))
        return {};
    const QString base = QFileInfo(layoutFile).completeBaseName();
    return QDir(settings::AssetsFolder()).filePath(QStringLiteral("layouts/documents/%1.json").arg(base));
}

QVariantMap InvTranDesigned::Parameters(const DocumentValues& v, const QString& heading) const
{
    QVariantMap m = v.Map();
    Put(m, QStringLiteral("head"), heading);
    if (m_options.noCompanyHeader) {
        Put(m, QStringLiteral("cname"), QString());
        Put(m, QStringLiteral("cadd"), QString());
    }
    return m;
}

std::shared_ptr<const reports::Document> InvTranDesigned::RunDesignedDocument(const QString& layoutPath,
                                                                             const QString& heading,
                                                                             const DocumentValues& v,
                                                                             const reports::ReportData& rows,
                                                                             QString* error) const
{
    const std::shared_ptr<const reports::FormulaRegistry> formulas = DesignedDocumentFormulas();
    std::shared_ptr<const reports::Layout> layout;
    try {
        layout = std::make_shared<const reports::Layout>(reports::ReadLayout(layoutPath, *formulas));
    } catch (const reports::LayoutError& e) {
        *error = e.Message();
        return nullptr;
    }
    auto all = std::make_shared<reports::Document>();
    all->layout = layout;
    const int copies = std::max(v.copies, 1);
    for (int n = 1; n <= copies; ++n) {
        reports::ReportSpec spec;
        spec.layout = layout;
        spec.formulas = formulas;
        spec.rows = rows;
        spec.params = Parameters(v, heading);
        if (m_options.copyCaptions && v.copies >= 1)
            Put(spec.params, QStringLiteral("noofcopies"), GetCopyCaption(n, m_options));
        const reports::ReportResult r = reports::RunReport(spec);
        if (!r.doc) {
            *error = r.error;
            return nullptr;
        }
        all->title = r.doc->title;
        all->pages.insert(all->pages.end(), r.doc->pages.begin(), r.doc->pages.end());
        all->rows.insert(all->rows.end(), r.doc->rows.begin(), r.doc->rows.end());
    }
    return all;
}

bool InvTranDesigned::PrintOne(qint64 docId, const DesignedPrintRequest& req)
{
    const bool toPrinter = req.dest == 1;
    std::shared_ptr<ReportRun> run;
    DocumentValues v;
    reports::ReportData rows;
    try {
        v = BuildDocumentValues(m_core, m_company, docId, toPrinter, m_options);
        if (!v.found) {
            MsgBox(QStringLiteral("The document %1 was not found.").arg(docId), vbInformation);
            return false;
        }
        if (v.askFormat) {
            // The type's printer stays in force whatever layout is chosen.
            QStringList titles;
            for (db::Recordset t = m_company.OpenRecordset(QStringLiteral("SELECT Title FROM def_layouts ORDER BY Title"));
                 !t.Eof(); t.MoveNext())
                titles << t.GetString("Title");
            const QString chosen = m_out.ChooseLayout(titles, v.layoutTitle);
            if (chosen != v.layoutTitle) {
                v.layoutTitle = chosen;
                v.layoutFile = LayoutFileOf(m_company, chosen);
            }
        }
        run = std::make_shared<ReportRun>(m_company, req.workPrefix);
        WriteDocumentWorkTables(*run, v, m_options);
        rows = ReadDocumentWorkTables(*run, v, m_options);
    } catch (const db::DbError& e) {
        run.reset();
        MsgBox(e.Description(), vbInformation);
        return false;
    }
    const QString path = LayoutPath(v.layoutFile);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        MsgBox(QStringLiteral("The document layout \"%1\" was not found.").arg(v.layoutFile), vbInformation);
        return false;
    }
    QString error;
    const std::shared_ptr<const reports::Document> doc = RunDesignedDocument(path, req.heading, v, rows, &error);
    if (!doc) {
        MsgBox(error, vbInformation);
        return false;
    }
    if (!toPrinter) {
        m_out.Preview(doc, std::move(run), v.docNoText.simplified());
        return true;
    }
    const bool printed = m_out.Print(doc, v.printer);
    run.reset(); // the print has ended: its rows go
    if (!printed)
        return false;
    try {
        invtran::RaiseBillPrinted(m_company, {docId});
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation);
    }
    return true;
}

int InvTranDesigned::PreviewDocuments(const DesignedPrintRequest& req)
{
    // The viewer lays the pages out without a printer (and saves them as a
    // PDF from there); only the printer needs one installed.
    if (req.dest == 1 && PrintersFound() < 1)
        return 0;
    int done = 0;
    for (const qint64 docId : ParseDocumentIds(req.docIds)) {
        if (PrintOne(docId, req))
            ++done;
    }
    return done;
}
