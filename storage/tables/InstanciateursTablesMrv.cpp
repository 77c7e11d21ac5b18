#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = {
      {TInstanciateurAbsenceRessource::kNomTable, &TInstanciateurAbsenceRessource::Instancier},
      {TInstanciateurRelationAbsenceRessourceProf::kNomTable,
       &TInstanciateurRelationAbsenceRessourceProf::Instancier},
      {TInstanciateurAuthentifiant::kNomTable, &TInstanciateurAuthentifiant::Instancier},
      {TInstanciateurAutorisationPersonnel::kNomTable,
       &TInstanciateurAutorisationPersonnel::Instancier},
      {TInstanciateurAutorisationProfesseur::kNomTable,
       &TInstanciateurAutorisationProfesseur::Instancier},
      {TInstanciateurPeriodeCalendrier::kNomTable, &TInstanciateurPeriodeCalendrier::Instancier},
      {TInstanciateurPonderation::kNomTable, &TInstanciateurPonderation::Instancier},
      {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
  };
  return instanciateurs;
}

}  // namespace calvane
