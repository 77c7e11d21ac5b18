#pragma once

#include <QWidget>
#include <functional>

#include "ui/listes/CouleursSysteme.h"

namespace calvane {

// No colour: a disabled panel keeps its own.
inline constexpr TColor KAucuneCouleur = 0x1FFFFFFF;

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum class TAlignementPanel { taLeftJustify, taRightJustify, taCenter };
enum class TBorderStylePanel { bsNone, bsSingle };

// A container drawn with an outer bevel, a border and an inner bevel, each bevel in its own
// colours, a caption, a colour of its own when disabled, and notifications before and after
// every size change. The selection lists hold their sort controls in one.
class TZavCustomPanel : public QWidget {
 public:
  explicit TZavCustomPanel(QWidget* AParent = nullptr);

  TAlignementPanel Alignment() const { return FAlignment; }
  void SetAlignment(TAlignementPanel AValeur);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel AValeur);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel AValeur);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int AValeur);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AValeur);
  TBorderStylePanel BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStylePanel AValeur);
  TColor BevelInnerLightColor = clBtnHighlight;
  TColor BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight;
  TColor BevelOuterShadowColor = clBtnShadow;
  TColor DisabledColor = clBtnFace;
  TColor Color = clBtnFace;
  bool Locked = false;
  // While set (the form is loading), size changes notify nobody.
  bool EnChargement = false;
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  std::function<void(TZavCustomPanel*)> OnPreResize;
  std::function<void(TZavCustomPanel*)> OnPostResize;

  // BorderWidth, BevelWidth for each bevel drawn, 1 for a single border style.
  int LargeurCadre() const;

 protected:
  virtual void PreResize();
  virtual void PostResize();
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  // The children's area changed: realign them.
  virtual void CadreModifie();

 private:
  TAlignementPanel FAlignment = TAlignementPanel::taCenter;
  TPanelBevel FBevelInner = TPanelBevel::bvNone;
  TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStylePanel FBorderStyle = TBorderStylePanel::bsNone;
  QString FCaption;
};

// The panel whose children stay inside its bevels and border.
class TZavPanel : public TZavCustomPanel {
 public:
  explicit TZavPanel(QWidget* AParent = nullptr);

 protected:
  void CadreModifie() override;
};

}  // namespace calvane
