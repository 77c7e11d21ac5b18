/*
 * Paints and places a small floating window that shows Caption, as a plain rectangle or as a
 * rounded bubble with an optional tip. PositionnerFantome sets the geometry; in bubble mode a new
 * size marks the region as stale, and the next paint rebuilds the mask and outlines it. With
 * StyleClair or AvecPointe the paint methods also fit the window to its wrapped text, so its final
 * size is known only once it has been painted.
 */
#include "ui/controls/Fantome.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "ui/controls/EcritureTexte.h"
#include "ui/controls/UtilitairesAffichage.h"

namespace calvane {
namespace {

// Wraps at the window's present width, so the result depends on the geometry set beforehand; the
// height is left practically unlimited.
QRect MesureRetour(const QWidget* AFantome, const QString& ATexte) {
  return QFontMetrics(AFantome->font())
      .boundingRect(QRect(0, 0, std::max(1, AFantome->width()), 100000),
                    Qt::TextWordWrap | Qt::AlignVCenter, ATexte);
}

}  // namespace

// Qt::ToolTip makes this a top-level window even with a parent, so its position is in screen
// coordinates.
TFantome::TFantome(QWidget* AParent)
    : QWidget(AParent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // PositionnerFantome later replaces this width but keeps the height, which only a paint method
  // refits.
  resize(132, 23);
}

void TFantome::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // Only marked here: PeindreBulle may still change the size, and builds the region after that.
  if (ModeBulle) RegionAReconstruire = true;
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), Couleur);
  peintre.setPen(CouleurTexte);
  if (ModeBulle)
    PeindreBulle(peintre);
  else
    PeindreSimple(peintre);
}

void TFantome::PeindreSimple(QPainter& ACanvas) {
  if (StyleClair || AvecPointe) {
    const QRect texte = MesureRetour(this, Caption);
    const int largeur = texte.width() + 6, hauteur = texte.height() + 4;
    // Resizing inside a paint brings another paint; the comparison stops the cycle once the size
    // fits.
    if (size() != QSize(largeur, hauteur)) resize(largeur, hauteur);
    ACanvas.drawText(QRect(QPoint(3, 1), QPoint(largeur - 1, hauteur - 1)), Qt::TextWordWrap,
                     Caption);
    // In the clear style, white top and left edges against the text colour on the others give a
    // raised look; otherwise the frame is of one colour.
    ACanvas.setPen(StyleClair ? QColor(Qt::white) : CouleurTexte);
    ACanvas.drawLine(0, 0, largeur - 1, 0);
    ACanvas.drawLine(0, 0, 0, hauteur - 1);
    ACanvas.setPen(CouleurTexte);
    ACanvas.drawLine(largeur - 1, 0, largeur - 1, hauteur - 1);
    ACanvas.drawLine(0, hauteur - 1, largeur - 1, hauteur - 1);
    return;
  }
  // A caption too wide to be centred is aligned left, so that its beginning is what remains
  // visible.
  const bool centre = width() >= ACanvas.fontMetrics().horizontalAdvance(Caption) + 2;
  EcrireTexteDansRect(ACanvas, rect(), Caption,
                      static_cast<uint16_t>(DT_VCENTER | (centre ? DT_CENTER : DT_LEFT)));
}

void TFantome::PeindreBulle(QPainter& ACanvas) {
  if (StyleClair || AvecPointe) {
    const QRect texte = MesureRetour(this, Caption);
    const int largeur = texte.width() + 6, hauteur = texte.height() + 4;
    if (size() != QSize(largeur + 21, hauteur + 5)) {
      // The edge on the tip's side stays put: at x 100 with a width of 80, growing to 100 moves
      // the left edge to 80 and leaves the right one at 180. AncrageBas holds the bottom edge
      // likewise.
      const int gauche = PointeADroite ? x() + width() - (largeur + 21) : x();
      const int haut = AncrageBas ? y() + height() - (hauteur + 5) : y();
      setGeometry(gauche, haut, largeur + 21, hauteur + 5);
    }
    // With the tip on the left the body starts 5 pixels further in, and the text follows it.
    const int decalage = PointeADroite ? 11 : 16;
    ACanvas.drawText(QRect(QPoint(decalage, 1), QPoint(largeur + decalage - 1, hauteur - 1)),
                     Qt::TextWordWrap, Caption);
  } else {
    const bool centre = width() >= ACanvas.fontMetrics().horizontalAdvance(Caption) + 2;
    EcrireTexteDansRect(ACanvas, rect(), Caption,
                        static_cast<uint16_t>(DT_VCENTER | (centre ? DT_CENTER : DT_LEFT)));
  }
  // Comes after the resizing above, which raises the flag again through resizeEvent, so the mask
  // matches the final size.
  if (RegionAReconstruire) {
    RegionAReconstruire = false;
    ConstruireRegion();
  }
  // The outline: the pixels of the region with a neighbour outside it. (A region is a stack of
  // bands, and outlining each band would black out every row where a corner rounds off.)
  const QRegion region = mask();
  // A pixel is inside when it is still covered after shifting the region by one pixel each way;
  // subtracting those leaves a line one pixel thick.
  const QRegion interieur = region & region.translated(1, 0) & region.translated(-1, 0) &
                            region.translated(0, 1) & region.translated(0, -1);
  for (const QRect& bande : region - interieur) ACanvas.fillRect(bande, Qt::black);
}

void TFantome::ConstruireRegion() {
  // This is the corner's diameter, halved in the calls below: 16 gives a radius of 8, and a window
  // 40 x 12 gets 12, so a radius of 6.
  FRayon = (width() < 16 || height() < 16) ? std::min(width(), height()) : 16;
  QPainterPath contour;
  const int largeur = width(), hauteur = height();
  // The body stops 4 pixels above the window's bottom, which lets the tip reach beyond it to the
  // corner.
  if (AvecPointe) {
    if (PointeADroite) {
      contour.addRoundedRect(QRectF(0, 0, largeur - 4, hauteur - 4), FRayon / 2.0, FRayon / 2.0);
      contour.addPolygon(QPolygonF({QPointF(largeur - 5, hauteur - 13), QPointF(largeur, hauteur),
                                    QPointF(largeur - 13, hauteur - 5)}));
    } else {
      contour.addRoundedRect(QRectF(5, 0, largeur - 4, hauteur - 4), FRayon / 2.0, FRayon / 2.0);
      contour.addPolygon(
          QPolygonF({QPointF(5, hauteur - 13), QPointF(0, hauteur), QPointF(13, hauteur - 5)}));
    }
  } else {
    contour.addRoundedRect(QRectF(0, 0, largeur + 1, hauteur + 1), FRayon / 2.0, FRayon / 2.0);
  }
  contour.setFillRule(Qt::WindingFill);
  setMask(QRegion(contour.toFillPolygon().toPolygon()));
}

int LargeurMaxLignes(const QFontMetrics* AMesure, const QString& ATexte) {
  if (!AMesure) return 0;
  int largeur = 0;
  // Only CR LF separates lines; a lone line feed stays within its line.
  for (const QString& ligne : ATexte.split("\r\n"))
    largeur = std::max(largeur, AMesure->horizontalAdvance(ligne));
  return largeur;
}

void PositionnerFantome(TFantome* AFantome, QPoint APoint, bool AInitial) {
  int x = APoint.x(), y = APoint.y();
  const QFontMetrics mesure(AFantome->font());
  int gauche = AFantome->x(), haut = AFantome->y(), largeur = AFantome->width();
  const int hauteur = AFantome->height();
  if (AFantome->ModeBulle) {
    // A point lying between screens belongs to none, hence the fallback.
    QScreen* ecran = QGuiApplication::screenAt(APoint);
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect m = ecran->geometry();
    if (AFantome->AvecPointe) y += 5;
    // On the first placement x is kept even close to the right edge, because the block for
    // AInitial then decides on which side of the point the bubble goes.
    if (x < m.left())
      gauche = m.left() + 3;
    else if (x <= m.left() + m.width() - largeur - 3 || AInitial)
      gauche = x;
    else
      gauche = m.left() + m.width() - largeur - 3;
    if (y < m.top())
      haut = m.top() + 3;
    else if (y > m.top() + m.height() - hauteur - 3)
      haut = m.top() + m.height() - hauteur - 3;
    else
      haut = y;
    // The tests above use the width the window had; those for the first placement use this new
    // one.
    largeur = LargeurMaxLignes(&mesure, AFantome->Caption) + 26;
    if (AInitial) {
      // On a screen 1920 wide, a bubble of 120 at x 1850 would end at 1970, beyond 1917: it moves
      // to 1730, its right edge on the point.
      if (gauche + largeur > m.left() + m.width() - 3) {
        AFantome->PointeADroite = true;
        gauche -= largeur;
      } else {
        AFantome->PointeADroite = false;
      }
      // The left and top limits are applied last, so a window too large for the screen still shows
      // its beginning.
      gauche = std::max(gauche, m.left() + 3);
      if (haut + hauteur > m.top() + m.height() - 3) haut = m.top() + m.height() - hauteur - 3;
      haut = std::max(haut, m.top() + 3);
    }
  } else {
    // The plain form is kept within the whole desktop, all screens together, where the bubble
    // keeps to one screen.
    const QRect bureau = QGuiApplication::primaryScreen()->virtualGeometry();
    const int l = bureau.left(), t = bureau.top(), r = l + bureau.width(), b = t + bureau.height();
    gauche = x < l ? l + 3 : x > r - largeur - 3 ? r - largeur - 3 : x + 3;
    haut = y < t ? t + 3 : y > b - hauteur - 3 ? b - hauteur - 3 : y + 3;
    largeur = mesure.horizontalAdvance(AFantome->Caption) + 10;
    if (AInitial) {
      if (gauche + largeur > r - 3) gauche = r - largeur - 3;
      if (gauche < l + 3) gauche = l + 3;
      if (haut + hauteur > b - 3) haut = b - hauteur - 3;
      if (haut < t + 3) haut = t + 3;
    }
  }
  AFantome->setGeometry(gauche, haut, largeur, hauteur);
}

void ColorerFantome(TFantome* AFantome, QPoint APointEcran, QPoint APointControle, int AHauteur,
                    int ALargeur) {
  // Not an initial placement: the tip stays on the side chosen first, instead of flipping as the
  // pointer moves.
  PositionnerFantome(AFantome, APointEcran, false);
  // This point is relative to the control, unlike the other. In a control 100 wide, x 99 is inside
  // and x 100 is not.
  const bool dedans = QRect(0, 0, ALargeur, AHauteur).contains(APointControle);
  AFantome->Couleur = dedans ? QColor(Qt::yellow) : QColor(Qt::red);
  AFantome->CouleurTexte = dedans ? QColor(Qt::black) : QColor(Qt::white);
  AFantome->update();
}

// Takes the pointer by reference and clears it, so that a second call does nothing.
void LibererFantome(TFantome*& AFantome) {
  if (!AFantome) return;
  AFantome->hide();
  delete AFantome;
  AFantome = nullptr;
}

}  // namespace calvane
