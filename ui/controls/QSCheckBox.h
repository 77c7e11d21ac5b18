#pragma once

#include <QString>
#include <QWidget>

#include "shared/images/Image32.h"
#include "ui/skin/Evenements.h"

namespace calvane {

enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

// The common base of the program's own check boxes: state, caption sizing, focus, keys and
// mouse. Arial 8, 93 × 17, sized to its caption.
class TQSCustomCBRB : public QWidget {
 public:
  explicit TQSCustomCBRB(QWidget* AParent = nullptr);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  TCheckBoxState State() const { return FState; }
  // Stored and told even when it is the current state.
  void SetState(TCheckBoxState AValeur);
  bool Checked() const { return FChecked; }
  void SetChecked(bool AValeur);
  // As Checked, without OnClick.
  void SetCheckedSilencieux(bool AValeur);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  void SetCouleurCoche(TColor ACouleur);
  void SetCouleurEnfonce(TColor ACouleur);
  TColor CouleurCoche() const { return FCouleurCoche; }
  TColor CouleurCadre() const { return FCouleurCadre; }
  TColor CouleurFond() const { return FCouleurFond; }
  TColor CouleurInactif() const { return FCouleurInactif; }
  TColor CouleurEnfonce() const { return FCouleurEnfonce; }
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);

  bool AllowGrayed = false;
  // The parent's background shows under the control.
  bool Transparent = false;
  bool ParentColor = true;
  TNotifyEvent OnClick;

 protected:
  virtual bool AfficherFocus() const { return focusPolicy() != Qt::NoFocus && hasFocus(); }
  virtual void Modifie() = 0;
  virtual void Basculer() = 0;
  virtual bool ToucheBascule() const = 0;
  virtual void Redimensionner() {}
  void Cliquer() { Basculer(); }

  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;

  TColor FCouleurCoche;
  TColor FCouleurCadre;
  TColor FCouleurFond = clWhite;
  TColor FCouleurInactif;
  TColor FCouleurEnfonce;
  TColor FCouleur;
  bool FEnCreation = true;
  bool FSourisEnfoncee = false;
  QString FCaption;

 private:
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
};

// The check box: three states, a filled square as mark, hatched when grayed.
class TQSCustomCheckBox : public TQSCustomCBRB {
 public:
  explicit TQSCustomCheckBox(QWidget* AParent = nullptr);

 protected:
  void Modifie() override;
  void Basculer() override;
  bool ToucheBascule() const override { return true; }
  void Redimensionner() override;
  void paintEvent(QPaintEvent* AEvenement) override;

  int FHauteurCase = 11;
  int FLargeurCase = 11;
  int FHauteurCoche = 7;
  int FLargeurCoche = 7;

 private:
  // The caption's extent in a wrap width.
  QSize Etendue(int ALargeurRetour) const;
  bool FEnPeinture = false;
};

}  // namespace calvane
