#include "application/serveur/AnalyseRequeteServeur.h"

#include <memory>

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/options/OptionsWrapperCALVANE.h"
#include "application/serveur/BaseScolaireEspacesServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"

namespace calvane {

namespace {

// The web-write dialogue of the loaded base and the reply builder it writes its elements with,
// shared by what the analyser is made with.
struct TDialogueBaseServeur {
  std::unique_ptr<TXmlDonnee> XmlDonnee;
  std::unique_ptr<TUtilitaireHttpDialogueServeurMrv> Dialogue;
};

}  // namespace

TRef<TAnalyseRequeteXML> CreerAnalyseRequeteServeur(
    TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
    const TCleRsaEspaces* ACleRsa, TVersionProduitEspaces AVersion,
    TIdentConnexionServeur AIdentConnexion, TGestionnaireFichiersPubliesTrelvix* AFichiersPublies,
    std::function<void(TRef<IDonneesClientCas>)> ASuivreDonneesClientCas,
    const THorlogeSessions& AHorloge) {
  auto dialogue = std::make_shared<TDialogueBaseServeur>();
  // The analyser whose events the dialogue publishes on; it is made before any base loads.
  auto analyseCreee = std::make_shared<TAnalyseRequeteXML*>(nullptr);
  TEnvironnementRegistresScolaires environnement;
  environnement.SuivreDonneesClientCas = std::move(ASuivreDonneesClientCas);
  environnement.IdentConnexion = AIdentConnexion;
  environnement.Version = std::move(AVersion);
  environnement.BaseScolaire = [](TBaseXi& ABase) {
    return TRef<IBaseScolaireEspaces>(Creer<TBaseScolaireEspacesServeur>(ABase));
  };
  environnement.DialogueDeBase = [dialogue, analyseCreee, ABlackList, AIdentConnexion](
                                     TBaseXi* ABase) -> TUtilitaireHttpDialogueServeur* {
    dialogue->Dialogue.reset();
    dialogue->XmlDonnee.reset();
    auto* base = dynamic_cast<TBaseXiMrv*>(ABase);
    if (!base || !*analyseCreee) return nullptr;
    TAnalyseRequeteXML& analyse = **analyseCreee;
    dialogue->XmlDonnee = std::make_unique<TXmlDonnee>(*base);
    dialogue->Dialogue = std::make_unique<TUtilitaireHttpDialogueServeurMrv>(
        *base, *dialogue->XmlDonnee, &analyse.GestionnaireEvenements(), ABlackList,
        [AIdentConnexion] { return AIdentConnexion ? AIdentConnexion() : 0; },
        TUtilitaireHttpDialogueServeurMrv::TFournisseurService{}, analyse.Horloge());
    return dialogue->Dialogue.get();
  };
  // The data server is told of each login through the base's dialogue, which outlives the
  // registry.
  environnement.NotifierAuthentification = [dialogue](uint32_t ANumeroUtilisateur,
                                                      TypeGenreEspace AGenreEspace) {
    if (dialogue->Dialogue)
      dialogue->Dialogue->Authentification_PourServeur(ANumeroUtilisateur, AGenreEspace);
  };
  environnement.TerminerModificationIDNathan = [dialogue](TParametresHttpSessionMrv& AParametres,
                                                          uint32_t AIdSaisie, bool AEchec) {
    if (dialogue->Dialogue) dialogue->Dialogue->ReponseIDNathan(AParametres, AIdSaisie, AEchec);
  };
  // The registry of the web spaces and grade requests over the loaded base, with its helpers
  // and the subscriptions of its sessions on the analyser's event manager.
  environnement.CreerRegistre = [dialogue, AFichiersPublies](
                                    TDependancesGestionnaireRequetesHttp ADependances,
                                    TAnalyseRequeteXML& AAnalyse) {
    if (!dialogue->Dialogue) return TRef<TGestionnaireRequetesHttp>();
    ADependances.GestionnaireEvenements = &AAnalyse.GestionnaireEvenements();
    TDependancesListeUtilitaires utilitaires{
        .Dialogue = *dialogue->Dialogue,
        .GestionnaireEvenements = &AAnalyse.GestionnaireEvenements(),
        .FichiersPublies = AFichiersPublies,
        .CleCalendrier = AAnalyse.Options().CleCalendrier,
        .ChiffrerAttributPage = ADependances.ChiffrerAttributPage,
        .ClePage = ADependances.ClePage,
        .AvecTAFsDansProgressions = OptionsApplication().ActiverLaGestionDesTAFsDansLesProgressions,
        .Horloge = AAnalyse.Horloge()};
    return TGestionnaireRequetesHttp::CreerRegistre(std::move(ADependances),
                                                    TableRoutesCvl(std::move(utilitaires)));
  };
  TRef<TAnalyseRequeteXML> analyse =
      Creer<TAnalyseRequeteXML>(std::move(ABlackList), std::move(AOptions), ACleRsa,
                                TEtapesSessions::Scolaires(), std::move(environnement), AHorloge);
  *analyseCreee = analyse.get();
  // The state service is made after the analyser: it is asked each time.
  analyse->SetConsultationModeExclusif([] {
    const TRef<IConsultationEtatModeExclusif> etat = ConsultationEtatModeExclusif();
    return etat && (etat->GetModeExclusif() || etat->GetVerrouClient());
  });
  return analyse;
}

}  // namespace calvane
