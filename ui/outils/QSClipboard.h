#pragma once

#include <QRect>
#include <memory>

#include "shared/images/CreerGraphique.h"

class QObject;

namespace calvane {

// Pictures to and from the clipboard and pieces of the screen copied to it.
class TQSClipboard {
 public:
  TQSClipboard() = delete;
  // A new picture of that class made from the clipboard's picture; null when it holds none.
  static std::unique_ptr<TGraphique> CreateGraphicFromClipboard(TypeClasseGraphique AClasse);
  // False for null or when the clipboard refuses the picture.
  static bool CopyGraphicToClipboard(const TGraphique* AGraphique);
  // That part of the screen (desktop coordinates) onto the clipboard; an empty width or
  // height takes the whole virtual desktop.
  static bool CaptureEcran(const QRect& ARectangle);
  // The window's rectangle, frame included; false when AObjet is no window.
  static bool CaptureEcranForm(QObject* AObjet);
};

}  // namespace calvane
