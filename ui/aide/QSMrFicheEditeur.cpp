/*
 * Gives the help assistant an editor frame as its body, in the requested mode; the cast in
 * CadreEditeur holds because the constructor's factory makes that very type.
 */
#include "ui/aide/QSMrFicheEditeur.h"

namespace calvane {

TQSMrFicheEditeur::TQSMrFicheEditeur(QWidget* AOwner, TQSModeEditeur AMode,
                                     TQSbsSkinData* ASkinData)
    : TQSMrFiche(
          AOwner, {}, [](QWidget* AParent) { return new TQSSkinCadreEditeur(AParent); },
          ASkinData) {
  CadreEditeur()->SetTypeEditeur(TQSTypeEditeur::QSAide);
  CadreEditeur()->SetMode(AMode);
}

TQSSkinCadreEditeur* TQSMrFicheEditeur::CadreEditeur() const {
  return static_cast<TQSSkinCadreEditeur*>(Cadre());
}

}  // namespace calvane
