/*
 * Puts list drawing calls onto a borrowed QPainter, which must outlive the canvas. The font, pen
 * and brush set on the canvas are read afresh by each call that needs them, so changing one
 * affects only later calls. Colours pass through CouleurAffichee first, and TextRect reaches the
 * painter through TextOut.
 */
#include "ui/listes/CanevasQt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>

namespace calvane {

QColor CouleurAffichee(TColor ACouleur) {
  // Unsigned, because system colours have 0xFF in the high byte and would be negative. In the
  // others red is the low byte: 0x0000FF gives (255, 0, 0).
  const auto valeur = static_cast<uint32_t>(ACouleur);
  if ((valeur & 0xFF000000U) != 0xFF000000U) {
    return {static_cast<int>(valeur & 0xFFU), static_cast<int>((valeur >> 8) & 0xFFU),
            static_cast<int>((valeur >> 16) & 0xFFU)};
  }
  switch (valeur & 0xFFU) {
    case 0x05:  // window
    case 0x0E:  // highlighted text
    case 0x14:  // button highlight
      return {255, 255, 255};
    case 0x0D:  // highlight
      return {0, 120, 215};
    case 0x0F:  // button face
      return {240, 240, 240};
    default:
      return {0, 0, 0};
  }
}

void TCanevasQt::FillRect(const QRect& ARect) {
  if (!ARect.isEmpty()) {
    FPeintre.fillRect(ARect, CouleurAffichee(CouleurBrosse));
  }
}

void TCanevasQt::Polyline(const std::vector<QPoint>& APoints) {
  if (APoints.size() < 2) {
    return;
  }
  QPen stylo(CouleurAffichee(Stylo.Couleur));
  // Qt takes width 0 as a cosmetic pen, so the thickness is raised to at least 1. The flat cap
  // stops the line at its end points.
  stylo.setWidth(std::max(1, Stylo.Epaisseur));
  stylo.setCapStyle(Qt::FlatCap);
  FPeintre.setPen(stylo);
  QPolygon points;
  for (const QPoint& point : APoints) {
    points << point;
  }
  FPeintre.drawPolyline(points);
}

void TCanevasQt::TextOut(int32_t AX, int32_t AY, const QString& ATexte) {
  FPeintre.setFont(Police);
  FPeintre.setPen(CouleurAffichee(CouleurPolice));
  // QPainter places text by its baseline while AY is the top: with AY 5 and an ascent of 12, the
  // baseline is 17.
  FPeintre.drawText(AX, AY + QFontMetrics(Police).ascent(), ATexte);
}

int32_t TCanevasQt::TextWidth(const QString& ATexte) {
  return QFontMetrics(Police).horizontalAdvance(ATexte);
}

void TCanevasQt::TextRect(const QRect& ARect, int32_t AX, int32_t AY, const QString& ATexte) {
  // The saved state brings back the earlier clip, and also the font and pen that TextOut replaces.
  // Intersecting keeps a clip already set by the caller in force.
  FPeintre.save();
  FPeintre.setClipRect(ARect, Qt::IntersectClip);
  TextOut(AX, AY, ATexte);
  FPeintre.restore();
}

void TCanevasQt::DrawText(QRect& ARect, const QString& ATexte, uint32_t AFormat) {
  // When flags conflict, centring wins over right alignment, and below, word break wins over
  // single line.
  int drapeaux = (AFormat & DT_CENTER) != 0  ? Qt::AlignHCenter
                 : (AFormat & DT_RIGHT) != 0 ? Qt::AlignRight
                                             : Qt::AlignLeft;
  drapeaux |= (AFormat & DT_VCENTER) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
  if ((AFormat & DT_WORDBREAK) != 0) {
    drapeaux |= Qt::TextWordWrap;
  } else if ((AFormat & DT_SINGLELINE) != 0) {
    drapeaux |= Qt::TextSingleLine;
  }
  if ((AFormat & DT_CALCRECT) != 0) {
    // As the system measures: the width stays unless a word is wider.
    const QRect pris = QFontMetrics(Police).boundingRect(ARect, drapeaux, ATexte);
    // The top-left corner stays. For a rectangle 100 wide, a measure of 60 x 14 gives 100 x 14,
    // and one of 130 x 28 gives 130 x 28.
    ARect.setHeight(pris.height());
    ARect.setWidth(std::max(ARect.width(), pris.width()));
    return;
  }
  FPeintre.setFont(Police);
  FPeintre.setPen(CouleurAffichee(CouleurPolice));
  FPeintre.drawText(ARect, drapeaux, ATexte);
}

void TCanevasQt::Draw(int32_t AX, int32_t AY, const QImage& AImage) {
  FPeintre.drawImage(AX, AY, AImage);
}

}  // namespace calvane
