/*
 * Runs the registration function of each module it names, one after another, with no condition,
 * argument or result to check. What is registered belongs to the modules: the annex data and the
 * debug object, for instance, declare their message texts there. This code holds only the list and
 * its order. The includes are grouped by folder while the calls follow an order of their own, so a
 * module's place in one says nothing of its place in the other.
 */
#include "storage/demarrage/DemarrageStockageScolaire.h"

#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "storage/bases/ConvertisseurPhotosAvant22.h"
#include "storage/bases/ConvertisseursBaseMrv.h"
#include "storage/bases/RuzBaseClientServeurMrv.h"
#include "storage/cadre/AcceptationFichierServeurMrv.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"
#include "storage/debug/ImplDebugRuzBase.h"
#include "storage/patchs/ListePatcheursRuzBase.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CategorieCahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationCahierDeTexteElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDocumentJointTAF.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgressionElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_VisaCahierDeTexte.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"
#include "storage/tables/calendrier/RuzTableMrv_Alternance.h"
#include "storage/tables/classes/RuzTableMrv_Classe.h"
#include "storage/tables/classes/RuzTableMrv_PartieDeClasse.h"
#include "storage/tables/classes/RuzTableMrv_RelationPartiesDeClasse.h"
#include "storage/tables/competences/IndividuEvaluateur.h"
#include "storage/tables/competences/RuzTableMrv_Evaluation.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationSousItem.h"
#include "storage/tables/contacts/RuzTableMrv_Civilite.h"
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"
#include "storage/tables/courriers/RuzTableMrv_SMSType.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"
#include "storage/tables/cours/RuzTableMrv_Disponibilite.h"
#include "storage/tables/cours/RuzTableMrv_EtiquetteCours.h"
#include "storage/tables/cours/RuzTableMrv_LibelleCours.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursRessource.h"
#include "storage/tables/cours/RuzTableMrv_RelationDetachementCDTRessource.h"
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"
#include "storage/tables/eleves/ConvertisseurRelationGroupeEleveCVLAvant22.h"
#include "storage/tables/eleves/RuzTableMrv_DocJointEleve.h"
#include "storage/tables/eleves/RuzTableMrv_InfoMedicale.h"
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"
#include "storage/tables/eleves/RuzTableMrv_SymptomeMedical.h"
#include "storage/tables/eleves/ServicesGroupesElevesAvant22.h"
#include "storage/tables/entreprises/RuzTableMrv_Entreprise.h"
#include "storage/tables/etablissements/RuzTableMrv_GenreEtablissement.h"
#include "storage/tables/etablissements/RuzTableMrv_Zone.h"
#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"
#include "storage/tables/fichiers/RuzTableCP_FichierExterne.h"
#include "storage/tables/gep/RuzTableMrv_FonctionProf.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"
#include "storage/tables/matieres/RuzTableMrv_MetaMatiere.h"
#include "storage/tables/matieres/RuzTableMrv_PoleDisciplinaire.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/notation/RuzTableMrv_PeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_QCM.h"
#include "storage/tables/notation/RuzTableMrv_RelationExecutionQCMRepondant.h"
#include "storage/tables/orientation/RuzTableMrv_AvisOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_ModeleOrientation.h"
#include "storage/tables/orientation/RuzTableMrv_Nature.h"
#include "storage/tables/orientation/RuzTableMrv_SecteurDActivite.h"
#include "storage/tables/personnels/RuzTableMrv_FonctionPersonnel.h"
#include "storage/tables/personnels/RuzTableMrv_Personnel.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsIManuel.h"
#include "storage/tables/professeurs/RuzTableMrv_Statut.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"
#include "storage/tables/rencontres/RuzTableMrv_DisponibiliteRencontre.h"
#include "storage/tables/ressources/RuzTableMrv_ModificationRessource.h"
#include "storage/tables/ressources/RuzTableMrv_PrefsOptim.h"
#include "storage/tables/ressources/RuzTableMrv_Publication.h"
#include "storage/tables/salles/RuzTableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/tables/salles/RuzTableMrv_Site.h"
#include "storage/tables/stages/RuzTableMrv_LiensStages.h"
#include "storage/tables/stages/RuzTableMrv_SuiviStage.h"
#include "storage/tables/stages/RuzTableMrv_TypeDeStage.h"
#include "storage/tables/viescolaire/RuzTableMrv_ActeurDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_LieuDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Media.h"
#include "storage/tables/viescolaire/RuzTableMrv_MemoEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Observation.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObservationIndividuEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationObservationIndividu.h"
#include "storage/tables/viescolaire/RuzTableMrv_Sanction.h"

namespace calvane {

// A new module needs both its include and its call here. A call without the include does not
// compile, but an include without the call compiles and the module's registration is silently left
// out. Naming each function also makes the linker bring in its object file when the modules come
// from a static library. Nothing records that the list has run, so a second call goes through all
// of it again.
void EnregistrerStockageScolaire() {
  // The calls run strictly in the order written. An exception from one of them leaves the earlier
  // registrations in place and skips all the later ones.
  EnregistrerRuzXiMrv();
  EnregistrerRuzDatabaseFormatter();
  // Violation goes before the relation that names it, but the list does not keep to that order
  // everywhere: RelationPartiesDeClasse, below, comes well ahead of PartieDeClasse and Classe.
  EnregistrerRuzTableMrv_Violation();
  EnregistrerRuzTableMrv_RelationViolationCours();
  // This call and the next belong to the eleves folder, although their names lack the RuzTableMrv_
  // prefix that most of its modules carry. A search on that prefix misses them.
  EnregistrerConvertisseurRelationGroupeEleveCVLAvant22();
  EnregistrerServicesGroupesElevesAvant22();
  EnregistrerRuzTableMrv_RelationRessourceEleve();
  EnregistrerRuzTableMrv_RelationPartiesDeClasse();
  EnregistrerRuzFichierParametresMorvex();
  // Declares the unknown format text, number 81002, that DebutAppel raises when the annex data is
  // neither empty nor the simulation marker.
  EnregistrerGestionDonneesAnnexesBaseXi();
  // Declares texts 81003 and 81004: the title given to the display callback and the message noted
  // when the log file cannot be written.
  EnregistrerDebugRuzBase();
  EnregistrerAcceptationFichierServeurMrv();
  EnregistrerRuzBaseClientServeurMrv();
  // Few table registrations have run at this point: Violation, RelationViolationCours,
  // RelationRessourceEleve and RelationPartiesDeClasse. The other tables come later in the list,
  // so the registration of the converters must not count on them.
  EnregistrerConvertisseursBaseMrv();
  EnregistrerRuzTableMrv_AbsenceRessource();
  EnregistrerRuzTableMrv_MotifAbsenceEleve();
  EnregistrerRuzTableMrv_MotifAbsenceRessource();
  EnregistrerRuzTableMrv_MotifRetard();
  EnregistrerRuzTableMrv_ObjetDossier();
  EnregistrerRuzTableMrv_ActeurDossier();
  EnregistrerRuzTableMrv_MemoEleve();
  EnregistrerRuzTableMrv_Observation();
  EnregistrerRuzTableMrv_ObservationIndividuEleve();
  EnregistrerRuzTableMrv_RelationObservationIndividu();
  // The competences folder has three calls in this list: this one, which has no table prefix, the
  // relation just after it, and Evaluation much further down.
  EnregistrerIndividuEvaluateur();
  EnregistrerRuzTableMrv_RelationEvaluationSousItem();
  EnregistrerRuzTableMrv_Recreation();
  // Runs before NatureSanction, which comes later among the viescolaire calls.
  EnregistrerRuzTableMrv_Sanction();
  EnregistrerRuzTableMrv_RelationFamille();
  EnregistrerRuzTableMrv_RelationDocJointEleveEvenementVS();
  EnregistrerRuzTableMrv_VisaCahierDeTexte();
  EnregistrerRuzTableMrv_SymptomeMedical();
  EnregistrerRuzTableMrv_Alternance();
  EnregistrerRuzTableMrv_InfoMedicale();
  EnregistrerRuzTableMrv_LieuDossier();
  EnregistrerRuzTableMrv_Media();
  EnregistrerRuzTableMrv_ModificationRessource();
  EnregistrerRuzTableMrv_PrefsOptim();
  EnregistrerRuzTableMrv_PrioriteRessourceGroupeDeSalles();
  EnregistrerRuzTableMrv_Publication();
  EnregistrerRuzTableMrv_IndisponibiliteParticipantConseil();
  EnregistrerRuzTableMrv_DisponibiliteRencontre();
  EnregistrerRuzTableMrv_LettreType();
  // The prefix here is RuzTableCP_, not RuzTableMrv_: a tool or search that goes by the usual
  // prefix passes over this call.
  EnregistrerRuzTableCP_FichierExterne();
  EnregistrerRuzTableMrv_CategorieCahierDeTexte();
  EnregistrerRuzTableMrv_Civilite();
  // This call and the next are spelled RuzTablesMrv_, in the plural, as are their headers. The
  // singular form would not compile.
  EnregistrerRuzTablesMrv_InternetActualites();
  EnregistrerRuzTablesMrv_InternetAgenda();
  EnregistrerRuzTableMrv_RelationCoursRessource();
  EnregistrerRuzTableMrv_NatureSupport();
  EnregistrerRuzTableMrv_Mention();
  EnregistrerRuzTableMrv_PeriodeNotation();
  EnregistrerRuzTableMrv_Bulletin();
  EnregistrerRuzTableMrv_MaquetteReleve();
  EnregistrerRuzTableMrv_Disponibilite();
  EnregistrerRuzTableMrv_LibelleCours();
  EnregistrerRuzTableMrv_EtiquetteCours();
  // Comes after RelationPartiesDeClasse and before Classe, so neither of those registrations can
  // take this order for one that goes from parent to child.
  EnregistrerRuzTableMrv_PartieDeClasse();
  EnregistrerRuzTableMrv_Nature();
  EnregistrerRuzTableMrv_ModeleOrientation();
  EnregistrerRuzTableMrv_ModeleTravailAFaire();
  EnregistrerRuzTableMrv_Professeur();
  EnregistrerRuzTableMrv_Classe();
  // FonctionPersonnel precedes Personnel, whereas Professeur precedes FonctionProf: the order
  // within such a pair is not a convention to copy.
  EnregistrerRuzTableMrv_FonctionPersonnel();
  EnregistrerRuzTableMrv_Personnel();
  EnregistrerRuzTableMrv_FonctionProf();
  EnregistrerRuzTableMrv_ConvocationVieScolaire();
  EnregistrerRuzTableMrv_NaturePunition();
  EnregistrerRuzTableMrv_NatureSanction();
  // RelationEvaluationSousItem has already been registered by now, ahead of the Evaluation it
  // names.
  EnregistrerRuzTableMrv_Evaluation();
  EnregistrerRuzTableMrv_ExamenScolaire();
  EnregistrerRuzTableMrv_PoleDisciplinaire();
  EnregistrerRuzTableMrv_AvisOrientation();
  EnregistrerRuzTableMrv_LiensStages();
  EnregistrerRuzTableMrv_SuiviStage();
  EnregistrerRuzTableMrv_DocJointEleve();
  EnregistrerRuzTableMrv_TypeDeStage();
  EnregistrerRuzTableMrv_SecteurDActivite();
  EnregistrerRuzTableMrv_Zone();
  EnregistrerRuzTableMrv_Site();
  EnregistrerRuzTableMrv_Statut();
  EnregistrerRuzTableMrv_RelationAssouplissementMatiereRessource();
  EnregistrerRuzTableMrv_MetaMatiere();
  EnregistrerRuzTableMrv_Entreprise();
  EnregistrerRuzTableMrv_GenreEtablissement();
  EnregistrerRuzTableMrv_PrecisionDroit();
  // Here the table does come before its relation, RelationExecutionQCMRepondant.
  EnregistrerRuzTableMrv_QCM();
  EnregistrerRuzTableMrv_RelationExecutionQCMRepondant();
  EnregistrerRuzTableMrv_RelationDetachementCDTRessource();
  EnregistrerRuzTableMrv_RelationsIManuel();
  EnregistrerRuzTableMrv_RelationDossierProgressionElement();
  // The list of patchers is registered before the end: SMSType, Signature,
  // RelationCahierDeTexteElement and RelationDocumentJointTAF still follow. Its registration must
  // therefore not assume that every table is already in place; work that needs the full set has to
  // wait until this function has returned.
  EnregistrerListePatcheursRuzBase();
  EnregistrerRuzTableMrv_SMSType();
  EnregistrerRuzTableMrv_Signature();
  EnregistrerRuzTableMrv_RelationCahierDeTexteElement();
  // Once this last call returns, every registration of the list has run, and only then can a
  // caller rely on the whole set.
  EnregistrerRuzTableMrv_RelationDocumentJointTAF();
}

}  // namespace calvane
