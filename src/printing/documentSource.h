#pragma once
#include "printing/document.h"
#include "printing/documentQueries.h"

#include <memory>

namespace db {
class Connection;
}

// A saved stock document of any kind as the pages print it: its rows read
// once, the company row of the run, and the field values the layout's codes
// ask for (the document field catalogue for the codes that are not one
// column of a row).
std::unique_ptr<DocumentSource> MakeRowsSource(db::Connection& company, db::Connection& core,
                                               const FieldRow& companyRow, DocumentRows rows, const QString& modeText,
                                               const QString& subCaption);

struct DocumentFieldRows;
struct DocumentFieldContext;
// The catalogue's rows and context of a document read by ReadDocumentRows.
DocumentFieldRows FieldRowsOf(const DocumentRows& rows, const FieldRow& companyRow);
DocumentFieldContext FieldContextOf(db::Connection& company, const DocumentRows& rows, const QString& modeText,
                                    const QString& subCaption);

// The lines a document line prints below itself: its serial numbers, else
// its parameter lines; its piece measures; its description (sales and
// sales returns) split at line breaks and "~".
DetailLineExtras LineExtras(const DocumentRows& rows, int line);
