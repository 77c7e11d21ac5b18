#include "schooldata/equipes/Requetes_EquipePedagogique.h"

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {

TRequetesEquipePedagogique::TRequetesEquipePedagogique(TRequetesEleve& AEleves,
                                                       TXiRelationClassePP& AProfsPrincipaux)
    : FEleves(AEleves), FProfsPrincipaux(AProfsPrincipaux) {}

bool TRequetesEquipePedagogique::EstProfPrincipalDeLEleve(uint32_t AProfesseur, uint32_t AEleve) {
  if (AProfesseur == 0) return false;
  const uint32_t classe = FEleves.ClasseDEleveSurAnnee(AEleve);
  return classe != 0 && FProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, classe);
}

bool TRequetesEquipePedagogique::EstProfPrincipalDUneClasseDeLEleve(uint32_t AProfesseur,
                                                                    uint32_t AEleve) {
  if (AProfesseur == 0) return false;
  for (uint32_t classe : FEleves.ClassesDEleveSurAnnee(AEleve))
    if (FProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, classe)) return true;
  return false;
}

}  // namespace calvane
