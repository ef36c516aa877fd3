#include "platform/reports/ui/ReportViewer.h"
#include "platform/msg/MsgBox.h"
#include "platform/reports/ReportExport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {

// The page being shown, painted at the viewer's zoom when it is drawn.
class PageView : public QWidget {
public:
    explicit PageView(ReportViewer* v) : QWidget(v), m_viewer(v) { setAttribute(Qt::WA_OpaquePaintEvent); }
    // Pixels per twip at the zoom.
    double Scale() const { return m_viewer->Zoom() / 100.0 * logicalDpiX() / kTwipsPerInch; }
    static constexpr int kGap = 12;
    QSize PageSize() const
    {
        const auto doc = m_viewer->document();
        if (!doc)
            return {};
        return QSize(qRound(doc->PageWidth() * Scale()), qRound(doc->PageHeight() * Scale()));
    }
    void Relayout()
    {
        const QSize s = PageSize();
        setFixedSize(s.isEmpty() ? QSize(1, 1) : s + QSize(2 * kGap, 2 * kGap));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x86, 0x8c));
        const auto doc = m_viewer->document();
        if (!doc || doc->PageCount() == 0)
            return;
        const QRect page(QPoint(kGap, kGap), PageSize());
        p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 70));
        p.fillRect(page, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(page.topLeft());
        p.scale(Scale(), Scale());
        p.setClipRect(QRectF(0, 0, doc->PageWidth(), doc->PageHeight()));
        PaintPage(p, *doc, m_viewer->CurrentPage(), m_findText, m_viewer->CurrentHit());
    }

public:
    QString m_findText;

private:
    ReportViewer* m_viewer;
};

namespace {
const int kZoomSteps[] = {25, 50, 75, 95, 100, 125, 150, 200, 300, 400};
}

QString ReportViewer::ZoomText(int percent) { return QStringLiteral("%1 %").arg(percent); }

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    auto button = [&](const QString& text, const QString& tip, auto fn) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, fn);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("|<"), tr("First page (Home)"), [this] { GoToPage(0); })->setObjectName("firstPage");
    button(QStringLiteral("<"), tr("Previous page (PgUp)"), [this] { GoToPage(m_page - 1); })->setObjectName("prevPage");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("pageLabel");
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    button(QStringLiteral(">"), tr("Next page (PgDn)"), [this] { GoToPage(m_page + 1); })->setObjectName("nextPage");
    button(QStringLiteral(">|"), tr("Last page (End)"), [this] { GoToPage(PageCount() - 1); })->setObjectName("lastPage");
    bar->addSpacing(12);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName("zoom");
    m_zoomBox->addItem(tr("Fit width"), -1);
    m_zoomBox->addItem(tr("Fit page"), -2);
    for (int z : kZoomSteps)
        m_zoomBox->addItem(ZoomText(z), z);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) {
        const int z = m_zoomBox->itemData(i).toInt();
        if (z == -1)
            SetFit(Fit::Width);
        else if (z == -2)
            SetFit(Fit::Page);
        else
            SetZoom(z);
    });
    bar->addWidget(m_zoomBox);
    bar->addSpacing(12);

    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName("find");
    m_findEdit->setPlaceholderText(tr("Find (Ctrl+F)"));
    m_findEdit->setClearButtonEnabled(true);
    m_findEdit->setMaximumWidth(200);
    connect(m_findEdit, &QLineEdit::returnPressed, this, [this] { Find(m_findEdit->text(), true); });
    bar->addWidget(m_findEdit);
    button(tr("Next"), tr("Find next (F3)"), [this] { Find(m_findEdit->text(), true); })->setObjectName("findNext");
    button(tr("Previous"), tr("Find previous (Shift+F3)"), [this] { Find(m_findEdit->text(), false); })->setObjectName("findPrev");
    bar->addStretch(1);

    button(tr("Print"), tr("Print (Ctrl+P)"), [this] { PrintWithDialog(); })->setObjectName("print");
    auto* exp = button(tr("Export"), tr("Export to a file"), [] {});
    exp->setObjectName("export");
    auto* menu = new QMenu(exp);
    menu->addAction(tr("PDF document..."), this, [this] { ExportWithDialog("pdf"); });
    menu->addAction(tr("Excel workbook..."), this, [this] { ExportWithDialog("xlsx"); });
    menu->addAction(tr("CSV text..."), this, [this] { ExportWithDialog("csv"); });
    exp->setMenu(menu);
    exp->setPopupMode(QToolButton::InstantPopup);
    button(tr("Refresh"), tr("Read the data again"), [this] { Refresh(); })->setObjectName("refresh");

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(this);
    m_scroll->setWidget(m_view);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addLayout(bar);
    v->addWidget(m_scroll, 1);

    auto key = [this](const QKeySequence& k, auto fn) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, fn);
    };
    key(QKeySequence(Qt::Key_PageDown), [this] { GoToPage(m_page + 1); });
    key(QKeySequence(Qt::Key_PageUp), [this] { GoToPage(m_page - 1); });
    key(QKeySequence(Qt::Key_Home), [this] { GoToPage(0); });
    key(QKeySequence(Qt::Key_End), [this] { GoToPage(PageCount() - 1); });
    key(QKeySequence::Find, [this] { m_findEdit->setFocus(); m_findEdit->selectAll(); });
    key(QKeySequence(Qt::Key_F3), [this] { Find(m_findEdit->text(), true); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { Find(m_findEdit->text(), false); });
    key(QKeySequence::Print, [this] { PrintWithDialog(); });
    SetZoom(100);
}

ReportViewer::~ReportViewer() = default;

bool ReportViewer::SetReport(const ReportSpec& spec)
{
    m_spec = spec;
    m_busy = true;
    const ReportResult r = RunReport(spec);
    m_busy = false;
    if (!r.doc) {
        Show(nullptr);
        MsgBox(r.error, vbExclamation);
        return false;
    }
    Show(r.doc);
    return true;
}

void ReportViewer::SetDocument(std::shared_ptr<const Document> doc)
{
    m_spec.reset();
    Show(std::move(doc));
}

bool ReportViewer::Refresh()
{
    if (m_busy || !m_spec)
        return false;
    m_busy = true;
    const ReportResult r = RunReport(*m_spec);
    m_busy = false;
    if (!r.doc) {
        Show(nullptr);
        MsgBox(r.error, vbExclamation);
        return true;
    }
    const int page = m_page;
    Show(r.doc);
    GoToPage(page);
    return true;
}

void ReportViewer::Show(std::shared_ptr<const Document> doc)
{
    m_doc = std::move(doc);
    m_page = 0;
    m_hit = {};
    ApplyFit();
    UpdateView();
}

int ReportViewer::PageCount() const { return m_doc ? m_doc->PageCount() : 0; }

QString ReportViewer::PageText() const
{
    return PageCount() ? tr("Page %1 of %2").arg(m_page + 1).arg(PageCount()) : QString();
}

void ReportViewer::GoToPage(int page)
{
    const int p = std::clamp(page, 0, std::max(0, PageCount() - 1));
    const bool changed = p != m_page;
    m_page = p;
    UpdateView();
    m_scroll->verticalScrollBar()->setValue(0);
    if (changed)
        emit pageChanged(p);
}

void ReportViewer::SetZoom(int percent)
{
    m_fit = Fit::None;
    const int z = std::clamp(percent, 10, 800);
    const bool changed = z != m_zoom;
    m_zoom = z;
    const int i = m_zoomBox->findData(z);
    if (i >= 0)
        m_zoomBox->setCurrentIndex(i);
    else
        m_zoomBox->setEditText(ZoomText(z));
    UpdateView();
    if (changed)
        emit zoomChanged(z);
}

void ReportViewer::SetFit(Fit f)
{
    m_fit = f;
    m_zoomBox->setCurrentIndex(f == Fit::Width ? 0 : f == Fit::Page ? 1 : m_zoomBox->currentIndex());
    ApplyFit();
    UpdateView();
}

void ReportViewer::ApplyFit()
{
    if (m_fit == Fit::None || !m_doc)
        return;
    const QSize avail = m_scroll->viewport()->size() - QSize(2 * PageView::kGap + 4, 2 * PageView::kGap + 4);
    const double perTwip = m_view->logicalDpiX() / kTwipsPerInch / 100.0;
    const double zw = avail.width() / (m_doc->PageWidth() * perTwip);
    const double zh = avail.height() / (m_doc->PageHeight() * perTwip);
    const int z = std::clamp(int(m_fit == Fit::Width ? zw : std::min(zw, zh)), 10, 800);
    if (z != m_zoom) {
        m_zoom = z;
        emit zoomChanged(z);
    }
}

void ReportViewer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_fit != Fit::None) {
        ApplyFit();
        UpdateView();
    }
}

void ReportViewer::UpdateView()
{
    m_pageLabel->setText(PageText());
    m_view->m_findText = m_findText;
    m_view->Relayout();
}

bool ReportViewer::Find(const QString& text, bool forward)
{
    if (!m_doc || text.isEmpty())
        return false;
    if (m_findEdit->text() != text)
        m_findEdit->setText(text);
    const std::vector<FindHit> hits = FindAll(*m_doc, text);
    if (hits.empty()) {
        m_findText.clear();
        m_hit = {};
        UpdateView();
        return false;
    }
    const bool same = text.compare(m_findText, Qt::CaseInsensitive) == 0 && m_hit.page >= 0;
    m_findText = text;
    auto before = [](const FindHit& a, const FindHit& b) { return a.page != b.page ? a.page < b.page : a.item < b.item; };
    FindHit from = same ? m_hit : FindHit{m_page, -1};
    FindHit next;
    if (forward) {
        auto it = std::upper_bound(hits.begin(), hits.end(), from, before);
        next = it == hits.end() ? hits.front() : *it;
    } else {
        if (!same)
            from = FindHit{m_page, 1 << 30};
        auto it = std::lower_bound(hits.begin(), hits.end(), from, before);
        next = it == hits.begin() ? hits.back() : *(it - 1);
    }
    m_hit = next;
    if (m_page != next.page) {
        m_page = next.page;
        emit pageChanged(m_page);
    }
    UpdateView();
    // Bring the hit into view.
    const QRectF r = m_doc->pages[next.page].items[next.item].rect;
    const double k = m_view->Scale();
    m_scroll->ensureVisible(int(PageView::kGap + r.center().x() * k), int(PageView::kGap + r.center().y() * k),
                            50, 80);
    return true;
}

bool ReportViewer::Print(const QString& printerName, int copies)
{
    if (!m_doc)
        return false;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        MsgBox(tr("No printer is installed."), vbExclamation);
        return false;
    }
    if (!printerName.isEmpty() && !QPrinterInfo::availablePrinterNames().contains(printerName)) {
        MsgBox(tr("The printer \"%1\" is not installed.").arg(printerName), vbExclamation);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    printer.setCopyCount(std::max(1, copies));
    printer.setDocName(m_doc->title);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(m_doc->PageWidth() / kTwipsPerInch, m_doc->PageHeight() / kTwipsPerInch), QPageSize::Inch));
    QPainter p;
    if (!p.begin(&printer)) {
        MsgBox(tr("The printer could not be started."), vbExclamation);
        return false;
    }
    const double k = printer.resolution() / kTwipsPerInch;
    for (int i = 0; i < m_doc->PageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        p.save();
        p.scale(k, k);
        PaintPage(p, *m_doc, i);
        p.restore();
    }
    return p.end();
}

void ReportViewer::PrintWithDialog()
{
    if (!m_doc)
        return;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        MsgBox(tr("No printer is installed."), vbExclamation);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    Print(printer.printerName(), printer.copyCount());
}

QString ReportViewer::ExportTo(const QString& path) const
{
    if (!m_doc)
        return tr("There is no report to export.");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ExportPdf(*m_doc, path);
    if (suffix == QLatin1String("xlsx"))
        return ExportXlsx(*m_doc, path);
    if (suffix == QLatin1String("csv"))
        return ExportCsv(*m_doc, path);
    return tr("\"%1\" is not a PDF, xlsx or CSV file name.").arg(QFileInfo(path).fileName());
}

void ReportViewer::ExportWithDialog(const QString& suffix)
{
    if (!m_doc)
        return;
    const QString filter = suffix == "pdf" ? tr("PDF documents (*.pdf)") : suffix == "xlsx" ? tr("Excel workbooks (*.xlsx)") : tr("CSV text (*.csv)");
    QString path = QFileDialog::getSaveFileName(this, tr("Export report"), m_doc->title + '.' + suffix, filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += '.' + suffix;
    const QString err = ExportTo(path);
    if (!err.isEmpty())
        MsgBox(err, vbExclamation);
}

} // namespace reports
