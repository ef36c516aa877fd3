#include "shared/general/mdlGeneral.h"
#include "platform/db/Locks.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <unistd.h>

namespace mdlGeneral {

// ------------------------------------------------------------- rounding

double Round(double value, int decimals, RoundMode mode)
{
    if (!std::isfinite(value))
        return value;
    const long double scale = std::pow(10.0L, decimals);
    long double x = static_cast<long double>(value) * scale;
    // A decimal half such as 2.675 is held a hair below it in binary; count
    // anything within a few units of the last place as the half itself.
    const long double eps = std::min(std::max(std::fabs(x) * 8e-16L, 1e-12L), 1e-3L);
    const long double fl = std::floor(x);
    const long double frac = x - fl;
    long double r;
    if (std::fabs(frac - 0.5L) <= eps) {
        if (mode == RoundMode::HalfToEven)
            r = (std::fmod(fl, 2.0L) == 0) ? fl : fl + 1;
        else
            r = x < 0 ? fl : fl + 1;
    } else {
        r = std::round(x);
    }
    const double out = static_cast<double>(r / scale);
    return out == 0.0 ? 0.0 : out; // no negative zero
}

// -------------------------------------------------------------- readers

namespace {
int PatternDecimals(const QString& format)
{
    const int dot = format.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    int n = 0;
    for (int i = dot + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
        ++n;
    return n;
}

bool IsEmptyValue(const QVariant& v)
{
    if (!v.isValid())
        return true;
    return v.typeId() == QMetaType::QString && !v.isNull() && v.toString().isEmpty();
}
} // namespace

double NullToNum(const QVariant& value, const QString& format)
{
    if (IsEmptyValue(value) || value.isNull())
        return 0;
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        d = value.toBool() ? -1 : 0;
        break;
    case QMetaType::QDate:
        d = double(QDate(1899, 12, 30).daysTo(value.toDate()));
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        d = double(QDate(1899, 12, 30).daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        break;
    }
    case QMetaType::QString: {
        bool ok = false;
        d = value.toString().trimmed().toDouble(&ok);
        if (!ok || value.toString().trimmed().isEmpty())
            return 0;
        break;
    }
    default: {
        bool ok = false;
        d = value.toDouble(&ok);
        if (!ok)
            return 0;
    }
    }
    if (!std::isfinite(d))
        return 0;
    return Round(d, PatternDecimals(format));
}

double NullToNum(QVariant& value, const QString& format)
{
    if (IsEmptyValue(value))
        value = 0;
    return NullToNum(static_cast<const QVariant&>(value), format);
}

QString NullToStr(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MMM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MMM/yyyy hh:mm:ss"));
    default:
        return value.toString();
    }
}

// ---------------------------------------------------------- formatting

namespace {
// Fixed decimals, no grouping, no minus on an amount that shows as zero.
QString Fixed(double amount, int decimals)
{
    const double r = Round(amount, decimals);
    QString s = QString::number(r, 'f', decimals);
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar c : s.mid(1))
            if (c != QLatin1Char('0') && c != QLatin1Char('.'))
                allZero = false;
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}

QString Group(const QString& s, bool indian)
{
    const int dot = s.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? s : s.left(dot);
    const QString rest = dot < 0 ? QString() : s.mid(dot);
    const bool neg = intPart.startsWith(QLatin1Char('-'));
    QString digits = neg ? intPart.mid(1) : intPart;
    QString out;
    int n = digits.size();
    if (n > 3) {
        out = digits.right(3);
        digits.chop(3);
        const int step = indian ? 2 : 3;
        while (!digits.isEmpty()) {
            const int take = std::min<int>(step, digits.size());
            out = digits.right(take) + QLatin1Char(',') + out;
            digits.chop(take);
        }
    } else {
        out = digits;
    }
    return (neg ? QStringLiteral("-") : QString()) + out + rest;
}
} // namespace

QString FormatAmount(double amount, int decimals, bool blankZero, bool indianStyle, bool dashZero)
{
    if (amount == 0 && blankZero)
        return dashZero ? QStringLiteral("---") : QString();
    return Group(Fixed(amount, std::max(0, decimals)), indianStyle);
}

void FormatGridAmounts(QAbstractItemModel* grid, const QList<int>& columns)
{
    if (!grid)
        return;
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int col : columns) {
            const QModelIndex ix = grid->index(row, col);
            const QString text = grid->data(ix, Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            bool ok = false;
            const double v = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
            if (!ok)
                throw std::runtime_error(QStringLiteral("Type mismatch: '%1'").arg(text).toStdString());
            grid->setData(ix, FormatAmount(v, 2, true, true, false), Qt::EditRole);
        }
    }
}

QString NameInitials(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString out = name.left(1).toUpper();
    const int n = name.trimmed().size();
    // Positions count in the untrimmed name (1-based i from 2 to n).
    for (int i = 2; i <= n; ++i) {
        if (i < name.size() && name[i - 1] == QLatin1Char(' ') && name[i] != QLatin1Char(' '))
            out += name[i].toUpper();
    }
    return out;
}

double DateToYMD(const QDate& date)
{
    return double(date.year()) * 10000 + date.month() * 100 + date.day();
}

QVariant YMDToDate(int number)
{
    if (number == 0)
        return {};
    const QString s = QString::number(number);
    const int y = s.left(4).toInt();
    const int m = s.mid(4, 2).toInt();
    const int d = s.mid(6, 2).toInt();
    // Months and days beyond their range roll on, as building a date from parts does.
    QDate date = QDate(y, 1, 1).addMonths(m - 1).addDays(d - 1);
    return date.toString(QStringLiteral("dd/MMM/yyyy"));
}

void SetRateFormat()
{
    gRateFormat = (gRateDecimals >= 3 && gRateDecimals <= 7) ? QString(gRateDecimals, QLatin1Char('0'))
                                                             : QStringLiteral("00");
}

void SetPcsFormat()
{
    gPcsFormat = (gPcsDecimals == 3 || gPcsDecimals == 4) ? QString(gPcsDecimals, QLatin1Char('0'))
                                                          : QStringLiteral("00");
}

// ---------------------------------------------------------------- locks

namespace {
struct HeldLock {
    QString identity; // the file path, or the server key
    int fd = -1;      // a lock file; -1 on the server
};
QHash<int, HeldLock>& Held()
{
    // Locks belong to the process that took them; a forked child starts with none.
    static QHash<int, HeldLock> h;
    static pid_t owner = ::getpid();
    if (owner != ::getpid()) {
        h.clear();
        owner = ::getpid();
    }
    return h;
}
int& NextHandle()
{
    static int n = 0;
    return n;
}

bool OnServer() { return gCompanyConn && gCompanyConn->IsPostgres(); }

// The server's advisory locks live on a connection of their own, so that
// they last for the session whatever the company connection's transactions do.
db::Connection& LockConn()
{
    static db::ConnectionPtr conn;
    static QString target;
    static pid_t owner = 0;
    if (owner != ::getpid() && conn) {
        // A forked process must not speak on its parent's socket: leave the
        // parent's connection alone and open its own.
        (void)new db::ConnectionPtr(std::move(conn));
        conn.reset();
    }
    owner = ::getpid();
    const QString want = gCompanyConn->Params().ConnInfo();
    if (!conn || target != want) {
        db::PgParams p = gCompanyConn->Params();
        p.searchPath.clear();
        conn = db::Connection::OpenPostgres(p);
        target = want;
    }
    return *conn;
}

QString ServerKey(const QString& key) { return gCompanyConn->Schema() + QLatin1Char('|') + key; }

bool HeldHere(const QString& identity)
{
    for (const HeldLock& l : std::as_const(Held()))
        if (l.identity == identity)
            return true;
    return false;
}
} // namespace

QString LockFilePath(const QString& key)
{
    const bool second = gEdition == 2;
    QString safe = key;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    safe.remove(QChar(0));
    QString base = gFyDataLocation;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + (second ? QStringLiteral("WK_DB/") : QStringLiteral("VJ_DB/")) + gCompanyId + gFinYear + safe
        + (second ? QStringLiteral(".QKO") : QStringLiteral(".VJS"));
}

int AcquireEditLock(const QString& key)
{
    try {
        HeldLock lock;
        if (OnServer()) {
            lock.identity = ServerKey(key);
            if (HeldHere(lock.identity) || !db::PgTryAdvisoryLock(LockConn(), lock.identity))
                return 0;
        } else {
            lock.identity = LockFilePath(key);
            if (HeldHere(lock.identity))
                return 0;
            QDir().mkpath(QFileInfo(lock.identity).absolutePath());
            lock.fd = db::TryLockFile(lock.identity);
            if (lock.fd < 0)
                return 0;
        }
        const int handle = ++NextHandle();
        Held().insert(handle, lock);
        return handle;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return 0;
    }
}

void ReleaseEditLock(const QString& key, int handle)
{
    Q_UNUSED(key);
    auto it = Held().find(handle);
    if (it == Held().end())
        return;
    const HeldLock lock = *it;
    Held().erase(it);
    if (lock.fd >= 0)
        db::UnlockFile(lock.fd, lock.identity);
    else if (gCompanyConn && gCompanyConn->IsPostgres())
        db::PgAdvisoryUnlock(LockConn(), lock.identity);
}

void ReleaseAllEditLocks()
{
    const QList<int> handles = Held().keys();
    for (int h : handles) {
        try {
            ReleaseEditLock(QString(), h);
        } catch (const db::DbError&) {
            Held().remove(h);
        }
    }
}

// ------------------------------------------------------------- counters

QString NextDocMaxIds(db::Connection& c, const QString& names, const QString& increments)
{
    const QStringList n = names.split(QLatin1Char(','));
    const QStringList inc = increments.split(QLatin1Char(','));
    if (n.size() != inc.size())
        throw db::DbError(QStringLiteral("%1 increments given for %2 id counters.").arg(inc.size()).arg(n.size()));
    QList<qint64> steps;
    for (const QString& s : inc) {
        bool ok = false;
        steps << s.trimmed().toLongLong(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("Type mismatch: increment '%1'").arg(s));
    }
    QStringList out;
    // Each counter moves in one statement that also returns where it stood,
    // so two sessions can never be handed the same id.  Our own (possibly
    // nested) transaction makes the counters of one call move together.
    db::Transaction t(c);
    for (int i = 0; i < n.size(); ++i) {
        const QString name = n[i].trimmed().toUpper();
        db::Recordset rs = c.OpenRecordset(
            QStringLiteral("UPDATE doc_maxid SET Max_Id = COALESCE(Max_Id, 0) + ? WHERE Id_Name = ? "
                           "RETURNING Max_Id - ? AS Result"),
            {steps[i], name, steps[i]});
        if (rs.Eof())
            throw db::DbError(QStringLiteral("The id counter '%1' does not exist.").arg(name));
        out << QString::number(rs.GetInt64(QStringLiteral("Result")));
    }
    t.Commit();
    return out.join(QLatin1Char(','));
}

QString NextDocMaxIds(const QString& names, const QString& increments)
{
    if (!gCompanyConn) {
        MsgBox(QStringLiteral("No company is open."), vbOKOnly);
        return {};
    }
    db::Connection& c = *gCompanyConn;
    if (c.TransDepth() > 0)
        return NextDocMaxIds(c, names, increments); // throws; the caller reports after its rollback
    if (names.split(QLatin1Char(',')).size() != increments.split(QLatin1Char(',')).size())
        return {};
    try {
        return NextDocMaxIds(c, names, increments);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbOKOnly);
        return {};
    }
}

} // namespace mdlGeneral
