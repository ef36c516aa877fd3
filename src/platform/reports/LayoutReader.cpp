#include "platform/reports/LayoutReader.h"
#include "platform/reports/Formulas.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace reports {

LayoutError::LayoutError(const QString& f, const QString& k, const QString& p)
    : std::runtime_error(QStringLiteral("Layout \"%1\", key \"%2\": %3").arg(f, k, p).toStdString())
    , file(f), key(k), problem(p)
    , m_message(QStringLiteral("Layout \"%1\", key \"%2\": %3").arg(f, k, p))
{
}

const RunningTotal* Layout::FindRunningTotal(const QString& name) const
{
    for (const RunningTotal& t : runningTotals)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {

// One JSON object being read: every key must be known, every value of the
// right type; errors name the full key path.
class Reader {
public:
    Reader(const QString& file, const FormulaRegistry& fns) : m_file(file), m_fns(fns) {}

    [[noreturn]] void Fail(const QString& key, const QString& problem) const { throw LayoutError(m_file, key, problem); }

    void CheckKeys(const QJsonObject& o, const QString& path, const QSet<QString>& allowed) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                Fail(Join(path, it.key()), QStringLiteral("unknown key"));
    }
    static QString Join(const QString& path, const QString& key) { return path.isEmpty() ? key : path + '.' + key; }

    int Int(const QJsonObject& o, const QString& path, const QString& key, int def) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isDouble())
            Fail(Join(path, key), QStringLiteral("a number is expected"));
        return qRound(v.toDouble());
    }
    double Double(const QJsonObject& o, const QString& path, const QString& key, double def) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isDouble())
            Fail(Join(path, key), QStringLiteral("a number is expected"));
        return v.toDouble();
    }
    bool Bool(const QJsonObject& o, const QString& path, const QString& key, bool def) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isBool())
            Fail(Join(path, key), QStringLiteral("true or false is expected"));
        return v.toBool();
    }
    QString Str(const QJsonObject& o, const QString& path, const QString& key, const QString& def = {}) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isString())
            Fail(Join(path, key), QStringLiteral("a text is expected"));
        return v.toString();
    }
    QJsonObject Obj(const QJsonObject& o, const QString& path, const QString& key) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isObject())
            Fail(Join(path, key), QStringLiteral("an object is expected"));
        return v.toObject();
    }
    QJsonArray Arr(const QJsonObject& o, const QString& path, const QString& key) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            Fail(Join(path, key), QStringLiteral("a list is expected"));
        return v.toArray();
    }
    template <class E>
    E Choice(const QJsonObject& o, const QString& path, const QString& key, E def,
             std::initializer_list<std::pair<const char*, E>> choices) const
    {
        const QString s = Str(o, path, key);
        if (s.isEmpty())
            return def;
        QStringList names;
        for (const auto& c : choices) {
            if (s.compare(QLatin1String(c.first), Qt::CaseInsensitive) == 0)
                return c.second;
            names << QLatin1String(c.first);
        }
        Fail(Join(path, key), QStringLiteral("\"%1\" is not one of %2").arg(s, names.join(", ")));
    }
    QColor Color(const QJsonObject& o, const QString& path, const QString& key, const QColor& def) const
    {
        const QString s = Str(o, path, key);
        if (s.isEmpty())
            return def;
        QColor c = QColor::fromString(s);
        if (!c.isValid())
            Fail(Join(path, key), QStringLiteral("\"%1\" is not a colour").arg(s));
        return c;
    }

    static const QSet<QString>& FormatKeys()
    {
        static const QSet<QString> k = {"decimals", "grouping", "suppressZero", "suppressDuplicates",
                                        "datePattern", "align", "font", "color"};
        return k;
    }

    Format ReadFormat(const QJsonObject& o, const QString& path) const
    {
        Format f;
        f.decimals = Int(o, path, "decimals", -1);
        if (f.decimals < -1 || f.decimals > 10)
            Fail(Join(path, "decimals"), QStringLiteral("0 to 10 is expected"));
        f.grouping = Choice(o, path, "grouping", Grouping::None,
                            {{"none", Grouping::None}, {"thousands", Grouping::Thousands}, {"indian", Grouping::Indian}});
        f.suppressZero = Bool(o, path, "suppressZero", false);
        f.suppressDuplicates = Bool(o, path, "suppressDuplicates", false);
        f.datePattern = Str(o, path, "datePattern", f.datePattern);
        f.align = Choice(o, path, "align", Qt::Alignment(Qt::AlignLeft),
                         {{"left", Qt::Alignment(Qt::AlignLeft)}, {"center", Qt::Alignment(Qt::AlignHCenter)},
                          {"right", Qt::Alignment(Qt::AlignRight)}});
        f.color = Color(o, path, "color", Qt::black);
        const QString fp = Join(path, "font");
        const QJsonObject font = Obj(o, path, "font");
        CheckKeys(font, fp, {"family", "size", "bold", "italic", "underline"});
        f.font.family = Str(font, fp, "family", f.font.family);
        f.font.size = Double(font, fp, "size", f.font.size);
        if (f.font.size <= 0 || f.font.size > 200)
            Fail(Join(fp, "size"), QStringLiteral("a size in points from 1 to 200 is expected"));
        f.font.bold = Bool(font, fp, "bold", false);
        f.font.italic = Bool(font, fp, "italic", false);
        f.font.underline = Bool(font, fp, "underline", false);
        return f;
    }

    // The value source of a field or barcode: exactly one of the source keys.
    void ReadSource(const QJsonObject& o, const QString& path, ReportObject& r, Layout& l) const
    {
        int n = 0;
        if (o.contains("column")) { ++n; r.source = FieldSource::Column; r.name = Str(o, path, "column"); }
        if (o.contains("parameter")) {
            ++n;
            r.source = FieldSource::Parameter;
            r.name = Str(o, path, "parameter");
            if (!l.parameters.contains(r.name, Qt::CaseInsensitive))
                Fail(Join(path, "parameter"), QStringLiteral("\"%1\" is not in the layout's parameters").arg(r.name));
        }
        if (o.contains("formula")) {
            ++n;
            r.source = FieldSource::Formula;
            r.name = Str(o, path, "formula");
            if (!m_fns.Find(r.name))
                Fail(Join(path, "formula"), QStringLiteral("no function \"%1\" is registered").arg(r.name));
        }
        if (o.contains("special")) {
            ++n;
            r.source = Choice(o, path, "special", FieldSource::PageNumber,
                              {{"pageNumber", FieldSource::PageNumber}, {"pageNofM", FieldSource::PageNofM},
                               {"groupNumber", FieldSource::GroupNumber}, {"recordNumber", FieldSource::RecordNumber}});
        }
        if (o.contains("summary")) {
            ++n;
            r.source = FieldSource::Summary;
            const QString sp = Join(path, "summary");
            const QJsonObject s = Obj(o, path, "summary");
            CheckKeys(s, sp, {"column", "op"});
            r.name = Str(s, sp, "column");
            r.op = Choice(s, sp, "op", SummaryOp::Sum,
                          {{"sum", SummaryOp::Sum}, {"count", SummaryOp::Count}, {"min", SummaryOp::Min},
                           {"max", SummaryOp::Max}, {"average", SummaryOp::Average}});
        }
        if (o.contains("runningTotal")) {
            ++n;
            r.source = FieldSource::RunningTotal;
            r.name = Str(o, path, "runningTotal");
            if (!l.FindRunningTotal(r.name))
                Fail(Join(path, "runningTotal"), QStringLiteral("no running total \"%1\" is declared").arg(r.name));
        }
        if (n != 1)
            Fail(path, QStringLiteral("one of column, parameter, formula, special, summary or runningTotal is expected"));
    }

    ReportObject ReadObject(const QJsonObject& o, const QString& path, Layout& l) const
    {
        ReportObject r;
        r.key = path;
        r.kind = Choice(o, path, "type", ObjectKind::Text,
                        {{"text", ObjectKind::Text}, {"field", ObjectKind::Field}, {"line", ObjectKind::Line},
                         {"box", ObjectKind::Box}, {"image", ObjectKind::Image}, {"barcode", ObjectKind::Barcode},
                         {"subtable", ObjectKind::SubTable}});
        if (!o.contains("type"))
            Fail(Join(path, "type"), QStringLiteral("every object names its type"));
        QSet<QString> keys = {"type", "x", "y", "w", "h", "when", "suppress", "whenRows"};
        r.suppress = Bool(o, path, "suppress", false);
        r.whenRows = Str(o, path, "whenRows");
        r.x = Int(o, path, "x", 0);
        r.y = Int(o, path, "y", 0);
        r.w = Int(o, path, "w", 0);
        r.h = Int(o, path, "h", 0);
        r.when = Choice(o, path, "when", PrintWhen::Always,
                        {{"always", PrintWhen::Always}, {"first", PrintWhen::First}, {"continued", PrintWhen::Continued}});
        switch (r.kind) {
        case ObjectKind::Text:
            keys.unite(FormatKeys());
            keys.unite(QSet<QString>{"text", "canGrow"});
            r.text = Str(o, path, "text");
            r.canGrow = Bool(o, path, "canGrow", false);
            r.format = ReadFormat(o, path);
            break;
        case ObjectKind::Field:
            keys.unite(FormatKeys());
            keys.unite(QSet<QString>{"column", "parameter", "formula", "special", "summary", "runningTotal", "pageOffset", "pattern", "canGrow"});
            ReadSource(o, path, r, l);
            r.pageOffset = Int(o, path, "pageOffset", 0);
            r.pattern = Str(o, path, "pattern", QStringLiteral("Page %1 of %2"));
            r.canGrow = Bool(o, path, "canGrow", false);
            r.format = ReadFormat(o, path);
            break;
        case ObjectKind::Line:
        case ObjectKind::Box:
            keys.unite(QSet<QString>{"style", "width", "toSectionBottom", "color", "fill"});
            r.dotted = Choice(o, path, "style", false, {{"single", false}, {"dotted", true}});
            r.lineWidth = Double(o, path, "width", 20);
            r.toSectionBottom = Bool(o, path, "toSectionBottom", false);
            r.format.color = Color(o, path, "color", Qt::black);
            r.fill = Color(o, path, "fill", QColor());
            break;
        case ObjectKind::Image:
            keys.unite(QSet<QString>{"file"});
            r.file = Str(o, path, "file");
            if (r.file.isEmpty())
                Fail(Join(path, "file"), QStringLiteral("an image names its file"));
            if (r.file.contains(QLatin1String("..")) || QFileInfo(r.file).isAbsolute())
                Fail(Join(path, "file"), QStringLiteral("an image lies in the layout's folder"));
            if (!m_dir.isEmpty() && !QFileInfo::exists(m_dir + '/' + r.file))
                Fail(Join(path, "file"), QStringLiteral("\"%1\" is not there").arg(r.file));
            r.file = m_dir.isEmpty() ? r.file : m_dir + '/' + r.file;
            break;
        case ObjectKind::Barcode:
            keys.unite(QSet<QString>{"column", "parameter", "formula", "special", "summary", "runningTotal", "symbology", "showText", "text"});
            if (o.contains("text")) {
                r.text = Str(o, path, "text");
                r.source = FieldSource::Column;
                r.name.clear();
            } else {
                ReadSource(o, path, r, l);
            }
            r.symbology = Choice(o, path, "symbology", QStringLiteral("code39"),
                                 {{"code39", QStringLiteral("code39")}, {"code128", QStringLiteral("code128")},
                                  {"ean13", QStringLiteral("ean13")}});
            r.showText = Bool(o, path, "showText", true);
            break;
        case ObjectKind::SubTable: {
            keys.unite(FormatKeys());
            keys.unite(QSet<QString>{"dataSet", "linkColumn", "linkField", "rowHeight", "columns"});
            r.dataSet = Str(o, path, "dataSet");
            if (r.dataSet.isEmpty())
                Fail(Join(path, "dataSet"), QStringLiteral("a sub-table names its data set"));
            r.linkColumn = Str(o, path, "linkColumn");
            r.linkField = Str(o, path, "linkField");
            r.rowHeight = Int(o, path, "rowHeight", 240);
            if (r.rowHeight <= 0)
                Fail(Join(path, "rowHeight"), QStringLiteral("a positive height is expected"));
            r.format = ReadFormat(o, path);
            const QJsonArray cols = Arr(o, path, "columns");
            for (int i = 0; i < cols.size(); ++i) {
                const QString cp = QStringLiteral("%1.columns[%2]").arg(path).arg(i);
                const QJsonObject c = cols[i].toObject();
                QSet<QString> ck = FormatKeys();
                ck.unite(QSet<QString>{"column", "title", "width"});
                CheckKeys(c, cp, ck);
                SubTableColumn sc;
                sc.column = Str(c, cp, "column");
                sc.title = Str(c, cp, "title");
                sc.width = Int(c, cp, "width", 1440);
                sc.format = ReadFormat(c, cp);
                if (!c.contains("font"))
                    sc.format.font = r.format.font;
                r.columns.push_back(sc);
            }
            if (r.columns.empty())
                Fail(Join(path, "columns"), QStringLiteral("a sub-table lists its columns"));
            break;
        }
        }
        CheckKeys(o, path, keys);
        return r;
    }

    Section ReadSection(const QJsonObject& parent, const QString& parentPath, const QString& key, SectionKind kind,
                        Layout& l) const
    {
        Section s;
        s.kind = kind;
        s.key = Join(parentPath, key);
        if (!parent.contains(key))
            return s;
        const QJsonObject o = Obj(parent, parentPath, key);
        CheckKeys(o, s.key, {"height", "canGrow", "keepTogether", "newPageBefore", "newPageAfter", "suppress",
                             "across", "acrossSpacing", "objects"});
        s.present = true;
        s.height = Int(o, s.key, "height", 0);
        if (s.height < 0)
            Fail(Join(s.key, "height"), QStringLiteral("a height of 0 or more is expected"));
        s.canGrow = Bool(o, s.key, "canGrow", false);
        s.keepTogether = Bool(o, s.key, "keepTogether", false);
        s.newPageBefore = Bool(o, s.key, "newPageBefore", false);
        s.newPageAfter = Bool(o, s.key, "newPageAfter", false);
        s.suppress = Bool(o, s.key, "suppress", false);
        s.across = Int(o, s.key, "across", 1);
        if (s.across < 1)
            Fail(Join(s.key, "across"), QStringLiteral("1 or more is expected"));
        if (s.across > 1 && kind != SectionKind::Detail)
            Fail(Join(s.key, "across"), QStringLiteral("only the detail prints several across"));
        s.acrossSpacing = Int(o, s.key, "acrossSpacing", 0);
        const QJsonArray objs = Arr(o, s.key, "objects");
        for (int i = 0; i < objs.size(); ++i) {
            const QString op = QStringLiteral("%1.objects[%2]").arg(s.key).arg(i);
            if (!objs[i].isObject())
                Fail(op, QStringLiteral("an object is expected"));
            s.objects.push_back(ReadObject(objs[i].toObject(), op, l));
        }
        return s;
    }

    Layout Read(const QJsonObject& root)
    {
        Layout l;
        l.file = m_file;
        CheckKeys(root, {}, {"format", "title", "page", "parameters", "runningTotals", "groups", "reportHeader",
                             "pageHeader", "detail", "reportFooter", "pageFooter"});
        if (!root.contains("format"))
            Fail("format", QStringLiteral("the layout format version is missing"));
        l.formatVersion = Int(root, {}, "format", 0);
        if (l.formatVersion < 1 || l.formatVersion > kLayoutFormatVersion)
            Fail("format", QStringLiteral("version %1 is not known (this program reads up to %2)")
                               .arg(l.formatVersion).arg(kLayoutFormatVersion));
        l.title = Str(root, {}, "title");

        const QJsonObject page = Obj(root, {}, "page");
        CheckKeys(page, "page", {"size", "width", "height", "orientation", "margins"});
        const QString size = Str(page, "page", "size", QStringLiteral("A4"));
        if (size.compare("A4", Qt::CaseInsensitive) == 0) { l.page.width = 11906; l.page.height = 16838; }
        else if (size.compare("A5", Qt::CaseInsensitive) == 0) { l.page.width = 8391; l.page.height = 11906; }
        else if (size.compare("Letter", Qt::CaseInsensitive) == 0) { l.page.width = 12240; l.page.height = 15840; }
        else if (size.compare("Legal", Qt::CaseInsensitive) == 0) { l.page.width = 12240; l.page.height = 20160; }
        else if (size.compare("custom", Qt::CaseInsensitive) != 0)
            Fail("page.size", QStringLiteral("\"%1\" is not one of A4, A5, Letter, Legal, custom").arg(size));
        l.page.width = Int(page, "page", "width", l.page.width);
        l.page.height = Int(page, "page", "height", l.page.height);
        l.page.landscape = Choice(page, "page", "orientation", false, {{"portrait", false}, {"landscape", true}});
        const QJsonObject m = Obj(page, "page", "margins");
        CheckKeys(m, "page.margins", {"left", "right", "top", "bottom"});
        l.page.marginLeft = Int(m, "page.margins", "left", l.page.marginLeft);
        l.page.marginRight = Int(m, "page.margins", "right", l.page.marginRight);
        l.page.marginTop = Int(m, "page.margins", "top", l.page.marginTop);
        l.page.marginBottom = Int(m, "page.margins", "bottom", l.page.marginBottom);
        if (l.page.Width() < 1440 || l.page.Height() < 1440)
            Fail("page", QStringLiteral("a page of at least one inch each way is expected"));

        const QJsonArray params = Arr(root, {}, "parameters");
        for (int i = 0; i < params.size(); ++i) {
            if (!params[i].isString() || params[i].toString().isEmpty())
                Fail(QStringLiteral("parameters[%1]").arg(i), QStringLiteral("a name is expected"));
            l.parameters << params[i].toString();
        }

        const QJsonArray groups = Arr(root, {}, "groups");
        const QJsonArray totals = Arr(root, {}, "runningTotals");
        // Group columns first: running totals name the group they reset with.
        QStringList groupColumns;
        for (int i = 0; i < groups.size(); ++i)
            groupColumns << groups[i].toObject().value("column").toString();
        for (int i = 0; i < totals.size(); ++i) {
            const QString tp = QStringLiteral("runningTotals[%1]").arg(i);
            const QJsonObject t = totals[i].toObject();
            CheckKeys(t, tp, {"name", "column", "op", "reset"});
            RunningTotal rt;
            rt.name = Str(t, tp, "name");
            rt.column = Str(t, tp, "column");
            if (rt.name.isEmpty())
                Fail(Join(tp, "name"), QStringLiteral("a running total is named"));
            rt.op = Choice(t, tp, "op", SummaryOp::Sum, {{"sum", SummaryOp::Sum}, {"count", SummaryOp::Count}});
            const QString reset = Str(t, tp, "reset", QStringLiteral("never"));
            if (reset.compare("never", Qt::CaseInsensitive) != 0) {
                rt.resetGroup = -1;
                for (int g = 0; g < groupColumns.size(); ++g)
                    if (groupColumns[g].compare(reset, Qt::CaseInsensitive) == 0)
                        rt.resetGroup = g;
                if (rt.resetGroup < 0)
                    Fail(Join(tp, "reset"), QStringLiteral("no group on \"%1\"").arg(reset));
            }
            l.runningTotals.push_back(rt);
        }

        for (int i = 0; i < groups.size(); ++i) {
            const QString gp = QStringLiteral("groups[%1]").arg(i);
            if (!groups[i].isObject())
                Fail(gp, QStringLiteral("an object is expected"));
            const QJsonObject g = groups[i].toObject();
            CheckKeys(g, gp, {"column", "newPage", "repeatHeader", "header", "footer"});
            Group grp;
            grp.column = Str(g, gp, "column");
            if (grp.column.isEmpty())
                Fail(Join(gp, "column"), QStringLiteral("a group names its column"));
            grp.newPage = Bool(g, gp, "newPage", false);
            grp.repeatHeader = Bool(g, gp, "repeatHeader", false);
            l.groups.push_back(grp);
        }
        // Sections after the groups and totals they refer to.
        l.reportHeader = ReadSection(root, {}, "reportHeader", SectionKind::ReportHeader, l);
        l.pageHeader = ReadSection(root, {}, "pageHeader", SectionKind::PageHeader, l);
        for (int i = 0; i < groups.size(); ++i) {
            const QString gp = QStringLiteral("groups[%1]").arg(i);
            const QJsonObject g = groups[i].toObject();
            l.groups[i].header = ReadSection(g, gp, "header", SectionKind::GroupHeader, l);
            l.groups[i].footer = ReadSection(g, gp, "footer", SectionKind::GroupFooter, l);
        }
        l.detail = ReadSection(root, {}, "detail", SectionKind::Detail, l);
        l.reportFooter = ReadSection(root, {}, "reportFooter", SectionKind::ReportFooter, l);
        l.pageFooter = ReadSection(root, {}, "pageFooter", SectionKind::PageFooter, l);
        const int body = l.page.Height() - l.page.marginTop - l.page.marginBottom - l.pageHeader.height - l.pageFooter.height;
        if (body < 240)
            Fail("page", QStringLiteral("the page header and footer leave no room for the body"));
        return l;
    }

    QString m_dir;

private:
    QString m_file;
    const FormulaRegistry& m_fns;
};

} // namespace

Layout ParseLayout(const QByteArray& json, const QString& file, const FormulaRegistry& formulas)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) {
        const int line = int(json.left(err.offset).count('\n')) + 1;
        throw LayoutError(file, QStringLiteral("(line %1)").arg(line), err.errorString());
    }
    if (!doc.isObject())
        throw LayoutError(file, QStringLiteral("(top)"), QStringLiteral("a JSON object is expected"));
    Reader r(file, formulas);
    r.m_dir = QFileInfo(file).isAbsolute() || QFileInfo::exists(file) ? QFileInfo(file).absolutePath() : QString();
    return r.Read(doc.object());
}

Layout ReadLayout(const QString& path, const FormulaRegistry& formulas)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LayoutError(path, QStringLiteral("(file)"), f.errorString());
    return ParseLayout(f.readAll(), path, formulas);
}

} // namespace reports
