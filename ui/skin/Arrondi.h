#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>
#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>

#include "foundation/collections/Ensemble.h"
#include "ui/skin/InterfacesComposant.h"
#include "ui/skin/UtilitairesCouleur.h"

class QPainter;

namespace calvane {

enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
BOOST_DESCRIBE_ENUM(TCoinsArrondisKind, akHautGauche, akBasGauche, akHautDroit, akBasDroit)
using TCoinsArrondis = TEnsemble<TCoinsArrondisKind>;

inline constexpr TCoinsArrondis KQuatreCoins = {
    TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
    TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};

// A control with rounded-corner settings. Its region stays its rectangle: the radius and the
// corners are kept, inherited and passed down for the controls that draw them.
struct IArrondissable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
  virtual int GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(int AValeur) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AValeur) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis AValeur) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AValeur) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool AValeur) = 0;
  virtual uint32_t GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(uint32_t AValeur) = 0;
  virtual TQSCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TQSCouleurActive* AValeur) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AValeur) = 0;
  // Sets the control's region (when it must be computed again) and frames the border.
  virtual void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion,
                                 const QRect& ARect, bool APaint) = 0;
  virtual void InvalidateNC() = 0;
};

// The rounded-corner settings of one control.
class TQSCustomArrondi {
 public:
  explicit TQSCustomArrondi(QWidget* AParent);

  int GetRayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int AValeur);
  bool GetParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AValeur);
  TCoinsArrondis GetCoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis AValeur);
  bool GetParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AValeur);
  bool GetBordure() const { return FBordure; }
  void SetBordure(bool AValeur);
  uint32_t GetLargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(uint32_t AValeur);
  TQSCouleurActive* GetCouleurBordure() { return FCouleurBordure.get(); }
  // The colours change through the pair itself; this only repaints.
  void SetCouleurBordure(TQSCouleurActive*) { Repeindre(); }
  bool GetMAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AValeur) { FMAJregion = AValeur; }
  void InvalidateNC();
  // The control's region computed anew for ARect and set as its mask, kept in ARegion.
  void AppliquerRegion(QRegion& ARegion, const QRect& ARect);
  void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                         bool APaint);
  // The region of the rectangle; the corners and radius leave it rectangular.
  static void CalculerRegion(QRegion& ARegion, const QRect& ARect, TCoinsArrondis ACoinsArrondis,
                             int ARayonCourbure);

 private:
  void Repeindre();
  IArrondissable* AncetreArrondi() const;

  int FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis = {TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                   TCoinsArrondisKind::akBasDroit};
  bool FBordure = false;
  uint32_t FLargeurBordure = 2;
  std::unique_ptr<TQSCouleurActive> FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  bool FWindowRgn = false;
  QWidget* FParent;
};

}  // namespace calvane

// The eighteen operations of IArrondissable handed to a TQSCustomArrondi member.
#define CALVANE_ARRONDISSABLE_PAR(Objet)                                         \
 public:                                                                         \
  int GetRayonCourbure() override {                                              \
    return Objet.GetRayonCourbure();                                             \
  }                                                                              \
  void SetRayonCourbure(int AValeur) override {                                  \
    Objet.SetRayonCourbure(AValeur);                                             \
  }                                                                              \
  bool GetParentRayonCourbure() override {                                       \
    return Objet.GetParentRayonCourbure();                                       \
  }                                                                              \
  void SetParentRayonCourbure(bool AValeur) override {                           \
    Objet.SetParentRayonCourbure(AValeur);                                       \
  }                                                                              \
  ::calvane::TCoinsArrondis GetCoinsArrondis() override {                        \
    return Objet.GetCoinsArrondis();                                             \
  }                                                                              \
  void SetCoinsArrondis(::calvane::TCoinsArrondis AValeur) override {            \
    Objet.SetCoinsArrondis(AValeur);                                             \
  }                                                                              \
  bool GetParentCoinsArrondis() override {                                       \
    return Objet.GetParentCoinsArrondis();                                       \
  }                                                                              \
  void SetParentCoinsArrondis(bool AValeur) override {                           \
    Objet.SetParentCoinsArrondis(AValeur);                                       \
  }                                                                              \
  bool GetBordure() override {                                                   \
    return Objet.GetBordure();                                                   \
  }                                                                              \
  void SetBordure(bool AValeur) override {                                       \
    Objet.SetBordure(AValeur);                                                   \
  }                                                                              \
  uint32_t GetLargeurBordure() override {                                        \
    return Objet.GetLargeurBordure();                                            \
  }                                                                              \
  void SetLargeurBordure(uint32_t AValeur) override {                            \
    Objet.SetLargeurBordure(AValeur);                                            \
  }                                                                              \
  ::calvane::TQSCouleurActive* GetCouleurBordure() override {                    \
    return Objet.GetCouleurBordure();                                            \
  }                                                                              \
  void SetCouleurBordure(::calvane::TQSCouleurActive* AValeur) override {        \
    Objet.SetCouleurBordure(AValeur);                                            \
  }                                                                              \
  bool GetMAJRegion() override {                                                 \
    return Objet.GetMAJRegion();                                                 \
  }                                                                              \
  void SetMAJRegion(bool AValeur) override {                                     \
    Objet.SetMAJRegion(AValeur);                                                 \
  }                                                                              \
  void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, \
                         const QRect& ARect, bool APaint) override {             \
    Objet.AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);      \
  }                                                                              \
  void InvalidateNC() override {                                                 \
    Objet.InvalidateNC();                                                        \
  }

namespace calvane {

// A panel with rounded-corner settings, the base of many controls: it paints nothing of its
// own but its border (its parent shows through).
class TQSPanelArrondi : public QWidget, public TInterfacesComposant, public IArrondissable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)

 public:
  explicit TQSPanelArrondi(QWidget* AParent = nullptr);
  TQSCustomArrondi& Arrondi() { return FArrondi; }
  const QRegion& Region() const { return FRegion; }
  // Its own colour under its border; without one the parent shows through.
  std::optional<TColor> Couleur() const { return FCouleur; }
  void SetCouleur(std::optional<TColor> ACouleur);
  // The margin kept free inside its edges (its contents rectangle).
  int BorderWidth() const { return contentsMargins().left(); }
  void SetBorderWidth(int AValeur) { setContentsMargins(AValeur, AValeur, AValeur, AValeur); }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  TQSCustomArrondi FArrondi;
  QRegion FRegion;
  std::optional<TColor> FCouleur;
};

}  // namespace calvane
