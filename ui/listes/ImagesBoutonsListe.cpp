/*
 * Paints the button pictures of the list as a strip of six squares, one per state, on a
 * transparent image that is then converted to a TImage32. Each pass paints a rounded background in
 * the state's shade and lets DessinerSigne put the sign over it. The position in the strip is the
 * state's number, so the order of the shades is part of the result.
 */
#include "ui/listes/ImagesBoutonsListe.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "ui/skin/ConversionQt.h"

namespace calvane {

namespace {

// Draws with the pen and brush the caller has set. Coordinates are fractions of the square's
// width, so a sign scales with the button: at a side of 20, the key's ring starts 3 in and is 7
// wide.
void DessinerSigne(QPainter& APeintre, TypeDessinBouton ADessin, const QRectF& AZone) {
  const qreal g = AZone.left();
  const qreal h = AZone.top();
  const qreal c = AZone.width();
  switch (ADessin) {
    case TypeDessinBouton::Cle:
      APeintre.drawEllipse(QRectF(g + (c * 0.15), h + (c * 0.15), c * 0.35, c * 0.35));
      APeintre.drawLine(QPointF(g + (c * 0.45), h + (c * 0.45)),
                        QPointF(g + (c * 0.85), h + (c * 0.85)));
      APeintre.drawLine(QPointF(g + (c * 0.7), h + (c * 0.7)),
                        QPointF(g + (c * 0.85), h + (c * 0.55)));
      break;
    case TypeDessinBouton::Crayon:
      APeintre.drawLine(QPointF(g + (c * 0.2), h + (c * 0.8)),
                        QPointF(g + (c * 0.8), h + (c * 0.2)));
      APeintre.drawLine(QPointF(g + (c * 0.2), h + (c * 0.8)),
                        QPointF(g + (c * 0.35), h + (c * 0.8)));
      break;
    case TypeDessinBouton::Plus:
      APeintre.drawLine(QPointF(g + (c * 0.5), h + (c * 0.2)),
                        QPointF(g + (c * 0.5), h + (c * 0.8)));
      APeintre.drawLine(QPointF(g + (c * 0.2), h + (c * 0.5)),
                        QPointF(g + (c * 0.8), h + (c * 0.5)));
      break;
    case TypeDessinBouton::Poubelle:
      APeintre.drawRect(QRectF(g + (c * 0.3), h + (c * 0.35), c * 0.4, c * 0.45));
      APeintre.drawLine(QPointF(g + (c * 0.2), h + (c * 0.25)),
                        QPointF(g + (c * 0.8), h + (c * 0.25)));
      break;
    case TypeDessinBouton::Deploiement: {
      QPainterPath pointe;
      pointe.moveTo(g + (c * 0.25), h + (c * 0.35));
      pointe.lineTo(g + (c * 0.75), h + (c * 0.35));
      pointe.lineTo(g + (c * 0.5), h + (c * 0.7));
      pointe.closeSubpath();
      APeintre.drawPath(pointe);
      break;
    }
    case TypeDessinBouton::Copie:
      APeintre.drawRect(QRectF(g + (c * 0.2), h + (c * 0.2), c * 0.4, c * 0.45));
      // Overlaps the first rectangle; without a brush both outlines show in full.
      APeintre.drawRect(QRectF(g + (c * 0.4), h + (c * 0.35), c * 0.4, c * 0.45));
      break;
    // These two have no sign: what is seen is the background, which for Niveau carries the shade.
    case TypeDessinBouton::Vide:
    case TypeDessinBouton::Niveau:
      break;
  }
}

}  // namespace

TImage32 ImageBoutonListe(TypeDessinBouton ADessin, int32_t ACote, int32_t ANuance) {
  // Normal, disabled, pressed, down, hovered, down and hovered.
  const std::array<QColor, 6> fonds = {QColor(0xF4, 0xF4, 0xF4), QColor(0xE8, 0xE8, 0xE8),
                                       QColor(0xB8, 0xB8, 0xB8), QColor(0xC8, 0xC8, 0xC8),
                                       QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xD8, 0xD8)};
  QImage image(ACote * 6, ACote, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, and the rounded corners leave some of them uncovered.
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  for (int32_t etat = 0; etat < 6; ++etat) {
    // With a side of 16, state 4 (hovered) occupies x = 64 to 80.
    const QRectF zone(etat * ACote, 0, ACote, ACote);
    QColor fond = fonds.at(static_cast<size_t>(etat));
    if (ADessin == TypeDessinBouton::Niveau) {
      // Levels from light to dark.
      fond = fond.darker(100 + (ANuance * 18));
    }
    peintre.setPen(QColor(0x90, 0x90, 0x90));
    peintre.setBrush(fond);
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside its own
    // square, clear of the neighbouring states.
    peintre.drawRoundedRect(zone.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    peintre.setPen(QPen(etat == 1 ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x30, 0x30, 0x30), 1.3));
    // The background brush must go before the sign, or the closed shapes would be filled with it.
    // The pen was changed above as well, paler for the disabled state.
    peintre.setBrush(Qt::NoBrush);
    DessinerSigne(peintre, ADessin, zone);
  }
  // The painter is closed before the image it draws on is read.
  peintre.end();
  return Image32De(image);
}

}  // namespace calvane
