/*
 * Starts from the control's own font and changes one property at a time, so that attributes the
 * skin does not set are kept.
 */
#include "ui/controls/CopiePoliceSkin.h"

#include <QWidget>

#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

void CopierPoliceSkin(QWidget& AControle, const TPoliceSkin& APolice) {
  QFont police = AControle.font();
  const QFont& source = APolice.Police;
  if (police.family() != source.family()) police.setFamily(source.family());
  // A QFont is sized either in points or in pixels, the other reading -1, so only the unit the
  // skin's font uses is copied.
  if (source.pointSize() > 0 && police.pointSize() != source.pointSize())
    police.setPointSize(source.pointSize());
  else if (source.pixelSize() > 0 && police.pixelSize() != source.pixelSize())
    police.setPixelSize(source.pixelSize());
  if (police.bold() != source.bold()) police.setBold(source.bold());
  if (police.italic() != source.italic()) police.setItalic(source.italic());
  if (police.underline() != source.underline()) police.setUnderline(source.underline());
  if (police.strikeOut() != source.strikeOut()) police.setStrikeOut(source.strikeOut());
  if (police != AControle.font()) AControle.setFont(police);
  const QColor couleur = QCouleur(APolice.Couleur);
  // Only the WindowText role is compared and replaced; the control's other colours stay as they
  // are.
  if (AControle.palette().color(QPalette::WindowText) != couleur) {
    QPalette palette = AControle.palette();
    palette.setColor(QPalette::WindowText, couleur);
    AControle.setPalette(palette);
  }
}

}  // namespace calvane
