#pragma once
#include "platform/print/CodePage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Our viewer of text print files: the pages as the printer would put them on
// paper (control codes hidden), find, print as a raw job, save as.
class frmTextViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmTextViewer(QWidget* parent = nullptr);

    // Loads a print file; false, with a message, when it cannot be read.
    bool OpenFile(const QString& path);
    void SetBytes(const QByteArray& bytes, const QString& title);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentPage() const { return m_page; }
    void ShowPage(int index);
    // Finds the text from the caret on, across pages; false when absent.
    bool Find(const QString& text, bool backwards = false);
    // Sends the file's bytes unchanged to the printer; false with a message.
    bool PrintRaw(const QString& printer);
    bool SaveAs(const QString& path);
    QString PageText() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QByteArray m_bytes;
    QStringList m_pages;
    int m_page = 0;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLineEdit* m_find = nullptr;
    QComboBox* m_printers = nullptr;
};

// Opens a text print file in a viewer window of its own (deleted on close).
frmTextViewer* ShowTextFile(const QString& path, QWidget* parent = nullptr);
