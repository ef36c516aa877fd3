#include "reportengine/ui/prvfrm.h"
#include "support/TestSupport.h"

#include <QPushButton>

// Closing the preview asks first; No leaves it open.
TEST(Preview, CloseAsksFirst)
{
    auto& box = testsupport::ScriptedMsgBox::Instance();
    prvfrm w;
    w.show();
    box.Expect("Do You want Close the Report? ", 7 /* vbNo */);
    w.CmdCancel->click();
    EXPECT_TRUE(w.isVisible());
    box.Expect("Do You want Close the Report? ", 6 /* vbYes */);
    w.CmdCancel->click();
    EXPECT_FALSE(w.isVisible());
    box.VerifyDone();
}
