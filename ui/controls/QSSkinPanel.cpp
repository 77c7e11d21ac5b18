/*
 * Paints a flat panel in a colour taken from its skin, with an optional centred caption. The skin
 * is asked for after a change of parent and again before each paint; it comes back through the
 * callback set in the constructor, which sets the colour first and then tells OnPostInitSkinData.
 */
#include "ui/controls/QSSkinPanel.h"

#include <QEvent>
#include <QPainter>

#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TQSSkinPanel::TQSSkinPanel(QWidget* AParent)
    : QWidget(AParent),
      FSkin(this),
      FTransmetteur(this),
      FCouleur(JeuCouleursSouris().CouleurLegere) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

// Qt's setEnabled is not virtual: calling it directly changes the panel but skips the hand-over to
// the descendants done here.
void TQSSkinPanel::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  if (GestionActivation) FTransmetteur.MAJActivationDesDescandants(AValeur);
}

void TQSSkinPanel::SetCouleur(TColor ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TQSSkinPanel::AppliquerSkin(TQSbsSkinData* ASkinData) {
  SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TQSSkinPanel::AvantRedimensionnement() {
  if (OnPreResize) OnPreResize(this);
}

void TQSSkinPanel::ApresRedimensionnement() {
  if (OnPostResize) OnPostResize(this);
}

bool TQSSkinPanel::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Resize) {
    // Qt tells the size once it has changed: the panel's own handling (and its layout's) is
    // what comes after OnPreResize.
    AvantRedimensionnement();
    const bool resultat = QWidget::event(AEvenement);
    ApresRedimensionnement();
    return resultat;
  }
  const bool resultat = QWidget::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange) FSkin.InitSiNecessaire();
  return resultat;
}

void TQSSkinPanel::paintEvent(QPaintEvent*) {
  // Done before the painter opens, so that a colour set by the skin serves this very paint.
  FSkin.InitSiNecessaire();
  {
    // The braces end this painter before OnPaint runs: Qt allows one painter at a time on a
    // widget, and the handler may open its own.
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FCouleur));
    if (!Caption.isEmpty()) {
      peintre.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                                 : QCouleur(JeuCouleursSouris().CouleurMoyen2));
      peintre.drawText(rect(), Qt::AlignCenter, Caption);
    }
  }
  if (OnPaint) OnPaint(this);
}

}  // namespace calvane
