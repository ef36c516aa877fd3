#pragma once
#include "masters/RateBuildUp.h"

#include <QDialog>
#include <array>

class NTBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The calculator of a net rate from a gross rate, shown modally by the item
// master (and, for sales, by document entry).  Its boxes hold the build-up;
// every change recomputes through ratecalc::.  Close, Update and Help only
// hide it, so the next showing starts from the same values.
class RateCalcWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Purchase, Sale };
    RateCalcWindow(Kind kind, int taxType, bool indianGrouping, QWidget* parent = nullptr);

    // The build-up in the boxes, and into the boxes (recomputed).
    ratecalc::BuildUp BuildUp() const;
    void SetBuildUp(const ratecalc::BuildUp& b);
    void SetItemName(const QString& name);
    // The net rate as shown (what the callers take, typed or computed).
    QString NetRateText() const;
    bool Updated() const { return m_updated; }
    // Recomputes every value and the net rate from the boxes.
    void Re_Call();

    NTBox* txt_gross = nullptr;
    NTBox* txt_Diff = nullptr;
    NTBox* Txt_Net = nullptr;
    std::array<NTBox*, ratecalc::RowCount> rateBox{};
    std::array<QSpinBox*, ratecalc::RowCount> spinner{};
    std::array<QLabel*, ratecalc::RowCount> typeBox{};
    std::array<QLineEdit*, ratecalc::RowCount> valueBox{};

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ModeChanged(int row);

    Kind m_kind;
    bool m_indian;
    bool m_inRecalc = false;
    bool m_updated = false;
    QLineEdit* m_itemName = nullptr;
};

// The two windows by their own names.
class PurchRate_IPMm : public RateCalcWindow {
    Q_OBJECT
public:
    PurchRate_IPMm(int taxType, bool indianGrouping, QWidget* parent = nullptr)
        : RateCalcWindow(Kind::Purchase, taxType, indianGrouping, parent) {}
};
class SaleRate_IPMm : public RateCalcWindow {
    Q_OBJECT
public:
    explicit SaleRate_IPMm(int taxType, QWidget* parent = nullptr) : RateCalcWindow(Kind::Sale, taxType, false, parent) {}
};
