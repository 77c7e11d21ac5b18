#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "shared/images/Image32.h"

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
};

// The title of the settings screens: without a skin bullet, a grey disc of 8 × 8.
class TQSSkinPuceTitre : public TQSCustomPuceTitre {
 public:
  explicit TQSSkinPuceTitre(QWidget* AParent = nullptr);

 protected:
  int GetLargeurPuce() const override { return 8; }
  int GetHauteurPuce() const override { return 8; }
  QImage GetGraphiquePuce() const override;
};

}  // namespace calvane
