#include "platform/files/Settings.h"
#include "platform/reports/ui/ReportViewer.h"
#include "reportengine/ReportExportNames.h"
#include "reportengine/ui/CR_Form.h"
#include "support/TestSupport.h"
#include "../platform/reports/SampleReport.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

using namespace testsupport;

namespace {

struct Mail {
    int opened = 0;
    QString message, attachment;
};

class CRFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldHome = qgetenv("VJ_HOME");
        qputenv("VJ_HOME", home.path().toUtf8());
        settings::Reset();
        CR_Form::SetSendMail([this](QWidget*, const QString& m, const QString& a) {
            ++mail.opened;
            mail.message = m;
            mail.attachment = a;
        });
    }
    void TearDown() override
    {
        CR_Form::SetSendMail(nullptr);
        qputenv("VJ_HOME", m_oldHome);
        settings::Reset();
    }
    // A definition whose build hands over the sample's rows A 10, A 20, B 5.
    static std::shared_ptr<ClsPreivew> Definition(const QString& caption, bool builds = true)
    {
        auto def = std::make_shared<ClsPreivew>();
        def->RptName1 = caption;
        if (builds)
            def->builder = [](ClsPreivew&) {
                static const reports::FormulaRegistry fns;
                reports::ReportSpec s;
                s.layout = std::make_shared<reports::Layout>(reports::ReadLayout(sample::LayoutPath(), fns));
                s.rows = sample::Rows(3);
                s.params = {{"Title", "Three rows"}};
                return std::optional<reports::ReportSpec>(s);
            };
        return def;
    }
    QString Voru(const QString& f) const { return QDir(home.path()).filePath("Voru/" + f); }
    void Shot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("VJ_SHOTS");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + ".png"));
    }

    QTemporaryDir home;
    Mail mail;
    QByteArray m_oldHome;
};

} // namespace

TEST_F(CRFormTest, ExportNamesComeFromTheCaption)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Ledger of Accounts", "Ledger"}, {"  AB", "AB"}, {"", "Rpt1"}, {"    ", "Rpt1"},
        {"Stock", "Stock"}, {"a/../b", "a_.._b"}, {"..", "Rpt1"},
    };
    for (const auto& [caption, base] : cases)
        EXPECT_EQ(reportexport::BaseName(caption), QString(base)) << caption;
}

TEST_F(CRFormTest, BuildsOnceExportsAndMailsThePdf)
{
    CR_Form w;
    w.Cls_Prv = Definition("Ledger of Accounts");
    w.show();
    w.Form_Activate();
    w.Form_Activate(); // a second activation builds nothing again
    EXPECT_EQ(w.Cls_Prv->Builds(), 1);
    EXPECT_EQ(w.windowTitle(), "Ledger of Accounts");
    EXPECT_TRUE(w.GetFrm);
    EXPECT_EQ(w.CRV->PageText(), "Page 1 of 1");
    EXPECT_EQ(w.CRV->Zoom(), 95);
    EXPECT_TRUE(w.cmdSendmail->isEnabled());
    Shot(&w, "crform-95");
    // A zoom the user picks holds.
    w.CRV->SetZoom(150);
    w.Form_Activate();
    EXPECT_EQ(w.CRV->Zoom(), 150);
    Shot(&w, "crform-150");

    w.CmdExportRpT->click();
    EXPECT_TRUE(QFileInfo(Voru("Ledger.xlsx")).size() > 0);
    w.cmdSendmail->click();
    EXPECT_EQ(mail.opened, 1);
    EXPECT_EQ(mail.message, "Ledger of Accounts");
    EXPECT_EQ(mail.attachment, Voru("Ledger.pdf"));
    EXPECT_TRUE(QFileInfo(mail.attachment).size() > 0);

    // Closing releases the definition.
    w.close();
    EXPECT_FALSE(w.GetFrm);
    EXPECT_FALSE(w.Cls_Prv);
}

TEST_F(CRFormTest, MailWithNothingShownHasNoAttachment)
{
    CR_Form w;
    w.Cls_Prv = Definition("  AB", false); // the build shows nothing
    w.Form_Activate();
    EXPECT_EQ(w.CRV->PageCount(), 0);
    w.CmdExportRpT->click(); // nothing to export: nothing happens
    EXPECT_FALSE(QFileInfo::exists(Voru("AB.xlsx")));
    w.cmdSendmail->click();
    EXPECT_EQ(mail.opened, 1);
    EXPECT_EQ(mail.attachment, "");
    EXPECT_EQ(mail.message, "  AB");
}

TEST_F(CRFormTest, AFailedExportOpensNoMail)
{
    CR_Form w;
    w.Cls_Prv = Definition("");
    w.Form_Activate();
    // A folder where the file should go: the export fails.
    QDir().mkpath(Voru("Rpt1.pdf"));
    QDir().mkpath(Voru("Rpt1.xlsx"));
    ScriptedMsgBox::Instance().Expect("Rpt1.pdf");
    w.cmdSendmail->click();
    EXPECT_EQ(mail.opened, 0);
    ScriptedMsgBox::Instance().Expect("Rpt1.xlsx");
    w.CmdExportRpT->click();
}

TEST_F(CRFormTest, SendMailIsOffUntilTheMailWindowIsRegistered)
{
    CR_Form::SetSendMail(nullptr);
    CR_Form w;
    w.Cls_Prv = Definition("Stock");
    w.Form_Activate();
    EXPECT_FALSE(w.cmdSendmail->isEnabled());
}

TEST_F(CRFormTest, TheTwinShowsReadyReportsAndWritesCsv)
{
    CR_FORM1* w = CR_FORM1::DefaultInstance();
    EXPECT_EQ(CR_FORM1::DefaultInstance(), w);
    reports::ReportSpec s;
    static const reports::FormulaRegistry fns;
    s.layout = std::make_shared<reports::Layout>(reports::ReadLayout(sample::LayoutPath(), fns));
    s.rows = sample::Rows(3);
    ASSERT_TRUE(w->ShowReady(s, "Barcode labels"));
    w->Form_Activate(); // builds nothing
    EXPECT_EQ(w->CRV->PageCount(), 1);
    w->CmdExportRpT->click();
    EXPECT_TRUE(QFileInfo(Voru("Barcod.csv")).size() > 0);
    // Closing releases the shared window; the next use gets a fresh one.
    QPointer<CR_FORM1> old = w;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    CR_FORM1* fresh = CR_FORM1::DefaultInstance();
    EXPECT_FALSE(fresh->GetFrm);
    delete fresh;
}
