#include "storage/tables/InstanciateursTablesMrv.h"

#include <algorithm>

#include "storage/tables/OrdreChargementTables.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"
#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"
#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"
#include "storage/tables/eleves/RuzTableMrv_EleveGEP.h"
#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"
#include "storage/tables/eleves/RuzTableMrv_MotifDeSortie.h"
#include "storage/tables/etablissements/RuzTableMrv_Entete.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"
#include "storage/tables/modalites/RuzTableMrv_Modalite.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteAffectation.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteService.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"
#include "storage/tables/niveaux/RuzTableMrv_Niveau.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/RuzTableMrv_AutorisationProfesseur.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"

namespace calvane {

const std::vector<TInstanciateurTable>& InstanciateursTablesMrv() {
  static const std::vector<TInstanciateurTable> instanciateurs = [] {
    std::vector<TInstanciateurTable> liste = {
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
        {TInstanciateurMEFStat4GEP::kNomTable, &TInstanciateurMEFStat4GEP::Instancier},
        {TInstanciateurMEFGEP::kNomTable, &TInstanciateurMEFGEP::Instancier},
        {TInstanciateurModaliteAffectation::kNomTable,
         &TInstanciateurModaliteAffectation::Instancier},
        {TInstanciateurModaliteGEP::kNomTable, &TInstanciateurModaliteGEP::Instancier},
        {TInstanciateurModalite::kNomTable, &TInstanciateurModalite::Instancier},
        {TInstanciateurModaliteService::kNomTable, &TInstanciateurModaliteService::Instancier},
        {TInstanciateurNiveau::kNomTable, &TInstanciateurNiveau::Instancier},
        {TInstanciateurMEF::kNomTable, &TInstanciateurMEF::Instancier},
        {TInstanciateurNiveauDAcquisition::kNomTable,
         &TInstanciateurNiveauDAcquisition::Instancier},
        {TInstanciateurCours::kNomTable, &TInstanciateurCours::Instancier},
        {TInstanciateurEleve::kNomTable, &TInstanciateurEleve::Instancier},
        {TInstanciateurEleveGEP::kNomTable, &TInstanciateurEleveGEP::Instancier},
        {TInstanciateurEleveHistorique::kNomTable, &TInstanciateurEleveHistorique::Instancier},
        {TInstanciateurDossierMedical::kNomTable, &TInstanciateurDossierMedical::Instancier},
        {TInstanciateurControleDemiPension::kNomTable,
         &TInstanciateurControleDemiPension::Instancier},
        {TInstanciateurProfesseur::kNomTable, &TInstanciateurProfesseur::Instancier},
        {TInstanciateurConseilDeClasse::kNomTable, &TInstanciateurConseilDeClasse::Instancier},
        {TInstanciateurConvocationConseil::kNomTable,
         &TInstanciateurConvocationConseil::Instancier},
        {TInstanciateurConvocationVieScolaire::kNomTable,
         &TInstanciateurConvocationVieScolaire::Instancier},
        {TInstanciateurConvocationVieScolaireEvenement::kNomTable,
         &TInstanciateurConvocationVieScolaireEvenement::Instancier},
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
        {TInstanciateurEntete::kNomTable, &TInstanciateurEntete::Instancier},
        {TInstanciateurInformationBase::kNomTable, &TInstanciateurInformationBase::Instancier},
        {TInstanciateurLettreType::kNomTable, &TInstanciateurLettreType::Instancier},
    };
    // Listed by folder here; registered in the base's load order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TInstanciateurTable& AGauche, const TInstanciateurTable& ADroite) {
                       return RangChargementTable(AGauche.Nom) < RangChargementTable(ADroite.Nom);
                     });
    return liste;
  }();
  return instanciateurs;
}

}  // namespace calvane
