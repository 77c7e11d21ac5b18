#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/controls/QSCheckBox.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

namespace calvane::essai {

// What a person sees of a page: a label's text that its label cuts, two sibling controls over
// each other, an edit without its frame, a button, box or edit of the toolkit's own look among
// the skinned ones. One text a fault.
inline std::vector<std::string> DefautsDisposition(QWidget& APage) {
  std::vector<std::string> defauts;
  const auto nom = [](const QWidget* AControle) {
    QString texte = AControle->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(AControle))
      texte += " \"" + label->text() + "\"";
    const QRect zone = AControle->geometry();
    return (QString(AControle->metaObject()->className()) + " " + texte +
            QString(" (%1,%2 %3x%4)")
                .arg(zone.x())
                .arg(zone.y())
                .arg(zone.width())
                .arg(zone.height()))
        .toStdString();
  };
  for (QWidget* controle : APage.findChildren<QWidget*>()) {
    if (!controle->isVisibleTo(&APage)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(controle);
        label != nullptr && !label->wordWrap() && !label->text().isEmpty() &&
        label->textFormat() != Qt::RichText && !label->text().contains('\n')) {
      const int largeur = label->fontMetrics().horizontalAdvance(label->text());
      if (largeur > label->contentsRect().width())
        defauts.push_back("texte coupé : " + nom(label) + " " + std::to_string(largeur) + " > " +
                          std::to_string(label->contentsRect().width()));
    }
    // A check box's caption on one line: its box and margins (25 pixels) and its text.
    if (const auto* caseACocher = dynamic_cast<const TQSCustomCheckBox*>(controle);
        caseACocher != nullptr && !caseACocher->WordWrap() && !caseACocher->Caption().isEmpty()) {
      const int largeur = caseACocher->fontMetrics().horizontalAdvance(caseACocher->Caption()) + 25;
      if (largeur > caseACocher->width())
        defauts.push_back("texte coupé : " + nom(caseACocher) + " \"" +
                          caseACocher->Caption().toStdString() + "\" " + std::to_string(largeur) +
                          " > " + std::to_string(caseACocher->width()));
    }
    // Buttons, check boxes, group boxes and edits take the program's skin. The toolkit's own
    // edit inside a skinned spin box or combo box is that control's.
    if ((qobject_cast<QAbstractButton*>(controle) != nullptr ||
         qobject_cast<QGroupBox*>(controle) != nullptr ||
         (qobject_cast<QLineEdit*>(controle) != nullptr &&
          dynamic_cast<ISkinnable*>(controle->parentWidget()) == nullptr)) &&
        dynamic_cast<ISkinnable*>(controle) == nullptr)
      defauts.push_back("contrôle sans habillage : " + nom(controle));
    // An edit shows its frame: its edge is not the colour of its inside.
    if (auto* champ = dynamic_cast<TQSbsSkinPanelEdit*>(controle);
        champ != nullptr && champ->width() > 4 && champ->height() > 4) {
      const QImage image = champ->grab().toImage();
      const int milieu = image.height() / 2;
      if (image.pixel(0, milieu) == image.pixel(1, 1))
        defauts.push_back("champ sans cadre : " + nom(champ));
    }
    std::vector<QWidget*> freres;
    for (QObject* enfant : controle->children())
      if (auto* frere = qobject_cast<QWidget*>(enfant);
          frere != nullptr && frere->isVisibleTo(&APage) && !frere->isWindow())
        freres.push_back(frere);
    for (size_t i = 0; i < freres.size(); ++i)
      for (size_t j = i + 1; j < freres.size(); ++j)
        if (freres[i]->geometry().intersects(freres[j]->geometry()))
          defauts.push_back("chevauchement : " + nom(freres[i]) + " / " + nom(freres[j]));
  }
  return defauts;
}

}  // namespace calvane::essai
