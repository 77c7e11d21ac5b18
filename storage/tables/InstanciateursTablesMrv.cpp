#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = {
      {TInstanciateurAuthentifiant::kNomTable, &TInstanciateurAuthentifiant::Instancier},
      {TInstanciateurAutorisationPersonnel::kNomTable,
       &TInstanciateurAutorisationPersonnel::Instancier},
      {TInstanciateurAutorisationProfesseur::kNomTable,
       &TInstanciateurAutorisationProfesseur::Instancier},
      {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
      {TInstanciateurEntete::kNomTable, &TInstanciateurEntete::Instancier},
      {TInstanciateurInformationBase::kNomTable, &TInstanciateurInformationBase::Instancier},
      {TInstanciateurLettreType::kNomTable, &TInstanciateurLettreType::Instancier},
  };
  return instanciateurs;
}

}  // namespace calvane
