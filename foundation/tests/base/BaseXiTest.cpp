/*
 * Exercises a base of tables: look-up by class or name, initial articles, event publishing,
 * transactions over all tables, orphan removal, parameter blocks, attached objects and the change
 * count. Tests on the BaseXi fixture get a freshly created TBaseEssai each, so articles and
 * subscriptions do not carry over from one to the next. Event tests subscribe a TJournal, notify
 * through the base's publisher and compare the lines collected. The look-up test of the larger
 * base builds its own, with repeated classes and repeated names.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/tests/base/BaseEssai.h"

namespace calvane {
namespace {

using namespace essai;

// A listener that keeps each event as one line, its segments joined by spaces: TXiA,
// ApresCreation, 12 becomes "TXiA ApresCreation 12". The callback is bound to the journal's
// address, so a journal must not move or die while events can still reach it.
struct TJournal {
  std::vector<std::string> Lignes;
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    std::string ligne;
    for (const auto& s : AEvenement) ligne += (ligne.empty() ? "" : " ") + s;
    Lignes.push_back(ligne);
  }
  // The tests unsubscribe with the result of a second call, so two callbacks made from the same
  // journal have to count as the same listener.
  TypeCallbackNotification Callback() {
    return TypeCallbackNotification::Methode<&TJournal::Recevoir>(this);
  }
};

// Records the order in which the base runs the three steps. The list is held by reference and must
// outlive the handler.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireEssai(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  void InitialiserArticlesReference(bool) override { FAppels.push_back("Reference"); }
  void InitialiserArticlesObligatoires(bool) override { FAppels.push_back("Obligatoires"); }
  // The step is recorded before the throw, so a test can tell a step that ran and failed from one
  // that was not reached.
  void InitialiserArticlesParDefaut(uint32_t ANombre) override {
    FAppels.push_back("ParDefaut " + std::to_string(ANombre));
    throw Exception("échec");
  }
  std::vector<std::string>& FAppels;
};

class BaseXi : public ::testing::Test {
 protected:
  std::unique_ptr<TBaseEssai> FBase = CreerBaseXi<TBaseEssai>();
};

// GetTableFromType wants the exact class, while GetTableDeClasseOuDescendante also accepts a table
// whose class derives from the one asked for. A class that fits no table gives null from both.
TEST_F(BaseXi, TablesByExactClassOrDescendant) {
  EXPECT_EQ(FBase->NombreTables(), 3);
  EXPECT_EQ(FBase->GetTableFromType(TXiA::ClasseStatique()), FBase->FA);
  EXPECT_EQ(FBase->GetTableDeClasseOuDescendante(TXiADerivee::ClasseStatique()), FBase->FADerivee);
  EXPECT_EQ(FBase->GetTableFromType(TXiADeriveeEncore::ClasseStatique()), nullptr);
  EXPECT_EQ(FBase->GetTableDeClasseOuDescendante(TXiADeriveeEncore::ClasseStatique()), nullptr);
  // Both FA and FADerivee descend from this class, so several tables fit, and FA is the one
  // returned.
  EXPECT_EQ(FBase->GetTableDeClasseOuDescendante(TXiClientServeur_::ClasseStatique()), FBase->FA);
  EXPECT_EQ(FBase->FParametres->Publisher(), &FBase->Publisher());
  EXPECT_EQ(FBase->ParametreCreation(), 7);
}

// Classes of one name, each its own descriptor.
template <int N>
class TXiNumerotee : public TXiA {
  CALVANE_CLASSE(TXiNumerotee, TXiA)
};

// A's table twice, then enough tables of one name and distinct classes that the look-ups grow.
class TBaseNoms : public TBaseXi {
 public:
  TBaseNoms() : TBaseXi(0) {}
  std::vector<TXiClientServeur_*> FTables;

 protected:
  // The order fixes the indices used below: TXiA at 0 and again at 2, TXiADerivee at 1, the
  // numbered classes from 3 to 42.
  void CreerTables() override {
    Ajouter(CreerPossede<TXiA>());
    Ajouter(CreerPossede<TXiADerivee>());
    Ajouter(CreerPossede<TXiA>());
    AjouterNumerotees(std::make_integer_sequence<int, 40>());
  }

 private:
  // The raw pointer is taken before the move, which leaves ATable empty. Ownership goes to the
  // base, so FTables is valid only as long as the base lives.
  void Ajouter(std::unique_ptr<TXiClientServeur_> ATable) {
    FTables.push_back(ATable.get());
    AjouterTable(std::move(ATable));
  }
  // The comma fold runs from left to right, so TXiNumerotee<0> lands at index 3 and
  // TXiNumerotee<39> at index 42.
  template <int... N>
  void AjouterNumerotees(std::integer_sequence<int, N...>) {
    (Ajouter(CreerPossede<TXiNumerotee<N>>()), ...);
  }
};

TEST(BaseXiTables, AClassFindsItsLastTableAndANameTheFirstTableOfThatName) {
  auto base = CreerBaseXi<TBaseNoms>();
  const std::vector<TXiClientServeur_*>& tables = base->FTables;
  ASSERT_EQ(base->NombreTables(), 43);
  // A plain scan gives the expected answers: dernier is overwritten by each match and ends on the
  // last, premierDuNom is set once and stays on the first. For index 0, a TXiA, that means
  // tables[2] by class and tables[0] by name.
  for (size_t i = 0; i < tables.size(); ++i) {
    const TClasse& classe = tables[i]->Classe();
    TXiClientServeur_* dernier = nullptr;
    TXiClientServeur_* premierDuNom = nullptr;
    for (TXiClientServeur_* t : tables) {
      // Descriptors are compared by address, because the 40 numbered classes share one name.
      if (&t->Classe() == &classe) dernier = t;
      if (!premierDuNom && t->Classe().Nom == classe.Nom) premierDuNom = t;
    }
    EXPECT_EQ(base->GetTableFromType(classe), dernier) << i;
    EXPECT_EQ(base->PremiereTableNommee(classe.Nom), premierDuNom) << i;
  }
  EXPECT_EQ(base->GetTableFromType(TXiA::ClasseStatique()), tables[2]);
  EXPECT_EQ(base->PremiereTableNommee("TXiA"), tables[0]);
  EXPECT_EQ(base->PremiereTableNommee("TXiNumerotee"), tables[3]);
  EXPECT_EQ(base->GetTableFromType(TXiNumerotee<39>::ClasseStatique()), tables[42]);
  // A name has to match whole and in the same case: a prefix, a lower-case form, a class without a
  // table here and the empty name all give null.
  for (std::string_view absent : {"txia", "TXiB", "TXi", "TXiADeriveeEncore", ""})
    EXPECT_EQ(base->PremiereTableNommee(absent), nullptr) << absent;
  EXPECT_EQ(base->GetTableFromType(TXiB::ClasseStatique()), nullptr);
}

TEST_F(BaseXi, InitialArticlesWithVerificationOnlyNeverMakeTheDefaults) {
  std::vector<std::string> appels;
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiA::ClasseStatique(),
                                              Creer<TGestionnaireEssai>(appels));
  FBase->FA->Creer(TypeArticleA{0, "x"});
  // With true, the run stops after the mandatory articles, so the step that throws is not reached.
  FBase->InitialiserArticles(&TXiA::ClasseStatique(), true);
  EXPECT_EQ(appels, (std::vector<std::string>{"Reference", "Obligatoires"}));
  appels.clear();
  // The null class still reaches the handler declared for TXiA, and false lets the run go on to
  // the defaults.
  FBase->InitialiserArticles(nullptr, false);  // the failure is swallowed
  EXPECT_EQ(appels, (std::vector<std::string>{"Reference", "Obligatoires", "ParDefaut 1"}));
}

TEST_F(BaseXi, TableEventsReachSubscribersWithoutTableAndNothingWhileSimulating) {
  TJournal sansTable, surB;
  // A null table with cNotifGenerique and 0 hears any table: the creation of article 12 in A
  // arrives, with the table's name at the head of the path.
  ASSERT_TRUE(FBase->Publisher().AbonnerATable(nullptr, cNotifGenerique, 0, sansTable.Callback()));
  std::any arg;
  FBase->Publisher().NotifierTable(FBase->FA, cNotifApresCreation, arg, 12);
  EXPECT_EQ(sansTable.Lignes, std::vector<std::string>{"TXiA ApresCreation 12"});

  ASSERT_TRUE(
      FBase->Publisher().DesabonnerDeTable(nullptr, cNotifGenerique, 0, sansTable.Callback()));
  ASSERT_TRUE(FBase->Publisher().AbonnerATable(FBase->FB, cNotifGenerique, 0, surB.Callback()));
  FBase->Publisher().NotifierTable(FBase->FA, cNotifApresCreation, arg, 13);  // nobody on A
  FBase->Publisher().NotifierTable(FBase->FB, cNotifApresSuppression, arg, 2);
  // A listener of one table gets the path without the table's name, unlike the listener of all
  // tables above. The event on A left no line here.
  EXPECT_EQ(surB.Lignes, std::vector<std::string>{"ApresSuppression 2"});

  TRef<TBaseTransEssai> baseTrans = Creer<TBaseTransEssai>();
  baseTrans->FSimulation = true;
  TSetupBaseXi::SetBaseTrans(*FBase, baseTrans);
  EXPECT_TRUE(FBase->EstEnSimulation());
  FBase->Publisher().NotifierTable(FBase->FB, cNotifApresSuppression, arg, 3);
  // During a simulation the block does not take hold, as BlocageApi shows, and the deletion of
  // article 3 adds no line to the one already there.
  FBase->Publisher().BloquerApi();
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
  EXPECT_EQ(surB.Lignes.size(), 1u);
}

// Whether a rollback alone may take a table's rows back: only while every listener of the
// table, and every listener of all tables, is served by it.
TEST_F(BaseXi, ATableIsHeardPastARollbackWhileOneOfItsListenersIsNotServedByIt) {
  TPublisherBaseXi& publisher = FBase->Publisher();
  // EcouteeA and HorsAnnulationA are what table A must answer once the case's listener has joined
  // the served ones kept from earlier cases. That is why ServiSurB expects A to be heard: the
  // listener of ServiSurA is still subscribed.
  struct Cas {
    const char* Nom;
    const TCustomXi* Table;
    bool Servi;
    bool EcouteeA;
    bool HorsAnnulationA;
  };
  const Cas cas[] = {
      {"ServiSurA", FBase->FA, true, true, false},
      {"ServiSurB", FBase->FB, true, true, false},
      {"ServiSurToutes", nullptr, true, true, false},
      {"NonServiSurB", FBase->FB, false, true, false},
      {"NonServiSurA", FBase->FA, false, true, true},
      {"NonServiSurToutes", nullptr, false, true, true},
  };
  // One journal per case, since the served listeners stay subscribed together and each must be
  // removable on its own.
  TJournal ecoutes[std::size(cas)];
  EXPECT_FALSE(publisher.TableEcoutee(FBase->FA));
  EXPECT_FALSE(publisher.TableEcouteeHorsAnnulation(FBase->FA));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& un = cas[i];
    SCOPED_TRACE(un.Nom);
    ASSERT_TRUE(
        publisher.AbonnerATable(un.Table, cNotifGenerique, 0, ecoutes[i].Callback(), un.Servi));
    EXPECT_EQ(publisher.TableEcoutee(FBase->FA), un.EcouteeA);
    EXPECT_EQ(publisher.TableEcouteeHorsAnnulation(FBase->FA), un.HorsAnnulationA);
    // The listener is withdrawn with the flag it was subscribed with. What remains is served only,
    // so A must no longer be heard past a rollback.
    ASSERT_TRUE(
        publisher.DesabonnerDeTable(un.Table, cNotifGenerique, 0, ecoutes[i].Callback(), un.Servi));
    EXPECT_FALSE(publisher.TableEcouteeHorsAnnulation(FBase->FA));
    // Kept for the next cases: each one adds its listener to the served ones before it.
    if (un.Servi)
      ASSERT_TRUE(
          publisher.AbonnerATable(un.Table, cNotifGenerique, 0, ecoutes[i].Callback(), true));
  }
  // Every served listener gone, none is left counted.
  for (size_t i = 0; i < std::size(cas); ++i)
    if (cas[i].Servi)
      ASSERT_TRUE(publisher.DesabonnerDeTable(cas[i].Table, cNotifGenerique, 0,
                                              ecoutes[i].Callback(), true));
  EXPECT_FALSE(publisher.TableEcoutee(FBase->FA));
  TJournal autre;
  // With the flag left out, the listener counts as not served by the rollback, as the next check
  // shows.
  ASSERT_TRUE(publisher.AbonnerATable(FBase->FA, cNotifGenerique, 0, autre.Callback()));
  EXPECT_TRUE(publisher.TableEcouteeHorsAnnulation(FBase->FA));
  // A simulation delivers nothing.
  TRef<TBaseTransEssai> baseTrans = Creer<TBaseTransEssai>();
  baseTrans->FSimulation = true;
  TSetupBaseXi::SetBaseTrans(*FBase, baseTrans);
  // The unserved listener is still subscribed; the simulation outweighs it.
  EXPECT_FALSE(publisher.TableEcouteeHorsAnnulation(FBase->FA));
}

TEST_F(BaseXi, InhibitingTheBaseSilencesTablesBlocksAndApi) {
  TJournal tout;
  // Both subscriptions are needed: the one to everything, and the one to all tables for the table
  // event.
  FBase->Publisher().AbonnerATout(tout.Callback());
  FBase->Publisher().AbonnerATable(nullptr, cNotifGenerique, 0, tout.Callback());
  std::any arg;
  FBase->Publisher().InhiberEvenementsBase();
  FBase->Publisher().NotifierTable(FBase->FA, cNotifApresCreation, arg, 1);
  FBase->Publisher().NotifierParametreBase(*FBase->FParametres, cNotifApresModification, arg, "X");
  FBase->Publisher().NotifierApi("O", cNotifGenerique, arg, 0);
  EXPECT_TRUE(tout.Lignes.empty());
  // Events sent while inhibited are dropped rather than held back: after this call only the
  // notification that follows gives a line.
  FBase->Publisher().DesinhiberEvenementsBase();
  FBase->Publisher().NotifierParametreBase(*FBase->FParametres, cNotifApresModification, arg, "X");
  EXPECT_EQ(tout.Lignes,
            std::vector<std::string>{"PARAMBASE TParametresEssai ApresModification X"});
}

TEST_F(BaseXi, BaseTransactionCommitsAndRollsBackEveryTable) {
  TypeTransactionBaseXi transaction;
  TSetupBaseXi::Debuter(*FBase, transaction);
  // One transaction per table, matching the three tables of the base.
  ASSERT_EQ(transaction.FTransactions.size(), 3u);
  const uint32_t a = FBase->FA->Creer(TypeArticleA{0, "a"});
  FBase->FB->Creer(TypeArticleB{0, a});
  transaction.Annuler();
  EXPECT_EQ(FBase->FA->NombreArticles(), 0u);
  EXPECT_EQ(FBase->FB->NombreArticles(), 0u);
  EXPECT_TRUE(transaction.FTransactions.empty());

  // The same object serves again, because Annuler emptied its list of transactions.
  TSetupBaseXi::Debuter(*FBase, transaction);
  FBase->FA->Creer(TypeArticleA{0, "b"});
  transaction.Valider();
  EXPECT_EQ(FBase->FA->NombreArticles(), 1u);
  EXPECT_EQ(transaction.FSingletons, nullptr);
}

TEST_F(BaseXi, OrphanArticlesGoReferencedOnesStay) {
  const uint32_t garde = FBase->FA->Creer(TypeArticleA{0, "garde"});
  FBase->FA->Creer(TypeArticleA{0, "orphelin"});
  FBase->FB->Creer(TypeArticleB{0, garde});
  // Lists the classes whose unreferenced articles are to go. The article of B refers to garde, so
  // only orphelin is removed.
  FBase->FSansOrphelins = {&TXiA::ClasseStatique()};
  FBase->SupprimerArticlesOrphelins();
  EXPECT_EQ(FBase->FA->NombreArticles(), 1u);
  EXPECT_TRUE(FBase->FA->ArticleExiste(garde));
  // Emptying the base takes garde too, although an article of B refers to it.
  FBase->Vider();
  EXPECT_EQ(FBase->FA->NombreArticles(), 0u);
}

class TParametresEssaiDerive : public TParametresEssai {
  CALVANE_CLASSE(TParametresEssaiDerive, TParametresEssai)
};

// The cast accepts P and its descendants, so a TParametresEssaiDerive also answers to
// EstDe<TParametresEssai>.
template <class P>
bool EstDe(TParametresBase& ABloc) {
  return dynamic_cast<P*>(&ABloc) != nullptr;
}

TEST_F(BaseXi, KeptBlockLookUpsFindTheFirstOfTheClassAndForgetAbsencesWhenABlockComes) {
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresEssai>), FBase->FParametres);
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresBase>), FBase->FParametres);
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresEssaiDerive>), nullptr);
  // Asked twice on purpose: the second answer may come from a remembered absence, which the block
  // added below must cancel.
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresEssaiDerive>), nullptr);

  auto derive = CreerPossede<TParametresEssaiDerive>();
  TParametresEssaiDerive* ajoute = derive.get();
  FBase->AjouterParametres(std::move(derive));
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresEssaiDerive>), ajoute);
  // The added block fits this question as well, but the first block that fits keeps its place.
  EXPECT_EQ(FBase->ParametresRetenus(&EstDe<TParametresEssai>), FBase->FParametres);
}

TEST_F(BaseXi, OwnedAttachedObjectsGoWithTheBase) {
  struct TCache : TObjetInterfacable {
    explicit TCache(int* ADetruits) : FDetruits(ADetruits) {}
    ~TCache() override { ++*FDetruits; }
    int* FDetruits;
  };
  int detruits = 0;
  // The release gives up ownership, and the true passed to AttacherObjet hands it to the base. The
  // counter lives in the test, so it can be read after the object is gone.
  TObjetInterfacable* cache = CreerPossede<TCache>(&detruits).release();
  FBase->AttacherObjet(TObjetInterfacable::ClasseStatique(), cache, true);
  EXPECT_EQ(FBase->ObjetAttache(TObjetInterfacable::ClasseStatique()), cache);
  FBase.reset();
  EXPECT_EQ(detruits, 1);
}

// The base's change count moves on with a change of any of its tables or blocks, a rollback of
// the base's transaction included, and stays while the base is only read.
TEST_F(BaseXi, TheBasesChangeCountMovesOnWithEveryTableAndBlock) {
  uint64_t avant = FBase->Changements();
  // Each success moves avant forward, so a step is measured against the one before it and not
  // against the start.
  const auto aChange = [&](const char* ACas) {
    const uint64_t apres = FBase->Changements();
    EXPECT_GT(apres, avant) << ACas;
    avant = apres;
  };
  const uint32_t a = FBase->FA->Creer(TypeArticleA{0, "a"});
  aChange("a row of the first table");
  FBase->FB->Creer(TypeArticleB{0, a});
  aChange("a row of the last table");
  // Adding 1 guarantees a different value; a setter given the value it already has would not move
  // the count.
  FBase->FParametres->SetDuree(FBase->FParametres->FDuree + 1);
  aChange("a setting");
  TypeTransactionBaseXi transaction;
  TSetupBaseXi::Debuter(*FBase, transaction);
  FBase->FADerivee->Creer(TypeArticleA{0, "b"});
  aChange("a row in a transaction");
  transaction.Annuler();
  aChange("its rollback");
  // Row "a" was created before the transaction began, so the rollback leaves it in place.
  EXPECT_EQ(FBase->FA->NombreArticles(), 1u);
  EXPECT_EQ(FBase->FA->Donnees(a).Nom, "a");
  EXPECT_EQ(FBase->Changements(), avant) << "reads";
}

}  // namespace
}  // namespace calvane
