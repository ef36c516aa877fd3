#include "session/login/mdl012.h"
#include "platform/security/PasswordHash.h"
#include "session/login/LoginSession.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <Qt>

namespace mdl012 {

ModeUi gModeUi;

const QStringList& ModeTexts()
{
    static const QStringList m = {QStringLiteral("0"),       QStringLiteral("1"),     QStringLiteral("2"),
                                  QStringLiteral("3"),       QStringLiteral("0,1"),   QStringLiteral("1,2,3"),
                                  QStringLiteral("1,2"),     QStringLiteral("1,3"),   QStringLiteral("2,3"),
                                  QStringLiteral("0,1,2"),   QStringLiteral("0,1,2,3")};
    return m;
}

int ModeTag(const QString& modeText)
{
    return int(ModeTexts().indexOf(modeText));
}

QString GetModeFilter(const QString& modeText, bool docHeader, bool dayBook, bool tcBook, bool vanHeader, bool ordHeader,
                      bool shedule)
{
    if (!gViewModesOn || modeText.isEmpty())
        return {};
    // Only a known mode goes into the statement; anything else shows nothing.
    const QString set = IsKnownMode(modeText) ? modeText : QStringLiteral("-1");
    QString out;
    const auto add = [&](bool on, const char* table) {
        if (on)
            out += QStringLiteral(" And %1.Doc_Type in (%2) ").arg(QLatin1String(table), set);
    };
    add(docHeader, "Doc_Header");
    add(vanHeader, "Van_Header");
    add(ordHeader, "Ord_Header");
    add(dayBook, "DayBook");
    add(tcBook, "TcBook");
    add(shedule, "shedule");
    return out;
}

QString ModeCaption(const QString& modeText, int taskType)
{
    const int tag = ModeTag(modeText);
    if (tag < 0)
        return gUserName;
    QString shrt = QString::number(tag);
    if (gCompanyConn)
        shrt = mdlGeneral::NullToStr(gCompanyConn->Scalar(
            QStringLiteral("SELECT ModeShrt FROM DispOpt WHERE TaskType = ? AND ModeTag = ?"), {taskType, tag}));
    return QLatin1Char('(') + shrt + QLatin1Char(')') + gUserName;
}

void ShowModeCaption(const QString& modeText, int taskType)
{
    if (!gViewModesOn)
        return;
    const QString text = ModeCaption(modeText, taskType);
    if (gLoginUi.setUserPanel)
        gLoginUi.setUserPanel(text);
}

int KeyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same character codes
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int ShiftCodeOf(int qtModifiers)
{
    int s = 0;
    if (qtModifiers & Qt::ShiftModifier)
        s |= 1;
    if (qtModifiers & Qt::ControlModifier)
        s |= 2;
    if (qtModifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

namespace {
struct HotKey {
    int keyCode = 0;
    int shift = 0;
    bool Matches(int k, int s) const { return keyCode != 0 && k == keyCode && s == shift; }
};

// The keys of the first row of a task type; none when there is no row.
HotKey KeysOf(db::Connection& c, int taskType)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT ShftCode, KeyCode FROM Taskmode WHERE tasktype = ?") + db::sql::Limit(1),
                                       {taskType});
    if (rs.Eof())
        return {};
    return {int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("KeyCode")))),
            int(mdlGeneral::NullToNum(rs.Field(QStringLiteral("ShftCode"))))};
}
} // namespace

QString CheckModeHotKey(int& keyCode, int& shift, const QString& modeText, bool entryWindow, int accountsSide,
                        bool changeKeyOn)
{
    try {
        if (!gCompanyConn)
            return modeText;
        db::Connection& c = *gCompanyConn;
        if (!gViewModesOn) {
            const double highest = mdlGeneral::NullToNum(c.Scalar(QStringLiteral("SELECT MAX(Doc_Type) FROM Doc_Header")));
            return highest != 0 ? QStringLiteral("3") : QStringLiteral("0");
        }
        const int taskType = TaskTypeOf(entryWindow, accountsSide);
        if (KeysOf(c, -1).Matches(keyCode, shift)) {
            if (gModeUi.closeAllChildWindows)
                gModeUi.closeAllChildWindows();
            ShowModeCaption(QStringLiteral("3"), taskType);
            return QStringLiteral("3");
        }
        // The stock document screen keeps its mode while it takes the
        // accounting document that follows an "Actual" one.
        if (entryWindow && accountsSide == 0 && modeText == QLatin1String("2"))
            return modeText;
        if (!changeKeyOn)
            return modeText;
        if (KeysOf(c, entryWindow ? 0 : 1).Matches(keyCode, shift)) {
            const QString mode = AskModeChange(modeText, entryWindow, accountsSide);
            keyCode = 0;
            shift = 0;
            ShowModeCaption(mode, taskType);
            return mode;
        }
        return modeText;
    } catch (const db::DbError&) {
        return modeText;
    }
}

bool CheckModePassword(db::Connection& company, int taskType, const QString& password)
{
    db::Recordset rs = company.OpenRecordset(QStringLiteral("SELECT Password FROM Taskmode WHERE tasktype = ?"), {taskType});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant v = rs.Field(QStringLiteral("Password"));
        if (v.isNull())
            continue; // no password set: nothing unlocks it
        const QString stored = v.toString();
        bool upgrade = false;
        if (!security::VerifyPassword(password, stored, &upgrade))
            continue;
        if (upgrade) {
            // The row's clear value gives way to its hash; rows are told apart
            // by their stored value (compared here, the column ignores case).
            db::Recordset all = company.OpenRecordset(
                QStringLiteral("SELECT Password FROM Taskmode WHERE tasktype = ? AND Password = ?"), {taskType, stored});
            bool onlyThisValue = true;
            for (; !all.Eof(); all.MoveNext())
                onlyThisValue = onlyThisValue && all.Field(0).toString() == stored;
            if (onlyThisValue)
                company.Execute(QStringLiteral("UPDATE Taskmode SET Password = ? WHERE tasktype = ? AND Password = ?"),
                                {security::HashPassword(password), taskType, stored});
        }
        return true;
    }
    return false;
}

void SetModePassword(db::Connection& company, int taskType, const QString& password)
{
    if (taskType < 0 || taskType > 3)
        throw db::DbError(QStringLiteral("The task type of a mode password is 0 to 3."));
    db::Transaction tr(company);
    const QString hash = security::HashPassword(password);
    if (company.Execute(QStringLiteral("UPDATE Taskmode SET Password = ? WHERE tasktype = ?"), {hash, taskType}) == 0)
        company.Execute(QStringLiteral("INSERT INTO Taskmode (tasktype, KeyCode, ShftCode, Password) VALUES (?, 0, 0, ?)"),
                        {taskType, hash});
    tr.Commit();
}

QString AskModeChange(const QString& modeText, bool entryWindow, int accountsSide)
{
    try {
        if (!gModeUi.askPassword || !gCompanyConn)
            return modeText;
        const QString typed = gModeUi.askPassword();
        const int taskType = TaskTypeOf(entryWindow, accountsSide);
        if (!CheckModePassword(*gCompanyConn, taskType, typed))
            return modeText; // a wrong password changes nothing, silently
        if (!gModeUi.chooseMode)
            return modeText;
        QString chosen = modeText;
        if (gModeUi.chooseMode(taskType, accountsSide, &chosen) && !chosen.isEmpty())
            return chosen;
        return modeText;
    } catch (const db::DbError&) {
        return modeText;
    }
}

QString ChngModeDisplay(const QString& modeText, int taskType)
{
    if (!gViewModesOn)
        return {};
    const int tag = ModeTag(modeText);
    if (tag < 0)
        return QStringLiteral("Accounting");
    if (!gCompanyConn)
        return {};
    return mdlGeneral::NullToStr(gCompanyConn->Scalar(
        QStringLiteral("SELECT ModeCap FROM DispOpt WHERE TaskType = ? AND ModeTag = ?"), {taskType, tag}));
}

QString ModeOfChoice(int option, int taskType)
{
    const bool entry = taskType == 0 || taskType == 2;
    switch (option) {
    case 0: return entry ? QStringLiteral("0") : QStringLiteral("0,1");
    case 1: return entry ? QStringLiteral("1") : QStringLiteral("0,1,2,3");
    default: return entry ? QStringLiteral("3") : QStringLiteral("1,2,3");
    }
}

} // namespace mdl012
