#pragma once
#include <QString>

class QTreeWidget;

// The tree selection collector over a check-box tree (see
// lists/TreeSelcation.h for the rules).  The first ticked group node (else
// the first ticked other node) becomes the tree's selected node.
namespace TreeSelcation {

// markFlag 1: the ticked group nodes' accounts get Rpt_Sel = 1 on
// gCompanyConn (one statement); a failure is reported and false returned.
bool GetTreeSelection(QTreeWidget* tree, QString& groupList, QString& otherList, QString& otherCopy, QString& heading,
                      bool numericIds, QString& names, int markFlag = 0);
QString CheckedTexts(QTreeWidget* tree);

} // namespace TreeSelcation
