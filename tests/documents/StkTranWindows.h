#pragma once
// What a stock entry window test leaves behind, undone after each test.
#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace stktranfixture {

// Deletes every stock entry window still open, forgets the registered
// windows, releases the edit locks and drops unused scripted answers.
inline void CloseStockWindows()
{
    // Windows first gathered: deleting one takes its popups (the combos') with it.
    QList<QPointer<Stk_Tran>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* st = qobject_cast<Stk_Tran*>(w))
            windows << st;
    for (const QPointer<Stk_Tran>& w : windows)
        delete w.data();
    registry::Clear();
    mdlGeneral::ReleaseAllEditLocks();
    testsupport::ScriptedMsgBox::Instance().Reset();
}

} // namespace stktranfixture
