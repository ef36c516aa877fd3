#include "shared/general/DbHelpers.h"
#include "shared/general/ui/GeneralWindows.h"
#include "shared/general/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace testsupport;

namespace {

// A window of a later subsystem, registered by name.
class FakeOptions : public QDialog {
public:
    static inline int shownFor = -1;
    using QDialog::QDialog;
    int exec() override
    {
        shownFor = property("Tran_Id").toInt();
        return Accepted;
    }
};

TEST(POSOptionsWindow, IsCreatedByNameThroughTheRegistry)
{
    EXPECT_EQ(registry::Create("frmPOSOptions"), nullptr);
    ScriptedMsgBox::Instance().Expect("not available");
    clsGeneralWindows::POSOptions(5);

    registry::RegisterFactory("FRMPOSOPTIONS", [](QWidget* p) { return new FakeOptions(p); });
    EXPECT_TRUE(registry::HasFactory("frmposoptions"));
    clsGeneralWindows::POSOptions(12);
    EXPECT_EQ(FakeOptions::shownFor, 12);
    registry::Unregister("frmPOSOptions");
    EXPECT_FALSE(registry::HasFactory("frmPOSOptions"));
}

TEST(ShortPaths, ExistingPathsComeBackWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Invoice.Txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(mdlGeneral::ShortFileName(file), QDir::toNativeSeparators(file));
    EXPECT_EQ(mdlGeneral::ShortFolderName(dir.path()), QDir::toNativeSeparators(dir.path()));
    EXPECT_THROW(mdlGeneral::ShortFileName(dir.filePath("missing.txt")), std::runtime_error);
    EXPECT_THROW(mdlGeneral::ShortFileName(dir.path()), std::runtime_error);
    EXPECT_THROW(mdlGeneral::ShortFolderName(file), std::runtime_error);
}

} // namespace
