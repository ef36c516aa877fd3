#include "shared/dialogs/ui/Short_Keys.h"
#include "shared/general/clsGeneral.h"
#include "shared/general/ui/FormStyle.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPointer<Short_Keys> g_keys;
}

Short_Keys::Short_Keys() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("Short_Keys"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Short cut Keys for "));

    LV_Keys = new QTreeWidget(this);
    LV_Keys->setObjectName(QStringLiteral("LV_Keys"));
    LV_Keys->setColumnCount(2);
    LV_Keys->setHeaderLabels({QStringLiteral("Short Key"), QStringLiteral("Description")});
    LV_Keys->setRootIsDecorated(false);
    LV_Keys->setUniformRowHeights(true);
    LV_Keys->setAlternatingRowColors(true);
    LV_Keys->setColumnWidth(0, 110);
    LV_Keys->header()->setStretchLastSection(true);

    Cmd_Close = new QPushButton(QStringLiteral("&Close"), this);
    Cmd_Close->setObjectName(QStringLiteral("Cmd_Close"));
    Cmd_Close->setMinimumWidth(80);
    connect(Cmd_Close, &QPushButton::clicked, this, &QWidget::close);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Cmd_Close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(LV_Keys);
    lay->addLayout(bottom);
    resize(440, 420);

    mdlGeneral::SetFormStyle(this);
    FillList(mTask_ID);
}

Short_Keys* Short_Keys::Instance()
{
    if (!g_keys)
        g_keys = new Short_Keys;
    return g_keys;
}

bool Short_Keys::IsLoaded() { return !g_keys.isNull(); }

void Short_Keys::Form_Keys(int listNo)
{
    if (listNo < 1 || listNo > 3)
        return;
    Instance()->FillList(listNo);
}

void Short_Keys::FillList(int listNo)
{
    if (listNo < 1 || listNo > 3)
        return;
    LV_Keys->clear();
    for (const clsGeneral::ShortKey& k : clsGeneral::ShortKeyList(listNo))
        new QTreeWidgetItem(LV_Keys, {k.key, k.description});
}
