#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "shared/images/Image32.h"

class QWidget;

namespace calvane {

struct TJeuxCouleurs;

inline QColor QCouleur(TColor ACouleur) {
  const uint32_t valeur = static_cast<uint32_t>(ACouleur);
  return QColor(valeur & 0xFF, (valeur >> 8) & 0xFF, (valeur >> 16) & 0xFF);
}
inline TColor CouleurDe(const QColor& ACouleur) {
  return ACouleur.red() | ACouleur.green() << 8 | ACouleur.blue() << 16;
}
inline QString QTexte(const std::string& ATexte) {
  return QString::fromStdString(ATexte);
}

// The picture as shown: a PNG with its alpha (AAlpha), otherwise opaque with its transparent
// colour, when it has one, turned transparent.
QImage QImageDe(const TImage32& AImage, bool AAlpha = false);
// The picture's pixels (32 bits, straight alpha).
TImage32 Image32De(const QImage& AImage);

// The colour set given to the Qt widgets inside a control: one palette and one style sheet.
void AppliquerJeuCouleurs(QWidget* AControle, const TJeuxCouleurs& AJeu);

}  // namespace calvane
