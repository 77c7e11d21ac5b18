/*
 * Exercises the queue of deferred work: items added to the manager wait there until the main loop,
 * or a direct call to TraiterSuivant, runs them in order. The fixture gives each test its own
 * loop, manager and trace, and the order of the trace entries is what most checks compare. Menu
 * commands go through the same manager, which finds them by name and runs them at once or queues
 * them.
 */
#include <gtest/gtest.h>

#include "platform/mainloop/BouclePrincipale.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {
namespace {

// A menu element whose state the test sets by hand. Children are plain pointers that it does not
// own, and its click handler captures the element itself, so the elements must outlive every use
// of the menu.
class TMenuEssai : public TElementMenu {
 public:
  TMenuEssai(std::string ANom, bool AActif, std::vector<std::string>* ATrace)
      : FNom(std::move(ANom)), FActif(AActif), FTrace(ATrace) {}
  std::string Nom() const override { return FNom; }
  bool Actif() const override { return FActif; }
  TypeNotifyEvent GestionnaireClic() const override {
    // Without a trace the element has no click handler at all, as for the root of the menu test.
    if (!FTrace) return nullptr;
    return [this](void* ASender) {
      // Records whether the sender received is this element or some other object.
      FTrace->push_back(FNom + (ASender == this ? " par lui" : " par autre"));
    };
  }
  std::vector<TElementMenu*> SousElements() const override { return FFils; }
  std::vector<TElementMenu*> FFils;

 private:
  std::string FNom;
  bool FActif;
  std::vector<std::string>* FTrace;
};

class TraitementDiffereTest : public ::testing::Test {
 protected:
  TBouclePrincipale FBoucle;
  TRef<TGestionTraitementDiffere> FGestion = Creer<TGestionTraitementDiffere>();
  std::vector<std::string> FTrace;

  void Executer() {
    // The request to quit is queued last, so the loop first runs all the items added before it.
    FGestion->AjouterCallback([this] { FBoucle.Quitter(); });
    FBoucle.Executer();
  }
};

TEST_F(TraitementDiffereTest, ItemsRunInQueueOrderAndNeverInsideEachOther) {
  // The items are added from inside a running event; "gestionnaire fini" coming first in the trace
  // shows that adding an item does not run it on the spot.
  FBoucle.Poster([this] {
    FGestion->AjouterNotifyEvent(
        nullptr,
        [this](void*) {
          FTrace.push_back("premier debut");
          // A nested loop (a modal dialog) must not run the next deferred item.
          for (int i = 0; i < 5; ++i) FBoucle.TraiterUnEvenement(false);
          FTrace.push_back("premier fin");
        },
        nullptr);
    FGestion->AjouterNotifyEvent(
        nullptr, [this](void*) { FTrace.push_back("second"); }, nullptr);
    FGestion->AjouterCallback([this] { FBoucle.Quitter(); });
    FTrace.push_back("gestionnaire fini");
  });
  FBoucle.Executer();
  EXPECT_EQ(FTrace, (std::vector<std::string>{"gestionnaire fini", "premier debut", "premier fin",
                                              "second"}));
  EXPECT_FALSE(FGestion->EnAttente());
}

TEST_F(TraitementDiffereTest, AFailingItemIsDroppedAndFreesItsSender) {
  bool libere = false;
  // The third argument frees the sender and must be called even though the handler throws. The
  // callback queued behind must run as well.
  FGestion->AjouterNotifyEvent(
      &libere, [](void*) { throw Exception("panne"); }, [&] { libere = true; });
  FGestion->AjouterCallback([this] { FTrace.push_back("suivant"); });
  Executer();
  EXPECT_TRUE(libere);
  EXPECT_EQ(FTrace, std::vector<std::string>{"suivant"});
}

// Readiness is read through a reference to the test's own variable, so the test can change it
// after the item is queued.
class TPasPret : public TTraitementDiffere {
 public:
  explicit TPasPret(bool& APret) : FPret(APret) {}
  bool EstPret() override { return FPret; }
  bool Executer() override { return true; }
  bool& FPret;
};

TEST_F(TraitementDiffereTest, AnItemNotReadyBlocksThoseBehindIt) {
  bool pret = false;
  FGestion->Ajouter(Creer<TPasPret>(pret));
  FGestion->AjouterCallback([this] { FTrace.push_back("derriere"); });
  // The first call stops at the unready item, so the callback behind it stays queued. Once the
  // item is ready, two more calls are needed, and the answer becomes true on the last.
  EXPECT_FALSE(FGestion->TraiterSuivant());
  EXPECT_TRUE(FTrace.empty());
  pret = true;
  EXPECT_FALSE(FGestion->TraiterSuivant());
  EXPECT_TRUE(FGestion->TraiterSuivant());
  EXPECT_EQ(FTrace, std::vector<std::string>{"derriere"});
}

TEST_F(TraitementDiffereTest, RunsMenuCommandsByName) {
  TMenuEssai racine("racine", true, nullptr), fichier("Fichier", true, &FTrace),
      ouvrir("Ouvrir", true, &FTrace), inactif("Inactif", false, &FTrace),
      doublon("Ouvrir", true, &FTrace), apres("Apres", true, &FTrace);
  // Children are declared before the next sibling: Fichier, Ouvrir, Inactif, then the second
  // Ouvrir, where the walk ends. Apres comes after it and so is never known by name.
  fichier.FFils = {&ouvrir, &inactif};
  racine.FFils = {&fichier, &doublon, &apres};
  FGestion->DeclarerMenu(racine);  // stops at the duplicate
  EXPECT_FALSE(FGestion->ExecuterMenu("Apres", nullptr, true));
  EXPECT_FALSE(FGestion->ExecuterMenu("Inactif", nullptr, false));
  EXPECT_FALSE(FGestion->ExecuterMenu("Absent", nullptr, false));
  // The three refusals, for an undeclared, an inactive and an unknown name, must leave nothing in
  // the queue.
  EXPECT_FALSE(FGestion->EnAttente());
  // With true the command runs during the call, and a null sender is replaced by the element
  // itself, hence "par lui".
  EXPECT_TRUE(FGestion->ExecuterMenu("Ouvrir", nullptr, true));
  int autre = 0;
  // With false the command waits for the loop, so the sender's variable must still exist when
  // Executer runs it.
  EXPECT_TRUE(FGestion->ExecuterMenu("Fichier", &autre, false));
  EXPECT_EQ(FTrace, std::vector<std::string>{"Ouvrir par lui"});
  Executer();
  EXPECT_EQ(FTrace, (std::vector<std::string>{"Ouvrir par lui", "Fichier par autre"}));
}

}  // namespace
}  // namespace calvane
