#include "application/programme/EnregistrementsDemarrage.h"

#include "application/administration/ModeCommitApplication.h"
#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/FabriquesFacadesCoursMrv.h"
#include "application/bases/FabriquesServicesAdministrationMrv.h"
#include "application/bases/FabriquesServicesAnneeMrv.h"
#include "application/bases/FabriquesServicesCahierDeTexteMrv.h"
#include "application/bases/FabriquesServicesCompetencesMrv.h"
#include "application/bases/FabriquesServicesConseilsMrv.h"
#include "application/bases/FabriquesServicesEnseignementMrv.h"
#include "application/bases/FabriquesServicesFamillesMrv.h"
#include "application/bases/FabriquesServicesInternetMrv.h"
#include "application/bases/FabriquesServicesMessagesMrv.h"
#include "application/bases/FabriquesServicesNotationMrv.h"
#include "application/bases/FabriquesServicesParametresMrv.h"
#include "application/bases/FabriquesServicesPartenairesMrv.h"
#include "application/bases/FabriquesServicesPersonnelsMrv.h"
#include "application/bases/FabriquesServicesPrevisionnelMrv.h"
#include "application/bases/FabriquesServicesProfesseursMrv.h"
#include "application/bases/FabriquesServicesProfilsMrv.h"
#include "application/bases/FabriquesServicesQCMMrv.h"
#include "application/bases/FabriquesServicesRelationsMrv.h"
#include "application/bases/FabriquesServicesRencontresMrv.h"
#include "application/bases/FabriquesServicesResponsablesMrv.h"
#include "application/bases/FabriquesServicesSallesMrv.h"
#include "application/bases/FabriquesServicesStructureMrv.h"
#include "application/bases/FabriquesServicesVieScolaireMrv.h"
#include "application/bases/I_ServiceBasePubliee.h"
#include "application/maj/ImplClientBasNiveauSvcMaj.h"
#include "application/messages/I_ServiceMessagesALire.h"
#include "application/messages/ListeMessagesParDestinataire.h"
#include "application/modeexclusif/CommandesModeExclusif.h"
#include "application/options/OptionsCahierDeTexteServeur.h"
#include "application/transferts/CommandeGestionStatistiquesHebergement.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "application/transferts/IHMGestionFichierADistance.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/basestockee/RapportVerification.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/collections/ArrayOfCardinal.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/texte/Ressources.h"
#include "http/flux/FluxSerialisable.h"
#include "printing/rapports/CvlColon.h"
#include "printing/rapports/RessourcesImpression.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/qcm/MrvGlossaireQCM.h"
#include "schooldata/qcm/QSDrawText.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"
#include "services/cours/UtilitaireMrv_RepartitionCours.h"
#include "services/cours/UtilitaireMrv_SubstitutionRessource.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/saisie/ResultatSaisieHttp.h"
#include "shared/maj/ErreursSvcMaj.h"
#include "shared/maj/EvenementsSvcMaj.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/verificateurs/ErreursServicesStructure.h"
#include "timetable/violations/MrvDefViolations.h"
#include "transport/activation/ErreursActivationDesactivationServeur.h"
#include "transport/ordres/OrdreReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"
#include "web/actualites/UtilitaireHttpActualite.h"
#include "web/bulletin/UtilitaireHttpBulletin.h"
#include "web/cahierdetexte/ObjChargeTAF.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/droits/DroitsMiseEnPlaceEspaceHttp.h"
#include "web/droits/ListesEleveMiseEnPlaceEspaceHttp.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/fichiers/GestionnaireTraductionAdminServeurHttp.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/gadgets/GestionnaireGadgets.h"
#include "web/listes/ListesProfesseurMiseEnPlaceEspaceHttp.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

void EnregistrerUnitesServeur() {
  static bool enregistre = false;
  if (enregistre) return;
  enregistre = true;
  // Interface descriptions and parameter classes.
  EnregistrerFSTout();
  EnregistrerParametres();
  EnregistrerCommandeModification();
  // The data server tells its parameter blocks' changes as commands too.
  EnregistrerCommandeModificationParametreBase();
  // The data server's events travel among its modification commands.
  EnregistrerCommandeNotification();
  EnregistrerArrays();
  // Serialisable exception classes.
  EnregistrerClassesExceptionSerialisable();
  EnregistrerClassesResultat();
  EnregistrerErreursActivationDesactivationServeur();
  EnregistrerCryptageXml();
  EnregistrerClassesExceptionsServices();
  EnregistrerClassesErreursPoseSubstitut();
  EnregistrerExceptionsNommagePartie();
  EnregistrerExceptionsSubstitutionRessource();
  EnregistrerExceptionsRepartitionCours();
  EnregistrerErreursServicesStructure();
  // Serialisable object classes.
  EnregistrerClassesErreur();
  EnregistrerResultatBase();
  EnregistrerRapportVerification();
  EnregistrerClassesOrdresBaseUtilisateurs();
  EnregistrerClassesOrdreReseau();
  EnregistrerServicesInvocables();
  EnregistrerSerialisateursParametres();
  EnregistrerSerialisateursNumeroArticle();
  EnregistrerSerialisateursNumeroEtGenreArticle();
  EnregistrerSerialisateursArticle();
  EnregistrerFluxSerialisable();
  EnregistrerResultatSaisieHttp();
  EnregistrerCommandeGestionStatistiquesHebergement();
  EnregistrerErreursSvcMaj();
  EnregistrerEvenementsSvcMaj();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerClientBasNiveauSvcMaj();
  EnregistrerClassesCommandesModeExclusif();
  EnregistrerExceptionsGestionFichierADistance();
  EnregistrerCommandesTransfertFlux();
  EnregistrerListeMessagesParDestinataire();
  EnregistrerServiceMessagesALire();
  // The data server's service for the entries of the web spaces.
  EnregistrerServiceTrelvix();
  // The data server's teachers' service, which records a teacher's publisher identifier.
  EnregistrerServiceProfesseur();
  // The data server's published base, which names the list of that base's services.
  EnregistrerServiceBasePubliee();
  // The local services of a school base that run in this process.
  EnregistrerFabriquesServicesParametresMrv();
  EnregistrerFabriquesFacadesCoursMrv();
  EnregistrerFabriqueServiceFichierExterne();
  EnregistrerFabriquesServicesAdministrationMrv();
  EnregistrerFabriquesServicesStructureMrv();
  EnregistrerFabriquesServicesNotationMrv();
  EnregistrerFabriquesServicesQCMMrv();
  EnregistrerFabriquesServicesProfesseursMrv();
  EnregistrerFabriquesServicesCompetencesMrv();
  EnregistrerFabriquesServicesFamillesMrv();
  EnregistrerFabriquesServicesVieScolaireMrv();
  EnregistrerFabriquesServicesCahierDeTexteMrv();
  EnregistrerFabriquesServicesRelationsMrv();
  EnregistrerFabriquesServicesEnseignementMrv();
  EnregistrerFabriquesServicesAnneeMrv();
  EnregistrerFabriquesServicesRencontresMrv();
  EnregistrerFabriquesServicesConseilsMrv();
  EnregistrerFabriquesServicesResponsablesMrv();
  EnregistrerFabriquesServicesPersonnelsMrv();
  EnregistrerFabriquesServicesProfilsMrv();
  EnregistrerFabriquesServicesPartenairesMrv();
  EnregistrerFabriquesServicesMessagesMrv();
  EnregistrerFabriquesServicesInternetMrv();
  EnregistrerFabriquesServicesPrevisionnelMrv();
  EnregistrerFabriquesServicesSallesMrv();
  EnregistrerOptionsCahierDeTexteServeur();
  // The download of the external files from the data server.
  EnregistrerOrdreTelechargementFichierExterne();
  // Texts of the web helpers.
  EnregistrerUtilitaireDivers();
  EnregistrerObjChargeTAF();
  EnregistrerUtilitaireHttpAbsence();
  EnregistrerUtilitaireHttpActualite();
  EnregistrerUtilitaireHttpBulletin();
  EnregistrerUtilitaireHttpQCM();
  EnregistrerMrvGlossaireQCM();
  EnregistrerQSDrawText();
  EnregistrerChainesQCM();
  EnregistrerUtilitaireHttpCompetences();
  EnregistrerUtilitaireHttpListe();
  EnregistrerUtilitaireHttpListePeriodesNotation();
  EnregistrerUtilitaireListeDeProfesseur();
  EnregistrerGestionnaireGadgets();
  EnregistrerGestionnaireTraductionHttp();
  EnregistrerGestionnaireTraductionAdminServeurHttp();
  // The tab rules and teacher lists the set-up of the spaces asks of the web helpers.
  EnregistrerDroitsMiseEnPlaceEspace();
  EnregistrerListesProfesseurMiseEnPlaceEspace();
  EnregistrerListesEleveMiseEnPlaceEspace();
  EnregistrerAutorisationsMiseEnPlaceEspace();
  // The fonts of the printed pages and the logo of a school header that has none.
  EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
  // The process's table of the printed lists' columns.
  TXiInfosColonne::Instance();
  // The server commits its bases' calculation objects (relaxations, violations) itself.
  EnregistrerModeCommitParDefaut();
  // The kinds of potential violation, by diagnostic.
  DeclarerClassesViolations();
}

}  // namespace calvane
