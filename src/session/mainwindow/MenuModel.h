#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

// The main window's menus, toolbar, user panel and caption as plain data.
// The menu passes of company open, close and log off set these properties;
// the main window shows them.  Nothing here knows of widgets, so every pass
// runs and is tested without a window.
namespace menus {

enum class Kind {
    Menu,      // a top-level menu, a submenu or a pop-up menu: holds entries
    Item,      // a command
    Separator, // a caption of "-"
};

struct Entry {
    QString name;    // control name; an element of a menu array is "Array(index)"
    QString parent;  // the enclosing menu; empty for a top-level or pop-up menu
    Kind kind = Kind::Item;
    QString caption;
    QString shortcut; // key sequence text such as "Ctrl+L"
    int taskId = 0;   // the task id of the entry (0: none)
    bool visible = true;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool popup = false; // a pop-up menu of the child windows, not in the menu bar
    // Element of a menu array: the array's name and the element's index.
    QString array;
    int index = -1;
    // What choosing the entry runs.  A command name that the main window
    // answers itself or that a window opener is registered under; empty means
    // the entry's own name.  params go to the opener.
    QString command;
    QVariantMap params;
    // A command sent to the active child window instead (the pop-up menus).
    QString childCommand;
    QVariantList childArgs;
    bool ignoreChildFailure = false;
    QStringList children; // in menu order
};

// A name that the menus do not hold.
class MenuError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "MnuCons(9)"
QString El(const QString& array, int index);

class MenuTree {
public:
    // A top-level menu (shown in the menu bar) or a pop-up menu.
    Entry& AddMenu(const QString& name, const QString& caption, bool popup = false);
    // An entry appended to a menu.  A name of the form "Array(index)" makes
    // an array element.
    Entry& Add(const QString& parent, const QString& name, Kind kind, const QString& caption);
    // Loads element `index` of `array` as a copy of the lowest element the
    // array holds now (caption, checked state, task id), placed among the
    // array's elements by its index.
    Entry& LoadElement(const QString& array, int index);

    // The entry of that name; MenuError when there is none.
    Entry& At(const QString& name);
    const Entry& At(const QString& name) const;
    Entry& At(const QString& array, int index) { return At(El(array, index)); }
    const Entry* Find(const QString& name) const;
    bool Has(const QString& name) const { return m_byName.contains(name); }

    // Visibility as it reads: the entry's own flag, whatever its parents show.
    bool Visible(const QString& name) const { return At(name).visible; }
    void SetVisible(const QString& name, bool v) { At(name).visible = v; }
    void SetEnabled(const QString& name, bool v) { At(name).enabled = v; }

    // The menus of the menu bar in order, and the pop-up menus.
    const QStringList& TopMenus() const { return m_top; }
    const QStringList& PopupMenus() const { return m_popups; }
    // The indexes an array holds, ascending.
    QList<int> Elements(const QString& array) const;
    // Every entry, in the order it was made.
    QList<const Entry*> All() const;
    int Count() const { return int(m_entries.size()); }

private:
    Entry& Make(const QString& name);
    std::vector<std::unique_ptr<Entry>> m_entries;
    QHash<QString, Entry*> m_byName;
    QStringList m_top;
    QStringList m_popups;
};

// One button of the main toolbar.
struct ToolButton {
    QString key; // empty for a separator
    QString tip;
    bool separator = false;
    bool visible = true;
    bool enabled = false;
};

// One entry of the drop-down button's menu.
struct ButtonMenu {
    QString caption;
    bool visible = true;
    bool enabled = true;
};

// The toolbar's 28 buttons by position (1..28; separators count) and the
// three entries of the Margins drop-down (button 17).
class Toolbar {
public:
    Toolbar();
    int Count() const { return int(m_buttons.size()); }
    ToolButton& At(int position);
    const ToolButton& At(int position) const;
    // Position of the button with that key (case-insensitive); 0 when none.
    int PositionOf(const QString& key) const;
    static constexpr int kMarginsButton = 17;
    ButtonMenu& MenuAt(int item); // 1..3
    const ButtonMenu& MenuAt(int item) const;
    int MenuCount() const { return int(m_menu.size()); }

private:
    std::vector<ToolButton> m_buttons;
    std::vector<ButtonMenu> m_menu;
};

// Everything of the main window that the session's menu passes set.
struct MainMenus {
    MenuTree menus;
    Toolbar toolbar;
    QString userPanel; // status bar panel 2: the user and the view mode
    QString caption;   // the window caption
};

} // namespace menus
