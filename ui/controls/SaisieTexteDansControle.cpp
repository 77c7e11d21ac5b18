/*
 * Opens a line edit as a child of a control and holds the caller in a local event loop until the
 * entry ends. An event filter on the edit turns Enter, Escape and focus loss into the end of that
 * loop and notes whether Enter was the cause. The text is then read back and the edit deleted. A
 * file-wide flag makes a call arriving through the running loop return false at once.
 */
#include "ui/controls/SaisieTexteDansControle.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace calvane {

namespace {

bool GSaisieEnCours = false;

// Ends the loop on Enter (validated), Escape or focus loss (cancelled); drops filtered keys.
class TFiltreSaisie : public QObject {
 public:
  TFiltreSaisie(QEventLoop& ABoucle, const std::function<bool(QChar)>& AFiltre)
      : FBoucle(ABoucle), FFiltre(AFiltre) {}
  bool Valide = false;

  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::KeyPress) {
      auto* touche = static_cast<QKeyEvent*>(AEvenement);
      if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        Valide = true;
        FBoucle.quit();
        return true;
      }
      if (touche->key() == Qt::Key_Escape) {
        FBoucle.quit();
        return true;
      }
      if (touche->key() == Qt::Key_Backspace) return false;
      const QString texte = touche->text();
      // Characters that are not printable skip AFiltre, so editing keys still reach the entry.
      if (FFiltre && !texte.isEmpty() && texte.at(0).isPrint() && !FFiltre(texte.at(0)))
        return true;
    } else if (AEvenement->type() == QEvent::FocusOut) {
      FBoucle.quit();
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  QEventLoop& FBoucle;
  const std::function<bool(QChar)>& FFiltre;
};

}  // namespace

bool SaisirTexteDansControle(QWidget& AControle, const QRect& ARect, QString& ATexte,
                             int32_t ALongueurMax, const std::function<bool(QChar)>& AFiltre) {
  if (GSaisieEnCours) return false;
  GSaisieEnCours = true;
  QEventLoop boucle;
  TFiltreSaisie filtre(boucle, AFiltre);
  QPointer<QLineEdit> saisie = new QLineEdit(&AControle);
  saisie->setFrame(false);
  saisie->setMaxLength(ALongueurMax);
  saisie->setText(ATexte.left(ALongueurMax));
  saisie->setGeometry(ARect);
  saisie->selectAll();
  saisie->installEventFilter(&filtre);
  saisie->show();
  saisie->setFocus(Qt::OtherFocusReason);
  // Events run by the loop may destroy AControle and its child edit with it; the loop must then
  // end, and the null QPointer prevents reading or deleting the edit.
  QObject::connect(saisie, &QObject::destroyed, &boucle, &QEventLoop::quit);
  boucle.exec();
  GSaisieEnCours = false;
  if (saisie == nullptr) return false;
  saisie->removeEventFilter(&filtre);
  const bool valide = filtre.Valide;
  if (valide) ATexte = saisie->text();
  delete saisie;
  return valide;
}

bool SaisieTexteDansControleEnCours() {
  return GSaisieEnCours;
}

}  // namespace calvane
