#include "shared/lists/ui/ListHelpers.h"
#include "shared/general/SessionState.h"
#include "shared/lists/ui/TreeNodes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace mdlGeneral {

namespace {
// The few things the helpers need of either kind of list.
struct ListAccess {
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    int Count() const { return combo ? combo->count() : list->count(); }
    QString Text(int i) const { return combo ? combo->itemText(i) : list->item(i)->text(); }
    QVariant Data(int i) const { return combo ? combo->itemData(i) : list->item(i)->data(Qt::UserRole); }
    void Clear() const { combo ? combo->clear() : list->clear(); }
    void Add(const QString& text, const QVariant& data) const
    {
        if (combo) {
            combo->addItem(text, data);
        } else {
            auto* it = new QListWidgetItem(text);
            if (data.isValid())
                it->setData(Qt::UserRole, data);
            list->addItem(it);
        }
    }
    void Select(int i) const { combo ? combo->setCurrentIndex(i) : list->setCurrentRow(i); }
};

void Fill(db::Connection& conn, const QString& sql, const ListAccess& l, int textCol, int dataCol, bool blankFirst,
          const QVariantList& params)
{
    db::Recordset rs = conn.OpenRecordset(sql, params);
    const bool blocked = l.combo ? l.combo->blockSignals(true) : l.list->blockSignals(true);
    l.Clear();
    if (blankFirst)
        l.Add(QString(), QVariant());
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant text = rs.Field(textCol);
        if (text.isNull())
            continue;
        l.Add(text.toString(), dataCol == -1 ? QVariant() : rs.Field(dataCol));
    }
    l.combo ? l.combo->blockSignals(blocked) : l.list->blockSignals(blocked);
    if (l.Count() > 0)
        l.Select(0);
}

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

void SelectMatch(const ListAccess& l, const QVariant& value)
{
    const bool byData = IsNumber(value);
    const QString text = value.toString().trimmed();
    for (int i = 0; i < l.Count(); ++i) {
        const QVariant d = l.Data(i);
        const bool match = byData ? (d.isValid() && !d.isNull() && d.toDouble() == value.toDouble())
                                  : l.Text(i).trimmed() == text;
        if (match) {
            l.Select(i);
            return;
        }
    }
}
} // namespace

void FillListFromSQLConn(db::Connection& conn, const QString& sql, QComboBox* list, int textCol, int dataCol,
                         bool blankFirst, const QVariantList& params)
{
    Fill(conn, sql, ListAccess{list, nullptr}, textCol, dataCol, blankFirst, params);
}

void FillListFromSQLConn(db::Connection& conn, const QString& sql, QListWidget* list, int textCol, int dataCol,
                         bool blankFirst, const QVariantList& params)
{
    Fill(conn, sql, ListAccess{nullptr, list}, textCol, dataCol, blankFirst, params);
}

void FillListFromSQL(const QString& sql, QComboBox* list, int textCol, int dataCol, bool blankFirst,
                     const QVariantList& params)
{
    FillListFromSQLConn(*gCompanyConn, sql, list, textCol, dataCol, blankFirst, params);
}

void FillListFromSQL(const QString& sql, QListWidget* list, int textCol, int dataCol, bool blankFirst,
                     const QVariantList& params)
{
    FillListFromSQLConn(*gCompanyConn, sql, list, textCol, dataCol, blankFirst, params);
}

int ComboIndexByData(qint64 value, QComboBox* combo, bool select)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant d = combo->itemData(i);
        if (d.isValid() && !d.isNull() && d.toLongLong() == value) {
            if (select)
                combo->setCurrentIndex(i);
            return i;
        }
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
    return -1;
}

int ComboIndexByText(const QString& text, QComboBox* combo, bool select)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text) {
            if (select)
                combo->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

void SelectListItem(QComboBox* list, const QVariant& value) { SelectMatch(ListAccess{list, nullptr}, value); }
void SelectListItem(QListWidget* list, const QVariant& value) { SelectMatch(ListAccess{nullptr, list}, value); }

void SelectAllText(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* inner = box ? box->findChild<QLineEdit*>() : nullptr)
        inner->selectAll();
}

void Tv_Select(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!tree || !node)
        return;
    const bool on = treenodes::IsChecked(node);
    const bool blocked = tree->blockSignals(true);
    QList<QTreeWidgetItem*> todo;
    for (int i = 0; i < node->childCount(); ++i)
        todo << node->child(i);
    while (!todo.isEmpty()) {
        QTreeWidgetItem* it = todo.takeLast();
        treenodes::SetChecked(it, on);
        for (int i = 0; i < it->childCount(); ++i)
            todo << it->child(i);
    }
    tree->blockSignals(blocked);
    tree->viewport()->update();
}

} // namespace mdlGeneral

namespace clsGeneralLists {

namespace {
// The state a button's caption asks for, flipping its caption and font.
bool FromButton(QPushButton* cmd, bool alsoAll)
{
    const QString c = cmd->text();
    const bool all = c == QLatin1String("Select &All") || (alsoAll && c == QLatin1String("Select A&ll"));
    cmd->setText(all ? QStringLiteral("Select &None") : QStringLiteral("Select &All"));
    QFont f = cmd->font();
    f.setPointSize(all ? 8 : 9);
    cmd->setFont(f);
    return all;
}
} // namespace

bool Tv_SelectItems(QTreeWidget* tv, QPushButton* cmd, bool selected)
{
    const QList<QTreeWidgetItem*> nodes = treenodes::AllNodes(tv);
    if (nodes.isEmpty())
        return selected;
    const bool state = cmd ? FromButton(cmd, false) : selected;
    const bool blocked = tv->blockSignals(true);
    for (QTreeWidgetItem* n : nodes)
        treenodes::SetChecked(n, state);
    tv->blockSignals(blocked);
    tv->viewport()->update();
    return state;
}

bool Lv_SelectItems(QListWidget* lv, QPushButton* cmd, bool selected)
{
    if (lv->count() == 0)
        return selected;
    const bool state = cmd ? FromButton(cmd, true) : selected;
    for (int i = 0; i < lv->count(); ++i)
        lv->item(i)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
    return state;
}

bool Lv_SelectItems(QTreeWidget* lv, QPushButton* cmd, bool selected)
{
    if (lv->topLevelItemCount() == 0)
        return selected;
    const bool state = cmd ? FromButton(cmd, true) : selected;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        treenodes::SetChecked(lv->topLevelItem(i), state);
    return state;
}

bool List_SelectItems(QListWidget* lst, QPushButton* cmd, bool selected)
{
    if (lst->count() == 0)
        return selected;
    bool state = selected;
    if (cmd) {
        if (cmd->text() == QLatin1String("Select &All")) {
            cmd->setText(QStringLiteral("Select &None"));
            state = true;
        } else if (cmd->text() == QLatin1String("Select &None")) {
            cmd->setText(QStringLiteral("Select &All"));
            state = false;
        }
    }
    for (int i = 0; i < lst->count(); ++i)
        lst->item(i)->setSelected(state);
    lst->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    return state;
}

} // namespace clsGeneralLists
