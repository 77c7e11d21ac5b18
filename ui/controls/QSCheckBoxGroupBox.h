#pragma once

#include <QString>

#include "ui/controls/QSCheckBox.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/skin/Evenements.h"

namespace calvane {

// A group box whose title is a check box: the title line is at least as high as the box's
// square, and a click on the title ticks it and runs OnCBClick.
class TQSCustomCheckBoxGroupBox : public TQSCustomGroupBox {
 public:
  static constexpr int KTailleCase = 11;

  explicit TQSCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

  TQSCustomCheckBox* CaseACocher() const { return FCase; }
  QString Caption() const { return FCase->Caption(); }
  void SetCaption(const QString& ACaption);
  bool CBChecked() const { return FCase->Checked(); }
  void SetCBChecked(bool AValeur);
  TCheckBoxState CBState() const { return FCase->State(); }
  void SetCBState(TCheckBoxState AValeur);
  bool CBAllowGrayed() const { return FCase->AllowGrayed; }
  void SetCBAllowGrayed(bool AValeur) { FCase->AllowGrayed = AValeur; }
  // Shows a stored state without running OnCBClick.
  void SetCBCheckedSansClic(bool AValeur);
  void SetCouleurCoche(TColor ACouleur) { FCase->SetCouleurCoche(ACouleur); }
  void SetCouleurEnfonce(TColor ACouleur) { FCase->SetCouleurEnfonce(ACouleur); }
  // The title line: the text line, or the square when higher.
  int HauteurTitre() const;
  void SetTag(int AValeur);
  int Tag() const { return FTag; }

  TNotifyEvent& OnCBClick() { return FCase->OnClick; }

 protected:
  void changeEvent(QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // The second click of a double click on the title stops here: a double click ticks once.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void AjusterTitre();

  bool FIgnorerRelachement = false;

  TQSCustomCheckBox* FCase;
  int FTag = 0;
};

}  // namespace calvane
