/*
 * Calls the registration function of each school data unit, one after another. Being explicit, the
 * calls run in the order written here, which initialisers of static objects spread over several
 * units would not guarantee. They also make the program refer to each unit, so a linker taking
 * them from a static library does not leave them out.
 */
#include "schooldata/tables/DemarrageDonneesScolaires.h"

#include "schooldata/calendrier/ParametreDomaine.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/messages/MessageAEnvoyer.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_AbsenceRepas.h"
#include "schooldata/visu/RequetesVisu_CahierDeTexte.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"
#include "schooldata/visu/RequetesVisu_Dossier.h"
#include "schooldata/visu/RequetesVisu_ElementDossier.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"
#include "schooldata/visu/RequetesVisu_PassageInfirmerie.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/RequetesVisu_Sanction.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"
#include "schooldata/visu/Type_EtatAttestation.h"
#include "shared/application/TachesPlanifiees.h"

namespace calvane {

// There is no guard here against a second call, so its harmlessness rests on each function called.
// An exception from one of them would leave the later ones undone, without taking back those
// already made.
void EnregistrerDonneesScolaires() {
  EnregistrerMessagesAEnvoyer();
  // Week sets as typed parameters and arrays.
  EnregistrerParametreDomaine();
  EnregistrerResultatFichierExterne();
  // A new unit with texts of its own needs its header above and its call here; nothing in this
  // function finds units by itself.
  EnregistrerChainesEntete();
  EnregistrerChainesMetaMatiere();
  EnregistrerChainesInternetAgenda();
  EnregistrerChainesObjetDossier();
  EnregistrerChainesIssueInterventionInfirmerie();
  EnregistrerChainesTypeInterventionInfirmerie();
  EnregistrerChainesProfesseur();
  EnregistrerBlocsBaseXiMrv();
  // Comes from the shared layer, unlike the other units, which belong to schooldata.
  EnregistrerTachesPlanifiees();
  EnregistrerChainesNaturePunition();
  EnregistrerChainesNatureSanction();
  // The fixed words of the display formatters.
  EnregistrerRequetesVisu_AbsenceEleve();
  // The display calls follow the order of the visu headers included above, one call for each
  // header, so comparing the two lists shows an omission.
  EnregistrerRequetesVisu_AbsenceRepas();
  EnregistrerRequetesVisu_CahierDeTexte();
  EnregistrerRequetesVisu_Competence();
  EnregistrerRequetesVisu_ContrainteMatiereClasse();
  EnregistrerRequetesVisu_ConvocationVieScolaire();
  EnregistrerRequetesVisu_Dossier();
  EnregistrerRequetesVisu_ElementDossier();
  EnregistrerRequetesVisu_Eleve();
  EnregistrerRequetesVisu_EtiquetteCours();
  EnregistrerRequetesVisu_InfosBrevetEleve();
  EnregistrerRequetesVisu_PassageInfirmerie();
  EnregistrerRequetesVisu_PublicationSurInternet();
  EnregistrerRequetesVisu_Punition();
  EnregistrerRequetesVisu_Ressource();
  EnregistrerRequetesVisu_Sanction();
  EnregistrerRequetesVisu_ServiceNotation();
  EnregistrerRequetesVisu_Stage();
  // These last two come from the Type_ headers of the same visu folder and close the list.
  EnregistrerType_EvaluationsLivretScolaire();
  EnregistrerType_EtatAttestation();
}

}  // namespace calvane
