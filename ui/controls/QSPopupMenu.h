#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "shared/images/Image32.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/StylesPolice.h"

class QPainter;

namespace calvane {

class TQSPopupMenu;

enum class TMenuAnimationKind : uint8_t {
  maLeftToRight,
  maRightToLeft,
  maTopToBottom,
  maBottomToTop,
  maNone
};
BOOST_DESCRIBE_ENUM(TMenuAnimationKind, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop,
                    maNone)
using TMenuAnimation = TEnsemble<TMenuAnimationKind>;

// An item of a menu: "-" is a separator; an item without OnClick nor sub-items is a title.
class TQSMenuItem {
 public:
  QString Caption;
  QString ShortCut;
  TNotifyEvent OnClick;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  bool Default = false;
  // Marks an item of a context menu, for the code that builds menus; the item only keeps it.
  bool MenuContextuel = false;
  TImage32 Bitmap;

  TQSMenuItem* Ajouter(const QString& ACaption, TNotifyEvent AOnClick = nullptr);
  const std::vector<std::unique_ptr<TQSMenuItem>>& Items() const { return FItems; }
  TQSMenuItem* Parent() const { return FParent; }
  // The position among its parent's items.
  int MenuIndex() const;
  bool EstSeparateur() const { return Caption == "-"; }
  bool EstTitre() const { return !OnClick && FItems.empty() && !EstSeparateur(); }

 private:
  std::vector<std::unique_ptr<TQSMenuItem>> FItems;
  TQSMenuItem* FParent = nullptr;
};

// The drawing helpers shared by the menus.
class TMenuUtilitaires {
 public:
  static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor);
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor,
                                int ABarWidth, bool AL2R);
  static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor);
  // The desktop's menu font.
  static void Menu_GetSystemFont(QFont& AFont);
  static int GetLastVisibleMenuIndex(const TQSMenuItem* AMenuItem);
  static int GetFirstVisibleMenuIndex(const TQSMenuItem* AMenuItem);
  static bool IsLastMenuVisible(const TQSMenuItem* AMenuItem);
};

// The window of one open menu level: its items measured and drawn by the menu.
class TFenetreMenu : public QWidget {
 public:
  // AParent: the window of the level whose item opened this one; none for the menu itself.
  TFenetreMenu(TQSPopupMenu& AMenu, TQSMenuItem& ANiveau, TFenetreMenu* AParent = nullptr);
  ~TFenetreMenu() override;
  int Selection() const { return FSelection; }
  // Selecting an item with sub-items opens them beside it; selecting another closes them.
  void SetSelection(int AIndex);
  // The rectangle of a visible item.
  QRect RectItem(int AIndex) const;
  // The open sub-menu of the selected item, if any.
  TFenetreMenu* SousMenu() const { return FSousMenu.get(); }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  std::vector<TQSMenuItem*> Visibles() const;
  // The item under a point of the screen, at this level or, through them, at the levels
  // that opened it; false when the point lies on none of them.
  bool Survoler(QPoint APointEcran);
  void OuvrirSousMenu(bool ASelectionnerPremier);
  void FermerSousMenu();
  void Activer();
  // The next selectable item from the selection, going down or up, wrapping.
  void Avancer(int ASens);
  TFenetreMenu& Racine();

  TQSPopupMenu& FMenu;
  TQSMenuItem& FNiveau;
  TFenetreMenu* FParent;
  int FSelection = -1;
  std::unique_ptr<TFenetreMenu> FSousMenu;
  // A closed sub-menu lives until the next one closes: it may be the window whose event is
  // being handled when its parent closes it.
  std::unique_ptr<TFenetreMenu> FSousMenuFerme;
};

// A context menu whose items it draws itself: a side bar, a plain or gradient background, a
// selection rectangle, bold titles, thin separators; optionally kept wholly on its monitor.
class TQSPopupMenu {
 public:
  TQSPopupMenu();
  virtual ~TQSPopupMenu();

  TQSMenuItem& Items() { return FRacine; }
  bool OwnerDraw() const { return true; }
  // Ignored: the items are always drawn by the menu.
  void SetOwnerDraw(bool) {}
  const TMenuAnimation& MenuAnimation() const { return FMenuAnimation; }
  // Only the set holding only maNone is accepted.
  void SetMenuAnimation(const TMenuAnimation& AValeur);

  int MenuItemHeight = 21;
  int SeparatorHeight = 21;
  int BarWidth = 20;
  TColor BarColor = 0xF0F0F0;
  TColor Color = 0x008000;
  TColor EndGradientColor = 0;
  TColor SeparatorColor = clBlue;
  TColor CheckedColor = clBlack;
  TColor SelectedBorderColor = clFuchsia;
  TColor SelectedColor = clRed;
  TColor SelectedFontColor = clWhite;
  TColor FontColor = clBlack;
  TColor BorderColor = 0x00FFFF;
  bool FlatMenu = true;
  QString FontName = "Arial";
  int FontSize = 9;
  bool UseSystemFont = true;
  int RayonCourbure = 8;
  bool Degrade = false;
  bool PositionnementLikeBarMenu = false;
  QFont FontMenuTitre;
  TNotifyEvent OnPopupClosed;
  TNotifyEvent OnInitBeforePopup;
  std::function<QString(TQSMenuItem*)> OnCustomText;
  std::function<TColor(TQSMenuItem*)> OnCustomFontColorNonSelected;
  std::function<TFontStyles(TQSMenuItem*)> OnCustomStyleColorNonSelected;

  // Width and height of an item; the first of its level is 4 higher.
  QSize MesurerItem(const TQSMenuItem& AItem) const;
  // Draws the item in ARect (its measured rectangle); with Degrade the last visible item of
  // its level reaches 7 pixels below.
  void DessinerItem(QPainter& ACanvas, QRect ARect, const TQSMenuItem& AItem, bool ASelected) const;
  QFont PoliceItem(const TQSMenuItem& AItem) const;
  // Opens the menu at the screen point and returns its window (the menu keeps it).
  TFenetreMenu* Ouvrir(QPoint APoint);
  // Opens the menu and returns once it is closed.
  virtual void Popup(QPoint APoint);
  TFenetreMenu* Fenetre() const { return FFenetre.get(); }
  bool PopupActif() const { return FPopupActif; }

 protected:
  virtual void PopupFerme();

 private:
  friend class TFenetreMenu;
  void Placer(TFenetreMenu& AFenetre, QPoint APoint) const;

  TQSMenuItem FRacine;
  TMenuAnimation FMenuAnimation = {TMenuAnimationKind::maNone};
  std::unique_ptr<TFenetreMenu> FFenetre;
  bool FPopupActif = false;
};

// The menu in the colours of the skin of the control that shows it.
class TQSSkinPopupMenu : public TQSPopupMenu {
 public:
  // Takes the skin's colours of AControle (its nearest skinned ancestor), then opens.
  void PopupPour(QWidget* AControle, QPoint APoint);
  void AppliquerCouleurs(QWidget* AControle);
};

}  // namespace calvane
