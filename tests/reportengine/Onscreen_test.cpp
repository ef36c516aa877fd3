#include "reportengine/ui/Onscreen.h"
#include "shared/general/WindowRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<Cls_Onscreen> Demo(const QString& folder)
{
    auto e = std::make_unique<Cls_Onscreen>();
    e->Rptid = 13200;
    e->RptCaption = "Groups and Accounts";
    e->RstData.columns = {"Name", "Lvlno", "indx", "Hid", "Debit", "Credit", "ZoomCol"};
    e->RstData.rows = {{"Current Assets", 1, 1, 0, 0, 0, 0},
                       {"Bank Accounts", 2, 2, 1, 0, 0, 0},
                       {"State Bank of India", 3, 3, 2, 125000.5, 0, 41},
                       {"Canara Bank", 3, 4, 2, 32000, 0, 42},
                       {"Cash-in-Hand", 2, 5, 1, 8450, 0, 43},
                       {"Capital Account", 1, 6, 0, 0, 0, 0},
                       {"Proprietor Capital", 2, 7, 6, 0, 150000, 44}};
    e->strFields = "Name,Debit,Credit";
    e->strCaption = "Particulars|Debit|Credit";
    e->strColSize = "30,14,14";
    e->strColAlign = "0,1,1";
    e->strcolvisible = "0,1,2";
    e->strcoldecimals = "0,2,2";
    e->strNumCols = "1,2";
    e->strFormates = "1,2";
    e->strTotals = "1,2";
    e->strSuppressZero = "1,2";
    e->TextFolder = folder;
    e->LoadValues();
    return e;
}

struct Shot {
    static void Save(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("VJ_SHOTS");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + ".png"));
    }
};

TEST(Onscreen, OptionPairsButtonsAndGroupTexts)
{
    QTemporaryDir dir;
    Onscreen w;
    w.Obj = Demo(dir.path());
    w.FrmCaption = "Groups and Accounts";
    w.HeadOpt = "Branch  ";
    w.HeadOptVal = "All Branches";
    w.Rptid = 51400;
    w.Load();
    w.resize(900, 480);
    w.show();
    EXPECT_FALSE(w.Obj) << "the engine is released once loaded";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.Lbl_Pcaption[i]->isVisibleTo(&w), i == 2) << i;
    EXPECT_EQ(w.Lbl_Pcaption[2]->text(), "Branch    ");
    EXPECT_EQ(w.Lbl_Pvalue[2]->text(), ":  All Branches");
    EXPECT_FALSE(w.CmdRefresh->isVisibleTo(&w));
    QApplication::processEvents();
    // Text Print stands where Refresh would, next to Close.
    EXPECT_GT(w.CmdTxtPrint->x(), w.CmdPreview->x());
    EXPECT_LT(w.cmdclose->x() - (w.CmdTxtPrint->x() + w.CmdTxtPrint->width()), 20);

    QTreeWidgetItem* group = w.TV_Accounts->topLevelItem(0);
    const QString first = group->text(0);
    group->setExpanded(false);
    EXPECT_NE(group->text(0), first);
    EXPECT_TRUE(group->text(0).contains("1,65,450.50")) << group->text(0).toStdString();
    group->setExpanded(true);
    group->setExpanded(false);
    group->setExpanded(true);
    EXPECT_EQ(group->text(0), first);

    Shot::Save(&w, "Onscreen_tree");
}

TEST(Onscreen, EnterDrillsDownOnLeavesOnly)
{
    QTemporaryDir dir;
    QVariantMap got;
    int calls = 0;
    registry::RegisterReportRoutine(13234, [&](const registry::Vars& a) {
        ++calls;
        got = a;
    });
    Onscreen w;
    w.Obj = Demo(dir.path());
    w.Objparams = std::make_shared<ClsRptParams>();
    w.Objparams->Rptid = 13232;
    w.RightCheck = [](int) { return true; };
    w.Load();
    w.show();
    QTreeWidgetItem* group = w.TV_Accounts->topLevelItem(0);
    w.TV_Accounts->setCurrentItem(group);
    QTest::keyClick(w.TV_Accounts, Qt::Key_Return);
    EXPECT_EQ(calls, 0);
    w.TV_Accounts->setCurrentItem(group->child(0)->child(1));
    QTest::keyClick(w.TV_Accounts, Qt::Key_Return);
    EXPECT_EQ(calls, 1);
    // Row indx 4: the item id is the key after its first character.
    EXPECT_EQ(got.value("Ic_ids").toString(), "");
    EXPECT_EQ(got.value("Objparams").value<ClsRptParamsPtr>()->Rptid, 13234);
    registry::UnregisterReport(13234);
}

} // namespace
