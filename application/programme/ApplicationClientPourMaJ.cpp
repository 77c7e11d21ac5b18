#include "application/programme/ApplicationClientPourMaJ.h"

#include <filesystem>

#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "application/connexion/MachineAEtatsClientPourMaj.h"
#include "application/connexion/ModuleClientDonneesPourMaJ.h"
#include "application/maj/ImplClientSvcMajNonGraphique.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {

TApplicationClientPourMaJ::TApplicationClientPourMaJ(
    TBouclePrincipale* ABoucle, TRef<IInformationApplication> AInformation,
    TypeGenreProcess AGenreProcess, TypeProduitsAcceptes AProduitsAcceptes,
    std::string ANomApplication, TypeProduitQuelmSorbalint AProduit,
    TRef<IContexteExecution> AContexte, TypeEnvironnementClientSvcMaj AEnvironnementMaj)
    : TApplicationQuelm(ABoucle),
      FInformation(std::move(AInformation)),
      FContexte(std::move(AContexte)),
      FProduit(AProduit),
      FNomApplication(std::move(ANomApplication)),
      FProduitsAcceptes(AProduitsAcceptes),
      FGenreProcess(AGenreProcess),
      FEnvironnementMaj(std::move(AEnvironnementMaj)) {}

TApplicationClientPourMaJ::~TApplicationClientPourMaJ() = default;

void TApplicationClientPourMaJ::CreerObjets() {
  TApplicationQuelm::CreerObjets();
  const std::string dossier = FContexte ? FContexte->GetDossier() : std::string();
  std::error_code erreur;
  std::filesystem::create_directories(dossier, erreur);

  TypeParamClientSvcMaj defauts;
  defauts.OptionsMaj.Inclure(osmMajAutomatique);
  defauts.HeureMaj = 0;
  defauts.MajDemarrage = true;
  TypeEnvironnementClientSvcMaj environnement = FEnvironnementMaj;
  if (environnement.CheminParametres.empty())
    environnement.CheminParametres =
        (std::filesystem::path(dossier) / "ParametresMaj.xcfg").string();
  TRef<TClientBasNiveauSvcMajNonGraphiqueAvecBase> basNiveau =
      Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(FInformation, false, defauts,
                                                        std::move(environnement));
  FClientMaj =
      Creer<TClientSvcMajNonGraphiqueSecondaire>(TRef<IClientBasNiveauSvcMaj>(basNiveau.get()));
  TSingletonDictionnaireExtensions::Ajouter<IClientSvcMaj>(TRef<IClientSvcMaj>(FClientMaj.get()));

  if (FContexte) TSingletonDictionnaireExtensions::Ajouter<IContexteExecution>(FContexte);

  FTraces = std::make_unique<TTraceSimple>(
      "TracesMaJ", false, 1, true,
      (std::filesystem::path(dossier) / "Journaux" / "TracesMaj" / "MisesAJour.traces").string());
  if (TLigneDeCommande::Processus().ParametrePresent("traces")) FTraces->Activer(1);
  FTraces->Tracer("Lancement de la mise à jour de " + FNomApplication + " dans le contexte \"" +
                  dossier + "\"");

  FParametres = Creer<TPersistanceParametresApplicatif>(dossier, TRef<IRecuperateurConfiguration>(),
                                                        FEnvironnementMaj.DossierVerrous);
  TSingletonDictionnaireExtensions::Ajouter<IPersistanceParametresApplicatif>(FParametres);
  FStockage = Creer<TStockageConnexionServeurPourMaj>(FParametres);
  TSingletonDictionnaireExtensions::Ajouter<IStockageConnexionServeurPourMaj>(FStockage);

  FModule = Creer<TModuleClientDonneesPourMaJ>(FProduitsAcceptes, FGenreProcess, FProduit,
                                               FNomApplication, FTraces.get());
  TSingletonDictionnaireExtensions::Ajouter<IGestionClientDonnees>(
      TRef<IGestionClientDonnees>(FModule.get()));

  FInformationsMachine = Creer<TInformationsMachineAEtats>();
  FMachine = Creer<TMachineAEtatsClientPourMaj>(
      TRef<IInformationsMachineAEtats>(FInformationsMachine.get()), FStockage, FTraces.get());
  TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(
      TRef<IMachineAEtatsClientQuelm>(FMachine.get()));
  TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(
      TRef<IInformationsMachineAEtats>(FInformationsMachine.get()));
}

void TApplicationClientPourMaJ::Demarrer() {
  TApplicationQuelm::Demarrer();
  FClientMaj->Demarrer();
  if (!FClientMaj->EstConnecte()) {
    SetCodeSortie(KSortieEchec);
    throw Exception(KMessageServiceMajAbsent);
  }
  FInformationsMachine->SetAdresse(FStockage->GetAdresseServeur());
  FInformationsMachine->SetPort(FStockage->GetPortTcpServeur());
  FMachine->Demarrer(FModule.get());
}

void TApplicationClientPourMaJ::LibererObjets() {
  if (FModule) {
    TypeContexteDesactivation contexte;
    contexte.Init(
        TypeEnsembleProtocoles{TypeDefinitionProtocole::TCP, TypeDefinitionProtocole::UDP},
        TypeModeDeconnexionApplicatif::MDA_Aucun, false);
    try {
      FModule->GetClient().DesactiverCommunications(contexte, true);
    } catch (...) {
    }
  }
  if (FMachine) FMachine->Arreter();
  for (const TGUID& iid :
       {IInformationsMachineAEtats::IID, IMachineAEtatsClientQuelm::IID, IGestionClientDonnees::IID,
        IStockageConnexionServeurPourMaj::IID, IPersistanceParametresApplicatif::IID,
        IContexteExecution::IID, IClientSvcMaj::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  FInformationsMachine.Reset();
  FMachine.Reset();
  FModule.Reset();
  FStockage.Reset();
  FParametres.Reset();
  FClientMaj.Reset();
  FTraces.reset();
  TApplicationQuelm::LibererObjets();
}

}  // namespace calvane
