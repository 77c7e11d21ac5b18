/*
 * Records, for each day and week, which parts of the day the cousins of a resource occupy, for
 * derived constraints to query. Initialiser must run first: it empties the record and reads the
 * lunch window that the half-day tests compare with. Appliquer then adds one cousin per call, and
 * the results are read back through Occupe and EstPlaceGenante. The value grid is not changed by
 * Appliquer here, so any refusal is left to derived classes.
 */
#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"

namespace calvane {

void TContrainteRepartitionDemiJournees::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  FOccupation = {};
  ViderPlacesOuCousinGenantParJour();
  FDomaineOuCousins = TypeDomaine{};
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(ContexteCours().Base());
  FDebutDemiPension = grille.GetDebutDemiPension();
  FFinDemiPension = grille.GetFinDemiPension();
}

bool TContrainteRepartitionDemiJournees::EstMatin(uint32_t APosition, uint32_t /*ADuree*/) const {
  return APosition < FDebutDemiPension;
}

// Judged on the last place the course covers, with a zero duration counted as one. If the window
// ends at 6, a course at 5 lasting 2 ends on 6 and counts as evening; lasting 1, it does not.
bool TContrainteRepartitionDemiJournees::EstSoir(uint32_t APosition, uint32_t ADuree) const {
  return APosition + std::max<uint32_t>(ADuree, 1) - 1 >= FFinDemiPension;
}

bool TContrainteRepartitionDemiJournees::EstDejeuner(uint32_t APosition, uint32_t ADuree) const {
  return FDebutDemiPension < APosition + std::max<uint32_t>(ADuree, 1) - 1 &&
         APosition < FFinDemiPension;
}

bool TContrainteRepartitionDemiJournees::EstPlaceGenante(uint32_t AJour, uint32_t APosition,
                                                         int32_t ASemaine) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  // The blocking table matters for a diagnosis without permutations; in other runs the answer is
  // false before the table is looked at.
  if (!contexte.OptionsEvaluation.Contient(oeAvecDiagnostic) ||
      contexte.OptionsEvaluation.Contient(oeAvecPermutations))
    return false;
  const TTableauDomaine* table = GenantsDuJour(AJour);
  // A day without a table, or a position past its end, means nothing blocks there.
  return table && APosition < table->GetCount() && table->GetDomaine(APosition).Contient(ASemaine);
}

TypeContraintesRessource TContrainteRepartitionDemiJournees::ContraintesRessource() const {
  TContexteContraintesCours& contexte = ContexteCours();
  return contexte.ContraintesDeRessource(contexte.RessourceAEvaluer.Genre,
                                         contexte.RessourceAEvaluer.Numero);
}

void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                   const TypeDomaine& ADomaine) {
  TypePlaceCousin cousin;
  // Nothing is recorded for a cousin without a usable place or with a day beyond the seven the
  // array holds, which also keeps the index below in range.
  if (!PlaceDuCousin(cousin) || cousin.Jour >= FOccupation.size()) return;
  const uint32_t jour = cousin.Jour;
  const uint32_t position = cousin.Position;
  const uint32_t duree = cousin.Duree;
  const TypeDomaine semaines = ADomaine * cousin.Cours->DomaineCours;
  if (semaines.EstVide()) return;
  auto& occupation = FOccupation[jour];
  occupation[pjJournee].AjouterDomaine(semaines);
  // The parts are not exclusive. With a window from 4 to 6, a course at 3 lasting 4 covers 3 to 6
  // and is recorded as morning, evening and lunch as well as whole day.
  if (EstMatin(position, duree)) occupation[pjMatin].AjouterDomaine(semaines);
  if (EstSoir(position, duree)) occupation[pjSoir].AjouterDomaine(semaines);
  if (EstDejeuner(position, duree)) occupation[pjDejeuner].AjouterDomaine(semaines);
  if (LitPlacesGenantes()) CumulerGenantsDuCousin();
  FDomaineOuCousins.AjouterDomaine(semaines);
}

}  // namespace calvane
