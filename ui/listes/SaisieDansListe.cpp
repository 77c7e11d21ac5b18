#include "ui/listes/SaisieDansListe.h"

#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

bool SaisirTexteDansListe(TZavCustomAbstractList* AListe, int32_t AColonne, int32_t ALigne,
                          const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                          TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                          bool AVideInterdit, bool AAutoSelect, int32_t ALongueurMax) {
  if (TerminerSaisieCourante(false)) {
    return false;
  }
  const TFiltreTouches filtre =
      AListe->AvecFiltreRetourTabulationDroite ? &FiltreRetourTabulationDroite : AFiltreTouches;
  return SaisirTexte(AListe, AListe->RectCellule(AColonne, ALigne), ALongueurMax, AFiltreFrappe,
                     ATexte, ASortie, true, filtre, AVideInterdit, AAutoSelect);
}

}  // namespace calvane
