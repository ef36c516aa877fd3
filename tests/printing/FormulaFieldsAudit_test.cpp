#include "printing/FormulaFieldsAudit.h"

#include "platform/files/Settings.h"
#include "printing/ui/FrmFormulaFields_Audit.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using testsupport::ScriptedMsgBox;

namespace {

void WriteLayout(const QString& path, const QStringList& parameters)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(QJsonObject{{"format", 1}, {"title", "Test"},
                                      {"parameters", QJsonArray::fromStringList(parameters)}})
                .toJson());
}

TEST(FormulaFieldsAudit, KnownNamesStartWithTwoEmptyEntries)
{
    const QStringList& k = formulaaudit::KnownFormulaFields();
    ASSERT_EQ(k.size(), 219);
    EXPECT_EQ(k[0], "");
    EXPECT_EQ(k[1], "");
    EXPECT_EQ(k[2], "1%Amount");
    EXPECT_EQ(k.last(), "AdvanceAmt");
    EXPECT_EQ(k.count("CTown"), 2);
    EXPECT_EQ(k.count("Pm7"), 2);
}

// What a layout lacks: in the known order, names held twice listed twice,
// case and blanks not counted; a layout with every name leaves the two
// empty lines only.
TEST(FormulaFieldsAudit, MissingNamesInKnownOrder)
{
    QStringList all = formulaaudit::KnownFormulaFields();
    all.removeAll(QString());
    EXPECT_EQ(formulaaudit::MissingFormulaFields(all), QStringList({"", ""}));

    QStringList declared = all;
    declared.removeAll("CTown");
    declared.removeAll("Head");
    const QStringList missing = formulaaudit::MissingFormulaFields(declared);
    EXPECT_EQ(missing, QStringList({"", "", "Head", "CTown", "CTown"}));

    declared << "  ctown " << "HEAD";
    EXPECT_EQ(formulaaudit::MissingFormulaFields(declared), QStringList({"", ""}));
    EXPECT_EQ(formulaaudit::MissingFormulaFields({}).size(), 219);
}

TEST(FormulaFieldsAudit, OnlyOurLayoutsAreRead)
{
    QTemporaryDir dir;
    WriteLayout(dir.filePath("good.json"), {"CName", "GSTIN"});
    EXPECT_EQ(formulaaudit::LayoutFormulaNames(dir.filePath("good.json")), QStringList({"CName", "GSTIN"}));
    const std::pair<const char*, const char*> bad[] = {
        {"notes.txt", "plain words"},
        {"array.json", "[1, 2]"},
        {"noformat.json", "{\"parameters\": [\"CName\"]}"},
        {"format2.json", "{\"format\": 2}"},
        {"numbers.json", "{\"format\": 1, \"parameters\": [1]}"},
    };
    for (const auto& [name, text] : bad) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        EXPECT_FALSE(formulaaudit::LayoutFormulaNames(dir.filePath(name))) << name;
    }
    EXPECT_FALSE(formulaaudit::LayoutFormulaNames(dir.filePath("absent.json")));
    EXPECT_FALSE(formulaaudit::LayoutFiles(dir.filePath("nowhere")));
}

// The shipped invoice layout: after the two empty lines only names it does
// not declare.
TEST(FormulaFieldsAudit, ShippedSalesLayout)
{
    const QString path = formulaaudit::DocumentLayoutsFolder() + "/Sales1.json";
    if (!QFile::exists(path))
        GTEST_SKIP() << "no Sales1 layout shipped";
    const auto declared = formulaaudit::LayoutFormulaNames(path);
    ASSERT_TRUE(declared);
    const QStringList missing = formulaaudit::MissingFormulaFields(*declared);
    ASSERT_GE(missing.size(), 2);
    EXPECT_EQ(missing.mid(0, 2), QStringList({"", ""}));
    for (const QString& m : missing.mid(2))
        for (const QString& d : *declared)
            EXPECT_NE(m.toUpper(), d.trimmed().toUpper());
}

class AuditWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(assets.path()).mkpath("layouts/documents"));
        m_old = qgetenv("VJ_ASSETS");
        qputenv("VJ_ASSETS", assets.path().toUtf8());
        settings::Reset();
    }
    void TearDown() override
    {
        if (m_old.isEmpty())
            qunsetenv("VJ_ASSETS");
        else
            qputenv("VJ_ASSETS", m_old);
        settings::Reset();
        ScriptedMsgBox::Instance().Reset();
    }
    QString Docs(const QString& name) const { return assets.filePath("layouts/documents/" + name); }
    QTemporaryDir assets;
    QByteArray m_old;
};

TEST_F(AuditWindowTest, GetListsWhatTheChosenLayoutLacks)
{
    QStringList most = formulaaudit::KnownFormulaFields();
    most.removeAll(QString());
    most.removeAll("CTown");
    most.removeAll("Party_StateCode");
    WriteLayout(Docs("Sales1.json"), most);
    {
        QFile f(Docs("readme.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a layout");
    }
    auto* w = new FrmFormulaFields_Audit;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<FrmFormulaFields_Audit> hold(w);
    EXPECT_EQ(w->windowTitle(), " Crystal Formula Fields Details");
    ASSERT_EQ(w->cmbFormat->count(), 2);
    EXPECT_EQ(w->LstTotalFormals->count(), 219);

    w->cmbFormat->setCurrentText("Sales1.json");
    w->cmdGet->click();
    EXPECT_EQ(w->RtxtNoFFileds->toPlainText(), "\n\nCTown\nCTown\nParty_StateCode\n");

    if (const QString shots = qEnvironmentVariable("VJ_SHOTS"); !shots.isEmpty()) {
        w->resize(760, 520);
        w->show();
        QApplication::processEvents();
        w->grab().save(shots + "/formula_fields_audit.png");
        w->hide();
    }

    // Not a layout: said, and the result box emptied.
    w->cmbFormat->setCurrentText("readme.txt");
    ScriptedMsgBox::Instance().Expect("In-Valid File");
    w->cmdGet->click();
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_TRUE(w->RtxtNoFFileds->toPlainText().isEmpty());
}

TEST_F(AuditWindowTest, MissingFolderIsSaid)
{
    ASSERT_TRUE(QDir(Docs("")).removeRecursively());
    ScriptedMsgBox::Instance().Expect("Path not found");
    FrmFormulaFields_Audit w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    ScriptedMsgBox::Instance().VerifyDone();
    EXPECT_EQ(w.cmbFormat->count(), 0);
    ScriptedMsgBox::Instance().Expect("In-Valid File");
    w.cmdGet->click();
    ScriptedMsgBox::Instance().VerifyDone();
}

} // namespace
