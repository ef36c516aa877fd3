#pragma once
#include <QString>
#include <optional>

// The item window's field rules for the name, code, packs, conversion and
// stock limits, and the checks of OK, as plain functions.
namespace masters {

// Keys typed into the code show in capitals.
QString UpperCode(const QString& typed);
// The name as typed: no leading blank, a first letter in capitals.
QString NameAsTyped(const QString& typed);
// Leaving the name: the code proposed from it (its initials) when the code
// box is empty; otherwise the code as it stands.
QString CodeFromName(const QString& name, const QString& code);

// OK and Another/Delete, after a change of the name (nameChanged) or code.
struct ItemButtons {
    bool ok = false;
    bool another = false; // "&Another", or "&Delete" when editing
};
ItemButtons ButtonsAfterChange(const QString& name, const QString& code, bool editing, bool nameChanged);

// Leaving the sale pack: the conversion stays editable when the packs differ.
bool ConversionEditable(const QString& salePack, const QString& purPack);

// A change of the conversion: the rates of the sale pack (purchase, sale),
// or none when the conversion is 0.
struct SalePackRates {
    QString spPurRate;
    QString srate;
};
std::optional<SalePackRates> RatesForConversion(double conv, const QString& prateText, const QString& ppSaleText);

// Leaving the maximum stock with a value: the minimum's new text (it takes
// the maximum's text when it is 0 or above the maximum).
QString MinimumAfterMaximum(const QString& minText, const QString& maxText);

// The checks of OK before the duplicates: the message, the tab and the field
// to show; empty when the item passes.
struct ItemCheck {
    QString message;
    int tab = 0;
    QString focus; // the control's name
    bool Passed() const { return message.isEmpty(); }
};
struct ItemCheckInput {
    double conv = 0;
    QString convText;
    QString name, code, purPack, salePack;
    double rate = 0;
    int vipId = 0, vopId = 0;
};
ItemCheck CheckItem(const ItemCheckInput& in);

} // namespace masters
