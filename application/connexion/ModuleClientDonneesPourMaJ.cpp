#include "application/connexion/ModuleClientDonneesPourMaJ.h"

#include "application/connexion/I_MachineAEtatsClientQuelm.h"
#include "shared/maj/I_ClientSvcMaj.h"

namespace calvane {

namespace {

void EntrerDeconnectePourMaJ() {
  if (TRef<IMachineAEtatsClientQuelm> machine = MachineAEtatsClientQuelm())
    machine->EntrerDeconnecte();
}

}  // namespace

TModuleClientDonneesPourMaJ::TModuleClientDonneesPourMaJ(TypeProduitsAcceptes AProduitsAcceptes,
                                                         TypeGenreProcess AGenre,
                                                         TypeProduitQuelmSorbalint AProduit,
                                                         const std::string& ANom,
                                                         TTraceSimple* ATrace)
    : FProduitsAcceptes(AProduitsAcceptes), FClient(Creer<TQsClientDonnees>()), FTrace(ATrace) {
  FClient->SetPortDistantUdp("55000");
  FClient->SetPortDistantTcp("49200");
  FClient->Tcp().FAdresseDistant = "127.0.0.1";
  FClient->SetGenreApplication(AGenre);
  FClient->SetGenreProduit(AProduit);
  FClient->SetNomApplication(ANom);
  FClient->SetKeepAlive(true);
  FClient->FConnexionAutomatique = false;

  FClient->FSurVerifierCompatibilite = [this](const TEnvoiHostServeur& AHost,
                                              TypeModeDeconnexionApplicatif& ACause) {
    FDerniereCompatibilite =
        TesterCompatibilite(AHost, 4, FProduitsAcceptes, TQsClient::VersionApplication(),
                            TypePaysDistribution::FRANCE, ACause);
    Tracer("Résultat du test de compatibilité : " + LibelleCompatibilite(FDerniereCompatibilite) +
           " " + LibelleCauseCompatibilite(FDerniereCompatibilite, ACause));
    return FDerniereCompatibilite;
  };
  FClient->FSurConnexionServeur = [this](int32_t) { Tracer("Connexion au Serveur réussie !"); };
  FClient->FSurDeconnexionServeur = [](int32_t) { EntrerDeconnectePourMaJ(); };
  FClient->FSurDesactivationTcp = [] { EntrerDeconnectePourMaJ(); };
  FClient->FSurErreurSocket = [this](int ACode, TypeEvenementErreurSocket AEvenement) {
    if (AEvenement != TypeEvenementErreurSocket::EES_Envoi) {
      TypeContexteDesactivation contexte;
      contexte.Init(TypeEnsembleProtocoles{TypeDefinitionProtocole::TCP},
                    TypeModeDeconnexionApplicatif::MDA_Aucun, false);
      try {
        FClient->DesactiverCommunications(contexte, true);
      } catch (const std::exception&) {
      }
    }
    Tracer("Échec de la connexion au Serveur (Erreur réseau #" + std::to_string(ACode) + ")");
  };
  // The data server knows this client only checks for an update.
  FClient->FSurRemplirHostClient = [](TEnvoiHostClient& AHost) {
    AHost.FOptions = TypeOptionsLancement{};
    AHost.FOptions.Inclure(TypeOptionLancement::OL_MiseAJour);
  };
  FClient->FSurReceptionHostServeur = [this](const TEnvoiHostServeur& AHost) {
    if (TRef<IMachineAEtatsClientQuelm> machine = MachineAEtatsClientQuelm())
      machine->EntrerConnecte();
    Tracer("Réception info host serveur (Version = " + AHost.FStrVersion + ")");
    return true;
  };
  FClient->Abonner<TEvenementMettreAJour>(TGestionnaireEvenement<TEvenementMettreAJour>::De<
                                          &TModuleClientDonneesPourMaJ::SurMettreAJour>(this));
}

TModuleClientDonneesPourMaJ::~TModuleClientDonneesPourMaJ() {
  FClient->Desabonner<TEvenementMettreAJour>(TGestionnaireEvenement<TEvenementMettreAJour>::De<
                                             &TModuleClientDonneesPourMaJ::SurMettreAJour>(this));
  FClient->FSurVerifierCompatibilite = nullptr;
  FClient->FSurConnexionServeur = nullptr;
  FClient->FSurDeconnexionServeur = nullptr;
  FClient->FSurDesactivationTcp = nullptr;
  FClient->FSurErreurSocket = nullptr;
  FClient->FSurRemplirHostClient = nullptr;
  FClient->FSurReceptionHostServeur = nullptr;
}

TGestionnaireInvocateursMultiples& TModuleClientDonneesPourMaJ::GetGestionnaireEvenements() {
  return FClient->GetGestionnaireInvocateurs();
}

void TModuleClientDonneesPourMaJ::Tracer(const std::string& ATexte) {
  if (FTrace) FTrace->Tracer(ATexte);
}

void TModuleClientDonneesPourMaJ::SurMettreAJour(TEvenementMettreAJour& AEvenement) {
  AEvenement.AMiseAJourReussie = false;
  if (AEvenement.ACompatibilite != TypeCompatibiliteApplications::CA_MiseAJourObligatoire ||
      FLancementEnCours)
    return;
  FLancementEnCours = true;
  try {
    Tracer("Lancement de la mise à jour.");
    TRef<IClientSvcMajSecondaire> client = Interroger<IClientSvcMajSecondaire>(ClientSvcMaj());
    if (client && client->InstallerVersionServeur(AEvenement.AHost.FVersion, false, true)) {
      AEvenement.AMiseAJourReussie = true;
      Tracer("Lancement de la mise à jour réussi.");
    } else {
      Tracer("Échec du lancement de la mise à jour.");
    }
  } catch (const std::exception& erreur) {
    FLancementEnCours = false;
    Tracer(std::string("Exception \"") + erreur.what() + "\" lors du lancement de la mise à jour.");
    throw;
  }
  FLancementEnCours = false;
}

}  // namespace calvane
