/*
 * Walks the links between a pupil and a meta-subject to collect subjects, and can keep only those
 * for which one of the pupil's services of the school year is a subject service.
 */
#include "schooldata/notation/Requetes_Brevet.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

void TRequetesBrevet::MatieresDeLaMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve,
                                              bool AUniquementSuivies,
                                              TypeEnsembleCardinal& AMatieres) {
  AMatieres.Clear();
  for (uint32_t relation : FMetaMatieresEleves.ListerParMetaMatiereEtEleve(AMetaMatiere, AEleve)) {
    const uint32_t matiere = FMetaMatieresEleves.Donnees(relation).NumeroMatiere;
    if (!AUniquementSuivies || EleveSuitLaMatiere(matiere, AEleve)) AMatieres.Add(matiere);
  }
}

// Stops at the first match. The list spans the school year from its first to its last date, and it
// is built again at each call, so MatieresDeLaMetaMatiere asks for it once per linked subject when
// filtering.
bool TRequetesBrevet::EleveSuitLaMatiere(uint32_t AMatiere, uint32_t AEleve) {
  for (uint32_t service : FServicesNotation.ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(),
                                                                   FAnnee.GetDerniereDate()))
    if (FServices.EstUnServiceDeMatiere(service) && FServices.GetNumeroMatiere(service) == AMatiere)
      return true;
  return false;
}

}  // namespace calvane
