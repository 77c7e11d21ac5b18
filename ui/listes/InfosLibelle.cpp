/*
 * Wraps one label of the bottom bar. The label and the list are held by reference, so both must
 * outlive this object. Texts, fonts and hints live in the label itself; a change of width lays the
 * bar out again, and a change of visibility goes through the list.
 */
#include "ui/listes/InfosLibelle.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/listes/QSSkinListe.h"

namespace calvane {

int32_t TInfosLibelle::LargeurTexte() const {
  return QFontMetrics(FLabel.font()).horizontalAdvance(FLabel.text());
}

void TInfosLibelle::Disposer() {
  FListeMere.BarreBas()->DisposerAscenseur();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (AValeur) {
    // The exact text width: a 40 pixel text gives 40 here, but 50 when SetCaption sets it.
    FLabel.resize(LargeurTexte(), FLabel.height());
    Disposer();
  }
}

QString TInfosLibelle::Caption() const {
  return FLabel.text();
}

void TInfosLibelle::SetCaption(const QString& ATexte) {
  FLabel.setText(ATexte);
  if (FAutosize) {
    FLabel.resize(LargeurTexte() + 10, FLabel.height());
    Disposer();
  }
}

int32_t TInfosLibelle::Width() const {
  return FLabel.width();
}

void TInfosLibelle::SetWidth(int32_t AValeur) {
  if (!FAutosize) {
    FLabel.resize(AValeur, FLabel.height());
    Disposer();
  }
}

bool TInfosLibelle::Visible() const {
  // Reads the label's own flag, so it holds even before the window is shown.
  return !FLabel.isHidden();
}

void TInfosLibelle::SetVisible(bool AValeur) {
  FLabel.setVisible(AValeur);
  FListeMere.MettreAJourVisibilite();
}

Qt::Alignment TInfosLibelle::Alignment() const {
  return FLabel.alignment();
}

void TInfosLibelle::SetAlignment(Qt::Alignment AValeur) {
  FLabel.setAlignment(AValeur);
}

QFont TInfosLibelle::Font() const {
  return FLabel.font();
}

void TInfosLibelle::SetFont(const QFont& AValeur) {
  FLabel.setFont(AValeur);
}

QString TInfosLibelle::Hint() const {
  return FLabel.toolTip();
}

void TInfosLibelle::SetHint(const QString& AValeur) {
  FLabel.setToolTip(AValeur);
}

}  // namespace calvane
