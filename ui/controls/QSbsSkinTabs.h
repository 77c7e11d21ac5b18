#pragma once

#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "shared/images/Image32.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSbsSkinPageControl;

// A page of the page control, within a border kept for the control's rounded frame.
class TQSbsSkinTabSheet : public QWidget {
 public:
  TQSbsSkinTabSheet(TQSbsSkinPageControl* APageControl, const QString& ACaption);
  const QString& Caption() const { return FCaption; }
  int BorderWidth() const { return FBorderWidth; }
  // Never below the page control's border and 0.3 of its radius.
  void SetBorderWidth(int AValeur);
  bool TabVisible = true;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  TQSbsSkinPageControl* FPageControl;
  QString FCaption;
  int FBorderWidth = 0;
};

// The small pair of arrows that scrolls the tabs that do not fit.
class TFlechesOnglets : public QWidget {
 public:
  explicit TFlechesOnglets(QWidget* AParent);
  int Position = 0;
  int Maximum = 0;
  std::function<void(int)> OnChange;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
};

// Which side of the control the tabs stand on; left and right tabs read turned a quarter.
enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

// The tabbed pages of the settings screens: its own tabs in the skin's colours (QSMode), or the
// style's tabs; a rounded page frame; arrows when the tabs do not fit.
class TQSbsSkinPageControl : public QWidget,
                             public TInterfacesComposant,
                             public IArrondissable,
                             public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable, ISkinnable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinPageControl(QWidget* AParent = nullptr);

  TQSbsSkinTabSheet* AjouterPage(const QString& ACaption);
  int NombreOnglets() const;
  int ActivePageIndex() const { return FSelection; }
  // Selecting by program clears the hot tab.
  void SetActivePageIndex(int AIndex);
  int OngletSurvole() const { return FSurvole; }
  QRect RectOnglet(int AIndex) const;
  TFlechesOnglets* Fleches() const { return FFleches; }
  TQSCustomArrondi& Arrondi() { return FArrondi; }
  int HauteurOnglets() const { return FTabHeight; }
  TTabPosition TabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition APosition);
  // One picture per tab number, drawn before its caption (greyed when the sheet is
  // disabled); a missing or empty one draws none.
  void SetImages(std::vector<QPixmap> AImages);

  bool QSMode = true;
  int QSRayonCourbure = 2;
  TColor CouleurFond() const { return FCouleurFond; }
  TColor CouleurOnglet() const { return FCouleurOnglet; }
  TColor CouleurBordure() const { return FCouleurBordure; }
  TColor CouleurTexteInactif() const { return FCouleurTexteInactif; }
  TColor CouleurTexteInactifActif() const { return FCouleurTexteInactifActif; }

 protected:
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData);
  void PeindreOnglets(QPainter& ACanvas);
  void PeindreOnglet(int ANumero, const QRect& ARect, QPainter& ACanvas, bool ASurvole,
                     bool ASelection);
  void MettreAJourFleches();
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;

 private:
  friend class TQSbsSkinTabSheet;
  std::vector<TQSbsSkinTabSheet*> OngletsVisibles() const;
  void Disposer();
  bool Vertical() const {
    return FTabPosition == TTabPosition::tpLeft || FTabPosition == TTabPosition::tpRight;
  }
  // The strip that holds the tabs, and the pages' area beside it.
  QRect Bande() const;
  QRect ZonePages() const;
  // Along the strip: the caption in bold, its margin and its picture.
  int LongueurOnglet(int ANumero, const TQSbsSkinTabSheet& APage) const;
  const QPixmap* ImageOnglet(int ANumero) const;

  TQSCustomSkinnable FSkin;
  TQSCustomArrondi FArrondi;
  QRegion FRegion;
  TFlechesOnglets* FFleches = nullptr;
  std::vector<TQSbsSkinTabSheet*> FPages;
  int FSelection = -1;
  int FSurvole = -1;
  int FPremier = 0;
  int FTabHeight = 20;
  TTabPosition FTabPosition = TTabPosition::tpTop;
  std::vector<QPixmap> FImages;
  TColor FCouleurFond;
  TColor FCouleurOnglet;
  TColor FCouleurBordure = 0xB59385;
  TColor FCouleurTexteInactifActif;
  TColor FCouleurTexteInactif;
};

}  // namespace calvane
