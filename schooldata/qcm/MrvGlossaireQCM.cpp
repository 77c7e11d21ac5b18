#include "schooldata/qcm/MrvGlossaireQCM.h"

namespace calvane {

void EnregistrerMrvGlossaireQCM() {
  DeclarerChainesRessources(kRSGenresExercice);
  static constexpr std::array<TChaineRessource, 10> messages{
      kRSAuMoinsDeuxPropositions, kRSReponsesDoublons,  kRSAuMoinsUneBonneReponse,
      kRSIlManqueLaBonneReponse,  kRSAuMoinsUneReponse, kRSAuMoinsDeuxAssociations,
      kRSTexteATrousSansTrous,    kRSTrousSansReponses, kRSListeAuMoins2Trous,
      kRSImageRedimensionnee};
  DeclarerChainesRessources(messages);
}

}  // namespace calvane
