#include "printing/ui/DesignedDocumentWindow.h"

#include "platform/reports/ui/ReportViewer.h"
#include "shared/general/ReportRun.h"
#include "shared/general/ui/MdiChildren.h"

#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QTimer>
#include <QVBoxLayout>

DesignedDocumentWindow::DesignedDocumentWindow(std::shared_ptr<const reports::Document> doc,
                                               std::shared_ptr<ReportRun> run, std::shared_ptr<void> keepAlive,
                                               const QString& caption, QWidget* parent)
    : QWidget(parent), m_run(std::move(run)), m_keepAlive(std::move(keepAlive))
{
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Document") : caption);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_viewer = new reports::ReportViewer(this);
    lay->addWidget(m_viewer);
    m_viewer->SetDocument(std::move(doc));
    m_viewer->SetFit(reports::ReportViewer::Fit::Width);
    resize(900, 1000);
}

void DesignedDocumentWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The page fills the width once the viewer has its size.
    QTimer::singleShot(0, m_viewer, [v = m_viewer] { v->SetFit(reports::ReportViewer::Fit::Width); });
}

DesignedDocumentWindow::~DesignedDocumentWindow()
{
    m_run.reset(); // its rows go while the connection is still held
}

int DesignedWindowsOutput::PrinterCount() { return int(QPrinterInfo::availablePrinterNames().size()); }

bool DesignedWindowsOutput::Print(std::shared_ptr<const reports::Document> doc, const QString& printer)
{
    reports::ReportViewer v;
    v.SetDocument(std::move(doc));
    return v.Print(printer);
}

void DesignedWindowsOutput::Preview(std::shared_ptr<const reports::Document> doc, std::shared_ptr<ReportRun> run,
                                    const QString& caption)
{
    auto* w = new DesignedDocumentWindow(std::move(doc), std::move(run), m_keepAlive, caption);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = mdlGeneral::MainMdiArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    } else {
        w->show();
    }
}

QString DesignedWindowsOutput::ChooseLayout(const QStringList& titles, const QString& current)
{
    if (titles.isEmpty())
        return current;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(nullptr, QStringLiteral("Select a Bill Format for Printing"),
                                                 QStringLiteral("Format"), titles,
                                                 std::max(0, int(titles.indexOf(current))), false, &ok);
    return ok ? chosen : current;
}
