#include "ui/skin/ConversionQt.h"

#include <QPalette>
#include <QWidget>

#include "shared/images/JeuxCouleurs.h"

namespace calvane {

QImage QImageDe(const TImage32& AImage, bool AAlpha) {
  QImage image(AImage.Largeur(), AImage.Hauteur(), QImage::Format_ARGB32);
  for (int y = 0; y < AImage.Hauteur(); ++y) {
    auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < AImage.Largeur(); ++x) {
      uint32_t pixel = AImage.Pixel(x, y);
      if (!AAlpha) {
        const bool cle =
            AImage.Transparent() && TImage32::CouleurDePixel(pixel) == AImage.CouleurTransparente();
        pixel = cle ? 0u : (pixel | 0xFF000000u);
      }
      ligne[x] = pixel;
    }
  }
  return image;
}

TImage32 Image32De(const QImage& AImage) {
  const QImage source = AImage.convertToFormat(QImage::Format_ARGB32);
  TImage32 image(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    const auto* ligne = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) image.SetPixel(x, y, ligne[x]);
  }
  return image;
}

void AppliquerJeuCouleurs(QWidget* AControle, const TJeuxCouleurs& AJeu) {
  QPalette palette = AControle->palette();
  palette.setColor(QPalette::Window, QCouleur(AJeu.CouleurLight));
  palette.setColor(QPalette::Base, QCouleur(clWhite));
  palette.setColor(QPalette::AlternateBase, QCouleur(AJeu.CouleurLegere));
  palette.setColor(QPalette::Button, QCouleur(AJeu.CouleurLegere2));
  palette.setColor(QPalette::Light, QCouleur(AJeu.CouleurClaire));
  palette.setColor(QPalette::Midlight, QCouleur(AJeu.CouleurMoyen1));
  palette.setColor(QPalette::Mid, QCouleur(AJeu.CouleurMoyen2));
  palette.setColor(QPalette::Dark, QCouleur(AJeu.CouleurFoncee));
  palette.setColor(QPalette::Shadow, QCouleur(AJeu.CouleurSombre));
  palette.setColor(QPalette::Highlight, QCouleur(AJeu.CouleurFoncee));
  palette.setColor(QPalette::HighlightedText, QCouleur(clWhite));
  palette.setColor(QPalette::Disabled, QPalette::Text, QCouleur(AJeu.CouleurMoyen2));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QCouleur(AJeu.CouleurMoyen2));
  AControle->setPalette(palette);
  // The frames of edits and lists, which the style draws without the palette's dark colour.
  AControle->setStyleSheet(
      QString("QLineEdit, QAbstractSpinBox, QComboBox, QAbstractItemView { border: 1px solid %1; }"
              " QLineEdit:disabled, QComboBox:disabled { color: %2; }")
          .arg(QCouleur(AJeu.CouleurMoyen2).name(), QCouleur(AJeu.CouleurMoyen2).name()));
}

}  // namespace calvane
