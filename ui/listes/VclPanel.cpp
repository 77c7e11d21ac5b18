/*
 * Paints a rectangular container as nested rings, from the outside in: an optional black line, the
 * outer bevel, a border, the inner bevel, then the background and one line of caption. Each ring
 * shrinks the same rectangle, so what one step leaves is the area of the next. The setters store
 * their value and ask for a repaint; those that can alter the frame's thickness first call the
 * virtual CadreModifie, which TZavPanel turns into content margins. Resizing is bracketed by two
 * notifications, both silent while EnChargement is set.
 */
#include "ui/listes/VclPanel.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace calvane {

namespace {

// Longer captions are cut when painted; Caption() still answers the whole text.
constexpr int KLongueurMaxCaption = 255;

// Draws ALargeur nested one-pixel rings and leaves ARect as the area inside them: 100 by 40 with a
// width of 2 comes back as 96 by 36. A width of 0 draws nothing and leaves ARect alone.
void Cadre3D(QPainter& ACanvas, QRect& ARect, TColor AHautGauche, TColor ABasDroite, int ALargeur) {
  for (int i = 0; i < ALargeur; ++i) {
    ACanvas.setPen(CouleurAffichee(AHautGauche));
    ACanvas.drawLine(ARect.left(), ARect.bottom(), ARect.left(), ARect.top());
    ACanvas.drawLine(ARect.left(), ARect.top(), ARect.right(), ARect.top());
    ACanvas.setPen(CouleurAffichee(ABasDroite));
    ACanvas.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
    ACanvas.drawLine(ARect.right(), ARect.bottom(), ARect.left(), ARect.bottom());
    ARect.adjust(1, 1, -1, -1);
  }
}

// bvRaised and bvSpace give the same drawing; bvLowered swaps the two colours. With bvNone the
// rectangle keeps its size, so a missing bevel takes no room.
void Biseau(QPainter& ACanvas, QRect& ARect, TPanelBevel ABiseau, TColor AClair, TColor AOmbre,
            int ALargeur) {
  if (ABiseau == TPanelBevel::bvNone) return;
  if (ABiseau == TPanelBevel::bvLowered)
    Cadre3D(ACanvas, ARect, AOmbre, AClair, ALargeur);
  else
    Cadre3D(ACanvas, ARect, AClair, AOmbre, ALargeur);
}

}  // namespace

TZavCustomPanel::TZavCustomPanel(QWidget* AParent) : QWidget(AParent) {
  resize(185, 41);
  // Qt no longer clears the background first, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZavCustomPanel::SetAlignment(TAlignementPanel AValeur) {
  FAlignment = AValeur;
  update();
}

void TZavCustomPanel::SetBevelInner(TPanelBevel AValeur) {
  FBevelInner = AValeur;
  CadreModifie();
  update();
}

void TZavCustomPanel::SetBevelOuter(TPanelBevel AValeur) {
  FBevelOuter = AValeur;
  CadreModifie();
  update();
}

void TZavCustomPanel::SetBevelWidth(int AValeur) {
  FBevelWidth = std::max(AValeur, 1);
  CadreModifie();
  update();
}

void TZavCustomPanel::SetBorderWidth(int AValeur) {
  FBorderWidth = std::max(AValeur, 0);
  CadreModifie();
  update();
}

void TZavCustomPanel::SetBorderStyle(TBorderStylePanel AValeur) {
  FBorderStyle = AValeur;
  CadreModifie();
  update();
}

void TZavCustomPanel::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

int TZavCustomPanel::LargeurCadre() const {
  int largeur = FBorderWidth;
  if (FBevelOuter != TPanelBevel::bvNone) largeur += FBevelWidth;
  if (FBevelInner != TPanelBevel::bvNone) largeur += FBevelWidth;
  if (FBorderStyle == TBorderStylePanel::bsSingle) ++largeur;
  return largeur;
}

void TZavCustomPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TZavCustomPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

void TZavCustomPanel::CadreModifie() {}

void TZavCustomPanel::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  QRect rect = this->rect();
  if (FBorderStyle == TBorderStylePanel::bsSingle) {
    canvas.setPen(Qt::black);
    // With a one-pixel pen, drawRect covers one pixel more in width and height than the
    // rectangle's size, hence the reduction.
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    rect.adjust(1, 1, -1, -1);
  }
  Biseau(canvas, rect, FBevelOuter, BevelOuterLightColor, BevelOuterShadowColor, FBevelWidth);
  // The border stays in Color on a disabled panel too: DisabledColor goes to the inside alone.
  Cadre3D(canvas, rect, Color, Color, FBorderWidth);
  Biseau(canvas, rect, FBevelInner, BevelInnerLightColor, BevelInnerShadowColor, FBevelWidth);
  const bool normal = isEnabled() || DisabledColor == KAucuneCouleur;
  canvas.fillRect(rect, CouleurAffichee(normal ? Color : DisabledColor));
  if (FCaption.isEmpty()) return;
  canvas.setFont(font());
  canvas.setPen(palette().color(QPalette::WindowText));
  const int ligne = canvas.fontMetrics().height();
  if (rect.height() > ligne)
    rect = QRect(rect.left(), rect.top() + (rect.height() - ligne) / 2, rect.width(), ligne);
  const int alignement = FAlignment == TAlignementPanel::taLeftJustify    ? Qt::AlignLeft
                         : FAlignment == TAlignementPanel::taRightJustify ? Qt::AlignRight
                                                                          : Qt::AlignHCenter;
  canvas.drawText(rect, alignement | Qt::AlignVCenter | Qt::TextExpandTabs,
                  FCaption.left(KLongueurMaxCaption));
}

void TZavCustomPanel::resizeEvent(QResizeEvent* AEvenement) {
  if (!EnChargement) PreResize();
  QWidget::resizeEvent(AEvenement);
  if (!EnChargement) PostResize();
}

void TZavCustomPanel::changeEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::EnabledChange) {
    // Every child follows the panel, also one that was disabled on its own.
    const bool actif = isEnabled();
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      enfant->setEnabled(actif);
    update();
  }
  QWidget::changeEvent(AEvenement);
}

TZavPanel::TZavPanel(QWidget* AParent) : TZavCustomPanel(AParent) {
  // A virtual call made in the base constructor would not reach this class's override, so the
  // first margins are set here.
  CadreModifie();
}

void TZavPanel::CadreModifie() {
  int marge = BorderWidth();
  if (BevelOuter() != TPanelBevel::bvNone) marge += BevelWidth();
  if (BevelInner() != TPanelBevel::bvNone) marge += BevelWidth();
  setContentsMargins(marge, marge, marge, marge);
}

}  // namespace calvane
