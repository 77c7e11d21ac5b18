#pragma once

#include <QRect>
#include <QScrollBar>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "shared/images/Image32.h"
#include "ui/skin/ControleFacadeEdition.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

class QPainter;

namespace calvane {

struct TEntreeSkin;
struct TJeuxCouleurs;

enum class TbsButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TLeftRight : uint8_t { taLeftJustify, taRightJustify };

// Where the glyph and the caption go in a rectangle.
struct TDispositionBouton {
  QPoint Glyphe;
  QPoint Texte;
};
TDispositionBouton DisposerGlypheEtTexte(const QRect& ARect, QSize AGlyphe, QSize ATexte,
                                         TbsButtonLayout ALayout, int AMargin, int ASpacing);
// Every second point of the rectangle's outline, clockwise from its top-left corner.
void DessinerCadrePointille(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur,
                            bool APremierPeint);

// The push button of every dialog of the program: 75 × 26 in Arial 8, its width following its
// caption in the house style; grouped buttons exclude each other; keys work only while it can
// take the focus.
class TQSbsSkinButton : public QWidget, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinButton(QWidget* AParent = nullptr);
  ~TQSbsSkinButton() override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  void SetPolice(const QFont& APolice);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int AValeur);
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool AValeur);
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  void SetGroupeAlignement(TLeftRight AValeur);
  int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(int AValeur);
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur) { FDefault = AValeur; }
  // Values below −1 are refused.
  void SetMargin(int AValeur) {
    if (AValeur >= -1) Margin = AValeur;
  }
  // The width of a button with that caption in the house style.
  static int LargeurIdeale(const QFont& APolice, const QString& ACaption);
  // Whether Enter presses it now: the focused button, else the default one.
  bool EstActif() const;
  // The button's action: the modal result to its dialog, then OnClick.
  virtual void Presser();

  bool UseSkinSize = true;
  bool AllowAllUp = false;
  TImage32 Glyph;
  int NumGlyphs = 1;
  int Margin = -1;
  int Spacing = 0;
  TbsButtonLayout Layout = TbsButtonLayout::blGlyphLeft;
  bool Cancel = false;
  int ModalResult = 0;
  std::string SkinDataName = "button";
  TNotifyEvent OnClick;
  TNotifyEvent OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void AppliquerCharte();
  void PackerGroupeAlignement();
  std::vector<TQSbsSkinButton*> Voisins() const;
  bool AfficheEnfonce() const;
  void Peindre(QPainter& ACanvas);
  void SurveillerFenetre();

  TQSCustomSkinnable FSkin;
  QString FCaption;
  bool FDown = false;
  int FGroupIndex = 0;
  bool FCanFocused = true;
  bool FCharteGraphique = true;
  TLeftRight FGroupeAlignement = TLeftRight::taRightJustify;
  int FGroupeAlignementIndex = -1;
  bool FDefault = false;
  bool FSourisDedans = false;
  bool FTenu = false;
  bool FRelachementPermis = false;
  QWidget* FFenetreSurveillee = nullptr;
};

// A determinate gauge, 17 high: its value between its minimum and maximum, with its progress
// text or a percentage; the progress part of its skin picture is recoloured into QSCouleur.
class TQSbsSkinGauge : public QWidget, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinGauge(QWidget* AParent = nullptr);

  int MinValue() const { return FMinValue; }
  int MaxValue() const { return FMaxValue; }
  int Value() const { return FValue; }
  void SetMinValue(int AValeur);
  void SetMaxValue(int AValeur);
  void SetValue(int AValeur);
  const QString& ProgressText() const { return FProgressText; }
  void SetProgressText(const QString& ATexte);
  bool ShowProgressText = false;
  bool ShowPercent = false;
  TColor QSCouleur() const { return FQSCouleur; }
  void SetQSCouleur(TColor ACouleur);
  // How many times the private picture was recoloured.
  int NombreRecoloriages() const { return FNombreRecoloriages; }
  const TImage32& Image() const { return FImage; }
  std::string SkinDataName = "gauge";

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void AppliquerSkin(TQSbsSkinData* ASkinData);

  TQSCustomSkinnable FSkin;
  int FMinValue = 0, FMaxValue = 100, FValue = 0;
  QString FProgressText;
  TColor FQSCouleur = 0x33FF33;
  TColor FCouleurDominante = 0x33FF33;
  TImage32 FImage;
  bool FImageCopiee = false;
  int FNombreRecoloriages = 0;
};

// A scroll bar whose disabled look comes from its skin picture (none for a fixed-size one).
class TQSbsSkinScrollBar : public QScrollBar, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent = nullptr);
  std::string SkinDataName = "hscrollbar";

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

class TQSbsSkinPanel : public QWidget, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinPanel(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  // The skin's colours, or the default ones without a skin.
  const TJeuxCouleurs& Couleurs();

 private:
  TQSCustomSkinnable FSkin;
};

// A panel that looks like an edit: its text goes in its edit zone.
class TQSbsSkinPanelEdit : public TQSbsSkinPanel, public virtual IControleFacadeEdition {
  CALVANE_INTERFACES(TQSbsSkinPanel, IControleFacadeEdition)

 public:
  explicit TQSbsSkinPanelEdit(QWidget* AParent = nullptr);
  QRect GetZoneEdition() const override { return rect().adjusted(2, 1, -2, -1); }
  const QString& Texte() const { return FTexte; }
  void SetTexte(const QString& ATexte);
  // A left click while enabled, where the owner opens its entry over the panel.
  std::function<void(QObject* ASender)> OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;

 private:
  QString FTexte;
};

// A slider on the colour set's lightest colour.
class TQSbsSkinSlider : public QSlider, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinSlider(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

}  // namespace calvane
