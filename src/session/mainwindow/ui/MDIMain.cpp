#include "session/mainwindow/ui/MDIMain.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/mainwindow/ActiveChildCommands.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainMenuDesign.h"
#include "session/mainwindow/MainSession.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/WindowRegistry.h"
#include "session/mainwindow/clsMenuOptions.h"
#include "session/startup/ReportDateRange.h"
#include "session/startup/Startup.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <optional>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using menus::Entry;
using menus::Kind;

namespace {

// The hourglass while a command opens its window.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The hourglass while a command loads its window, until the event loop runs
// again (a modal window's own loop included): the window itself then shows
// the ordinary pointer.
class LoadingCursor {
public:
    LoadingCursor() : m_on(std::make_shared<bool>(true))
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, qApp, [on = m_on] { Restore(*on); });
    }
    ~LoadingCursor() { Restore(*m_on); }

private:
    static void Restore(bool& on)
    {
        if (on)
            QApplication::restoreOverrideCursor();
        on = false;
    }
    std::shared_ptr<bool> m_on;
};

// A toolbar picture: the button's key on a tile coloured by its group.
QIcon ButtonIcon(const QString& key, const QColor& colour)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(115));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(160), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(key.size() > 2 ? 10 : 13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, key);
    return QIcon(pm);
}

QColor GroupColour(int position)
{
    if (position <= 3)
        return QColor(0x2F, 0x5D, 0xA8); // company and users
    if (position <= 6)
        return QColor(0x2E, 0x8B, 0x57); // masters
    if (position <= 10)
        return QColor(0xD2, 0x7B, 0x1E); // entries
    if (position <= 17)
        return QColor(0x7A, 0x4C, 0xA6); // stock reports
    if (position <= 26)
        return QColor(0x1F, 0x8A, 0x94); // financial reports
    return QColor(0x6B, 0x6B, 0x6B);     // tools
}

// Design widths of the status panels, in pixels.
constexpr int kPanelWidth[8] = {0, 0, 94, 66, 65, 65, 176, 106};

} // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("mainfrm"));
    m_model.caption = msg::DefaultTitle();
    m_area->setViewMode(QMdiArea::SubWindowView);
    m_area->setBackground(QColor(0xDE, 0xE4, 0xFE).darker(115));
    setCentralWidget(m_area);

    mainmenus::BuildAll(m_model);
    DefineBuiltins();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();

    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(ReminderPoll::kIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &MDIMain::PollTick);

    mainsession::LoadServerNames();
    InstallHooks();
    Sync();
    m_toolbarBeforeLogin = m_model.toolbar;
    resize(1024, 700);
}

MDIMain::~MDIMain()
{
    gCompanyOpenUi.setCaption = {};
    gCompanyOpenUi.setLoginDate = {};
    gCompanyOpenUi.applyMenus = {};
    gCompanyOpenUi.stopReminderPoll = {};
    mainsession::gEditMenus = {};
}

void MDIMain::InstallHooks()
{
    gCompanyOpenUi.setCaption = [this](const QString& c) { setCaption(c); };
    gCompanyOpenUi.setLoginDate = [this](const QDate& d) { SetPanelText(6, startup::StatusDate(d)); };
    gCompanyOpenUi.applyMenus = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        companymenus::CompanyOpened(m_model);
        QApplication::restoreOverrideCursor();
        Sync();
    };
    // Called as the company open ends: the poll runs from here on, counting
    // this company's due reminders afresh.
    gCompanyOpenUi.stopReminderPoll = [this] { StartPoll(); };
    mainsession::gEditMenus = [this](const std::function<void(menus::MainMenus&)>& change) {
        change(m_model);
        Sync();
    };
}

// ---------------------------------------------------------------- building

void MDIMain::BuildMenus()
{
    for (const QString& name : m_model.menus.TopMenus()) {
        const Entry& e = m_model.menus.At(name);
        QMenu* menu = menuBar()->addMenu(e.caption);
        menu->setObjectName(name);
        m_menus.insert(name, menu);
        m_actions.insert(name, menu->menuAction());
        BuildMenu(menu, name);
    }
    for (const QString& name : m_model.menus.PopupMenus()) {
        const Entry& e = m_model.menus.At(name);
        auto* menu = new QMenu(e.caption, this);
        menu->setObjectName(name);
        m_menus.insert(name, menu);
        BuildMenu(menu, name);
    }
    connect(m_menus.value(QStringLiteral("mnucompany")), &QMenu::aboutToShow, this, [this] {
        // Save Company as Template needs server-side work.
        m_model.menus.SetEnabled(QStringLiteral("mnuscat"), mainsession::ChkSQLServerName());
        Sync();
    });
    connect(m_menus.value(QStringLiteral("mnuWind")), &QMenu::aboutToShow, this, &MDIMain::ShowWindowList);
}

void MDIMain::BuildMenu(QMenu* menu, const QString& name)
{
    for (const QString& child : m_model.menus.At(name).children) {
        const Entry& e = m_model.menus.At(child);
        QAction* a = nullptr;
        if (e.kind == Kind::Menu) {
            QMenu* sub = menu->addMenu(e.caption);
            sub->setObjectName(child);
            m_menus.insert(child, sub);
            BuildMenu(sub, child);
            a = sub->menuAction();
        } else if (e.kind == Kind::Separator) {
            a = menu->addSeparator();
        } else {
            a = menu->addAction(e.caption);
            if (!e.shortcut.isEmpty())
                a->setShortcut(QKeySequence(e.shortcut));
            connect(a, &QAction::triggered, this, [this, child] { RunEntry(child); });
        }
        a->setObjectName(child);
        m_actions.insert(child, a);
    }
}

void MDIMain::BuildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("tb"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    const menus::Toolbar& tb = m_model.toolbar;
    for (int pos = 1; pos <= tb.Count(); ++pos) {
        const menus::ToolButton& b = tb.At(pos);
        QAction* a = nullptr;
        if (b.separator) {
            a = m_toolbar->addSeparator();
        } else if (pos == menus::Toolbar::kMarginsButton) {
            m_margins = new QToolButton(m_toolbar);
            m_margins->setIcon(ButtonIcon(b.key, GroupColour(pos)));
            m_margins->setToolTip(b.tip);
            m_margins->setPopupMode(QToolButton::MenuButtonPopup);
            auto* menu = new QMenu(m_margins);
            for (int i = 1; i <= tb.MenuCount(); ++i) {
                QAction* item = menu->addAction(tb.MenuAt(i).caption);
                connect(item, &QAction::triggered, this, [this, pos, i] { ShortCutButtonMenuClick(pos, i); });
                m_marginItems << item;
            }
            m_margins->setMenu(menu);
            connect(m_margins, &QToolButton::clicked, this, [this, pos] { ShortCutButtonClick(pos); });
            a = m_toolbar->addWidget(m_margins);
        } else {
            a = m_toolbar->addAction(ButtonIcon(b.key, GroupColour(pos)), b.key);
            a->setToolTip(b.tip);
            connect(a, &QAction::triggered, this, [this, pos] { ShortCutButtonClick(pos); });
        }
        a->setObjectName(b.separator ? QStringLiteral("tb_sep%1").arg(pos) : QStringLiteral("tb_") + b.key);
        m_buttons << a;
    }
}

void MDIMain::BuildStatusBar()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    m_progress = new QProgressBar(sb);
    m_progress->setObjectName(QStringLiteral("pbar"));
    m_progress->setMaximumWidth(160);
    m_progress->setMaximumHeight(16);
    m_progress->setTextVisible(false);
    m_progress->hide();
    sb->addWidget(m_progress);
    for (int i = 1; i <= 7; ++i) {
        auto* l = new QLabel(sb);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        if (i == 1) {
            l->setMinimumWidth(200);
            sb->addWidget(l, 1);
        } else {
            l->setMinimumWidth(kPanelWidth[i]);
            l->setAlignment(i >= 3 && i <= 5 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            sb->addPermanentWidget(l);
        }
        m_panels[i] = l;
    }
    m_panels[1]->setText(QStringLiteral("Ready"));
    m_panels[3]->setText(QStringLiteral("CAPS"));
    m_panels[4]->setText(QStringLiteral("NUM"));
    m_panels[5]->setText(QStringLiteral("INS"));
    for (int i : {3, 4, 5})
        m_panels[i]->setEnabled(false); // the keyboard states cannot be read here
    SetPanelText(7, startup::StatusDate(QDate::currentDate()));
    m_clock = new QTimer(this);
    m_clock->setInterval(60 * 1000);
    connect(m_clock, &QTimer::timeout, this, [this] { SetPanelText(7, startup::StatusDate(QDate::currentDate())); });
    m_clock->start();
}

// ---------------------------------------------------------------- showing

namespace {
// A menu shows in the menu bar (or as a submenu) only with something in it:
// the passes may leave every entry of a menu hidden.
bool HasVisibleEntry(const menus::MenuTree& t, const Entry& menu)
{
    for (const QString& c : menu.children) {
        const Entry& e = t.At(c);
        if (e.visible && (e.kind == Kind::Item || (e.kind == Kind::Menu && HasVisibleEntry(t, e))))
            return true;
    }
    return false;
}
} // namespace

void MDIMain::Sync()
{
    for (const Entry* e : m_model.menus.All()) {
        QAction* a = m_actions.value(e->name);
        if (!a)
            continue;
        if (e->kind != Kind::Separator && a->text() != e->caption)
            a->setText(e->caption);
        a->setVisible(e->visible && (e->kind != Kind::Menu || e->popup || HasVisibleEntry(m_model.menus, *e)));
        a->setEnabled(e->kind == Kind::Item ? e->enabled && Available(*e) : e->enabled);
        a->setCheckable(e->checkable);
        if (e->checkable)
            a->setChecked(e->checked);
    }
    const menus::Toolbar& tb = m_model.toolbar;
    for (int pos = 1; pos <= tb.Count(); ++pos) {
        const menus::ToolButton& b = tb.At(pos);
        QAction* a = m_buttons.at(pos - 1);
        a->setVisible(b.visible);
        if (b.separator) {
            a->setEnabled(b.enabled);
            continue;
        }
        if (pos == menus::Toolbar::kMarginsButton) {
            // The face does nothing: the button is of use when one of its
            // drop-down entries can run.
            bool any = false;
            for (int i = 1; i <= tb.MenuCount(); ++i)
                any = any || CommandAvailable(clsMenuOptions::ShortCutButtonMenuCommand(pos, i).name);
            m_margins->setEnabled(b.enabled && any);
            a->setEnabled(b.enabled && any);
        } else {
            a->setEnabled(b.enabled && CommandAvailable(clsMenuOptions::ShortCutButtonCommand(tb, pos).name));
        }
    }
    for (int i = 1; i <= tb.MenuCount(); ++i) {
        QAction* a = m_marginItems.at(i - 1);
        a->setVisible(tb.MenuAt(i).visible);
        a->setEnabled(tb.MenuAt(i).enabled
                      && CommandAvailable(clsMenuOptions::ShortCutButtonMenuCommand(menus::Toolbar::kMarginsButton, i).name));
    }
    m_panels[2]->setText(m_model.userPanel);
    setWindowTitle(m_model.caption);
}

QAction* MDIMain::ToolButton(int position) const
{
    return position >= 1 && position <= m_buttons.size() ? m_buttons.at(position - 1) : nullptr;
}

QAction* MDIMain::ToolButtonMenu(int item) const
{
    return item >= 1 && item <= m_marginItems.size() ? m_marginItems.at(item - 1) : nullptr;
}

void MDIMain::SetPanelText(int panel, const QString& text)
{
    if (panel < 1 || panel > 7)
        return;
    if (panel == 2)
        m_model.userPanel = text;
    m_panels[panel]->setText(text);
}

QString MDIMain::PanelText(int panel) const { return panel >= 1 && panel <= 7 ? m_panels[panel]->text() : QString(); }

void MDIMain::setCaption(const QString& caption)
{
    m_model.caption = caption;
    setWindowTitle(caption);
}

// ---------------------------------------------------------------- commands

void MDIMain::DefineBuiltins()
{
    auto count = [](const QString& window, QVariantMap params = {}) {
        return [window, params](const Entry&) {
            if (mainsession::CountCompanies() > 0)
                registry::Open(window, params);
        };
    };
    m_builtins.insert(QStringLiteral("mnulogon"), {[this](const Entry&) { LogOn(); }, {},
                                                  [](const Entry&) { return bool(mainsession::gShowLogin); }});
    m_builtins.insert(QStringLiteral("mnuusec"), {count(QStringLiteral("frmusec")), QStringLiteral("frmusec"), {}});
    m_builtins.insert(QStringLiteral("mnuclosec"), {[this](const Entry&) { CloseCompany(); }, {}, {}});
    m_builtins.insert(QStringLiteral("mnumodic"), {[this](const Entry&) { ModifyCompany(); }, QStringLiteral("frmnewc"), {}});
    m_builtins.insert(QStringLiteral("mnudeletec"),
                      {count(QStringLiteral("frmusec"), {{QStringLiteral("Caption"), QStringLiteral("Choose a Company to Delete")},
                                                         {QStringLiteral("HelpContextID"), 5}}),
                       QStringLiteral("frmusec"), {}});
    m_builtins.insert(QStringLiteral("mnuuserm"), {count(QStringLiteral("UserSecurity")), QStringLiteral("UserSecurity"), {}});
    m_builtins.insert(QStringLiteral("mnudelfy"), {count(QStringLiteral("frmdelfy")), QStringLiteral("frmdelfy"), {}});
    m_builtins.insert(QStringLiteral("MnuCons"), {[this](const Entry& e) {
                                                      WaitCursor wait;
                                                      if (e.index == 9)
                                                          m_consCategory = 0;
                                                      else if (e.index == 11)
                                                          m_consCategory = 1;
                                                      registry::Open(QStringLiteral("Frm_Consolidate"),
                                                                    {{QStringLiteral("M_Category"), m_consCategory}});
                                                  },
                                                  QStringLiteral("Frm_Consolidate"), {}});
    m_builtins.insert(QStringLiteral("mnuscat"), {[this](const Entry&) { SaveCompanyAsTemplate(); }, QStringLiteral("frmsat"), {}});
    m_builtins.insert(QStringLiteral("mnulogoff"), {[this](const Entry&) { LogOff(); }, {}, {}});
    m_builtins.insert(QStringLiteral("mnuexit"), {[this](const Entry&) { Exit(); }, {}, {}});

    m_builtins.insert(QStringLiteral("mnu_View"),
                      {[this](const Entry& e) {
                           switch (e.index) {
                           case 0: ToggleToolbar(); break;
                           case 1: ToggleStatusBar(); break;
                           case 2: registry::Open(QStringLiteral("frminfo")); break;
                           case 3:
                               m_poll.shrem = 0;
                               registry::Open(QStringLiteral("frmrem"));
                               break;
                           case 4: registry::Open(QStringLiteral("FRMChqRemainder")); break;
                           default: break;
                           }
                       },
                       {},
                       [](const Entry& e) {
                           static const char* kWindows[] = {nullptr, nullptr, "frminfo", "frmrem", "FRMChqRemainder"};
                           return e.index < 2 || (e.index <= 4 && registry::IsRegistered(QString::fromLatin1(kWindows[e.index])));
                       }});
    m_builtins.insert(QStringLiteral("mnu_Window"), {[this](const Entry& e) {
                                                         switch (e.index) {
                                                         case 0: m_area->cascadeSubWindows(); break;
                                                         case 1: TileSubWindows(Qt::Horizontal); break;
                                                         case 2: TileSubWindows(Qt::Vertical); break;
                                                         case 3: ArrangeIcons(); break;
                                                         case 4: clall(); break;
                                                         default: break;
                                                         }
                                                     },
                                                     {}, {}});
    m_builtins.insert(QStringLiteral("mnu_WKsoft"),
                      {[](const Entry& e) {
                           static const int kTopics[] = {0, 92, 93, 104};
                           if (e.index == 0)
                               registry::Open(QStringLiteral("frmAbout"));
                           else if (e.index <= 3)
                               registry::Open(QStringLiteral("HelpTopic"), {{QStringLiteral("topic"), kTopics[e.index]}});
                       },
                       {},
                       [](const Entry& e) {
                           return registry::IsRegistered(e.index == 0 ? QStringLiteral("frmAbout") : QStringLiteral("HelpTopic"));
                       }});
    m_builtins.insert(QStringLiteral("DateRangePreset"),
                      {[](const Entry& e) { gDateRangePreset = e.params.value(QStringLiteral("preset")).toInt(); }, {}, {}});
    m_builtins.insert(QStringLiteral("Cancel_Menu"), {[](const Entry&) {}, {}, {}});
}

const MDIMain::Builtin* MDIMain::BuiltinFor(const Entry& e) const
{
    for (const QString& key : {e.name, e.array, e.command}) {
        if (key.isEmpty())
            continue;
        auto it = m_builtins.constFind(key);
        if (it != m_builtins.constEnd())
            return &*it;
    }
    return nullptr;
}

bool MDIMain::Available(const Entry& e) const
{
    if (e.kind != Kind::Item)
        return true;
    if (!e.childCommand.isEmpty())
        return true;
    if (const Builtin* b = BuiltinFor(e)) {
        if (b->available)
            return b->available(e);
        return b->needs.isEmpty() || registry::IsRegistered(b->needs);
    }
    if (const routes::Route* r = routes::Find(e.name))
        return routes::Available(*r);
    if (!e.command.isEmpty())
        return registry::IsRegistered(e.command);
    return registry::IsRegistered(e.name) || (!e.array.isEmpty() && registry::IsRegistered(e.array));
}

bool MDIMain::EntryAvailable(const QString& entryName) const
{
    const Entry* e = m_model.menus.Find(entryName);
    return e && Available(*e);
}

bool MDIMain::CommandAvailable(const QString& command) const
{
    if (command.isEmpty())
        return true; // a button that does nothing of its own
    if (const Entry* e = m_model.menus.Find(command))
        return Available(*e);
    return registry::IsRegistered(command);
}

void MDIMain::RunCommand(const QString& command, const QVariantMap& params, bool modal, bool front)
{
    if (command.isEmpty())
        return;
    if (m_model.menus.Has(command)) {
        RunEntry(command);
        return;
    }
    // A toolbar command that opens a window directly: a modal row of its own.
    routes::Route r;
    r.window = command;
    r.vars = params;
    r.modal = modal;
    r.front = front;
    try {
        RunRoute(r);
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()), vbInformation);
    }
}

bool MDIMain::OpenWindow(const QString& name, const QVariantMap& params)
{
    try {
        return registry::Open(name, params);
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()), vbInformation);
        return false;
    }
}

void MDIMain::RunEntry(const QString& entryName)
{
    const Entry* found = m_model.menus.Find(entryName);
    if (!found || found->kind != Kind::Item)
        return;
    const Entry e = *found; // the command may change the menus
    if (!e.childCommand.isEmpty()) {
        SendToActiveChild(e.childCommand, e.childArgs, e.ignoreChildFailure);
        return;
    }
    if (!Available(e))
        return;
    try {
        if (const Builtin* b = BuiltinFor(e)) {
            b->run(e);
        } else if (const routes::Route* r = routes::Find(e.name)) {
            try {
                RunRoute(*r);
            } catch (const std::exception&) {
                if (!r->ignoreErrors)
                    throw;
            }
        } else {
            QVariantMap params = e.params;
            if (e.index >= 0)
                params.insert(QStringLiteral("Index"), e.index);
            if (!e.command.isEmpty())
                registry::Open(e.command, params);
            else if (!registry::Open(e.name, params) && !e.array.isEmpty())
                registry::Open(e.array, params);
        }
    } catch (const db::DbError& err) {
        MsgBox(err.Description(), vbInformation);
    } catch (const std::exception& err) {
        MsgBox(QString::fromLocal8Bit(err.what()), vbInformation);
    }
    Sync();
}

void MDIMain::ShortCutButtonClick(int position)
{
    const clsMenuOptions::Command c = clsMenuOptions::ShortCutButtonCommand(m_model.toolbar, position);
    RunCommand(c.name, c.params, c.modal, c.front);
}

void MDIMain::ShortCutButtonMenuClick(int position, int item)
{
    const clsMenuOptions::Command c = clsMenuOptions::ShortCutButtonMenuCommand(position, item);
    RunCommand(c.name, c.params);
}

bool MDIMain::RunRoute(const routes::Route& r)
{
    std::optional<LoadingCursor> wait;
    if (r.hourglass)
        wait.emplace();
    QVariantMap vars = r.vars;
    if (!routes::PreCheck(r, gCompanyConn.get(), vars))
        return false;
    const int kind = r.registerKind;
    const bool onePerKind = kind >= 0 && kind <= 6;
    if (onePerKind && m_registers[kind]) {
        // The register of this kind is open: it comes up maximised.
        QWidget* top = m_registers[kind]->parentWidget() ? m_registers[kind]->parentWidget() : m_registers[kind].data();
        top->showMaximized();
        return true;
    }
    if (r.window.isEmpty())
        return false;
    if (r.reportId > 0) {
        if (registry::HasReportOptions(r.reportId))
            return registry::OpenReportOptions(r.reportId, vars);
        if (!registry::HasOpener(r.window) && !registry::HasFactory(r.window))
            return registry::RunReport(r.reportId, vars);
    }
    if (kind == 3)
        gStockPointsOn = 1; // transfers put stock points in use until the options load again
    if (!registry::HasFactory(r.window))
        return registry::Open(r.window, vars);

    // A window the main window drives: the variables become its properties.
    QWidget* w = registry::Create(r.window, nullptr);
    if (!w)
        return false;
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
        w->setProperty(it.key().toLatin1().constData(), it.value());
    if (vars.contains(QStringLiteral("Caption")))
        w->setWindowTitle(vars.value(QStringLiteral("Caption")).toString());
    auto* dlg = qobject_cast<QDialog*>(w);
    if (r.modal && dlg) {
        std::unique_ptr<QDialog> owned(dlg);
        dlg->setParent(this, dlg->windowFlags()); // centred on the main window, still its own window
        dlg->exec();
        return true;
    }
    if (onePerKind)
        m_registers[kind] = w;
    AddChild(w);
    if (r.front && w->parentWidget())
        w->parentWidget()->raise();
    return true;
}

// ------------------------------------------------------------ child windows

QMdiSubWindow* MDIMain::AddChild(QWidget* w)
{
    const QSize size = w->size();
    QMdiSubWindow* sw = m_area->addSubWindow(w);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    if (!w->sizeHint().isValid()) // a window without a layout keeps the size it was given
        sw->resize(size + QSize(0, sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sw)));
    w->show();
    m_area->setActiveSubWindow(sw);
    return sw;
}

bool MDIMain::clall()
{
    const QList<QMdiSubWindow*> list = m_area->subWindowList(QMdiArea::CreationOrder);
    bool allClosed = true;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QPointer<QMdiSubWindow> sw = *it;
        if (!sw || sw->isHidden())
            continue; // closed already, waiting to be deleted
        if (!sw->close() && sw)
            allClosed = false; // it keeps an unsaved edit: the walk goes on
    }
    return allClosed;
}

ActiveChildCommands* MDIMain::ActiveChild() const
{
    QMdiSubWindow* sw = m_area->currentSubWindow();
    return sw && !sw->isHidden() ? dynamic_cast<ActiveChildCommands*>(sw->widget()) : nullptr;
}

void MDIMain::SendToActiveChild(const QString& command, const QVariantList& args, bool ignoreFailure)
{
    QString error;
    const childcmd::Result r = childcmd::Send(ActiveChild(), command, args, &error);
    if (ignoreFailure || r == childcmd::Result::Done)
        return;
    switch (r) {
    case childcmd::Result::NoActiveChild:
        SetPanelText(1, QStringLiteral("No window is open for this command"));
        break;
    case childcmd::Result::NotAnswered:
        SetPanelText(1, QStringLiteral("This window has no \"%1\" command").arg(command));
        break;
    case childcmd::Result::Failed: MsgBox(error, vbInformation); break;
    case childcmd::Result::Done: break;
    }
}

void MDIMain::ShowWindowList()
{
    QMenu* menu = m_menus.value(QStringLiteral("mnuWind"));
    for (QAction* a : m_windowList) {
        menu->removeAction(a);
        a->deleteLater();
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> list = m_area->subWindowList(QMdiArea::CreationOrder);
    if (list.isEmpty())
        return;
    m_windowList << menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow* sw : list) {
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sw->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sw == m_area->currentSubWindow());
        QPointer<QMdiSubWindow> p = sw;
        connect(a, &QAction::triggered, this, [this, p] {
            if (p)
                m_area->setActiveSubWindow(p);
        });
        m_windowList << a;
    }
}

void MDIMain::TileSubWindows(Qt::Orientation o)
{
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sw : m_area->subWindowList(QMdiArea::CreationOrder))
        if (sw->isVisible() && !sw->isMinimized())
            shown << sw;
    if (shown.isEmpty())
        return;
    const QRect r = m_area->viewport()->rect();
    const int n = int(shown.size());
    for (int i = 0; i < n; ++i) {
        shown[i]->showNormal();
        if (o == Qt::Horizontal) // side by side
            shown[i]->setGeometry(r.width() * i / n, 0, r.width() / n, r.height());
        else
            shown[i]->setGeometry(0, r.height() * i / n, r.width(), r.height() / n);
    }
}

void MDIMain::ArrangeIcons()
{
    const QRect r = m_area->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow* sw : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sw->isMinimized())
            continue;
        const QSize s = sw->size();
        sw->move(x, r.height() - s.height());
        x += s.width();
    }
}

void MDIMain::ToggleToolbar()
{
    m_toolbar->setVisible(!m_toolbar->isVisible());
    m_model.menus.At(QStringLiteral("mnu_View(0)")).checked = m_toolbar->isVisible();
}

void MDIMain::ToggleStatusBar()
{
    statusBar()->setVisible(!statusBar()->isVisible());
    m_model.menus.At(QStringLiteral("mnu_View(1)")).checked = statusBar()->isVisible();
}

// ------------------------------------------------------------ session

void MDIMain::LogOn()
{
    if (mainsession::gShowLogin)
        mainsession::gShowLogin();
    Sync();
}

bool MDIMain::LogOff()
{
    StopPoll();
    if (!clall())
        return false; // a window keeps an unsaved edit: the user stays in the company
    const int keep = gDbType;
    company::CloseCompanyConnections();
    gDbType = keep; // the menus below still ask about the company just closed
    companymenus::SetMenuVisibleFalse(m_model);
    // The toolbar and the login date as they were before the login.
    m_model.toolbar = m_toolbarBeforeLogin;
    SetPanelText(6, QString());
    setCaption(msg::DefaultTitle());
    gDbType = 0;
    m_model.menus.SetVisible(QStringLiteral("mnuopt"), false);
    Sync();
    return true;
}

bool MDIMain::CloseCompany()
{
    const bool closed = clsMenuOptions::CloseCompany(m_model, [this] { StopPoll(); }, [this] { return clall(); });
    Sync();
    return closed;
}

bool MDIMain::Exit()
{
    if (!clall())
        return false; // an unsaved edit stops the exit
    if (gUserId > 0 && !gCompanyId.isEmpty() && mainsession::gWeeklyBackup)
        mainsession::gWeeklyBackup();
    StopPoll();
    company::CloseCompanyConnections();
    m_exiting = true;
    close();
    return true;
}

void MDIMain::ModifyCompany()
{
    db::Recordset rs = gCoreConn->OpenRecordset(
        QStringLiteral("SELECT yindex, fy FROM fy WHERE cid = ? AND fy = (SELECT MAX(fy) FROM fy WHERE cid = ?)"),
        {gCompanyId, gCompanyId});
    if (rs.Eof())
        return;
    const QString latest = mdlGeneral::NullToStr(rs.Field(QStringLiteral("yindex")))
        + mdlGeneral::NullToStr(rs.Field(QStringLiteral("fy"))).trimmed();
    registry::Open(QStringLiteral("frmnewc"), {{QStringLiteral("MODIC"), true}, {QStringLiteral("edatelock"), gFinYear != latest}});
}

void MDIMain::SaveCompanyAsTemplate()
{
    if (!m_area->subWindowList().isEmpty()) {
        if (MsgBox(QStringLiteral("Do you want to close all the open windows?"), vbYesNo + vbQuestion, msg::DefaultTitle()) != vbYes) {
            MsgBox(QStringLiteral("Close all the windows before selecting company template option"), vbInformation,
                   msg::DefaultTitle());
            return;
        }
        if (!clall())
            return;
    }
    const int n = int(mdlGeneral::NullToNum(gCoreConn->Scalar(
        QStringLiteral("SELECT COUNT(*) AS result FROM ") + db::Ident(QStringLiteral("[company master]"), gCoreConn->dialect()))));
    if (n == 0) {
        MsgBox(QStringLiteral(" Companies are not Found. At least one company is required for template"), vbInformation,
               msg::DefaultTitle());
        return;
    }
    mainsession::cinuse = !m_model.menus.At(QStringLiteral("mnuusec")).enabled;
    registry::Open(QStringLiteral("frmsat"));
}

// ------------------------------------------------------------ reminder poll

void MDIMain::StartPoll()
{
    m_poll.CompanyOpened();
    m_pollTimer->start();
}

void MDIMain::StopPoll()
{
    m_poll.Stop();
    m_pollTimer->stop();
}

bool MDIMain::PollTimerActive() const { return m_pollTimer->isActive(); }

void MDIMain::PollTick()
{
    const QWidget* active = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    const bool remindersActive = active && active->objectName() == QLatin1String("frmrem");
    switch (m_poll.Tick(gCompanyConn.get(), gLoginDate, QTime::currentTime(), remindersActive)) {
    case ReminderPoll::Action::ShowReminders: OpenWindow(QStringLiteral("frmrem")); break;
    case ReminderPoll::Action::RefreshReminders: OpenWindow(QStringLiteral("frmrem"), {{QStringLiteral("Refresh"), true}}); break;
    case ReminderPoll::Action::None: break;
    }
}

// ------------------------------------------------------------ events

bool MDIMain::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        // The first activation shows the login; later ones do not.
        m_activated = true;
        QTimer::singleShot(0, this, [this] { LogOn(); });
    }
    return QMainWindow::event(e);
}

void MDIMain::closeEvent(QCloseEvent* e)
{
    if (!m_exiting && !Exit()) {
        e->ignore();
        return;
    }
    e->accept();
}
