#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "shared/images/Image32.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/listes/CouleursSysteme.h"

class QPainter;

namespace calvane {

// The text-drawing flags the lists use: the controls' ones and the measuring flag.
inline constexpr uint32_t DT_CALCRECT = 0x400;

struct TStyloListe {
  TColor Couleur = clBlack;
  int32_t Epaisseur = 1;
};

// What a list draws on: its window while it paints, or a recording surface. The font,
// pen and brush are plain state read by every call.
class TCanevasListe {
 public:
  virtual ~TCanevasListe() = default;

  QFont Police;
  TColor CouleurPolice = clBlack;
  TColor CouleurBrosse = clWhite;
  TStyloListe Stylo;

  // Fills with the brush colour; an empty rectangle draws nothing.
  virtual void FillRect(const QRect& ARect) = 0;
  // Lines with the pen through the points in order.
  virtual void Polyline(const std::vector<QPoint>& APoints) = 0;
  // One line of text, its top-left corner at (AX, AY), without background.
  virtual void TextOut(int32_t AX, int32_t AY, const QString& ATexte) = 0;
  virtual int32_t TextWidth(const QString& ATexte) = 0;
  // One line of text at (AX, AY) clipped to ARect.
  virtual void TextRect(const QRect& ARect, int32_t AX, int32_t AY, const QString& ATexte) = 0;
  virtual void Draw(int32_t AX, int32_t AY, const QImage& AImage) = 0;
  // Text laid out in ARect by text-drawing flags: 1 centred, 2 right, 4 centred vertically,
  // 0x10 word break, 0x20 single line, 0x400 measure only (ARect gets the size taken).
  virtual void DrawText(QRect& ARect, const QString& ATexte, uint32_t AFormat) = 0;
};

// The canvas of a window or picture, through a QPainter.
class TCanevasQt : public TCanevasListe {
 public:
  explicit TCanevasQt(QPainter& APeintre) : FPeintre(APeintre) {}

  void FillRect(const QRect& ARect) override;
  void Polyline(const std::vector<QPoint>& APoints) override;
  void TextOut(int32_t AX, int32_t AY, const QString& ATexte) override;
  int32_t TextWidth(const QString& ATexte) override;
  void TextRect(const QRect& ARect, int32_t AX, int32_t AY, const QString& ATexte) override;
  void Draw(int32_t AX, int32_t AY, const QImage& AImage) override;
  void DrawText(QRect& ARect, const QString& ATexte, uint32_t AFormat) override;

 private:
  QPainter& FPeintre;
};

}  // namespace calvane
