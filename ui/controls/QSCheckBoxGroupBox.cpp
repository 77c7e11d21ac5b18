/*
 * Lays a child check box over the title line of a group box whose own caption stays empty. The
 * child alone holds the caption, the state and the mark's colours, and the methods here forward to
 * it. AjusterTitre reserves the title's height in the top margin and places the child; it runs
 * again whenever caption, font, reading direction or size changes.
 */
#include "ui/controls/QSCheckBoxGroupBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace calvane {

TQSCustomCheckBoxGroupBox::TQSCustomCheckBoxGroupBox(QWidget* AParent)
    : TQSCustomGroupBox(AParent), FCase(new TQSCustomCheckBox(this)) {
  // The qualified call blanks the base's own title; this class's SetCaption writes to the check
  // box.
  TQSCustomGroupBox::SetCaption(QString());
  FCase->setFocusPolicy(Qt::NoFocus);
  FCase->SetCaption(objectName());
  FCase->Transparent = false;
  FCase->ParentColor = true;
  FCase->setFont(font());
  FCase->installEventFilter(this);
  AjusterTitre();
}

bool TQSCustomCheckBoxGroupBox::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FCase) {
    if (AEvenement->type() == QEvent::MouseButtonDblClick) {
      // A double click arrives as press, release, double click, release. The first release has
      // ticked the box; Qt's default handling would take the double click as a new press, and the
      // last release would tick again.
      FIgnorerRelachement = true;
      return true;
    }
    if (AEvenement->type() == QEvent::MouseButtonRelease && FIgnorerRelachement) {
      FIgnorerRelachement = false;
      return true;
    }
  }
  return TQSCustomGroupBox::eventFilter(AObjet, AEvenement);
}

int TQSCustomCheckBoxGroupBox::HauteurTitre() const {
  return std::max(KTailleCase, QFontMetrics(font()).height());
}

void TQSCustomCheckBoxGroupBox::AjusterTitre() {
  const int hauteur = QFontMetrics(font()).height();
  const QMargins marges = contentsMargins();
  // The base keeps one text line above the client area; a smaller font leaves room for the
  // square.
  setContentsMargins(marges.left(), BorderWidth() + hauteur + std::max(0, KTailleCase - hauteur),
                     marges.right(), marges.bottom());
  // Right to left, the title ends at the right border.
  const int gauche = layoutDirection() == Qt::RightToLeft ? width() - BorderWidth() - FCase->width()
                                                          : BorderWidth();
  FCase->move(gauche, 0);
  // Children added to the group since then would otherwise lie over the title.
  FCase->raise();
}

void TQSCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
  FCase->SetCaption(ACaption);
  // Comes after the box has resized itself to the caption, since its right-to-left position
  // depends on its width.
  AjusterTitre();
  InvalidateNC();
}

void TQSCustomCheckBoxGroupBox::SetCBChecked(bool AValeur) {
  FCase->SetChecked(AValeur);
  update();
}

void TQSCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AValeur) {
  FCase->SetState(AValeur);
  update();
}

void TQSCustomCheckBoxGroupBox::SetCBCheckedSansClic(bool AValeur) {
  FCase->SetCheckedSilencieux(AValeur);
  update();
}

void TQSCustomCheckBoxGroupBox::SetTag(int AValeur) {
  FTag = AValeur;
  // Handlers of OnCBClick receive the check box as sender, so the tag is readable from it too.
  FCase->setProperty("tag", AValeur);
}

void TQSCustomCheckBoxGroupBox::changeEvent(QEvent* AEvenement) {
  TQSCustomGroupBox::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::FontChange) {
    // The box has set its own font family and size, so it does not inherit the group's and must be
    // handed them.
    FCase->setFont(font());
    AjusterTitre();
  } else if (AEvenement->type() == QEvent::LayoutDirectionChange) {
    AjusterTitre();
  }
}

void TQSCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  TQSCustomGroupBox::resizeEvent(AEvenement);
  AjusterTitre();
}

}  // namespace calvane
