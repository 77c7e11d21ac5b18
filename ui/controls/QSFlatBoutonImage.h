#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "shared/images/CreerGraphique.h"
#include "shared/images/Image32.h"
#include "ui/skin/Evenements.h"

namespace calvane {

// Hides whether a button's picture is a bitmap (transparent on a key colour) or a PNG (its
// own alpha).
class TGestionGraphic {
 public:
  virtual ~TGestionGraphic() = default;
  // A new state picture of that size.
  virtual QImage InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                       TColor ATransparentColor) = 0;
  // Look number AIndexImage of the full picture.
  virtual void CopierGraphicEtatDepuisGraphicComplet(QImage& AGraphicEtat,
                                                     const TImage32& AGraphicComplet, int AWidth,
                                                     int AHeight, int AIndexImage) = 0;
  // The caption, centred on one line, "&" shown as it is.
  void EcrireTexte(QImage& AGraphicEtat, const QFont& AFont, const QRect& ARect,
                   const QString& ATexte);
};

class TGestionBitmap : public TGestionGraphic {
 public:
  QImage InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                               TColor ATransparentColor) override;
  void CopierGraphicEtatDepuisGraphicComplet(QImage& AGraphicEtat, const TImage32& AGraphicComplet,
                                             int AWidth, int AHeight, int AIndexImage) override;

 private:
  bool FTransparent = true;
  TColor FCouleurTransparente = clFuchsia;
};

class TGestionPngImage : public TGestionGraphic {
 public:
  QImage InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                               TColor ATransparentColor) override;
  void CopierGraphicEtatDepuisGraphicComplet(QImage& AGraphicEtat, const TImage32& AGraphicComplet,
                                             int AWidth, int AHeight, int AIndexImage) override;
};

// A frameless button drawn from one picture holding its six looks side by side: normal,
// disabled, pressed, down, hot, down and hot. Buttons of one group keep at most one down.
class TQSFlatBoutonImage : public QWidget {
 public:
  enum Look { Normal = 0, Inactif = 1, Enfonce = 2, Bas = 3, Survole = 4, BasSurvole = 5 };

  explicit TQSFlatBoutonImage(QWidget* AParent = nullptr);

  // A bitmap (APng false) or a PNG; an empty picture removes it.
  void SetImage(const TImage32& AImage, bool APng);
  void ReappliquerImage();
  void ChargerImagePng(const TModuleRessources& AModule, const std::string& ANom);
  void ChargerImageBitmap(const TModuleRessources& AModule, const std::string& ANom);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  bool EstSurvole() const { return FSurvole; }
  bool EstEnfonce() const { return FEnfonce; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  void SetCaption(const QString& ACaption);
  void SetPolice(const QFont& APolice) { setFont(APolice); }
  void SetTransparentColor(TColor AValeur);
  void SetTransparent(bool AValeur);
  // The look shown now.
  int NumeroLook() const;
  const QImage& ImageEtat() const { return FImageEtat; }

  int GroupIndex = 0;
  TNotifyEvent OnClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void MettreAJourEtat();
  void Cliquer();
  void NotifierGroupe();
  void RecevoirNotification(TQSFlatBoutonImage* AEmetteur);

  std::unique_ptr<TGestionGraphic> FGestion;
  TImage32 FImage;
  bool FAvecImage = false;
  bool FPng = false;
  QImage FImageEtat;
  bool FSourisEnfoncee = false;
  bool FEnfonce = false;
  bool FDown = false;
  bool FSurvole = false;
  bool FAllowAllUp = false;
  TColor FTransparentColor = clFuchsia;
  bool FTransparent = true;
  QString FCaption;
};

}  // namespace calvane
