/*
 * Reports a partition's state from its parts, delegating the in-use test to the part queries.
 * Number 0 or an unknown partition gives 0, and the search stops at the first part in use.
 */
#include "schooldata/classes/Requetes_Partition.h"

namespace calvane {

uint8_t TRequetesPartition::EtatPartition(uint32_t APartition, uint8_t ADemandes) {
  if (APartition == 0 || !FPartitions.ArticleExiste(APartition)) return 0;
  const std::vector<uint32_t> parties = FParties.NumerosPartiesDePartition(APartition);
  uint8_t etat = 0;
  if ((ADemandes & kAvecParties) != 0 && !parties.empty()) etat |= kAvecParties;
  if ((ADemandes & kPartieUtilisee) != 0)
    for (uint32_t partie : parties)
      if (FRequetesParties.EstPartieUtilisee(partie)) {
        etat |= kPartieUtilisee;
        break;
      }
  return etat;
}

}  // namespace calvane
