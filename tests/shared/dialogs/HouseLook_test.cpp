#include "shared/controls/ui/NTBox.h"
#include "shared/dialogs/ui/Frm_SelectDate.h"
#include "shared/dialogs/ui/Short_Keys.h"
#include "shared/general/SessionState.h"
#include "shared/general/StatusProgress.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/ui/Frm_Status.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// A small window in the house look beside the shared dialogs, drawn into
// one picture.  With VJ_SCREENSHOT_DIR set the picture is saved there as
// house-look.png (and each window as house-look-1..4.png) for a person to
// look at.
TEST(HouseLook, WindowsInTheHouseLook)
{
    gFyStart = QDate(2023, 4, 1);
    gLoginDate = QDate(2023, 10, 15);

    QDialog w;
    w.setWindowTitle(QStringLiteral("Item Rates"));
    auto* grid = new QGridLayout(&w);
    auto* name = new QLineEdit(QStringLiteral("Basmati Rice 25 Kg"));
    auto* rate = new NTBox;
    rate->SetText(QStringLiteral("1250.50"));
    rate->SetMaxval(100000);
    auto* qty = new NTBox;
    qty->SetDecimals(3);
    qty->SetText(QStringLiteral("12.5"));
    grid->addWidget(new QLabel(QStringLiteral("Item Name")), 0, 0);
    grid->addWidget(name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Sale Rate")), 1, 0);
    grid->addWidget(rate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Quantity")), 2, 0);
    grid->addWidget(qty, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(new QPushButton(QStringLiteral("&Save")));
    buttons->addWidget(new QPushButton(QStringLiteral("&Cancel")));
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    mdlGeneral::SetFormStyle(&w);
    w.resize(420, 150);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    Frm_SelectDate dates;
    dates.OPtDate[1]->setChecked(true);
    dates.Dtp_Date->setDate(QDate(2023, 9, 30));
    dates.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dates));

    mdlGeneral::InstallStatusWindow();
    mdlGeneral::ShowStatus(true, 200);
    for (int i = 0; i < 129; ++i)
        mdlGeneral::StepStatus();
    Frm_Status* status = Frm_Status::Instance();

    Short_Keys::Form_Keys(2);
    Short_Keys* keys = Short_Keys::Instance();
    keys->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(keys));
    QCoreApplication::processEvents();

    const QPixmap shots[] = {w.grab(), dates.grab(), status->grab(), keys->grab()};
    const QColor house(222, 228, 254);
    // The background of each is the house colour (a corner pixel inside the
    // window's own area).
    for (int i = 0; i < 3; ++i) {
        const QImage img = shots[i].toImage();
        EXPECT_EQ(QColor(img.pixel(img.width() - 4, img.height() - 4)), house) << i;
    }
    EXPECT_EQ(QColor(shots[3].toImage().pixel(2, shots[3].height() - 3)), house);
    // The numeric boxes keep a white field.
    const QImage rateImg = rate->grab().toImage();
    EXPECT_EQ(QColor(rateImg.pixel(4, rateImg.height() / 2)), QColor(Qt::white));

    const QString dir = qEnvironmentVariable("VJ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const int gap = 16;
        int width = gap, height = 0;
        for (const QPixmap& p : shots) {
            width += p.width() + gap;
            height = qMax(height, p.height());
        }
        QPixmap all(width, height + 2 * gap);
        all.fill(Qt::darkGray);
        QPainter painter(&all);
        int x = gap;
        for (const QPixmap& p : shots) {
            painter.drawPixmap(x, gap, p);
            x += p.width() + gap;
        }
        painter.end();
        EXPECT_TRUE(all.save(QDir(dir).filePath(QStringLiteral("house-look.png"))));
        for (int i = 0; i < 4; ++i)
            shots[i].save(QDir(dir).filePath(QStringLiteral("house-look-%1.png").arg(i + 1)));
    }

    mdlGeneral::CloseStatus();
    mdlGeneral::SetStatusDisplay(nullptr);
    keys->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
