#pragma once
#include <QString>
#include <QVariantList>

// What the shared pickers need of the item pick list ("Select Item"), a
// window of the item side that registers itself in the window registry
// under kItemPickListName.  The pickers create it by that name, hand it
// its rows and show it modally; OK leaves the chosen row's first column in
// gSelectedIcId, Cancel leaves 0.
class ItemPickList {
public:
    virtual ~ItemPickList() = default;
    // 1 hides the pack column.
    virtual void SetPackCol(int packCol) = 0;
    // The rows to show and to search again.  The statement's last two
    // parameters are the LIKE patterns of the name and the code (at first
    // "%%"); the list binds them again with "%" + the typed text + "%",
    // "%", "_" and "\" escaped (lists::ContainsPattern), ESCAPE '\'.
    // When gSelectedIcId is not 0 that row is preselected.
    virtual void FillGrid(const QString& sql, const QVariantList& params) = 0;
};

inline const QString kItemPickListName = QStringLiteral("SelectItem_SSF");
