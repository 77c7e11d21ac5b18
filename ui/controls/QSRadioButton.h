#pragma once

#include "ui/controls/QSCheckBox.h"

namespace calvane {

// The program's radio button: one checked per group among the radio buttons of one parent;
// the checked one is the group's tab stop, and tabbing onto a button checks it.
class TQSCustomRadioButton : public TQSCustomCBRB {
 public:
  explicit TQSCustomRadioButton(QWidget* AParent = nullptr);

  int GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int AValeur) { FGroupeIndex = AValeur; }

 protected:
  void Modifie() override;
  void Basculer() override;
  // Space and Enter do not click it.
  bool ToucheBascule() const override { return false; }
  void Redimensionner() override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;

 private:
  QSize Etendue() const;

  int FGroupeIndex = 0;
  static constexpr int KCercle = 11;
  static constexpr int KPoint = 5;
};

}  // namespace calvane
