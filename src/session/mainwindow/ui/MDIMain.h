#pragma once
#include "session/mainwindow/MenuModel.h"
#include "session/mainwindow/MenuRoutes.h"
#include "session/mainwindow/ReminderPoll.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <functional>

class ActiveChildCommands;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

// The main window: the menus, toolbar and status bar of the session, and
// the area where every child window opens.  It shows the menu model
// (menus::MainMenus) that the session's menu passes set, runs the session
// commands of the File, View and Window menus, sends the pop-up menu
// commands to the active child window and polls the due reminders.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    QMdiArea* Area() const { return m_area; }

    // The menus, toolbar, user panel and caption as data.  After changing
    // them, Sync() shows the change.
    menus::MainMenus& Menus() { return m_model; }
    void Sync();

    // The widgets that show an entry or a toolbar button (tests, child
    // windows that adjust a pop-up menu before showing it).
    QAction* Action(const QString& entryName) const { return m_actions.value(entryName); }
    QMenu* Menu(const QString& menuName) const { return m_menus.value(menuName); }
    QToolBar* ToolBar() const { return m_toolbar; }
    QAction* ToolButton(int position) const;
    QAction* ToolButtonMenu(int item) const;
    QProgressBar* ProgressBar() const { return m_progress; }

    // Status bar panels 1 to 7: 1 the help line, 2 the user and view mode,
    // 3 to 5 the keyboard states, 6 the login date, 7 today's date.
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    void setCaption(const QString& caption);

    // Adds a child window to the area (shown).
    QMdiSubWindow* AddChild(QWidget* w);
    // Closes every child window, the most recently opened first.  A window
    // that refuses (an unsaved edit) stays and the walk goes on.  True when
    // none is left.
    bool clall();
    // The active child window's commands; none when no child is active or
    // it answers no commands.
    ActiveChildCommands* ActiveChild() const;
    // Sends a command to the active child.  A missing child or command is
    // told in the help line; a failure in the command is shown (unless
    // ignored).
    void SendToActiveChild(const QString& command, const QVariantList& args = {}, bool ignoreFailure = false);

    // Runs a menu entry as if the user chose it.
    void RunEntry(const QString& entryName);
    // True when the entry's command can run (its window is registered).
    bool EntryAvailable(const QString& entryName) const;
    // The toolbar: button at a position, entry of the Margins drop-down.
    void ShortCutButtonClick(int position);
    void ShortCutButtonMenuClick(int position, int item);
    // Runs a row of the routing table: its check, then its window.  False
    // when the check refused or nothing is registered to open.
    bool RunRoute(const routes::Route& r);
    // The open register window of a kind (0..6); none when closed.
    QWidget* RegisterWindow(int kind) const { return kind >= 0 && kind < 8 ? m_registers[kind].data() : nullptr; }

    // Session commands.
    void LogOn();
    // Log Off: false (nothing changed but the stopped poll) when a child
    // window refused to close.
    bool LogOff();
    bool CloseCompany();
    // Exit: closes every child window; when one refuses, the exit stops and
    // nothing is lost.  Otherwise makes the weekly backup of an open company
    // and closes the main window.
    bool Exit();

    ReminderPoll& Poll() { return m_poll; }
    // One tick of the reminder poll now.
    void PollTick();
    bool PollTimerActive() const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Builtin {
        std::function<void(const menus::Entry&)> run;
        QString needs; // the window it opens: the entry is disabled until it is registered
        std::function<bool(const menus::Entry&)> available;
    };
    void BuildMenus();
    void BuildMenu(QMenu* menu, const QString& name);
    void BuildToolbar();
    void BuildStatusBar();
    void DefineBuiltins();
    void InstallHooks();
    const Builtin* BuiltinFor(const menus::Entry& e) const;
    bool Available(const menus::Entry& e) const;
    bool CommandAvailable(const QString& command) const;
    void RunCommand(const QString& command, const QVariantMap& params, bool modal = true, bool front = false);
    bool OpenWindow(const QString& name, const QVariantMap& params = {});
    void StartPoll();
    void StopPoll();
    void ShowWindowList();
    void TileSubWindows(Qt::Orientation o);
    void ArrangeIcons();
    void ModifyCompany();
    void SaveCompanyAsTemplate();
    void ToggleToolbar();
    void ToggleStatusBar();

    menus::MainMenus m_model;
    menus::Toolbar m_toolbarBeforeLogin; // what Log Off brings back
    QMdiArea* m_area = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, Builtin> m_builtins;
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_buttons; // by position - 1
    QToolButton* m_margins = nullptr;
    QList<QAction*> m_marginItems;
    QList<QAction*> m_windowList;
    QLabel* m_panels[8] = {};
    QProgressBar* m_progress = nullptr;
    QTimer* m_pollTimer = nullptr;
    QTimer* m_clock = nullptr;
    QPointer<QWidget> m_registers[8]; // one open register window per kind 0..7
    ReminderPoll m_poll;
    int m_consCategory = 0;
    bool m_activated = false;
    bool m_exiting = false;
};
