#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "application/connexion/CompatibiliteApplications.h"
#include "application/maj/ImplClientBasNiveauSvcMaj.h"
#include "application/modele/ApplicationQuelm.h"
#include "application/administration/CodeSortieApplication.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/TraceSimple.h"
#include "shared/application/I_ContexteExecution.h"

namespace calvane {

class TModuleClientDonneesPourMaJ;
class TMachineAEtatsClientPourMaj;
class TInformationsMachineAEtats;
class TClientSvcMajNonGraphiqueSecondaire;
struct IStockageConnexionServeurPourMaj;
struct IPersistanceParametresApplicatif;

// The program run for the switches maj and testmaj: it registers with the update service,
// connects to the data server the server last used, and has the update service install the
// data server's version when the update is obligatory; then it ends.
class TApplicationClientPourMaJ : public TApplicationQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationClientPourMaJ, TApplicationQuelm)

 public:
  static constexpr const char* KMessageServiceMajAbsent =
      "Connexion impossible au service de mise à jour";

  TApplicationClientPourMaJ(TBouclePrincipale* ABoucle, TRef<IInformationApplication> AInformation,
                            TypeGenreProcess AGenreProcess, TypeProduitsAcceptes AProduitsAcceptes,
                            std::string ANomApplication, TypeProduitQuelmSorbalint AProduit,
                            TRef<IContexteExecution> AContexte,
                            TypeEnvironnementClientSvcMaj AEnvironnementMaj = {});
  ~TApplicationClientPourMaJ() override;

  TRef<IInformationApplication> GetInformationApplication() override { return FInformation; }
  void CreerObjets() override;
  void Demarrer() override;
  void LibererObjets() override;

  TypeGenreProcess GenreProcess() const { return FGenreProcess; }
  const std::string& NomApplicationMaj() const { return FNomApplication; }
  TypeProduitQuelmSorbalint Produit() const { return FProduit; }
  TTraceSimple* TracesMaJ() { return FTraces.get(); }
  TModuleClientDonneesPourMaJ* Module() { return FModule.get(); }

 private:
  TRef<IInformationApplication> FInformation;
  TRef<IContexteExecution> FContexte;
  TypeProduitQuelmSorbalint FProduit;
  std::string FNomApplication;
  TypeProduitsAcceptes FProduitsAcceptes;
  TypeGenreProcess FGenreProcess;
  TypeEnvironnementClientSvcMaj FEnvironnementMaj;
  std::unique_ptr<TTraceSimple> FTraces;
  TRef<TClientSvcMajNonGraphiqueSecondaire> FClientMaj;
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
  TRef<TModuleClientDonneesPourMaJ> FModule;
  TRef<TMachineAEtatsClientPourMaj> FMachine;
  TRef<TInformationsMachineAEtats> FInformationsMachine;
};

}  // namespace calvane
