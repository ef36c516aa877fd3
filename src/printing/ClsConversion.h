#pragma once
#include <QString>

// Amounts in words for printed documents: "Rupees " + the words + " Only".
// The words are those of the voucher amount in words, with the paise always
// joined by "and" ("Rupees One hundred and Five Paise Only").
class ClsConversion {
public:
    QString convtext(double dbno);
};
