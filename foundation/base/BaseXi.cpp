/*
 * Holds a base's tables, parameter blocks and singletons in memory, finds tables by class or name,
 * publishes their events and ends their transaction levels together. The Ajouter methods move each
 * object into an owning vector, while the hashed places and the caches keep bare pointers to the
 * same objects, so both must be emptied before the vectors. The publisher counts subscriptions per
 * table, which lets a notification without listener stop early, and asks the base whether a
 * simulation runs. Debuter opens one level per table, and Valider or Annuler then ends them,
 * tables first and singletons last.
 */
#include "foundation/base/BaseXi.h"

#include <functional>
#include <string_view>

namespace calvane {

// TPublisherBaseXi

bool TPublisherBaseXi::EvenementsInhibes() {
  return FBase.EstEnSimulation();
}

TypeSegments TPublisherBaseXi::EvenementTable(const TCustomXi* ATable, TypeOperation AOperation,
                                              uint32_t ANumeroArticle) {
  // Generic operation with article 0 gives XICS / class. Article 7 forces the operation segment in
  // even when generic, giving XICS / class / operation / 7, so a number keeps its depth in the
  // path. A null table leaves out the class segment.
  TypeSegments chemin{std::string(cEvenementXiCS)};
  if (ATable) chemin.emplace_back(ATable->Classe().Nom);
  if (AOperation != cNotifGenerique || ANumeroArticle != 0) {
    chemin.emplace_back(SegmentOperation(AOperation));
    if (ANumeroArticle != 0) chemin.push_back(std::to_string(ANumeroArticle));
  }
  return chemin;
}

namespace {

void Compter(std::map<const TCustomXi*, int32_t>& AAbonnes, const TCustomXi* ATable,
             int32_t AEcart) {
  // An entry is erased as soon as its count falls to 0, so a key in the map means at least one
  // subscription. TableEcoutee relies on this when it only tests contains.
  auto i = AAbonnes.try_emplace(ATable, 0).first;
  if ((i->second += AEcart) <= 0) AAbonnes.erase(i);
}

int32_t Nombre(const std::map<const TCustomXi*, int32_t>& AAbonnes, const TCustomXi* ATable) {
  const auto i = AAbonnes.find(ATable);
  return i == AAbonnes.end() ? 0 : i->second;
}

}  // namespace

bool TPublisherBaseXi::AbonnerATable(const TCustomXi* ATable, TypeOperation AOperation,
                                     uint32_t ANumeroArticle,
                                     const TypeCallbackNotification& ACallback,
                                     bool AServiParAnnulation) {
  if (!Abonner(EvenementTable(ATable, AOperation, ANumeroArticle), ACallback)) return false;
  // Counted only once Abonner has accepted, so a refused subscription leaves both counts alone. A
  // null table is counted under the null key.
  Compter(FAbonnesParTable, ATable, 1);
  if (AServiParAnnulation) Compter(FServisParAnnulation, ATable, 1);
  return true;
}

bool TPublisherBaseXi::DesabonnerDeTable(const TCustomXi* ATable, TypeOperation AOperation,
                                         uint32_t ANumeroArticle,
                                         const TypeCallbackNotification& ACallback,
                                         bool AServiParAnnulation) {
  if (!Desabonner(EvenementTable(ATable, AOperation, ANumeroArticle), ACallback)) return false;
  if (FAbonnesParTable.contains(ATable)) Compter(FAbonnesParTable, ATable, -1);
  // The flag must be the one given on subscribing. Were a served listener removed with false, its
  // count here would stay at 1, and a later unserved listener would compare as 1 > 1 and go unseen
  // by TableEcouteeHorsAnnulation.
  if (AServiParAnnulation && FServisParAnnulation.contains(ATable))
    Compter(FServisParAnnulation, ATable, -1);
  return true;
}

bool TPublisherBaseXi::TableEcoutee(const TCustomXi* ATable) {
  if (EvenementsInhibes()) return false;
  // A subscription without table concerns all tables, so the null key alone makes any table
  // listened to.
  return FAbonnesParTable.contains(ATable) || FAbonnesParTable.contains(nullptr);
}

bool TPublisherBaseXi::TableEcouteeHorsAnnulation(const TCustomXi* ATable) {
  if (EvenementsInhibes()) return false;
  // Served subscriptions are also counted in FAbonnesParTable, so a surplus means an unserved one:
  // 3 subscriptions of which 2 are served answer true, 2 of 2 answer false.
  return Nombre(FAbonnesParTable, ATable) > Nombre(FServisParAnnulation, ATable) ||
         Nombre(FAbonnesParTable, nullptr) > Nombre(FServisParAnnulation, nullptr);
}

void TPublisherBaseXi::NotifierTable(const TCustomXi* ATable, TypeOperation AOperation,
                                     std::any& AArg, uint32_t ANumeroArticle) {
  // Tested before the path is built, which spares the strings for a table nobody listens to.
  if (!TableEcoutee(ATable)) return;
  Notifier(EvenementTable(ATable, AOperation, ANumeroArticle), AArg);
}

void TPublisherBaseXi::InhiberEvenementsBase() {
  TPublisherParametresBase::InhiberEvenementsBase();
  ActivationEvenement({std::string(cEvenementXiCS)}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
  // Undoes InhiberEvenementsBase in reverse: the table events come back first, then the inherited
  // ones.
  ActivationEvenement({std::string(cEvenementXiCS)}, true);
  TPublisherParametresBase::DesinhiberEvenementsBase();
}

// TypeTransactionBaseXi

void TypeTransactionBaseXi::Valider() {
  for (TypeTransactionXi& t : FTransactions) {
    t.Valider();
    // The ended level is replaced by an empty one before the next table is ended. When the method
    // completes, the list is empty and FSingletons null, so a second call does nothing.
    t = TypeTransactionXi();
  }
  FTransactions.clear();
  if (FSingletons) FSingletons->Commit();
  FSingletons = nullptr;
}

void TypeTransactionBaseXi::Annuler() {
  // Levels are rolled back in table order, as in Valider, not in reverse.
  for (TypeTransactionXi& t : FTransactions) {
    t.Annuler();
    t = TypeTransactionXi();
  }
  FTransactions.clear();
  if (FSingletons) FSingletons->Rollback();
  FSingletons = nullptr;
}

void TypeTransactionBaseXi::Oublier() {
  FSingletons = nullptr;
  FTransactions.clear();
}

// TBaseXi

TBaseXi::TBaseXi(int32_t AParametre)
    : FSingletons(std::make_unique<TCollectionSingletonsTransactionnels>()),
      FParametreCreation(AParametre),
      FAssocParGenre(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(*this)),
      FInvocateurs(std::make_unique<TGestionnaireInvocateursMultiplesCS>()) {}

TBaseXi::~TBaseXi() {
  while (!FObjetsPossedes.empty()) {
    // The object leaves the vector and loses its attachments before it is destroyed at the end of
    // this pass. Its destructor can therefore still find objects attached earlier, but not itself.
    std::unique_ptr<TObjetInterfacable> objet = std::move(FObjetsPossedes.back());
    FObjetsPossedes.pop_back();
    // Erased by value, not by key, because one object may be attached under several classes.
    std::erase_if(FObjetsAttaches,
                  [&](const auto& AAttache) { return AAttache.second == objet.get(); });
  }
  FObjetsAttaches.clear();
  FGestionnaires.clear();
  FSingletons.reset();
  FRequetes.clear();
  // The places and the cache point into FTables, so they are emptied while the tables still exist.
  FTablesParClasse.Vider();
  FTablesParNom.Vider();
  FCacheTablesParClasse.clear();
  TXiClientServeur_::PreparerLiberationEnBloc(FTables);
  FTables.clear();
  // These are bare pointers to the blocks freed on the next line.
  FParametresRetenus.clear();
  FParametres.clear();
  // Released after the blocks, which hold a bare pointer to it. FAssocParGenre likewise outlives
  // the tables that received its address in PreparerTables.
  FPublisher.reset();
  FInvocateurs.reset();
  FAssocParGenre.reset();
}

void TBaseXi::Creer() {
  CreerParametres();
  CreerTables();
  InitialiserAssociationsParGenre();
  PreparerTables();
  CreerRequetes();
  CreerRequetesVisu();
}

void TBaseXi::AjouterParametres(std::unique_ptr<TParametresBase> AParametres) {
  AParametres->SetPublisher(FPublisher.get());
  FParametres.push_back(std::move(AParametres));
  // A class answered absent may be the new block's.
  FParametresRetenus.clear();
}

TParametresBase* TBaseXi::ParametresRetenus(bool (*AEstDeLaClasse)(TParametresBase&)) {
  for (const auto& [estDeLaClasse, bloc] : FParametresRetenus)
    if (estDeLaClasse == AEstDeLaClasse) return bloc;
  TParametresBase* trouve = nullptr;
  for (const auto& bloc : FParametres)
    if (AEstDeLaClasse(*bloc)) {
      trouve = bloc.get();
      break;
    }
  // A null answer is kept too, so asking for an absent class costs one full search until the next
  // block is added.
  FParametresRetenus.emplace_back(AEstDeLaClasse, trouve);
  return trouve;
}

namespace {

// Whether a table's class has the name.
struct TClasseNommee {
  std::string_view FNom;
  bool operator()(const TXiClientServeur_& ATable) const { return ATable.Classe().Nom == FNom; }
};

uint64_t HachageNom(std::string_view ANom) {
  return std::hash<std::string_view>{}(ANom);
}

}  // namespace

void TBaseXi::AjouterTable(std::unique_ptr<TXiClientServeur_> ATable) {
  const std::string_view nom = ATable->Classe().Nom;
  const uint64_t hachage = HachageNom(nom);
  // The hash only narrows the search and TClasseNommee confirms the name, as two names may share a
  // hash. A later table with the same class name is not placed here, so the first one added keeps
  // answering.
  if (!FTablesParNom.Trouver(hachage, TClasseNommee{nom}))
    FTablesParNom.Placer(hachage, ATable.get(), TClasseNommee{nom});
  FTablesParClasse.Placer(reinterpret_cast<uintptr_t>(&ATable->Classe()), ATable.get());
  FTables.push_back(std::move(ATable));
}

void TBaseXi::AjouterRequetes(std::unique_ptr<TRequetesXi> ARequetes) {
  FRequetes.push_back(std::move(ARequetes));
}

TXiClientServeur_* TBaseXi::GetTableFromIndex(int32_t APosition) const {
  // at throws std::out_of_range for a bad position; a negative one becomes a huge size_t and
  // throws as well.
  return FTables.at(static_cast<size_t>(APosition)).get();
}

TXiClientServeur_* TBaseXi::GetTableFromType(const TClasse& AClasse) const {
  return FTablesParClasse.Trouver(reinterpret_cast<uintptr_t>(&AClasse));
}

TXiClientServeur_* TBaseXi::PremiereTableNommee(std::string_view ANomClasse) const {
  return FTablesParNom.Trouver(HachageNom(ANomClasse), TClasseNommee{ANomClasse});
}

TXiClientServeur_* TBaseXi::GetTableDeClasseOuDescendante(const TClasse& AClasse) {
  // The exact class is tried before the cache, so a table of that very class added later takes
  // over from a cached descendant.
  if (TXiClientServeur_* table = GetTableFromType(AClasse)) return table;
  if (auto i = FCacheTablesParClasse.find(&AClasse); i != FCacheTablesParClasse.end())
    return i->second;
  for (const auto& table : FTables)
    if (table->Classe().HeriteDe(AClasse)) {
      FCacheTablesParClasse[&AClasse] = table.get();
      return table.get();
    }
  // A failed search is not cached: the next call searches again and can find a table added
  // meanwhile.
  return nullptr;
}

uint64_t TBaseXi::Changements() const {
  uint64_t somme = 0;
  for (const auto& table : FTables) somme += table->Changements();
  for (const auto& bloc : FParametres) somme += bloc->Changements();
  return somme;
}

void TBaseXi::PreparerTables() {
  // Two passes, so that no table declares its references while another still lacks the shared
  // associations.
  for (const auto& table : FTables) table->SetAssocParGenre(FAssocParGenre.get());
  for (const auto& table : FTables) table->DeclarerReferencements();
}

void TBaseXi::DeclarerValeursInterdites() {
  for (const auto& table : FTables) table->DeclarerValeursInterdites();
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(
    const TClasse& AClasseTable, TRef<IGestionnaireArticlesInitiaux> AGestionnaire) {
  FGestionnaires[&AClasseTable] = std::move(AGestionnaire);
}

void TBaseXi::InitialiserArticles(const TClasse* AClasseTable, bool AVerificationSeulement) {
  if (!AClasseTable) {
    for (size_t i = 0; i < FTables.size(); ++i)
      InitialiserArticles(&FTables[i]->Classe(), AVerificationSeulement);
    return;
  }
  auto gestionnaire = FGestionnaires.find(AClasseTable);
  TXiClientServeur_* table = GetTableFromType(*AClasseTable);
  if (gestionnaire == FGestionnaires.end() || !gestionnaire->second || !table) return;
  try {
    // Taken before the reference and mandatory articles are made: if those steps add 3 rows to an
    // empty table, the default step still receives 0.
    const uint32_t nombreAvant = table->NombreArticles();
    gestionnaire->second->InitialiserArticlesReference(AVerificationSeulement);
    gestionnaire->second->InitialiserArticlesObligatoires(AVerificationSeulement);
    if (!AVerificationSeulement) gestionnaire->second->InitialiserArticlesParDefaut(nombreAvant);
  } catch (...) {
    // A table whose predefined articles fail keeps what it has; the others go on.
  }
}

void TBaseXi::Vider() {
  for (const auto& table : FTables) table->Vider();
  // ReinitialiserApresVidage is not run here; TSetupBaseXi gives access to it as a separate step.
  FSingletons->Initialiser();
}

void TBaseXi::SupprimerArticlesOrphelins() {
  // The list is empty unless a derived base overrides it, and its order matters: a row that loses
  // its last reference after its turn stays until the next call.
  for (const TClasse* classe : TablesSansArticlesOrphelins()) {
    TXiClientServeur_* table = GetTableFromType(*classe);
    if (!table) continue;
    for (uint32_t numero : table->ListeNumeros()) {
      try {
        // Both tests are made just before each deletion, since an earlier one may have removed
        // this row or freed it of its last reference.
        if (table->ArticleExiste(numero) && table->NombreReferencements(numero) == 0)
          table->Supprimer(numero);
      } catch (...) {
        // An article that cannot go stays; the next one is tried.
      }
    }
  }
}

void TBaseXi::CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) {
  // Without a transaction base ATransaction is left as the caller passed it.
  if (FBaseTrans) FBaseTrans->CreerTransaction(ASimulation, ATransaction);
}

bool TBaseXi::EstEnSimulation() {
  // Without a transaction base the answer is false, so events are not held back.
  return FBaseTrans && FBaseTrans->EstEnSimulation();
}

void TBaseXi::AttacherObjet(const TClasse& AClasse, TObjetInterfacable* AObjet, bool APosseder) {
  // Replaces the entry of that class, but an owned object replaced this way is still freed only
  // with the base. Pass APosseder once per object, as each such call creates an owner that will
  // delete it.
  FObjetsAttaches[&AClasse] = AObjet;
  if (APosseder) FObjetsPossedes.emplace_back(AObjet);
}

TObjetInterfacable* TBaseXi::ObjetAttache(const TClasse& AClasse) const {
  auto i = FObjetsAttaches.find(&AClasse);
  return i == FObjetsAttaches.end() ? nullptr : i->second;
}

// TSetupBaseXi

void TSetupBaseXi::SetBaseTrans(TBaseXi& ABase, TRef<IBaseTrans> ABaseTrans) {
  ABase.FBaseTrans = std::move(ABaseTrans);
}

void TSetupBaseXi::SetServices(TBaseXi& ABase, TListeProxiesServicesInvocables* AServices) {
  if (AServices != ABase.FServices) ABase.SetServices(AServices);
}

void TSetupBaseXi::Debuter(TBaseXi& ABase, TypeTransactionBaseXi& ATransaction) {
  ATransaction.FTransactions.clear();
  ATransaction.FTransactions.reserve(ABase.FTables.size());
  for (const auto& table : ABase.FTables) {
    table->DebutTransaction();
    ATransaction.FTransactions.emplace_back(table.get());
  }
  // Only a bare pointer is taken, so the base must outlive the level. It is set last: if a table
  // throws in a fresh structure it is still null, and ending the structure leaves the singletons
  // alone.
  ATransaction.FSingletons = ABase.FSingletons.get();
}

}  // namespace calvane
