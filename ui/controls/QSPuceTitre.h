#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "shared/images/Image32.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A section title: a bullet, the caption and an underline running to the right edge, all on
// the bottom text line; with VertAutoSize the height follows the text and the bullet.
class TQSCustomPuceTitre : public QWidget {
 public:
  explicit TQSCustomPuceTitre(QWidget* AParent = nullptr);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  int LargeurTrait() const { return FLargeurTrait; }
  void SetLargeurTrait(int AValeur);
  TColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(TColor ACouleur);
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& AImage);
  // The height the text and the bullet need.
  int HauteurAutomatique() const;
  // Without transparency the title is filled with its colour.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);

 protected:
  void AjusterHauteur();
  virtual int GetLargeurPuce() const { return FPicture.width(); }
  virtual int GetHauteurPuce() const { return FPicture.height(); }
  virtual QImage GetGraphiquePuce() const { return FPicture; }
  void paintEvent(QPaintEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  bool FVertAutoSize = true;
  TColor FCouleurTrait = 0x00B3B3B3;
  int FLargeurTrait = 1;
  QImage FPicture;
  QString FCaption;
  bool FTransparent = true;
  TColor FCouleur = clWhite;
};

// The title of the settings screens: the skin's "puce" entry as its bullet, else a grey disc
// of 8 × 8; the skin's lightest shade behind it, its middle shade under it.
class TQSSkinPuceTitre : public TQSCustomPuceTitre, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  static constexpr const char* KNomEntree = "puce";

  explicit TQSSkinPuceTitre(QWidget* AParent = nullptr);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  // The entry's place among the skin's entries: -1 while no skin gives one.
  int PositionEntree() const { return FPositionEntree; }

 protected:
  int GetLargeurPuce() const override;
  int GetHauteurPuce() const override;
  QImage GetGraphiquePuce() const override;
  virtual void InitialiserSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void ResoudreEntree();

  TQSCustomSkinnable FSkin;
  int FPositionEntree = -1;
  const TImage32* FImageSkin = nullptr;
  TColor FCouleurTransparente = 0;
  QRect FRectEntree;
};

}  // namespace calvane
