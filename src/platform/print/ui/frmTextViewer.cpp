#include "platform/print/ui/frmTextViewer.h"

#include "platform/msg/MsgBox.h"
#include "platform/print/RawPrint.h"
#include "platform/print/TextPages.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

frmTextViewer::frmTextViewer(QWidget* parent) : QWidget(parent)
{
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("<"), [this] { ShowPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    button(QStringLiteral(">"), [this] { ShowPage(m_page + 1); });
    bar->addSpacing(12);
    m_find = new QLineEdit(this);
    m_find->setPlaceholderText(QStringLiteral("Find"));
    m_find->setMinimumWidth(160);
    connect(m_find, &QLineEdit::returnPressed, this, [this] { Find(m_find->text()); });
    bar->addWidget(m_find);
    button(QStringLiteral("Find &Next"), [this] { Find(m_find->text()); });
    button(QStringLiteral("Find &Previous"), [this] { Find(m_find->text(), true); });
    bar->addStretch();
    m_printers = new QComboBox(this);
    m_printers->setMinimumWidth(160);
    bar->addWidget(m_printers);
    button(QStringLiteral("&Print"), [this] { PrintRaw(m_printers->currentText()); });
    button(QStringLiteral("&Save As"), [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Text File"), windowTitle(),
                                                          QStringLiteral("Text Files (*.txt)"));
        if (!path.isEmpty())
            SaveAs(path);
    });
    button(QStringLiteral("&Close"), [this] { close(); });

    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(10);
    m_text->setFont(mono);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(m_text);
    resize(900, 700);
    for (const auto& [key, step] : {std::pair{QKeySequence::MoveToNextPage, 1}, {QKeySequence::MoveToPreviousPage, -1}}) {
        auto* sc = new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, [this, step = step] { ShowPage(m_page + step); });
    }

    const QString def = print::DefaultPrinterName();
    m_printers->addItems(print::PrinterNames());
    if (!def.isEmpty())
        m_printers->setCurrentText(def);
    ShowPage(0);
}

bool frmTextViewer::OpenFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("Cannot open the text file %1: %2").arg(path, f.errorString()), vbExclamation);
        return false;
    }
    SetBytes(f.readAll(), QFileInfo(path).fileName());
    return true;
}

void frmTextViewer::SetBytes(const QByteArray& bytes, const QString& title)
{
    m_bytes = bytes;
    m_pages = print::TextPages(bytes, print::InstalledCodePage());
    setWindowTitle(title);
    m_page = 0;
    ShowPage(0);
}

void frmTextViewer::ShowPage(int index)
{
    if (m_pages.isEmpty()) {
        m_text->clear();
        m_pageLabel->setText(QStringLiteral("Page 0 of 0"));
        return;
    }
    m_page = std::clamp(index, 0, PageCount() - 1);
    m_text->setPlainText(m_pages.at(m_page));
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(PageCount()));
}

QString frmTextViewer::PageText() const { return m_text->toPlainText(); }

bool frmTextViewer::Find(const QString& text, bool backwards)
{
    if (text.isEmpty() || m_pages.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_text->find(text, flags))
        return true;
    // On to the next page that holds it, wrapping once round.
    for (int step = 1; step <= PageCount(); ++step) {
        const int p = (m_page + (backwards ? -step : step) % PageCount() + PageCount()) % PageCount();
        if (m_pages.at(p).contains(text, Qt::CaseInsensitive)) {
            ShowPage(p);
            QTextCursor c = m_text->textCursor();
            c.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
            m_text->setTextCursor(c);
            return m_text->find(text, flags);
        }
    }
    return false;
}

bool frmTextViewer::PrintRaw(const QString& printer)
{
    print::RawJob job;
    QString error;
    if (!job.Open(printer, QStringLiteral("VJ VENDORA+"), &error) || !job.Write(m_bytes) || !job.Finish(&error)) {
        MsgBox(QStringLiteral("The text could not be printed: %1").arg(error), vbExclamation);
        return false;
    }
    return true;
}

bool frmTextViewer::SaveAs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(m_bytes) != m_bytes.size()) {
        MsgBox(QStringLiteral("Cannot save %1: %2").arg(path, f.errorString()), vbExclamation);
        return false;
    }
    return true;
}

void frmTextViewer::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    default: break;
    }
    if (e->matches(QKeySequence::Find)) {
        m_find->setFocus();
        m_find->selectAll();
        return;
    }
    QWidget::keyPressEvent(e);
}

frmTextViewer* ShowTextFile(const QString& path, QWidget* parent)
{
    auto* w = new frmTextViewer(parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!w->OpenFile(path)) {
        delete w;
        return nullptr;
    }
    w->show();
    return w;
}
