#pragma once

#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "shared/images/Image32.h"

namespace calvane {

class TQSSkinListe;

// A sort cursor on the skinned list's sort strip, centred over the column it sorts on; the
// user drags it onto another column or double-clicks it to sort again.
class TCurseurTri : public QWidget {
 public:
  static constexpr int32_t KEcart = 3;
  static constexpr int32_t KLargeurImage = 9;
  static constexpr int32_t KHauteurImage = 9;

  TCurseurTri(TQSSkinListe* AListe, int32_t ANumero, QWidget* AParent);

  int32_t Numero() const { return FNumero; }
  int32_t Colonne = 0;
  int32_t ColonneExclue = 0;
  // The picture's colour: the skin's darkest once a skin is applied.
  TColor Couleur = 0x404040;
  bool EnGlissement() const { return FEnGlissement; }
  QLabel* Libelle() const { return FLabel; }
  void SetLibelle(const QString& ATexte);
  void Positionner();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

 private:
  void Presser(QMouseEvent* AEvenement, bool ASurLibelle);
  // The cursor's centre for a pointer at AXParent on the strip, kept inside the strip.
  int32_t Centre(int32_t AXParent) const;

  TQSSkinListe* FListe;
  int32_t FNumero;
  QLabel* FLabel;
  bool FEnGlissement = false;
  int32_t FDecalageSaisie = 0;
};

}  // namespace calvane
