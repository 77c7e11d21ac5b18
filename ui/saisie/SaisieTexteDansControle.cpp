/*
 * Runs a one-line text entry over a rectangle given by the caller, once no other input is running,
 * and drops the key that validated it.
 */
#include "ui/saisie/SaisieTexteDansControle.h"

#include "ui/saisie/SaisiesEnPlace.h"

namespace calvane {

bool SaisirTexteDansControle(QWidget& AControle, const QRect& ARect, QString& ATexte,
                             int32_t ALongueurMax, const TFiltreFrappe& AFiltreFrappe) {
  if (TerminerSaisieCourante(false)) {
    return false;
  }
  TypeToucheDeValidation sortie = tvAucune;
  return SaisirTexte(&AControle, ARect, ALongueurMax, AFiltreFrappe, ATexte, sortie, false,
                     &FiltreRetourTabulation, false, true);
}

}  // namespace calvane
