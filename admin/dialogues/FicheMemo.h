#pragma once

#include <QString>
#include <string>

#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinScrollBar;
class TQSSkinMemo;

// A text typed in a memo: Enter confirms, Shift + Enter starts a new line. The window reopens
// at the size it was last closed with, in this run.
class TFicheMemo : public TQSSkinFormArrondie {
 public:
  explicit TFicheMemo(QWidget* AOwner = nullptr);

  // True when confirmed, the entry then in ATexte. At (ALeft, ATop) when either is not 0, else
  // centred; AMaxLength 0 for no limit; a text that is not editable can only be cancelled.
  static bool Saisir(const QString& ACaption, const QString& ALabel, int ALeft, int ATop,
                     int AMaxLength, std::string& ATexte, bool AEditable,
                     const QString& AExplication);

  // The size the next window opens at.
  static QSize TailleRetenue();

  TQSSkinMemo* MemoTexte() const { return FMemoTexte; }
  TQSbsSkinButton* BtnValider() const { return FBtnValider; }
  TQSbsSkinButton* BtnAnnule() const { return FBtnAnnule; }
  QLabel* LabelRetourALaLigne() const { return FLabelRetourALaLigne; }
  QLabel* LabelMemo() const { return FLabelMemo; }
  void SetMaxLength(int AValeur) { FMaxLength = AValeur; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  QLabel* FLabelMemo;
  TQSSkinMemo* FMemoTexte;
  TQSbsSkinScrollBar* FSkinScrollBarMemo;
  QWidget* FPanelBoutons;
  QLabel* FLabelRetourALaLigne;
  TQSbsSkinButton* FBtnAnnule;
  TQSbsSkinButton* FBtnValider;
  int FMaxLength = 0;
};

}  // namespace calvane
