#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>

// One run of a report that writes work-table rows.  Its number comes from
// the one counter kept with the work tables (ReportRunNo, shared by every
// company), moved by one atomic update, so two desktops never share a
// number.  While the object lives it holds a lock named after the number
// (a lock file beside the work database, or a session advisory lock on the
// server), so a repair can tell a live run from one whose program died.
// When it goes, it deletes its rows from every table it wrote.
//
// workPrefix names the work tables from the connection: "vjinfo." (the
// info database attached to a company file), "vjwork." (the server's work
// schema) or "" when the work tables are the connection's own.
class ReportRun {
public:
    // Throws db::DbError when no number can be had.
    ReportRun(db::Connection& conn, const QString& workPrefix);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    int Number() const { return m_number; }
    const QString& WorkPrefix() const { return m_prefix; }
    db::Connection& Conn() const { return m_conn; }
    // prefix + table.
    QString Table(const QString& table) const { return m_prefix + table; }
    // Records that the run writes rows (under its number, column Tag) into
    // the table, so that they go with the run.
    void Writes(const QString& table);
    // Deletes the run's rows now (also done by the destructor).
    void DeleteRows();

    // Whether run n is alive in some program.  False for a run whose program
    // ended without deleting its rows: a repair may delete them.
    static bool IsAlive(db::Connection& conn, const QString& workPrefix, int n);

private:
    db::Connection& m_conn;
    QString m_prefix;
    int m_number = 0;
    QString m_lockKey;
    int m_fd = -1;
    QStringList m_tables;
};
