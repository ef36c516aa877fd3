#include "platform/reports/Formulas.h"
#include "platform/reports/ReportData.h"
#include <QDate>

namespace reports {

QVariant FormulaContext::Value(const QString& column) const
{
    if (!data || row < 0 || row >= data->RowCount())
        return {};
    const int c = data->Column(column);
    return c < 0 ? QVariant() : data->rows[row][c];
}

QVariant FormulaContext::Previous(const QString& column) const
{
    if (!data || row < 1 || row > data->RowCount())
        return {};
    const int c = data->Column(column);
    return c < 0 ? QVariant() : data->rows[row - 1][c];
}

QVariant FormulaContext::Param(const QString& name) const
{
    if (!params)
        return {};
    for (auto it = params->cbegin(); it != params->cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    return {};
}

double FormulaContext::Total(const QString& name) const
{
    return totals ? totals->value(name.toLower()) : 0.0;
}

FormulaRegistry::FormulaRegistry()
{
    Register(QStringLiteral("RecordNumber"), [](const FormulaContext& c) { return QVariant(c.row + 1); });
    Register(QStringLiteral("PrintDate"), [](const FormulaContext&) { return QVariant(QDate::currentDate()); });
    Register(QStringLiteral("GroupNumber"), [](const FormulaContext& c) {
        return c.groupNumbers.empty() ? QVariant() : QVariant(c.groupNumbers.back());
    });
    Register(QStringLiteral("Continued"), [](const FormulaContext& c) {
        return c.continued ? QVariant(QStringLiteral("(continued)")) : QVariant(QString());
    });
}

void FormulaRegistry::Register(const QString& name, FormulaFn fn) { m_fns.insert(name.toLower(), std::move(fn)); }

const FormulaFn* FormulaRegistry::Find(const QString& name) const
{
    auto it = m_fns.constFind(name.toLower());
    return it == m_fns.constEnd() ? nullptr : &*it;
}

} // namespace reports
