#include "reportengine/ui/Col_Settings.h"

#include "platform/msg/MsgBox.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

namespace {
constexpr int kIndexRole = Qt::UserRole + 1;

void Fill(QComboBox* c, std::initializer_list<std::pair<const char*, int>> items)
{
    for (const auto& [text, data] : items)
        c->addItem(QString::fromLatin1(text), data);
}

QString Num(double d) { return QString::number(d, 'g', 12); }
} // namespace

Col_Settings::Col_Settings(db::Connection& core, int reportId, bool maySave, QWidget* parent)
    : QDialog(parent)
    , m_core(core)
{
    m_layout = colsettings::Load(core, reportId);
    setWindowTitle(QStringLiteral("Column Settings For "));
    auto* top = new QVBoxLayout(this);
    auto* first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("First Col."), this));
    Lbl_First = new QLabel(m_layout.firstCaption, this);
    Lbl_First->setStyleSheet(QStringLiteral("font-weight:bold;"));
    first->addWidget(Lbl_First, 1);
    top->addLayout(first);

    auto* mid = new QHBoxLayout;
    LV = new QTreeWidget(this);
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({QStringLiteral("Column Name"), QStringLiteral("Width")});
    for (int i = 0; i < m_layout.entries.size(); ++i) {
        const colsettings::Entry& e = m_layout.entries[i];
        auto* it = new QTreeWidgetItem(LV, {e.caption, Num(e.width)});
        it->setData(0, kIndexRole, i);
        it->setCheckState(0, e.checked ? Qt::Checked : Qt::Unchecked);
        it->setTextAlignment(1, Qt::AlignRight);
    }
    LV->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    mid->addWidget(LV, 3);

    auto* form = new QFormLayout;
    auto number = [this](int decimals) {
        auto* e = new QLineEdit(this);
        auto* v = new QDoubleValidator(0, 9999, decimals, e);
        v->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(v);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    Txt_Position = number(0);
    Txt_Width = number(0);
    Txt_decimals = number(0);
    Cmb_Align = new QComboBox(this);
    Fill(Cmb_Align, {{"Left", 0}, {"Right", 1}});
    Cmb_Font = new QComboBox(this);
    Fill(Cmb_Font, {{"10Cpi", 10}, {"12Cpi", 12}, {"Compressed", 15}, {"5Cpi", 5}});
    Cmb_Totals = new QComboBox(this);
    Fill(Cmb_Totals, {{"No", 2}, {"Yes", 0}});
    form->addRow(QStringLiteral("Position"), Txt_Position);
    form->addRow(QStringLiteral("Width"), Txt_Width);
    form->addRow(QStringLiteral("Alignment"), Cmb_Align);
    form->addRow(QStringLiteral("Font"), Cmb_Font);
    form->addRow(QStringLiteral("Totals"), Cmb_Totals);
    form->addRow(QStringLiteral("Decimals"), Txt_decimals);
    mid->addLayout(form, 2);
    top->addLayout(mid, 1);

    auto* page = new QFormLayout;
    Txt_PgWidth = number(0);
    Txt_PgWidth->setText(Num(m_layout.pageWidth));
    Txt_Title = new QLineEdit(m_layout.title, this);
    page->addRow(QStringLiteral("Page Width"), Txt_PgWidth);
    page->addRow(QStringLiteral("Report Title"), Txt_Title);
    Lbl_Totwidth = new QLabel(this);
    page->addRow(QStringLiteral("Total Width >>"), Lbl_Totwidth);
    top->addLayout(page);

    auto* band = new QHBoxLayout;
    band->addStretch(1);
    Cmd_OK = new QPushButton(QStringLiteral("O&K"), this);
    Cmd_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    band->addWidget(Cmd_OK);
    band->addWidget(Cmd_Cancel);
    top->addLayout(band);
    Lbl_Totwidth->setText(Num(colsettings::TotalWidth(m_layout)));

    connect(LV, &QTreeWidget::currentItemChanged, this, [this] { ShowEntry(); });
    connect(LV, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int col) {
        if (col != 0 || m_showing)
            return;
        colsettings::Entry& e = m_layout.entries[it->data(0, kIndexRole).toInt()];
        e.checked = it->checkState(0) == Qt::Checked;
        e.edited = true;
    });
    auto combo = [this](QComboBox* c, int colsettings::Entry::*field) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, field] {
            Edited([&](colsettings::Entry& e) { e.*field = c->currentData().toInt(); });
        });
    };
    combo(Cmb_Align, &colsettings::Entry::align);
    combo(Cmb_Font, &colsettings::Entry::font);
    combo(Cmb_Totals, &colsettings::Entry::grdTot);
    connect(Txt_Width, &QLineEdit::textEdited, this, [this](const QString& t) {
        Edited([&](colsettings::Entry& e) { e.width = t.toDouble(); });
        if (QTreeWidgetItem* it = LV->currentItem())
            it->setText(1, Num(t.toDouble()));
        Lbl_Totwidth->setText(Num(colsettings::TotalWidth(m_layout)));
    });
    connect(Txt_decimals, &QLineEdit::textEdited, this,
            [this](const QString& t) { Edited([&](colsettings::Entry& e) { e.decimals = t.toDouble(); }); });
    connect(Txt_Position, &QLineEdit::editingFinished, this, [this] {
        if (PositionOk())
            Edited([&](colsettings::Entry& e) { e.left = Txt_Position->text().toDouble(); });
    });
    connect(Cmd_OK, &QPushButton::clicked, this, &Col_Settings::Save);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (!maySave) {
        // Read-only: the settings show, nothing can change.
        for (QWidget* w : std::initializer_list<QWidget*>{Txt_Position, Txt_Width, Txt_decimals, Txt_PgWidth, Txt_Title,
                                                          Cmb_Align, Cmb_Font, Cmb_Totals, Cmd_OK})
            w->setEnabled(false);
        LV->setEnabled(true);
        for (int i = 0; i < LV->topLevelItemCount(); ++i)
            LV->topLevelItem(i)->setFlags(LV->topLevelItem(i)->flags() & ~Qt::ItemIsUserCheckable);
        Cmd_OK->setToolTip(QStringLiteral("You have no right to change report layouts"));
    }
    if (LV->topLevelItemCount() > 0)
        LV->setCurrentItem(LV->topLevelItem(0));
    resize(620, 420);
}

colsettings::Entry* Col_Settings::Current()
{
    QTreeWidgetItem* it = LV->currentItem();
    return it ? &m_layout.entries[it->data(0, kIndexRole).toInt()] : nullptr;
}

void Col_Settings::Edited(const std::function<void(colsettings::Entry&)>& fn)
{
    if (m_showing)
        return;
    if (colsettings::Entry* e = Current()) {
        fn(*e);
        e->edited = true;
    }
}

void Col_Settings::ShowEntry()
{
    const colsettings::Entry* e = Current();
    if (!e)
        return;
    m_showing = true;
    Txt_Position->setText(Num(e->left));
    Txt_Width->setText(Num(e->width));
    Cmb_Align->setCurrentIndex(e->align == 1 ? 1 : 0);
    Cmb_Font->setCurrentIndex(std::max(0, Cmb_Font->findData(e->font)));
    Txt_decimals->setText(Num(e->decimals));
    Cmb_Totals->setCurrentIndex(e->grdTot == 2 ? 0 : 1);
    m_showing = false;
}

bool Col_Settings::PositionOk()
{
    QTreeWidgetItem* it = LV->currentItem();
    if (!it)
        return false;
    const double pos = Txt_Position->text().toDouble();
    if (pos <= 0) {
        Txt_Position->setFocus();
        return false;
    }
    const QList<int> holders = colsettings::PositionHolders(m_layout, it->data(0, kIndexRole).toInt(), pos);
    for (int i = 0; i < holders.size(); ++i)
        MsgBox(QStringLiteral("Left is already given to another column."), vbInformation, QStringLiteral("VJ Vendora+ "));
    if (!holders.isEmpty()) {
        Txt_Position->setFocus();
        return false;
    }
    return true;
}

void Col_Settings::Save()
{
    if (!Cmd_OK->isEnabled())
        return;
    m_layout.pageWidth = Txt_PgWidth->text().toDouble();
    m_layout.title = Txt_Title->text();
    try {
        colsettings::Save(m_core, m_layout);
    } catch (const std::exception& e) {
        // Rolled back: the layout is as it was.
        MsgBox(QString::fromUtf8(e.what()), vbInformation);
        return;
    }
    MsgBox(QStringLiteral("Successfully saved your options for this Report.\r\r"), vbInformation);
    accept();
}
