#pragma once
#include "printing/documentFields.h"

// Reading the columns of the catalogue's rows: a Null or absent column
// reads as the empty text, 0 or an invalid date.
namespace docfield {
QString Text(const QVariant& v);
QString Text(const FieldRow& row, int key);
double Num(const FieldRow& row, int key);
bool Has(const FieldRow& row, int key);
QDate Date(const FieldRow& row, int key);
// Rounded to the given decimals, halves to the even neighbour.
double RoundEven(double v, int decimals);
} // namespace docfield
