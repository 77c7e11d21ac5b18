#include "admin/fenetre/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <vector>

#include "ui/formes/QSFormArrondie.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {

namespace {

constexpr int KResultatAnnuler = 2;

}  // namespace

bool FermerFiches(QWidget* AFiche) {
  bool ferme = false;
  std::vector<QWidget*> fiches;
  std::vector<QWidget*> autres;
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    if (fenetre == AFiche || !fenetre->isVisible()) {
      continue;
    }
    if (dynamic_cast<TQSCustomFormArrondie*>(fenetre) != nullptr ||
        qobject_cast<QDialog*>(fenetre) != nullptr) {
      fiches.push_back(fenetre);
    } else {
      autres.push_back(fenetre);
    }
  }
  for (QWidget* fiche : fiches) {
    const bool modale = fiche->isModal();
    if (auto* forme = dynamic_cast<TQSCustomFormArrondie*>(fiche)) {
      forme->SetModalResult(KResultatAnnuler);
    } else if (auto* dialogue = qobject_cast<QDialog*>(fiche)) {
      dialogue->done(KResultatAnnuler);
    }
    // A modal form closes through its result.
    if (!modale) {
      fiche->hide();
    }
    ferme = true;
  }
  for (QWidget* fenetre : autres) {
    QCoreApplication::postEvent(fenetre,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(fenetre,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    QMetaObject::invokeMethod(fenetre, &QWidget::close, Qt::QueuedConnection);
    ferme = true;
  }
  return ferme;
}

bool FermerFichesEtSaisie(QWidget* AFiche) {
  const bool fiches = FermerFiches(AFiche);
  const bool saisie = GestionSaisieEnCours().TerminerSaisieEnCours(true);
  return fiches || saisie;
}

TTraitementDiffereApresSortieSaisieEtFermetureFiches::
    TTraitementDiffereApresSortieSaisieEtFermetureFiches(QWidget* AFiche)
    : FFiche(AFiche), FAvecFiche(AFiche != nullptr) {
  if (AFiche != nullptr) {
    FermerFichesEtSaisie(AFiche);
  }
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::EstPret() {
  if (!FAvecFiche) {
    return true;
  }
  return !FermerFichesEtSaisie(FFiche.data());
}

}  // namespace calvane
