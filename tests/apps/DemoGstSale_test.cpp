#include "documents/ui/Stk_Tran.h"
#include "masters/AccountSave.h"
#include "masters/ItemPostingGrid.h"
#include "masters/ItemSave.h"
#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/TextPages.h"
#include "platform/print/ui/frmTextViewer.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "platform/reports/ui/ReportViewer.h"
#include "printing/ui/DesignedDocumentWindow.h"
#include "printing/ui/PrintingWindows.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "session/login/LoginChecks.h"
#include "session/login/LoginSession.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "session/mainwindow/ui/SessionWiring.h"
#include "session/startup/Installation.h"
#include "session/startup/Startup.h"
#include "setup/OptionsRecord.h"
#include "setup/PreferencesSave.h"
#include "setup/TTypeRecord.h"
#include "setup/company/CompanyWriter.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "session/startup/PrivateServerDb.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iostream>

using namespace testsupport;
namespace lc = documents::linecol;

namespace {

// Where the pictures and files of a run go: $VJ_SHOTS (the SQLite run's),
// else a folder of the run's own.
QString gShots;
QString ShotDir() { return gShots; }

// The demo installation as the program makes it on its first run, with the
// masters a GST sale needs entered through their savers, and the
// administrator logged in.
class DemoGstSale : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        gShots = GetParam() == Engine::SQLite && qEnvironmentVariableIsSet("VJ_SHOTS") ? qEnvironmentVariable("VJ_SHOTS")
                                                                                       : scratch.path();
        qputenv("VJ_HOME", home.path().toUtf8());
        settings::Reset();
        // The demo company in a SQLite file, or on the server as
        // ./run.sh --server makes it.
        if (GetParam() == Engine::PostgreSQL) {
            server = std::make_unique<testserver::PrivateServerDb>("vendora_e2e");
            ASSERT_TRUE(installation::MakeDemoInstallation(home.path(), server->params));
        } else {
            ASSERT_TRUE(installation::MakeDemoInstallation(home.path()));
        }
        ASSERT_TRUE(startup::OpenDatabases());
        main = std::make_unique<MDIMain>();
        mainsession::WireSession(*main);
        documentsui::RegisterWindows();
        printingui::RegisterWindows();
        main->resize(1280, 800);
        // The login window's work, without the window: the check and the
        // session start it runs on Enter.
        mainsession::gShowLogin = [] {
            login::Get_GSTApplyDate(*gCoreConn);
            login::LoginForm form;
            form.userName = "admin";
            form.password = "admin";
            form.companyName = "Demo Traders";
            form.loginDate = QDate::currentDate();
            return login::ConfirmCredentials(form) == login::LoginStop::None && login::StartSession(form.companyName);
        };
        main->show();
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitFor([] { return gCompanyConn != nullptr; }, 10000));
        ASSERT_EQ(gCompanyName, "Demo Traders");
    }
    void TearDown() override
    {
        // Gathered first: deleting a window takes its popups with it.
        QList<QPointer<QWidget>> viewers;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmTextViewer*>(w))
                viewers << w;
        for (const QPointer<QWidget>& w : viewers)
            delete w.data();
        main.reset();
        registry::Clear();
        mdlGeneral::ReleaseAllEditLocks();
        ScriptedMsgBox::Instance().Reset();
        mainsession::gShowLogin = nullptr;
        company::CloseCompanyConnections();
        gCoreConn.reset();
        qunsetenv("VJ_HOME");
        settings::Reset();
        if (server) {
            // The session's edit-lock connection lives as long as the
            // program; it goes with the database.
            db::PgParams admin = server->params;
            admin.dbname = QStringLiteral("postgres");
            db::Connection::OpenPostgres(admin)->Execute(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid()",
                {server->params.dbname});
            server.reset();
        }
        EngineTest::TearDown();
    }
    // A new login, as File's login entry asks for it.
    void Login()
    {
        ASSERT_TRUE(main->LogOff());
        main->LogOn();
        ASSERT_TRUE(gCompanyConn != nullptr);
    }
    db::Connection& Co() { return *gCompanyConn; }

    // The company's address and GSTIN (the company window), GST switched on
    // from July 2017 (the preferences window), and a new login, which seeds
    // the GST types and layouts.
    void SwitchToGst()
    {
        setup::CompanyDetails d;
        d.name = "Demo Traders";
        d.add1 = "12-4-56, Main Road";
        d.add2 = "Dwaraka Nagar";
        d.town = "Visakhapatnam";
        d.district = "Visakhapatnam";
        d.state = "37-Andhra Pradesh";
        d.pin = "530016";
        d.phone1 = "0891-2745566";
        d.gstin = "37AABCD1234E1Z5";
        d.pan = "AABCD1234E";
        const setup::CompanyResult c = setup::ModifyCompany(*gCoreConn, gCompanyId, gFinYear.toInt(), d);
        ASSERT_TRUE(c.ok) << c.message.toStdString();
        prefs::OptionsRecord o = prefs::LoadOptions(Co());
        o.values.insert("GST", 1);
        o.values.insert("Opt_Fld2", 1); // "VAT : Applicable": the lines carry their tax
        const prefs::SaveResult s = prefs::SavePreferences(Co(), gCoreConn.get(), o, QDate(2017, 7, 1));
        ASSERT_TRUE(s.ok) << s.error.toStdString();
        ASSERT_NO_FATAL_FAILURE(Login());
        ASSERT_EQ(gGSTOn, 1);
        ASSERT_EQ(Co().Scalar("SELECT COUNT(*) FROM TTYPES WHERE TT_ID BETWEEN 500 AND 511").toInt(), 12);
    }
    int AccountId(const QString& name)
    {
        return Co().Scalar("SELECT Act_Id FROM Accmst WHERE Act_Name = ?", {name}).toInt();
    }
    // An item through the item master's save, posted on every sales type
    // to the sales account.
    void Item(const QString& code, const QString& name, const QString& hsn, double rate, double gst)
    {
        masters::ItemSaveRequest r;
        r.rec.code = code;
        r.rec.name = name;
        r.rec.grpId = 1;
        r.rec.salePack = r.rec.purPack = "NOS";
        r.rec.srate = rate;
        r.rec.prate = rate * 0.8;
        r.rec.mrp = rate * 1.2;
        r.rec.gstRate = gst;
        r.rec.hsnCode = hsn;
        auto pct = [](double r) { return QString::number(r) + "%"; };
        r.rec.vopId = AccountId("GST Sales " + pct(gst));
        r.rec.vipId = AccountId("GST Purchase " + pct(gst));
        r.rec.cgstOutId = AccountId("CGST Output " + pct(gst / 2));
        r.rec.sgstOutId = AccountId("SGST Output " + pct(gst / 2));
        r.rec.cgstInId = AccountId("CGST Input " + pct(gst / 2));
        r.rec.sgstInId = AccountId("SGST Input " + pct(gst / 2));
        EXPECT_GT(r.rec.vopId, 0);
        EXPECT_GT(r.rec.cgstOutId, 0);
        EXPECT_GT(r.rec.sgstInId, 0);
        r.posting = masters::BuildPostingRows(Co());
        const int sales = r.rec.vopId;
        for (masters::PostingRow& p : r.posting)
            if (!p.Heading() && p.kind.startsWith("Sales"))
                p.actId = sales;
        r.opt.gstOn = true;
        r.opt.taxType = 1;
        r.loginDate = gLoginDate;
        r.today = QDate::currentDate();
        r.userId = gUserId;
        const masters::ItemSaveResult s = masters::SaveItem(Co(), r);
        ASSERT_TRUE(s.saved) << s.message.toStdString();
    }
    // A customer with address and GSTIN through the account master's save.
    int Party(const QString& code, const QString& name, const QString& town, const QString& state, const QString& gstin)
    {
        masters::SaveRequest r;
        r.form.rec.name = name;
        r.form.rec.code = code;
        r.form.rec.type = "Customer";
        r.form.parentId = AccountId("Sundry Debtors");
        r.form.address.Add_Line1 = "Door 4-1, Market Street";
        r.form.address.Act_Town = town;
        r.form.address.Act_state = state;
        r.form.address.Act_PinNo = "500001";
        r.form.address.GSTIN = gstin;
        r.form.address.Act_Ph1 = "9848012345";
        r.form.address.Act_RATE = 1; // the account window's "Sale Rate" for a customer
        r.photoFolder = home.filePath("photos");
        masters::CoaContext ctx;
        ctx.fyStart = gFyStart;
        ctx.userId = gUserId;
        const masters::SaveResult s = masters::SaveAccount(Co(), r, ctx);
        EXPECT_TRUE(s.saved) << s.message.toStdString();
        return s.accNo;
    }

    // The type's print mode and destination, with its HSN-wise tax summary,
    // through the type window's save.
    void PrintBy(int ttId, int mode, int dest, bool hsnSummary = true)
    {
        ttypes::KindOptions o;
        o.gstOn = true;
        ttypes::LoadResult l = ttypes::LoadTType(Co(), ttId, o);
        ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
        l.rec.printMode = mode;
        l.rec.printDest = dest;
        l.rec.printHsn = hsnSummary ? 1 : 0;
        ttypes::SaveContext ctx;
        ctx.userId = gUserId;
        ctx.today = QDate::currentDate();
        ttypes::SaveTType(Co(), l.rec, false, ctx);
    }

    // The editor over the current cell, or the grid when the cell has none.
    static QWidget* Focused(Stk_Tran* w)
    {
        QWidget* e = w->ItemGrid()->indexWidget(w->ItemGrid()->currentIndex());
        return e ? e : w->ItemGrid();
    }
    static std::pair<int, int> Cell(Stk_Tran* w)
    {
        const QModelIndex i = w->ItemGrid()->currentIndex();
        return {i.row() + 1, i.column()};
    }

    struct Line {
        const char* code;
        const char* qty;
    };
    // A new document of the type opened as the main window opens it, a
    // credit sale to the party picked from the list, the lines typed by
    // code and quantity.  Returns the window, ready for its Save & Print.
    Stk_Tran* EnterSale(int ttId, const QString& party, const std::vector<Line>& lines)
    {
        for (QMdiSubWindow* s : main->findChildren<QMdiSubWindow*>())
            delete s;
        EXPECT_TRUE(registry::Open("OpenStockDocument", {{"TransId", ttId}, {"edmode", false}}));
        Stk_Tran* w = nullptr;
        for (QMdiSubWindow* s : main->findChildren<QMdiSubWindow*>())
            if (auto* st = qobject_cast<Stk_Tran*>(s->widget()))
                w = st;
        if (!w)
            return nullptr;
        QTest::qWaitForWindowExposed(w);
        WhenModalShows([party](QWidget* m) {
            auto* d = qobject_cast<SelectAcnt_SSF*>(m);
            ASSERT_NE(d, nullptr);
            QTest::keyClicks(d->Txt_Name, party);
            QTest::keyClick(d->Txt_Name, Qt::Key_Return);
        });
        qobject_cast<QRadioButton*>(w->Control("Opt_Mode1"))->click();
        EXPECT_EQ(qobject_cast<QLineEdit*>(w->Control("Txt_Name"))->text(), party);
        QTableView* grid = w->ItemGrid();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, lc::Code));
        documents::StockDocument& doc = w->Doc();
        for (int row = 1; row <= int(lines.size()); ++row) {
            SCOPED_TRACE(row);
            auto* box = qobject_cast<QLineEdit*>(Focused(w));
            if (!box) {
                ADD_FAILURE() << "no code editor on row " << row;
                return w;
            }
            QTest::keyClicks(box, lines[row - 1].code);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return doc.lines.Line(row).itemId > 0; }, 3000));
            for (int n = 0; n < 40 && Cell(w).second != lc::Qty; ++n)
                QTest::keyClick(Focused(w), Qt::Key_Return);
            EXPECT_EQ(Cell(w), std::make_pair(row, int(lc::Qty)));
            box = qobject_cast<QLineEdit*>(Focused(w));
            if (!box) {
                ADD_FAILURE() << "no quantity editor on row " << row;
                return w;
            }
            box->selectAll();
            QTest::keyClicks(box, lines[row - 1].qty);
            QTest::keyClick(box, Qt::Key_Return);
            for (int n = 0; n < 40 && Cell(w).first == row; ++n)
                QTest::keyClick(Focused(w), Qt::Key_Return);
        }
        QTest::qWait(100);
        return w;
    }
    template <class T> static QList<T*> TopLevel()
    {
        // Top-level or inside the main window's area.
        QList<T*> out;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w))
                out << t;
        return out;
    }
    static QString ViewerText(frmTextViewer* v)
    {
        QStringList pages;
        for (int i = 0; i < v->PageCount(); ++i) {
            v->ShowPage(i);
            pages << v->PageText();
        }
        v->ShowPage(0);
        return pages.join(QStringLiteral("\f\n"));
    }
    static void SaveFile(const QString& name, const QString& text)
    {
        QFile f(ShotDir() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    // The designed document the viewer shows, as a PDF and its first page as a picture.
    static std::shared_ptr<const reports::Document> SaveDesigned(const QString& stem)
    {
        const QList<DesignedDocumentWindow*> shown = TopLevel<DesignedDocumentWindow>();
        if (shown.size() != 1) {
            ADD_FAILURE() << shown.size() << " viewers";
            return nullptr;
        }
        auto doc = shown.first()->Viewer()->document();
        EXPECT_TRUE(reports::ExportPdf(*doc, ShotDir() + "/" + stem + ".pdf").isEmpty());
        EXPECT_TRUE(reports::RenderPage(*doc, 0, 110).save(ShotDir() + "/" + stem + "_p1.png"));
        return doc;
    }
    // The texts that do not fit the width they were given (and are cut off
    // on the page), each with its width and the width it needs, in twips.
    static QStringList Clipped(const reports::Document& doc)
    {
        QStringList out;
        for (const reports::RenderedPage& p : doc.pages)
            for (const reports::PageItem& i : p.items) {
                if (i.kind != reports::PageItem::Text || i.wrap || !i.format || i.text.isEmpty())
                    continue;
                const double need = QFontMetricsF(reports::MakeFont(i.format->font)).horizontalAdvance(i.text);
                if (need > i.rect.width() + 1)
                    out << QStringLiteral("%1 (%2 < %3)").arg(i.text).arg(i.rect.width()).arg(need);
            }
        return out;
    }
    static QString AllText(const reports::Document& doc)
    {
        QStringList t;
        for (const reports::RenderedPage& p : doc.pages)
            for (const reports::PageItem& i : p.items)
                t << i.text;
        return t.join(QLatin1Char('|'));
    }

    QTemporaryDir home, scratch;
    std::unique_ptr<testserver::PrivateServerDb> server;
    std::unique_ptr<MDIMain> main;
};

// Every message a step showed is one of the expected (each shown once at most).
void ExpectOnlyMessages(const QStringList& allowed)
{
    for (const QString& m : ScriptedMsgBox::Instance().Shown()) {
        bool known = false;
        for (const QString& a : allowed)
            known = known || m.contains(a);
        EXPECT_TRUE(known) << "unexpected message: " << m.toStdString();
    }
    ScriptedMsgBox::Instance().Reset();
    ScriptedMsgBox::Instance().AllowAny(true);
}

// What the grid shows of its headings and two typed lines fits its columns
// (nothing elided).
void ExpectGridShowsWhole(QTableView* grid)
{
    const QFontMetrics headFm(grid->horizontalHeader()->font());
    const QFontMetrics fm(grid->font());
    for (int col = 0; col < grid->model()->columnCount(); ++col) {
        if (grid->isColumnHidden(col))
            continue;
        const QString heading = grid->model()->headerData(col, Qt::Horizontal).toString();
        EXPECT_LE(headFm.horizontalAdvance(heading) + 6, grid->columnWidth(col))
            << "heading of column " << col << " \"" << heading.toStdString() << "\"";
        if (col == lc::ItemName)
            continue;
        for (int row = 0; row < 2; ++row) {
            const QString shown = grid->model()->index(row, col).data().toString();
            EXPECT_LE(fm.horizontalAdvance(shown) + 6, grid->columnWidth(col))
                << "row " << row + 1 << " column " << col << " \"" << shown.toStdString() << "\"";
        }
    }
}

// The right edge of the first occurrence of text on a line, -1 when absent.
int RightEdge(const QString& line, const QString& text)
{
    const int at = line.indexOf(text);
    return at < 0 ? -1 : at + int(text.size());
}

TEST_P(DemoGstSale, SaveAndPrintReachesTheTextAndDesignedInvoice)
{
    ASSERT_NO_FATAL_FAILURE(SwitchToGst());
    Item("101", "Cement OPC 53 Grade 50kg", "2523", 380, 28);
    Item("102", "TMT Bar 12mm", "7214", 62.5, 18);
    ASSERT_GT(Party("C01", "Sri Lakshmi Hardware", "Visakhapatnam", "37-Andhra Pradesh", "37ABCPL1234F1Z2"), 0);
    ASSERT_GT(Party("C02", "Deccan Builders", "Hyderabad", "36-Telengana", "36AACFD5678K1Z9"), 0);
    auto& box = ScriptedMsgBox::Instance();
    box.Reset();
    box.AllowAny(true);
    const QString picked = "You are selected  'GST Registered' Account";
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");

    // The text route: Save & Print sends the sale on the GST layout to the
    // printer (this machine may have none: that is said, the sale stays
    // saved); the register's preview shows it in the text viewer.
    PrintBy(506, 0, 0);
    Stk_Tran* w = EnterSale(506, "Sri Lakshmi Hardware", {{"101", "10"}, {"102", "50"}});
    ASSERT_NE(w, nullptr);
    ExpectOnlyMessages({picked});
    EXPECT_EQ(w->Doc().lines.DisplayText(1, lc::Rate), "380.00");
    EXPECT_EQ(w->Doc().lines.DisplayText(1, lc::CgstAmt), "415.62");
    // The halves of an odd paisa add up to the tax: the window, the books
    // and both prints show the same taxable value.
    EXPECT_EQ(w->Doc().lines.DisplayText(1, lc::SgstAmt), "415.63");
    EXPECT_EQ(qobject_cast<QLabel*>(w->Control("LblGross"))->text(), "5,617.06");
    main->grab().save(ShotDir() + "/entry_before_save_print.png");
    ExpectGridShowsWhole(w->ItemGrid());
    qobject_cast<QPushButton*>(w->Control("Cmd_Butn2"))->click();
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        EXPECT_TRUE(box.Shown().join('|').startsWith("The Printer is not responding properly.\n\nNo default printer"))
            << box.Shown().join('|').toStdString();
    ExpectOnlyMessages({"The Printer "});
    const int local = Co().Scalar("SELECT MAX(Doc_Id) FROM Doc_Header WHERE Tt_Id = 506").toInt();
    ASSERT_GT(local, 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(w->Control("Txt_Number"))->text(), "2");
    EXPECT_DOUBLE_EQ(Co().Scalar("SELECT SUM(CGST_TaxAmt) FROM Stock_Delv WHERE Doc_Id = ?", {local}).toDouble(), 653.96);
    auto printed = [&](int docId) { return Co().Scalar("SELECT BillPrinted FROM Doc_Header WHERE Doc_Id = ?", {docId}).toInt(); };
    const bool havePrinter = !QPrinterInfo::availablePrinterNames().isEmpty();
    EXPECT_EQ(printed(local), havePrinter ? 1 : 0) << "a print that failed is not counted";
    registry::Print("DocumentPrint", {{"DocId", QString::number(local)}, {"Preview", true}, {"DocType", 0},
                                      {"FromOrders", false}, {"ModeText", w->sMode()}});
    ExpectOnlyMessages({});
    EXPECT_EQ(printed(local), havePrinter ? 1 : 0) << "a preview is not counted";
    const QList<frmTextViewer*> viewers = TopLevel<frmTextViewer>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers.first()->PageCount(), 1);
    const QString text = ViewerText(viewers.first());
    SaveFile("gst_invoice_71503.txt", text);
    viewers.first()->resize(900, 1000);
    viewers.first()->grab().save(ShotDir() + "/text_viewer.png");

    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines.size(), 72);
    for (const char* part : {"Demo Traders", "12-4-56, Main Road,Dwaraka Nagar,Visakhapatnam - 530016",
                             "GSTIN: 37AABCD1234E1Z5", "State: 37-Andhra Pradesh", "TAX INVOICE", "No. GSAL 1",
                             "To: Sri Lakshmi Hardware", "Door 4-1, Market Street", "GSTIN: 37ABCPL1234F1Z2",
                             "Net Amount:          6,925.00", "Rupees Six thousand Nine hundred Twenty Five"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(text.contains("Rs. Rupees")); // the words carry their own "Rupees"
    EXPECT_TRUE(text.contains("Date:  " + today));
    // The lines under their headings: every number ends where its heading ends.
    const int head = int(lines.indexOf(QRegularExpression("^Sr\\s+Item\\s+HSN.*")));
    ASSERT_GE(head, 0);
    const QString h = lines[head], l1 = lines[head + 1], l2 = lines[head + 2];
    EXPECT_TRUE(l1.startsWith("  1 Cement OPC 53 Grade 50kg   2523")) << l1.toStdString();
    EXPECT_TRUE(l2.startsWith("  2 TMT Bar 12mm               7214")) << l2.toStdString();
    // Headings and values in order along the line; a trailing blank in a
    // heading tells it from a longer one ("CGST " from "CGST%").
    const std::pair<const char*, const char*> under[] = {
        {"Qty", "10.00"},     {"Rate", "380.00"}, {"Disc.", "0.00"},   {"Taxable", "2,968.75"}, {"CGST%", "14.0"},
        {"CGST ", "415.62"}, {"SGST%", "14.0"},  {"SGST ", "415.63"}, {"Amount", "3,800.00"}};
    int from = 36;
    for (const auto& [title, value] : under) {
        const QString t = QString::fromLatin1(title);
        const int at = int(l1.indexOf(QString::fromLatin1(value), from));
        ASSERT_GE(at, 0) << value;
        from = at + int(qstrlen(value));
        EXPECT_EQ(RightEdge(h, t) - (t.endsWith(' ') ? 1 : 0), from) << title << "\n" << h.toStdString() << "\n"
                                                                    << l1.toStdString();
    }
    EXPECT_EQ(RightEdge(l1, "3,800.00"), RightEdge(l2, "3,125.00"));
    EXPECT_TRUE(l2.contains("238.34   9.0   238.35")) << l2.toStdString();
    // The slab totals of 28 % and 18 %.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n28%\\s+2,968.75\\s+415.62\\s+415.63"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\\n18%\\s+2,648.31\\s+238.34\\s+238.35")));
    // No charges: nothing beside the 5 %, 12 % and 18 % slabs (their places
    // name the document's charges).
    for (const char* slab : {"5% ", "12% ", "18% "}) {
        const int at = int(lines.indexOf(QRegularExpression("^" + QString::fromLatin1(slab) + ".*")));
        ASSERT_GE(at, 0) << slab;
        EXPECT_LE(lines[at].trimmed().size(), 40) << lines[at].toStdString();
    }

    // The designed route: the type prints "Windows" (print mode 1), which
    // Save & Print sends to the printer; none here: that is said, nothing
    // counted.  The register's preview shows it in the viewer, and the PDF
    // comes from there.  A local sale: CGST and SGST, the HSN summary.
    auto saveAndPreview = [&](Stk_Tran* w, int ttId) {
        if (havePrinter)
            return; // no job for a real printer from a test
        qobject_cast<QPushButton*>(w->Control("Cmd_Butn2"))->click();
        EXPECT_EQ(box.Shown(), QStringList{"No Printers Installed. First Install the Printer."});
        ExpectOnlyMessages({"No Printers Installed."});
        const QString id = Co().Scalar("SELECT MAX(Doc_Id) FROM Doc_Header WHERE Tt_Id = ?", {ttId}).toString();
        EXPECT_EQ(printed(id.toInt()), 0) << "nothing printed, nothing counted";
        EXPECT_EQ(registry::Print("PreviewDocuments", {{"DocId", id}, {"Dest", 0}, {"ModeText", w->sMode()}}).toInt(), 1);
        ExpectOnlyMessages({});
        EXPECT_EQ(printed(id.toInt()), 0) << "a preview is not counted";
    };
    if (havePrinter)
        GTEST_SKIP() << "this machine has printers: the designed route would print";
    PrintBy(506, 1, 0);
    w = EnterSale(506, "Sri Lakshmi Hardware", {{"101", "10"}, {"102", "50"}});
    ASSERT_NE(w, nullptr);
    ExpectOnlyMessages({picked});
    saveAndPreview(w, 506);
    auto localDoc = SaveDesigned("Sales1_local");
    ASSERT_TRUE(localDoc);
    main->grab().save(ShotDir() + "/designed_viewer_local.png");
    const QString localText = AllText(*localDoc);
    for (const char* part : {"|GSTIN:|37AABCD1234E1Z5|", "|GSAL 2 |", "|Place of Supply|37|", "|Sri Lakshmi Hardware|",
                             "|37ABCPL1234F1Z2|", "|1|Cement OPC 53 Grade 50kg|2523|10.00|NOS|380.00||2,968.75|28.00|415.62|415.63||3,800.00|",
                             "|2|TMT Bar 12mm|7214|50.00|NOS|62.50||2,648.31|18.00|238.34|238.35||3,125.00|",
                             "|Invoice Total|6,925.00|", "|9848012345|", "|Page 1 of 1|"})
        EXPECT_TRUE(localText.contains(QString::fromUtf8(part))) << part << "\n" << localText.toStdString();
    EXPECT_EQ(Clipped(*localDoc).join(" | ").toStdString(), "");
    EXPECT_FALSE(localText.contains("9848012345,")) << "a phone without a mobile number ends without a comma";
    // The HSN summary: one row per code with its taxes.
    EXPECT_TRUE(localText.contains("|2523|2,968.75|14.00|415.62|14.00|415.63|0.00|0.00|831.25|")) << localText.toStdString();
    EXPECT_TRUE(localText.contains("|7214|2,648.31|9.00|238.34|9.00|238.35|0.00|0.00|476.69|"));
    for (QMdiSubWindow* sub : main->findChildren<QMdiSubWindow*>())
        delete sub;

    // An inter-state sale: IGST only.
    PrintBy(507, 1, 0);
    w = EnterSale(507, "Deccan Builders", {{"101", "10"}, {"102", "50"}});
    ASSERT_NE(w, nullptr);
    ExpectOnlyMessages({picked});
    main->grab().save(ShotDir() + "/entry_igst_before_save_print.png");
    ExpectGridShowsWhole(w->ItemGrid());
    saveAndPreview(w, 507);
    auto igst = SaveDesigned("Sales1_igst");
    ASSERT_TRUE(igst);
    const QString igstText = AllText(*igst);
    for (const char* part : {"|ISAL 1 |", "|Place of Supply|36|", "|Deccan Builders|", "|36AACFD5678K1Z9|",
                             "|2523|10.00|NOS|380.00||2,968.75|28.00|||831.25|3,800.00|",
                             "|7214|50.00|NOS|62.50||2,648.31|18.00|||476.69|3,125.00|", "|IGST|1,307.94|",
                             "|CGST|0.00|"})
        EXPECT_TRUE(igstText.contains(QString::fromUtf8(part))) << part << "\n" << igstText.toStdString();
    EXPECT_TRUE(igstText.contains(QRegularExpression("\\|2523\\|2,968.75\\|0.00\\|0.00\\|0.00\\|0.00\\|28.00\\|831.25\\|")))
        << igstText.toStdString();
    EXPECT_EQ(Clipped(*igst).join(" | ").toStdString(), "");
    // A type that prints no HSN summary: no empty summary heading either.
    for (QMdiSubWindow* sub : main->findChildren<QMdiSubWindow*>())
        delete sub;
    PrintBy(507, 1, 0, false);
    registry::Print("PreviewDocuments",
                    {{"DocId", Co().Scalar("SELECT MAX(Doc_Id) FROM Doc_Header WHERE Tt_Id = 507").toString()},
                     {"Dest", 0}, {"ModeText", w->sMode()}});
    const QList<DesignedDocumentWindow*> plain = TopLevel<DesignedDocumentWindow>();
    ASSERT_EQ(plain.size(), 1);
    const QString plainText = AllText(*plain.first()->Viewer()->document());
    EXPECT_TRUE(plainText.contains("|Invoice Total|6,925.00|"));
    EXPECT_FALSE(plainText.contains("HSN/SAC-wise Tax Summary")) << plainText.toStdString();
    EXPECT_FALSE(plainText.contains("|IGST Amount|")) << "the summary's column titles";
    for (const char* pdf : {"Sales1_local.pdf", "Sales1_igst.pdf"})
        EXPECT_GT(QFileInfo(ShotDir() + "/" + pdf).size(), 1000) << pdf;
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoGstSale, AllEngines(), EngineName);

} // namespace
