#include "storage/tables/InstanciateursTablesMrv.h"

#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/eleves/RuzTableMrv_MotifDeSortie.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = {
      {TInstanciateurAuthentifiant::kNomTable, &TInstanciateurAuthentifiant::Instancier},
      {TInstanciateurAutorisationPersonnel::kNomTable,
       &TInstanciateurAutorisationPersonnel::Instancier},
      {TInstanciateurAutorisationProfesseur::kNomTable,
       &TInstanciateurAutorisationProfesseur::Instancier},
      {TInstanciateurConseilDeClasse::kNomTable, &TInstanciateurConseilDeClasse::Instancier},
      {TInstanciateurConvocationConseil::kNomTable, &TInstanciateurConvocationConseil::Instancier},
      {TInstanciateurConvocationVieScolaire::kNomTable,
       &TInstanciateurConvocationVieScolaire::Instancier},
      {TInstanciateurConvocationVieScolaireEvenement::kNomTable,
       &TInstanciateurConvocationVieScolaireEvenement::Instancier},
      {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
      {TInstanciateurMention::kNomTable, &TInstanciateurMention::Instancier},
      {TInstanciateurMotifAbsenceEleve::kNomTable, &TInstanciateurMotifAbsenceEleve::Instancier},
      {TInstanciateurMotifAbsenceRessource::kNomTable,
       &TInstanciateurMotifAbsenceRessource::Instancier},
      {TInstanciateurMotifDeSortie::kNomTable, &TInstanciateurMotifDeSortie::Instancier},
      {TInstanciateurMotifRetard::kNomTable, &TInstanciateurMotifRetard::Instancier},
      {TInstanciateurNature::kNomTable, &TInstanciateurNature::Instancier},
      {TInstanciateurNaturePunition::kNomTable, &TInstanciateurNaturePunition::Instancier},
      {TInstanciateurNatureSanction::kNomTable, &TInstanciateurNatureSanction::Instancier},
      {TInstanciateurNatureSupport::kNomTable, &TInstanciateurNatureSupport::Instancier},
  };
  return instanciateurs;
}

}  // namespace calvane
