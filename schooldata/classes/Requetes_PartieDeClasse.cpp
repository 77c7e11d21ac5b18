/*
 * Answers several yes-or-no questions about a class part as a bit mask, testing only the bits
 * asked for so that a caller avoids needless table lookups. Part 0 never counts as the empty part.
 */
#include "schooldata/classes/Requetes_PartieDeClasse.h"

namespace calvane {

uint8_t TRequetesPartieDeClasse::EtatPartie(uint32_t APartie, uint8_t ADemandes) {
  uint8_t etat = 0;
  // The given part, not the table's current row, is compared with the empty part.
  if ((ADemandes & kPartieVide) != 0 && APartie != 0 && APartie == FParties.NumeroPartieVide)
    etat |= kPartieVide;
  if ((ADemandes & kAvecCours) != 0) {
    TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                               EnseignementPermanence, EnseignementHistorique};
    if (FRelations.CoursDeRessource(PartieDivision, APartie, statuts, TypeDomaine(), {}, true)
            .Count() > 0)
      etat |= kAvecCours;
  }
  // The part must exist before its partition number is read. Only the four listed generation modes
  // set the bit; any other leaves it clear.
  if ((ADemandes & kPartitionGeneree) != 0 && FParties.ArticleExiste(APartie)) {
    switch (FPartitions.GenerationAutomatique(FParties.NumeroPartition(APartie))) {
      case GAPDedoublement:
      case GAPUnTiersDeuxTiers:
      case GAPFillesGarcons:
      case GAPDedoublementManuel:
        etat |= kPartitionGeneree;
        break;
      default:
        break;
    }
  }
  return etat;
}

}  // namespace calvane
