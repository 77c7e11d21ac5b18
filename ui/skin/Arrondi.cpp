/*
 * Clips a widget to a region, draws a border along its edge, and shares the radius and the rounded
 * corners between nested rounded controls. Setters that change the shape or the border mark the
 * region stale and ask for a repaint, and a later paint computes it again before drawing the
 * border. A new value goes down to the descendants that inherit it; switching inheritance on reads
 * the value up from the nearest rounded ancestor. The panel at the end owns one such helper with
 * its region and calls it from its paint and resize events.
 */
#include "ui/skin/Arrondi.h"

#include <QPainter>

#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

// Gives a value to the rounded children that inherit it, looking through the others.
template <class Donner>
void DonnerAuxEnfants(QWidget* AControle, const Donner& ADonner) {
  // The descent stops at a rounded child, whether or not it takes the value: passing it further
  // down is left to that child's own setter. Plain widgets are merely crossed, and child windows
  // are skipped with all they contain.
  for (QObject* enfant : AControle->children()) {
    auto* controle = qobject_cast<QWidget*>(enfant);
    if (!controle || controle->isWindow()) continue;
    if (IArrondissable* arrondi = InterfaceDe<IArrondissable>(controle))
      ADonner(*arrondi);
    else
      DonnerAuxEnfants(controle, ADonner);
  }
}

}  // namespace

TQSCustomArrondi::TQSCustomArrondi(QWidget* AParent)
    : FCouleurBordure(std::make_unique<TQSCouleurActive>(AParent)), FParent(AParent) {
  // Both states start with the same colour, so the border looks alike on an enabled and a disabled
  // control until one of them is changed.
  FCouleurBordure->SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  FCouleurBordure->SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
}

void TQSCustomArrondi::Repeindre() {
  if (FParent) FParent->update();
}

IArrondissable* TQSCustomArrondi::AncetreArrondi() const {
  // The search starts above FParent, so a control never finds itself.
  for (QWidget* ancetre = FParent ? FParent->parentWidget() : nullptr; ancetre;
       ancetre = ancetre->parentWidget())
    if (IArrondissable* arrondi = InterfaceDe<IArrondissable>(ancetre)) return arrondi;
  return nullptr;
}

void TQSCustomArrondi::SetRayonCourbure(int AValeur) {
  if (AValeur == FRayonCourbure) return;
  // A radius given to the control itself ends its following the parent's.
  FParentRayonCourbure = false;
  FRayonCourbure = AValeur;
  if (FParent)
    DonnerAuxEnfants(FParent, [AValeur](IArrondissable& AEnfant) {
      if (AEnfant.GetParentRayonCourbure()) AEnfant.SetRayonCourbure(AValeur);
    });
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::SetParentRayonCourbure(bool AValeur) {
  FParentRayonCourbure = AValeur;
  if (!AValeur) return;
  // The field is written directly because SetRayonCourbure would clear the flag just set. With no
  // rounded ancestor the current radius stays.
  if (IArrondissable* ancetre = AncetreArrondi()) FRayonCourbure = ancetre->GetRayonCourbure();
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::SetCoinsArrondis(TCoinsArrondis AValeur) {
  if (AValeur == FCoinsArrondis) return;
  // An ancestor handing down its corners has stored them before telling its children, so the
  // values match here and the control goes on following. A different value given directly ends the
  // following; with no rounded ancestor the flag is kept.
  if (FParentCoinsArrondis) {
    IArrondissable* ancetre = AncetreArrondi();
    if (ancetre && ancetre->GetCoinsArrondis() != AValeur) FParentCoinsArrondis = false;
  }
  FCoinsArrondis = AValeur;
  if (FParent)
    DonnerAuxEnfants(FParent, [AValeur](IArrondissable& AEnfant) {
      if (AEnfant.GetParentCoinsArrondis()) AEnfant.SetCoinsArrondis(AValeur);
    });
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
  FParentCoinsArrondis = AValeur;
  if (!AValeur) return;
  if (IArrondissable* ancetre = AncetreArrondi()) FCoinsArrondis = ancetre->GetCoinsArrondis();
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::SetBordure(bool AValeur) {
  if (AValeur == FBordure) return;
  FBordure = AValeur;
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::SetLargeurBordure(uint32_t AValeur) {
  if (AValeur == FLargeurBordure) return;
  FLargeurBordure = AValeur;
  FMAJregion = true;
  Repeindre();
}

void TQSCustomArrondi::InvalidateNC() {
  Repeindre();
}

void TQSCustomArrondi::CalculerRegion(QRegion& ARegion, const QRect& ARect, TCoinsArrondis, int) {
  ARegion = QRegion(ARect);
}

void TQSCustomArrondi::AppliquerRegion(QRegion& ARegion, const QRect& ARect) {
  if (FWindowRgn || !FParent) return;
  CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
  // Setting the region repaints: that paint must not set it again.
  FWindowRgn = true;
  // This also runs during painting, so an identical mask is not set again, which avoids a needless
  // repaint.
  if (FParent->mask() != ARegion) FParent->setMask(ARegion);
  FWindowRgn = false;
  FMAJregion = false;
}

// ARegion is filled again only when marked stale, so the caller must keep the same object from one
// paint to the next.
void TQSCustomArrondi::AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion,
                                         const QRect& ARect, bool) {
  if (FWindowRgn || !FParent) return;
  if (APourContour && FMAJregion) AppliquerRegion(ARegion, ARect);
  if (!FBordure || FLargeurBordure == 0) return;
  if (!APourContour && FMAJregion) {
    // Only the frame's region: the control's own region stays.
    CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
    FMAJregion = false;
  }
  const QColor couleur = QCouleur(FCouleurBordure->GetCouleur(FParent->isEnabled()));
  const int largeur = static_cast<int>(FLargeurBordure);
  for (const QRect& rectangle : ARegion) {
    // The top and bottom strips take the full width and the side strips only the height between
    // them, so the corners are painted once. QRect's right and bottom are inclusive, hence the +
    // 1: for 100 x 20 at (0, 0) and a width of 2, the bottom strip starts at 19 - 2 + 1 = 18, the
    // right one at 98, and the sides are 16 high from y = 2.
    const QRect interieur = rectangle.adjusted(largeur, largeur, -largeur, -largeur);
    ACanvas.fillRect(QRect(rectangle.left(), rectangle.top(), rectangle.width(), largeur), couleur);
    ACanvas.fillRect(
        QRect(rectangle.left(), rectangle.bottom() - largeur + 1, rectangle.width(), largeur),
        couleur);
    ACanvas.fillRect(QRect(rectangle.left(), interieur.top(), largeur, interieur.height()),
                     couleur);
    ACanvas.fillRect(
        QRect(rectangle.right() - largeur + 1, interieur.top(), largeur, interieur.height()),
        couleur);
  }
}

TQSPanelArrondi::TQSPanelArrondi(QWidget* AParent) : QWidget(AParent), FArrondi(this) {
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  // The radius must come before the inheritance, since setting it turns inheritance off. The 8
  // remains only when no rounded ancestor supplies a radius.
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(true);
  FArrondi.SetParentCoinsArrondis(true);
  FArrondi.SetBordure(false);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
}

void TQSPanelArrondi::SetCouleur(std::optional<TColor> ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TQSPanelArrondi::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // Without a colour nothing is filled here, and the background stays as Qt prepared it.
  if (FCouleur) peintre.fillRect(rect(), QCouleur(*FCouleur));
  FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

// Applying the region here also clears the stale mark, so the next paint draws any border from
// this same FRegion.
void TQSPanelArrondi::resizeEvent(QResizeEvent* AEvenement) {
  // A panel that grows is repainted only inside its former region, so a region left for the
  // next paint would never be set: the panel and its children would stay cut to the old size.
  FArrondi.AppliquerRegion(FRegion, rect());
  QWidget::resizeEvent(AEvenement);
}

}  // namespace calvane
