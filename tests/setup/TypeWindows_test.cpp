#include "setup/TTypeRecord.h"
#include "setup/ui/Tran_Types.h"
#include "setup/ui/frmPOSOptions.h"
#include "setup/ui/frmttypes.h"

#include "TypesFixture.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

void Shot(QWidget* w, const QString& name)
{
    const QByteArray dir = qgetenv("VJ_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TypeWindows : public typesfixture::CompanyTest {
protected:
    void TearDown() override
    {
        testsupport::ScriptedMsgBox::Instance().VerifyDone();
        testsupport::ScriptedMsgBox::Instance().Reset();
        gGSTOn = 0;
        CompanyTest::TearDown();
    }
    int Type(const QString& kind, const QString& name)
    {
        ttypes::TTypeRecord r = ttypes::NewRecord(kind, {});
        r.name = name;
        r.shortName = name.left(4).toUpper();
        r.series = "X";
        r.ttId = mdlGeneral::NextDocMaxIds("TTYPES", "1").toInt();
        ttypes::SaveTType(c(), r, true, {1, QDate(2024, 5, 2)});
        return r.ttId;
    }
};

TEST_P(TypeWindows, BrowserRefusesDefaultsUsedTypesAndLockedEdits)
{
    auto& msg = testsupport::ScriptedMsgBox::Instance();
    const int id = Type("Sales", "Busy Sales");
    for (int i = 0; i < 3; ++i)
        Doc(id);
    gOrdersOn = 1;
    frmttypes w(t->conn, 0);
    w.resize(420, 520);
    w.show();
    Shot(&w, "frmttypes");

    ASSERT_TRUE(w.SelectKey("A-11"));
    msg.Expect("Default Transaction Types can't be Deleted.");
    w.Delete_Click();

    ASSERT_TRUE(w.SelectKey(QStringLiteral("A%1").arg(id)));
    msg.Expect("Are you sure you want to delete this Transaction", vbYes);
    msg.Expect("'Busy Sales' Transaction has 3 Document(s).  You can't Delete this Transaction");
    w.Delete_Click();
    EXPECT_TRUE(w.SelectKey(QStringLiteral("A%1").arg(id)));

    const int held = mdlGeneral::AcquireEditLock(QStringLiteral("TT%1").arg(id));
    ASSERT_GT(held, 0);
    msg.Expect("Another User is Modifying this Transaction Type");
    w.Edit_Click();
    mdlGeneral::ReleaseEditLock(QStringLiteral("TT%1").arg(id), held);
}

TEST_P(TypeWindows, TypeScreenLocksWhatDocumentsDependOn)
{
    const int used = Type("Sales", "Used Sales");
    const int fresh = Type("Sales", "Fresh Sales");
    Doc(used);
    Tran_Types a(t->conn, "Sales", true, used, 0);
    ASSERT_TRUE(a.Opened());
    for (QWidget* w : a.InUseLocked())
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    Tran_Types b(t->conn, "Sales", true, fresh, 0);
    for (QWidget* w : b.InUseLocked())
        EXPECT_TRUE(w->isEnabled());
}

TEST_P(TypeWindows, NewGstSalesTypeShowsItsTaxTypesAndSaves)
{
    gGSTOn = 1;
    Tran_Types w(t->conn, "Sales", false, 0, 0);
    w.resize(640, 620);
    w.show();
    EXPECT_EQ(w.OPt_Tax->button(0)->text(), QStringLiteral("IGST Sales"));
    EXPECT_EQ(w.OPt_Tax->checkedButton()->text(), QStringLiteral("GST Sales"));
    EXPECT_EQ(w.OPt_Tax->button(2)->text(), QStringLiteral("Exempted"));
    EXPECT_EQ(w.LstCols->topLevelItemCount(), 22);
    Shot(&w, "Tran_Types_Sales");
    w.SSt_TType->setCurrentIndex(ttypes::TabColumns);
    Shot(&w, "Tran_Types_Sales_Columns");
    w.txtttname->setText("Counter");
    w.Txt_short->setText("CTR");
    w.txtseries->setText("C");
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_POptions p INNER JOIN TTYPES t ON t.TT_ID = p.Tt_Id "
                         "WHERE t.TType = 'Counter'")
                  .toInt(),
              22);
}

TEST_P(TypeWindows, DebitNoteLabelsItsAccount)
{
    Tran_Types w(t->conn, "Debit Note", false, 0, 0);
    EXPECT_EQ(w.LblRate->text(), QStringLiteral("Debit  Account "));
}

TEST_P(TypeWindows, TabOptionsOfANeverSavedType)
{
    const int id = Type("Sales Return", "Returns");
    frmPOSOptions w(c());
    w.setProperty("Tran_Id", id);
    w.show();
    Shot(&w, "frmPOSOptions");
    for (auto it = w.boxes.cbegin(); it != w.boxes.cend(); ++it)
        EXPECT_EQ(it.value()->isChecked(), it.key() != QLatin1String("Plumber")) << it.key().toStdString();
    EXPECT_EQ(w.boxes["SBillNo"]->text(), QStringLiteral("Reference No."));
    w.boxes["Town"]->setChecked(false);
    w.cmdok_Click();
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM POS_Options WHERE Tt_Id = ?", {id}).toInt(), 18);
    EXPECT_EQ(c().Scalar("SELECT Value FROM POS_Options WHERE Tt_Id = ? AND Id_name = 'Town'", {id}).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, TypeWindows, ::testing::Values(testsupport::Engine::SQLite), testsupport::EngineName);

} // namespace
