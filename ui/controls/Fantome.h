#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class QFontMetrics;

namespace calvane {

// A small borderless window floating by the pointer with one text: the ghost of dragged rows
// (yellow over the list, red outside) or an information balloon with a tail.
class TFantome : public QWidget {
 public:
  explicit TFantome(QWidget* AParent = nullptr);

  QString Caption;
  bool StyleClair = false;
  bool AvecPointe = false;
  bool ModeBulle = false;
  bool PointeADroite = false;
  bool RegionAReconstruire = true;
  bool AncrageBas = false;
  QColor Couleur{240, 240, 240};
  QColor CouleurTexte{Qt::black};
  // The corners' size of the last region built.
  int RayonRegion() const { return FRayon; }
  void ConstruireRegion();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void PeindreSimple(QPainter& ACanvas);
  void PeindreBulle(QPainter& ACanvas);
  int FRayon = 0;
};

// Places the window near the screen point and sets its width.
void PositionnerFantome(TFantome* AFantome, QPoint APoint, bool AInitial);
// Places it, yellow with black text over the list (APointControle inside ALargeur × AHauteur),
// red with white text outside.
void ColorerFantome(TFantome* AFantome, QPoint APointEcran, QPoint APointControle, int AHauteur,
                    int ALargeur);
// The widest of the lines (separated by "\r\n"); 0 without measure.
int LargeurMaxLignes(const QFontMetrics* AMesure, const QString& ATexte);
void LibererFantome(TFantome*& AFantome);

}  // namespace calvane
