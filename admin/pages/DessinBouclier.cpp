/*
 * Paints a shield at the size asked for and puts it on a skin button as its glyph, or clears that
 * glyph for an administrator.
 */
#include "admin/pages/DessinBouclier.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {

namespace {

constexpr int KTailleBouclier = 16;

}  // namespace

QImage ImageBouclier(int ATaille, const QColor& AFond) {
  QImage image(ATaille, ATaille, QImage::Format_ARGB32);
  image.fill(AFond);
  QPainter pinceau(&image);
  pinceau.setRenderHint(QPainter::Antialiasing);
  // The outline is given in fractions of the side, so it scales: at 16 it starts at (8, 0.96) and
  // its tip lies at (8, 15.36).
  const double t = ATaille;
  QPainterPath contour;
  contour.moveTo(t * 0.5, t * 0.06);
  contour.lineTo(t * 0.9, t * 0.2);
  contour.cubicTo(t * 0.9, t * 0.62, t * 0.72, t * 0.84, t * 0.5, t * 0.96);
  contour.cubicTo(t * 0.28, t * 0.84, t * 0.1, t * 0.62, t * 0.1, t * 0.2);
  contour.closeSubpath();
  pinceau.setPen(QPen(QColor(40, 60, 110), 1));
  pinceau.setBrush(QColor(52, 101, 190));
  pinceau.drawPath(contour);
  // Quartered, as the system's own: two gold quarters over the blue.
  pinceau.setClipPath(contour);
  pinceau.setPen(Qt::NoPen);
  pinceau.setBrush(QColor(236, 190, 56));
  pinceau.drawRect(QRectF(t * 0.5, 0, t * 0.5, t * 0.5));
  pinceau.drawRect(QRectF(0, t * 0.5, t * 0.5, t * 0.5));
  return image;
}

void AjouterDessinBouclierSurBoutonPrefixeURL(TQSbsSkinButton& ABouton, bool AEstAdministrateur) {
  if (AEstAdministrateur) {
    // An empty image takes away a shield set by an earlier call.
    ABouton.Glyph = TImage32();
  } else {
    // The corners outside the outline keep this colour, so it has to match the face of the button.
    ABouton.Glyph = Image32De(ImageBouclier(KTailleBouclier, ABouton.palette().button().color()));
  }
  ABouton.update();
}

}  // namespace calvane
