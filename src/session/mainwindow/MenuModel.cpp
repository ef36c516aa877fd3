#include "session/mainwindow/MenuModel.h"

#include <QRegularExpression>
#include <algorithm>

namespace menus {

QString El(const QString& array, int index) { return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'); }

namespace {
// "Array(12)" -> ("Array", 12); anything else -> ("", -1).
std::pair<QString, int> SplitElement(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    const auto m = re.match(name);
    if (!m.hasMatch())
        return {QString(), -1};
    return {m.captured(1), m.captured(2).toInt()};
}
} // namespace

Entry& MenuTree::Make(const QString& name)
{
    if (m_byName.contains(name))
        throw MenuError("menu entry made twice: " + name.toStdString());
    m_entries.push_back(std::make_unique<Entry>());
    Entry& e = *m_entries.back();
    e.name = name;
    const auto [array, index] = SplitElement(name);
    e.array = array;
    e.index = index;
    m_byName.insert(name, &e);
    return e;
}

Entry& MenuTree::AddMenu(const QString& name, const QString& caption, bool popup)
{
    Entry& e = Make(name);
    e.kind = Kind::Menu;
    e.caption = caption;
    e.popup = popup;
    (popup ? m_popups : m_top).append(name);
    return e;
}

Entry& MenuTree::Add(const QString& parent, const QString& name, Kind kind, const QString& caption)
{
    Entry& p = At(parent);
    Entry& e = Make(name);
    e.parent = parent;
    e.kind = kind;
    e.caption = caption;
    p.children.append(name);
    return e;
}

Entry& MenuTree::LoadElement(const QString& array, int index)
{
    const QList<int> present = Elements(array);
    if (present.isEmpty())
        throw MenuError("menu array without elements: " + array.toStdString());
    const Entry& lowest = At(El(array, present.first()));
    Entry& parent = At(lowest.parent);

    Entry& e = Make(El(array, index));
    e.parent = lowest.parent;
    e.kind = lowest.kind;
    e.caption = lowest.caption;
    e.checkable = lowest.checkable;
    e.checked = lowest.checked;
    e.taskId = lowest.taskId;

    // Among the array's elements by index: before the first higher one,
    // else after the last one.
    int at = -1;
    int last = -1;
    for (int i = 0; i < parent.children.size(); ++i) {
        const Entry& c = At(parent.children.at(i));
        if (c.array != array || &c == &e)
            continue;
        last = i;
        if (c.index > index && at < 0)
            at = i;
    }
    parent.children.insert(at >= 0 ? at : last + 1, e.name);
    return e;
}

Entry& MenuTree::At(const QString& name)
{
    auto it = m_byName.find(name);
    if (it == m_byName.end())
        throw MenuError("no menu entry " + name.toStdString());
    return **it;
}

const Entry& MenuTree::At(const QString& name) const { return const_cast<MenuTree*>(this)->At(name); }

const Entry* MenuTree::Find(const QString& name) const { return m_byName.value(name, nullptr); }

QList<int> MenuTree::Elements(const QString& array) const
{
    QList<int> out;
    for (const auto& e : m_entries)
        if (e->array == array)
            out << e->index;
    std::sort(out.begin(), out.end());
    return out;
}

QList<const Entry*> MenuTree::All() const
{
    QList<const Entry*> out;
    out.reserve(int(m_entries.size()));
    for (const auto& e : m_entries)
        out << e.get();
    return out;
}

Toolbar::Toolbar()
{
    struct B { const char* key; const char* tip; };
    static const B kButtons[] = {
        {"NC", "New Company Creation"}, {"UC", "Open Company"}, {"UM", "User Manager and Security"}, {nullptr, nullptr},
        {"CA", "Chart of Accounts"}, {"CI", "Chart of Items Or Item Creation"}, {nullptr, nullptr},
        {"SI", "Stock Inwards Entries"}, {"SO", "Stock Outwards Entries"}, {"VO", "Accounting Vouchers Entries"},
        {nullptr, nullptr}, {"SR", "Sales Registers"}, {"CL", "Closing Stock"}, {"SS", "Stock and Sales"},
        {"SL", "Single Item Ledger"}, {"QS", "Quick Sales Analysis"}, {"M", "Margins"}, {nullptr, nullptr},
        {"DAY", "Daybook"}, {"CB", "Cash Book"}, {"BB", "Bank Book"}, {"SA", "Single A/c Ledger"},
        {"TB", "Trial Balance"}, {"BS", "Balance Sheet"}, {"PL", "Profit and Loss A/c"}, {"DB", "Debtors List"},
        {"QB", "Quick Back"}, {"CFF", "Crystal Formula Fields Chceking"},
    };
    for (const B& b : kButtons) {
        ToolButton t;
        t.separator = b.key == nullptr;
        t.key = QString::fromLatin1(b.key);
        t.tip = QString::fromLatin1(b.tip);
        m_buttons.push_back(t);
    }
    for (const char* c : {"Item wise Margin", "Group wise Margin", "Customer wise Margin"})
        m_menu.push_back(ButtonMenu{QString::fromLatin1(c)});
}

ToolButton& Toolbar::At(int position)
{
    if (position < 1 || position > Count())
        throw MenuError("no toolbar button " + std::to_string(position));
    return m_buttons[size_t(position - 1)];
}

const ToolButton& Toolbar::At(int position) const { return const_cast<Toolbar*>(this)->At(position); }

int Toolbar::PositionOf(const QString& key) const
{
    for (int i = 0; i < Count(); ++i)
        if (!m_buttons[size_t(i)].separator && m_buttons[size_t(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

ButtonMenu& Toolbar::MenuAt(int item)
{
    if (item < 1 || item > MenuCount())
        throw MenuError("no entry " + std::to_string(item) + " on the Margins button");
    return m_menu[size_t(item - 1)];
}

const ButtonMenu& Toolbar::MenuAt(int item) const { return const_cast<Toolbar*>(this)->MenuAt(item); }

} // namespace menus
