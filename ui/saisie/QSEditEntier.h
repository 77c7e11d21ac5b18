#pragma once

#include <QLineEdit>
#include <QString>

#include "ui/skin/Evenements.h"

namespace calvane {

// An integer edit that refuses, with a beep, every keystroke that would make its text
// invalid: digits only, one leading minus sign when negative numbers are allowed, and
// with bounds no more characters than the limiting bound has. The range itself is not
// checked while typing (DansLesBornes tells it).
class TQSEditEntier : public QLineEdit {
 public:
  explicit TQSEditEntier(QWidget* AParent = nullptr);

  int Valeur() const { return FValeur; }
  void SetValeur(int AValeur);
  int Min() const { return FMin; }
  int Max() const { return FMax; }
  bool AvecNegatif() const { return FAvecNegatif; }
  // A minimum of 0 or more with distinct bounds refuses negative numbers whatever
  // AAvecNegatif says.
  void SetBornes(bool AAvecNegatif, int AMin, int AMax);
  bool AvecBornes() const { return FMin != FMax; }
  bool DansLesBornes() const;
  bool EstVide() const { return text().isEmpty(); }
  // Shows the text that stands for the absence of a single value (the stored one when
  // ATexte is null); Valeur becomes 0.
  void AfficherTexteSpecial(const QString* ATexte = nullptr);
  bool EstTexteSpecial() const;
  bool AutoriserVide() const { return FAutoriserVide; }
  void SetAutoriserVide(bool AAutoriser) { FAutoriserVide = AAutoriser; }

  // Fired after every change of the text but the control's own.
  TNotifyEvent OnChange;

  // Tab, Return, Escape and the arrows reach the control instead of moving the focus.
  static bool VeutTouche(int ACodeTouche);

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;

 private:
  bool TexteProduitValide(const QString& ATexte) const;
  bool PasseRegleLongueur(const QString& ATexte) const;
  void EcrireTexte(const QString& ATexte);
  void SurTexteChange();

  int FValeur = 0;
  int FMin = 0;
  int FMax = 0;
  bool FAvecNegatif = false;
  bool FMiseAJour = false;
  QString FTexteSpecial = QStringLiteral("XXX");
  bool FAutoriserVide = false;
};

}  // namespace calvane
