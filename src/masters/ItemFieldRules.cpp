#include "masters/ItemFieldRules.h"

#include "shared/general/mdlGeneral.h"

namespace masters {

QString UpperCode(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
    return out;
}

QString NameAsTyped(const QString& typed)
{
    QString out = typed;
    while (out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    if (!out.isEmpty() && out[0] >= QLatin1Char('a') && out[0] <= QLatin1Char('z'))
        out[0] = out[0].toUpper();
    return out;
}

QString CodeFromName(const QString& name, const QString& code)
{
    if (name.isEmpty() || !code.isEmpty())
        return code;
    return mdlGeneral::NameInitials(name);
}

ItemButtons ButtonsAfterChange(const QString& name, const QString& code, bool editing, bool nameChanged)
{
    ItemButtons b;
    if (!name.isEmpty() && !code.isEmpty()) {
        b.ok = true;
        b.another = nameChanged ? !editing : true;
    } else {
        b.another = editing;
    }
    return b;
}

bool ConversionEditable(const QString& salePack, const QString& purPack) { return salePack != purPack; }

std::optional<SalePackRates> RatesForConversion(double conv, const QString& prateText, const QString& ppSaleText)
{
    if (conv == 0)
        return std::nullopt;
    if (conv == 1)
        return SalePackRates{prateText, ppSaleText};
    auto div = [conv](const QString& t) {
        return QString::number(mdlGeneral::NullToNum(QVariant(t)) / conv, 'g', 15);
    };
    return SalePackRates{div(prateText), div(ppSaleText)};
}

QString MinimumAfterMaximum(const QString& minText, const QString& maxText)
{
    const double mx = mdlGeneral::NullToNum(QVariant(maxText));
    const double mn = mdlGeneral::NullToNum(QVariant(minText));
    return (mn == 0 || mn > mx) ? maxText : minText;
}

ItemCheck CheckItem(const ItemCheckInput& in)
{
    if (!(in.conv > 0))
        return {QStringLiteral("Stock Conversion Rate Should be More than Zero Value"), 0,
                QStringLiteral("txt_Issue_conv")};
    if (in.name.trimmed().isEmpty())
        return {QStringLiteral("Item Name Should not be empty"), 0, QStringLiteral("Txt_IName")};
    if (in.code.trimmed().isEmpty())
        return {QStringLiteral("Item Code Should not be empty"), 0, QStringLiteral("Txt_Code")};
    if (in.purPack.trimmed().isEmpty())
        return {QStringLiteral("Item Purchase Pack Should not be empty"), 0, QStringLiteral("Txt_PUR_Pack")};
    if (in.salePack.trimmed().isEmpty())
        return {QStringLiteral("Item Sale Pack Should not be empty"), 0, QStringLiteral("TXT_SAL_PACK")};
    if (in.conv == 1 && in.purPack.trimmed().toUpper() != in.salePack.trimmed().toUpper())
        return {QStringLiteral(" Pack Coversion should not be 1 for this Item. Puchase Pack and Sales packs are "
                               "different for this Item"),
                0, QStringLiteral("txt_Issue_conv")};
    if (in.rate > 0) {
        if (in.vipId == 0)
            return {QStringLiteral("Youd should Select VAT Input Account."), 1, QStringLiteral("Cmd_Vip")};
        if (in.vopId == 0)
            return {QStringLiteral("Youd should Select VAT Output Account."), 1, QStringLiteral("Cmd_Vop")};
    }
    return {};
}

} // namespace masters
