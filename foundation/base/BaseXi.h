#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/base/ParametresBase.h"
#include "foundation/collections/PlacesHachees.h"
#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "foundation/transactions/ObjetTransactionnel.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

class TBaseXi;
class TListeProxiesServicesInvocables;

// Base classes of a base's query objects and display formatters.
class TRequetesXi : public TObjetInterfacable {
  CALVANE_CLASSE(TRequetesXi, TObjetInterfacable)
};
class TRequetesVisu : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisu, TRequetesXi)
};

// The events of a base: its tables under "XICS" / table class / operation /
// article number, delivered only for tables that someone subscribed to, and
// nothing while the base simulates.
class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  explicit TPublisherBaseXi(TBaseXi& ABase) : FBase(ABase) {}

  bool EvenementsInhibes() override;
  static TypeSegments EvenementTable(const TCustomXi* ATable, TypeOperation AOperation,
                                     uint32_t ANumeroArticle);
  // AServiParAnnulation: the listener keeps right across a rolled-back transaction without
  // being told of the rows the rollback takes back (what it made of the level's changes is
  // undone with the level); unsubscribe it the same way.
  bool AbonnerATable(const TCustomXi* ATable, TypeOperation AOperation, uint32_t ANumeroArticle,
                     const TypeCallbackNotification& ACallback, bool AServiParAnnulation = false);
  bool DesabonnerDeTable(const TCustomXi* ATable, TypeOperation AOperation, uint32_t ANumeroArticle,
                         const TypeCallbackNotification& ACallback,
                         bool AServiParAnnulation = false);
  void NotifierTable(const TCustomXi* ATable, TypeOperation AOperation, std::any& AArg,
                     uint32_t ANumeroArticle);
  // Whether NotifierTable would deliver the table's events now.
  bool TableEcoutee(const TCustomXi* ATable);
  // Whether it would deliver them now to a listener that a rollback does not serve: a change
  // about to be rolled back must still be undone row by row for it.
  bool TableEcouteeHorsAnnulation(const TCustomXi* ATable);
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

 private:
  TBaseXi& FBase;
  std::map<const TCustomXi*, int32_t> FAbonnesParTable;  // null: subscriptions without table
  // Those of FAbonnesParTable that a rollback serves.
  std::map<const TCustomXi*, int32_t> FServisParAnnulation;
};

// One level begun on every table of a base and on its singletons.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  std::vector<TypeTransactionXi> FTransactions;

  void Valider();
  void Annuler();
  // Forgets the level without ending anything.
  void Oublier();
};

// The in-memory base: its parameter blocks, tables (in the order of every
// operation over all tables), query objects, publisher, multicast invokers and
// transactional singletons. Derived bases fill in the creation steps; make
// them with CreerBaseXi. Main thread only.
class TBaseXi {
 public:
  explicit TBaseXi(int32_t AParametre);
  virtual ~TBaseXi();
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;

  // The creation steps, in order: CreerParametres, CreerTables,
  // InitialiserAssociationsParGenre, PreparerTables, CreerRequetes, CreerRequetesVisu.
  // Run once, by CreerBaseXi, when the most derived class is built.
  void Creer();

  void AjouterParametres(std::unique_ptr<TParametresBase> AParametres);
  void AjouterTable(std::unique_ptr<TXiClientServeur_> ATable);
  void AjouterRequetes(std::unique_ptr<TRequetesXi> ARequetes);

  int32_t NombreTables() const { return static_cast<int32_t>(FTables.size()); }
  TXiClientServeur_* GetTableFromIndex(int32_t APosition) const;
  // The table registered for exactly that class; null when none.
  TXiClientServeur_* GetTableFromType(const TClasse& AClasse) const;
  // The first table in order whose class is named ANomClasse; null when none.
  TXiClientServeur_* PremiereTableNommee(std::string_view ANomClasse) const;
  // The exact class, else the first table in order of that class or a descendant.
  TXiClientServeur_* GetTableDeClasseOuDescendante(const TClasse& AClasse);
  const std::vector<std::unique_ptr<TParametresBase>>& Parametres() const { return FParametres; }
  // The first block in order that AEstDeLaClasse accepts, null when none. The answer is kept
  // under AEstDeLaClasse (one function per block class) until a block is added: a block's typed
  // look-up runs on every evaluation of a constraint, and a cast per block would cost more than
  // the evaluation.
  TParametresBase* ParametresRetenus(bool (*AEstDeLaClasse)(TParametresBase&));
  // Every table's and every parameter block's change count added up: it grows with any change
  // of the base's rows or settings and never goes back, so that a figure computed from the base
  // is still its while this is the sum it was computed under (a few hundred additions).
  uint64_t Changements() const;

  void PreparerTables();
  void DeclarerValeursInterdites();
  void DeclarerGestionnaireArticlesInitiaux(const TClasse& AClasseTable,
                                            TRef<IGestionnaireArticlesInitiaux> AGestionnaire);
  // For one table class (null: every table in order); failures are swallowed.
  void InitialiserArticles(const TClasse* AClasseTable, bool AVerificationSeulement);
  void Vider();
  virtual void SupprimerArticlesOrphelins();

  void CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction);
  bool EstEnSimulation();

  // Objects attached under their class; the owned ones are freed with the
  // base, the last attached first.
  void AttacherObjet(const TClasse& AClasse, TObjetInterfacable* AObjet, bool APosseder);
  TObjetInterfacable* ObjetAttache(const TClasse& AClasse) const;

  TPublisherBaseXi& Publisher() { return *FPublisher; }
  TCollectionSingletonsTransactionnels& Singletons() { return *FSingletons; }
  TAssocParGenreValeurEtTable& AssocParGenre() { return *FAssocParGenre; }
  TGestionnaireInvocateursMultiplesCS& Invocateurs() { return *FInvocateurs; }
  TListeProxiesServicesInvocables* Services() const { return FServices; }
  int32_t ParametreCreation() const { return FParametreCreation; }

 protected:
  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void InitialiserAssociationsParGenre() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void SetServices(TListeProxiesServicesInvocables* AServices) { FServices = AServices; }
  virtual std::vector<const TClasse*> TablesSansArticlesOrphelins() { return {}; }
  virtual void ReinitialiserApresVidage() {}
  virtual void RecalculerChampsDerives() {}

 private:
  friend class TSetupBaseXi;

  TListeProxiesServicesInvocables* FServices = nullptr;
  std::unique_ptr<TCollectionSingletonsTransactionnels> FSingletons;
  std::map<const TClasse*, TObjetInterfacable*> FObjetsAttaches;
  std::vector<std::unique_ptr<TObjetInterfacable>> FObjetsPossedes;
  std::map<const TClasse*, TRef<IGestionnaireArticlesInitiaux>> FGestionnaires;
  // Under the class descriptor's address, which is its own hash: a base's tables look up
  // others by class some 2,400 times while it is made.
  TPlacesHachees<TXiClientServeur_> FTablesParClasse;
  // The first table of each class name, under the name's hash: the people's and classes' tables
  // look up some 35 times the tables they link to while the base is made.
  TPlacesHachees<TXiClientServeur_> FTablesParNom;
  std::map<const TClasse*, TXiClientServeur_*> FCacheTablesParClasse;
  int32_t FParametreCreation;
  TRef<IBaseTrans> FBaseTrans;
  std::vector<std::unique_ptr<TParametresBase>> FParametres;
  std::vector<std::pair<bool (*)(TParametresBase&), TParametresBase*>> FParametresRetenus;
  std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
  std::vector<std::unique_ptr<TRequetesXi>> FRequetes;
  std::unique_ptr<TAssocParGenreValeurEtTable> FAssocParGenre;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
  std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FInvocateurs;
};

// Makes a base and runs its creation steps.
template <class T, class... A>
std::unique_ptr<T> CreerBaseXi(A&&... AArguments) {
  auto base = std::make_unique<T>(std::forward<A>(AArguments)...);
  base->Creer();
  return base;
}

// The network base's access to a base object.
class TSetupBaseXi {
 public:
  TSetupBaseXi() = delete;
  static void SetBaseTrans(TBaseXi& ABase, TRef<IBaseTrans> ABaseTrans);
  // Only when the list differs from the current one.
  static void SetServices(TBaseXi& ABase, TListeProxiesServicesInvocables* AServices);
  // Begins one level on every table in order, then takes the singletons.
  static void Debuter(TBaseXi& ABase, TypeTransactionBaseXi& ATransaction);
  static void ReinitialiserApresVidage(TBaseXi& ABase) { ABase.ReinitialiserApresVidage(); }
};

}  // namespace calvane
