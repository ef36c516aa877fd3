#pragma once
#include "shared/controls/AutoCompleteList.h"
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>


// Type-ahead completion of a line edit from the distinct values of one
// column of the open company's database (gCompanyConn).
//
//   auto* ac = new AutoComplete(this);
//   ac->SetTableName("Accmst"); ac->SetFieldName("Act_Name");
//   ac->SetTheTextbox(ui->txtName);   // watches its keys and edits
//   ac->Init(false);
//   ... after saving a new record: ac->Init(true);
//
// A completion puts the stored value in the box and selects the part the
// user has not typed, so the next character replaces it.  Backspace and
// Delete switch completion off for the change they make.
class AutoComplete : public QObject {
    Q_OBJECT
public:
    explicit AutoComplete(QObject* parent = nullptr);

    QLineEdit* theTextbox() const { return m_box; }
    // With wire, the box's key presses go to CheckKey and the user's edits
    // to Complete; without, the host calls them itself.
    void SetTheTextbox(QLineEdit* box, bool wire = true);
    QString FieldName() const { return m_field; }
    void SetFieldName(const QString& f) { m_field = f; }
    QString TableName() const { return m_table; }
    void SetTableName(const QString& t) { m_table = t; }
    QString DatabasePathName() const { return m_dbPath; } // stored only
    void SetDatabasePathName(const QString& p) { m_dbPath = p; }

    // Reads the values (isRefresh: again, after the table changed).  An error
    // is shown in a message box and leaves the old values.
    void Init(bool isRefresh);
    // Key-down: true (completion off) for Backspace (8) and Delete (46).
    bool CheckKey(int theKey);
    // Completes the box's text; true when it did.
    bool Complete();

    const AutoCompleteList& List() const { return m_list; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QPointer<QLineEdit> m_box;
    QString m_field;
    QString m_table;
    QString m_dbPath;
    AutoCompleteList m_list;
    bool m_off = false;
    bool m_busy = false;
};
