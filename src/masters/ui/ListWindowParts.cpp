#include "masters/ui/ListWindowParts.h"

#include "session/mainwindow/ActiveChildCommands.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace listwindow {

void SetUpWindow(QWidget* window, const QString& objectName, const QString& caption)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
}

QPushButton* AddButton(QHBoxLayout* row, const QString& caption)
{
    auto* b = new QPushButton(caption);
    row->addWidget(b);
    return b;
}

QLabel* Title(const QString& text)
{
    auto* title = new QLabel(text);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 4);
    tf.setBold(true);
    title->setFont(tf);
    return title;
}

void SetUpLineTree(QTreeWidget* tree, const QFont& fixed)
{
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setUniformRowHeights(true);
    tree->setIndentation(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("  ")));
    tree->setRootIsDecorated(false);
}

QPushButton* FindButton(const QWidget* window, const QString& caption)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

bool ListCommand(QTreeWidget* tree, const QString& name, const Handlers& h)
{
    const std::pair<const QString*, const std::function<void()>*> map[] = {
        {&childcmd::New_Click, &h.newItem}, {&childcmd::Edit_Click, &h.edit},  {&childcmd::Delete_Click, &h.del},
        {&childcmd::cmdLedger, &h.ledger},  {&childcmd::Find_Click, &h.find}, {&childcmd::Close_Click, &h.close},
    };
    for (const auto& [cmd, fn] : map)
        if (name == *cmd) {
            if (!*fn)
                return false;
            (*fn)();
            return true;
        }
    QTreeWidgetItem* it = tree->currentItem();
    if (name == childcmd::Help_Click)
        return true;
    if (name == childcmd::ExpandAll || name == childcmd::CollapseAll) {
        if (it)
            it->setExpanded(name == childcmd::ExpandAll);
        return true;
    }
    return false;
}

void ShowInArea(QWidget* window, QMdiArea* area, bool isNew)
{
    if (isNew && area)
        area->addSubWindow(window);
    window->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && area)
        area->setActiveSubWindow(sub);
    window->raise();
}

void CloseWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

} // namespace listwindow
