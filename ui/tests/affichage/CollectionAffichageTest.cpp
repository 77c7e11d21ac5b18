/*
 * Checks a tree of display objects: adding and removing, dotted addresses, updates, activation and
 * the search for a neighbour. The fixture holds the root collection and bare pointers to the
 * objects placed in the tree, whose activations and deactivations go to one shared journal.
 * Activation tests clear the journal after any preparatory call, then compare what the next calls
 * add, because the order of events matters as much as the final state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/affichage/CollectionAffichage.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;

// An object with children whose every event lands in one journal.
class TObjetNote : public TObjetAffichage {
 public:
  TObjetNote(std::string AID, std::vector<std::string>& AJournal)
      : TObjetAffichage(std::move(AID)) {
    SurActivation = [&AJournal](TObjetAffichage& AObjet, bool, bool ACible) {
      AJournal.push_back("Activation " + AObjet.ID() + (ACible ? " cible" : ""));
    };
    SurDesactivation = [&AJournal](TObjetAffichage& AObjet, bool) {
      AJournal.push_back("Desactivation " + AObjet.ID());
    };
  }
  using TObjetAffichage::CreerSousCollection;
};

class CollectionAffichageTest : public testing::Test {
 protected:
  TObjetNote* Ajouter(TCollectionAffichage& ACollection, const std::string& AID) {
    // Declared with the base type because the collection's Ajouter takes this very pointer
    // variable, not a temporary. The typed pointer is taken beforehand, while objet is sure to
    // hold the object.
    std::unique_ptr<TObjetAffichage> objet = std::make_unique<TObjetNote>(AID, FJournal);
    auto* note = static_cast<TObjetNote*>(objet.get());
    EXPECT_GE(ACollection.Ajouter(objet), 0);
    return note;
  }
  // Two servers of two pages each.
  void Arbre() {
    FServeur1 = Ajouter(FRacine, "S1");
    // Both calls on S1 must yield the same collection, since later tests expect P1 and P2 to be
    // siblings.
    FPage11 = Ajouter(FServeur1->CreerSousCollection(), "P1");
    FPage12 = Ajouter(FServeur1->CreerSousCollection(), "P2");
    FServeur2 = Ajouter(FRacine, "S2");
    // P1 exists under S1 as well: an ID has to be unique within its own collection, not in the
    // whole tree.
    FPage21 = Ajouter(FServeur2->CreerSousCollection(), "P1");
  }

  // Declared before FRacine and so destroyed after it: the handlers of the objects in the tree
  // hold a reference to this journal.
  std::vector<std::string> FJournal;
  TCollectionAffichage FRacine;
  TObjetNote* FServeur1 = nullptr;
  TObjetNote* FPage11 = nullptr;
  TObjetNote* FPage12 = nullptr;
  TObjetNote* FServeur2 = nullptr;
  TObjetNote* FPage21 = nullptr;
};

TEST_F(CollectionAffichageTest, AnIDPresentInAnotherCaseIsRefusedAndLeftToTheCaller) {
  Ajouter(FRacine, "ABC");
  std::unique_ptr<TObjetAffichage> doublon = std::make_unique<TObjetAffichage>("abc");
  EXPECT_EQ(FRacine.Ajouter(doublon), -1);
  ASSERT_NE(doublon, nullptr);
  EXPECT_EQ(doublon->Collection(), nullptr);
  EXPECT_EQ(FRacine.Inserer(doublon, 0), -1);
  std::unique_ptr<TObjetAffichage> autre = std::make_unique<TObjetAffichage>("x");
  // Placed ahead of ABC, x takes index 0 and ABC moves to 1, which makes 2 the first index past
  // the end.
  EXPECT_EQ(FRacine.Inserer(autre, 0), 0);
  EXPECT_EQ(FRacine.GetItemFromID("X"), FRacine.GetItemFromIndex(0));
  EXPECT_EQ(FRacine.GetItemFromIndex(2), nullptr);
  EXPECT_EQ(FRacine.GetItemFromIndex(-1), nullptr);
}

struct TypeCasAdresse {
  const char* Adresse;
  std::vector<std::string> Parties;  // empty: null
};

class SplitAdresseTest : public testing::TestWithParam<TypeCasAdresse> {};

TEST_P(SplitAdresseTest, KeepsTheNonEmptyParts) {
  const auto parties = TCollectionAffichage::SplitAdresse(GetParam().Adresse);
  if (GetParam().Parties.empty()) {
    EXPECT_EQ(parties, nullptr);
  } else {
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(*parties, GetParam().Parties);
  }
}

// Empty pieces are dropped wherever they fall: a..b.. leaves a and b. When nothing remains, as for
// "...", the result is null and not an empty vector.
INSTANTIATE_TEST_SUITE_P(Cas, SplitAdresseTest,
                         testing::Values(TypeCasAdresse{"a..b..", {"a", "b"}},
                                         TypeCasAdresse{".a", {"a"}},
                                         TypeCasAdresse{"S1.P2", {"S1", "P2"}},
                                         TypeCasAdresse{"", {}}, TypeCasAdresse{"...", {}}));

TEST_F(CollectionAffichageTest, AnAddressIsBuiltOneLevelAtATime) {
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse("S1", "P2"), "S1.P2");
  EXPECT_TRUE(TCollectionAffichage::IDValide("P2"));
  // The dot separates the levels of an address, so an ID may not contain one.
  EXPECT_FALSE(TCollectionAffichage::IDValide("S1.P2"));
}

TEST_F(CollectionAffichageTest, AnObjectWhoseChildrenAllHideIsHiddenToo) {
  Arbre();
  int32_t appels = 0;
  const auto cacher = [&appels](void*, TObjetAffichage&, TypeEtatObjetAffichage& AEtat) {
    ++appels;
    AEtat.Visible = false;
  };
  FPage11->SurMiseAJour = cacher;
  FPage12->SurMiseAJour = cacher;
  // Every bit starts set, to show that Update replaces the caller's value: just the structure
  // change may remain.
  TypeChangementsUpdateCollectionAffichage changements = 0xFF;
  FRacine.Update(nullptr, changements);
  // One call for each page of S1; the servers have no handler, so S1 is hidden purely as a result
  // of its pages.
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(changements, EnsembleChangement(CUCA_Structure));
  EXPECT_FALSE(FServeur1->Visible());
  EXPECT_TRUE(FServeur2->Visible());
  EXPECT_EQ(FRacine.NombreVisibles(), 1);
  // Nothing changed since: no change reported.
  FRacine.Update(nullptr, changements);
  EXPECT_EQ(changements, 0);
}

TEST_F(CollectionAffichageTest, ANewTextIsReportedAsATextChange) {
  Arbre();
  FServeur2->SurMiseAJour = [](void* AContexte, TObjetAffichage& AObjet, TypeEtatObjetAffichage&) {
    AObjet.Libelle = *static_cast<std::string*>(AContexte);
  };
  // The handler receives this string's address through the untyped context, so its cast must match
  // the type passed to Update.
  std::string contexte = "Serveur 2";
  TypeChangementsUpdateCollectionAffichage changements = 0;
  FRacine.Update(&contexte, changements);
  EXPECT_EQ(changements, EnsembleChangement(CUCA_Libelles));
  EXPECT_EQ(FServeur2->Libelle, "Serveur 2");
}

TEST_F(CollectionAffichageTest, ACurrentObjectTurnedInactiveGivesWayWithoutEvents) {
  Arbre();
  ASSERT_TRUE(FServeur1->Activer(false, false));
  FJournal.clear();
  // The handlers capture both flags by reference, so changing one here alters what the next Update
  // sees.
  bool actif1 = false;
  bool actif2 = true;
  FServeur1->SurMiseAJour = [&actif1](void*, TObjetAffichage&, TypeEtatObjetAffichage& AEtat) {
    AEtat.Actif = actif1;
  };
  FServeur2->SurMiseAJour = [&actif2](void*, TObjetAffichage&, TypeEtatObjetAffichage& AEtat) {
    AEtat.Actif = actif2;
  };
  TypeChangementsUpdateCollectionAffichage changements = 0;
  FRacine.Update(nullptr, changements);
  // S1 has turned inactive and S2 is still active, so the current mark moves. The empty journal
  // shows that Update does this without the activation handlers.
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur2);
  EXPECT_TRUE(FJournal.empty());
  // With no other usable object the inactive one stays current.
  actif2 = false;
  FRacine.Update(nullptr, changements);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur2);
}

TEST_F(CollectionAffichageTest, ActivatingAPageActivatesItsServerFirst) {
  Arbre();
  ASSERT_TRUE(FPage12->Activer(true, false));
  // The word cible marks the object that was asked for; S1 is activated just on the way to P2.
  EXPECT_THAT(FJournal, ElementsAre("Activation S1", "Activation P2 cible"));
  EXPECT_TRUE(FServeur1->EstCourant());
  EXPECT_TRUE(FPage12->EstCourant());
  FJournal.clear();
  // The server's current page follows it: deactivated with it, activated again after it.
  ASSERT_TRUE(FServeur2->Activer(false, false));
  ASSERT_TRUE(FServeur1->Activer(false, false));
  // P2 remains the current page of S1 while S2 is current. Coming back to S1 therefore deactivates
  // P2 once more and activates it again, without the target mark because S1 was the one requested.
  EXPECT_THAT(FJournal, ElementsAre("Desactivation S1", "Desactivation P2", "Activation S2 cible",
                                    "Desactivation S2", "Activation S1 cible", "Desactivation P2",
                                    "Activation P2"));
}

TEST_F(CollectionAffichageTest, ActivatingTheCurrentObjectFiresBothEvents) {
  Arbre();
  ASSERT_TRUE(FServeur2->Activer(false, false));
  FJournal.clear();
  // S2 is already current; with the second argument true, it still goes through a full
  // deactivation and activation.
  ASSERT_TRUE(FServeur2->Activer(false, true));
  EXPECT_THAT(FJournal, ElementsAre("Desactivation S2", "Activation S2 cible"));
}

TEST_F(CollectionAffichageTest, ARefusalFromTheParentChangesNothing) {
  Arbre();
  ASSERT_TRUE(FPage11->Activer(true, false));
  FJournal.clear();
  std::vector<std::string> demandes;
  // Writing false to AAccepter is the refusal. The page's handler leaves the flag alone and is
  // there to reveal whether it was asked at all.
  FServeur2->SurDemandeActivation = [&demandes](TObjetAffichage& AObjet, bool, bool& AAccepter) {
    demandes.push_back(AObjet.ID());
    AAccepter = false;
  };
  FPage21->SurDemandeActivation = [&demandes](TObjetAffichage& AObjet, bool, bool&) {
    demandes.push_back(AObjet.ID());
  };
  EXPECT_FALSE(FPage21->Activer(true, false));
  // The outermost is asked first and its refusal stops the asking.
  EXPECT_EQ(demandes, std::vector<std::string>{"S2"});
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur1);
  // The refused page has not become current within S2 either, so no half of the switch has been
  // carried out.
  EXPECT_EQ(FServeur2->SousCollection()->ObjetAffichageCourant(), nullptr);
}

TEST_F(CollectionAffichageTest, TheNeighbourIsLookedForUpTheAccessibleParents) {
  Arbre();
  // P1 of S2 has no sibling: the search goes on from S2, which finds S1.
  EXPECT_EQ(FPage21->ObjetVoisin(true), nullptr);
  EXPECT_EQ(FPage21->ObjetVoisin(false), FServeur1);
  EXPECT_EQ(FPage11->ObjetVoisin(false), FPage12);
  TSetupObjetAffichage::SetVisible(*FServeur1, false);
  // P1 itself was not hidden; the hidden S1 above it is what makes it inaccessible.
  EXPECT_FALSE(FPage11->EstAccessible());
  // Its parent hidden, P1 of S1 skips its sibling and asks the parent's neighbour.
  EXPECT_EQ(FPage11->ObjetVoisin(false), FServeur2);
  EXPECT_EQ(FPage11->ObjetParent(), FServeur1);
  EXPECT_EQ(FServeur1->ObjetParent(), nullptr);
}

TEST_F(CollectionAffichageTest, ARemovedCurrentObjectIsNoLongerCurrent) {
  Arbre();
  ASSERT_TRUE(FServeur1->Activer(false, false));
  std::unique_ptr<TObjetAffichage> rendu;
  // The object comes back through rendu, so FServeur1 remains a valid pointer for the checks that
  // follow, and S2 moves up to index 0.
  EXPECT_EQ(FRacine.Supprimer(*FServeur1, rendu), 1);
  EXPECT_EQ(rendu.get(), FServeur1);
  EXPECT_EQ(rendu->Collection(), nullptr);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), nullptr);
  EXPECT_EQ(FRacine.IndexOf(FServeur2), 0);
}

}  // namespace
}  // namespace calvane
