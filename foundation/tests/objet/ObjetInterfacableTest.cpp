/*
 * Pins down the lifetime rules of interfacable objects and the order in which registered
 * finalisers run. An object from Creer lives by its reference count, while one from CreerPossede
 * belongs to its owner and survives a count of zero. Aggregation moves the count to a container,
 * and destroying an owned object that is still referenced puts the destruction off until the last
 * release. The test classes report their destruction through a flag or counter outside the object,
 * so it can still be read once they are gone.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {
namespace {

struct IEssai : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};

struct IAutre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AAAAAAAA-2222-3333-4444-555555555555}");
};

class TEssai : public TObjetInterfacable, public virtual IEssai {
  CALVANE_CLASSE(TEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEssai)

 public:
  explicit TEssai(bool* ADetruit = nullptr, bool ARelacherDansConstructeur = false)
      : FDetruit(ADetruit) {
    if (ARelacherDansConstructeur) {
      TRef<IEssai> soiMeme(this);  // counted to 1 then released to 0 while building
    }
  }
  ~TEssai() override {
    if (FDetruit) *FDetruit = true;
  }
  int Valeur() override { return 42; }

 private:
  // Points outside the object, so that it can be read after the destruction; null when the test
  // does not watch it.
  bool* FDetruit;
};

class TConteneur : public TObjetInterfacable, public virtual IAutre {
  CALVANE_CLASSE(TConteneur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAutre)
};

TEST(ObjetInterfacable, CountedObjectGoesOnLastRelease) {
  bool detruit = false;
  {
    TRef<IEssai> a = Creer<TEssai>(&detruit);
    TRef<IEssai> b = a;
    EXPECT_EQ(a->Valeur(), 42);
    // b still holds the object here, so it goes only when b leaves the block.
    a.Reset();
    EXPECT_FALSE(detruit);
  }
  EXPECT_TRUE(detruit);
}

TEST(ObjetInterfacable, ReleasedToZeroInsideItsConstructorSurvives) {
  bool detruit = false;
  TRef<TEssai> objet = Creer<TEssai>(&detruit, true);
  EXPECT_FALSE(detruit);
  // The reference taken and dropped while building leaves no trace: the one counted here is held
  // by objet itself.
  EXPECT_EQ(objet->CompteurReferences(), 1);
  objet.Reset();
  EXPECT_TRUE(detruit);
}

TEST(ObjetInterfacable, OwnedObjectIsFreedOnlyByItsOwner) {
  bool detruit = false;
  auto objet = CreerPossede<TEssai>(&detruit);
  for (int i = 0; i < 5; ++i) {
    // r ends with each turn, so the count falls back to zero five times without freeing the
    // object.
    TRef<IEssai> r = Interroger<IEssai>(objet.get());
    ASSERT_TRUE(r);
  }
  EXPECT_FALSE(detruit);
  EXPECT_EQ(objet->CompteurReferences(), 0);
  objet.reset();
  EXPECT_TRUE(detruit);
}

TEST(ObjetInterfacable, QueryAnswersListedInterfacesOnly) {
  TRef<TEssai> objet = Creer<TEssai>();
  EXPECT_TRUE(Interroger<IEssai>(objet));
  EXPECT_TRUE(Interroger<IInterface>(objet));
  EXPECT_TRUE(Interroger<IAvecConteneur>(objet));
  // Starting from a non-null value shows that a refused query writes null to the result instead of
  // leaving it untouched.
  void* obj = reinterpret_cast<void*>(1);
  EXPECT_EQ(static_cast<IEssai*>(objet.get())->QueryInterface(IAutre::IID, &obj), E_NOINTERFACE_);
  EXPECT_EQ(obj, nullptr);
  EXPECT_THROW(Convertir<IAutre>(objet), EIntfCastError);
}

TEST(ObjetInterfacable, AggregationMovesTheCountToTheContainer) {
  TRef<TConteneur> conteneur = Creer<TConteneur>();
  TRef<TEssai> agrege = Creer<TEssai>();
  TRef<IEssai> r2 = agrege, r3 = agrege;  // three references on the object
  ASSERT_EQ(agrege->CompteurReferences(), 3);

  EXPECT_TRUE(agrege->SetConteneur(static_cast<IAutre*>(conteneur.get()), false));
  // The container's own reference plus the three taken over from the aggregate make 4, and the
  // aggregate's own count drops to 0.
  EXPECT_EQ(conteneur->CompteurReferences(), 4);
  EXPECT_EQ(agrege->CompteurReferences(), 0);
  // An object that already has a container refuses another one.
  EXPECT_FALSE(agrege->SetConteneur(static_cast<IAutre*>(Creer<TConteneur>().get()), false));

  // Without delegation it answers from its own table while counting through the container.
  EXPECT_TRUE(Interroger<IEssai>(agrege));
  EXPECT_FALSE(Interroger<IAutre>(agrege));
  // The references handed out by the queries above were temporary and have been given back, hence
  // 4 again.
  EXPECT_EQ(conteneur->CompteurReferences(), 4);
  conteneur.Reset();  // the last release, through the aggregate, frees both
}

TEST(ObjetInterfacable, AggregatedCountedObjectGoesWithItsContainer) {
  bool detruit = false;
  TRef<TConteneur> conteneur = Creer<TConteneur>();
  TRef<TEssai> agrege = Creer<TEssai>(&detruit);
  ASSERT_TRUE(agrege->SetConteneur(static_cast<IAutre*>(conteneur.get()), true));
  EXPECT_TRUE(Interroger<IAutre>(agrege));  // delegated to the container
  conteneur.Reset();
  // The reference in agrege counts on the container, so it keeps both objects alive after
  // conteneur has let go.
  EXPECT_FALSE(detruit);
  agrege.Reset();
  EXPECT_TRUE(detruit);
}

TEST(ObjetInterfacable, LibererWithReferencesLeftOnlyMarks) {
  bool detruit = false;
  auto possede = CreerPossede<TEssai>(&detruit);
  // The smart pointer gives up the object without destroying it, which leaves Liberer as the one
  // way the owner's side ends its life.
  TEssai* objet = possede.release();
  TRef<IEssai> reference(objet);
  objet->Liberer();
  EXPECT_FALSE(detruit);
  reference.Reset();
  EXPECT_TRUE(detruit);

  bool detruit2 = false;
  auto libre = CreerPossede<TEssai>(&detruit2);
  // With no reference out, Liberer destroys the object at once, so the pointer is dead after this
  // call.
  libre.release()->Liberer();
  EXPECT_TRUE(detruit2);
}

// Counts its destructions and, while being destroyed, hands out and drops a
// reference to itself, as a destructor that unsubscribes may do.
class TEssaiCompteDestructions : public TObjetInterfacable, public virtual IEssai {
  CALVANE_CLASSE(TEssaiCompteDestructions, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEssai)

 public:
  explicit TEssaiCompteDestructions(int* ADestructions) : FDestructions(ADestructions) {}
  ~TEssaiCompteDestructions() override {
    ++*FDestructions;
    // The count goes up and back to zero in the middle of the destruction. If that release started
    // another destruction, the counter would go beyond 1.
    TRef<IEssai> soiMeme(this);
  }
  int Valeur() override { return *FDestructions; }

 private:
  int* FDestructions;
};

TEST(ObjetInterfacable, OwnedObjectDestroyedWithReferencesLeftGoesOnTheLastRelease) {
  int destructions = 0;
  auto possede = CreerPossede<TEssaiCompteDestructions>(&destructions);
  TRef<IEssai> premiere = Interroger<IEssai>(possede.get());
  TRef<IEssai> seconde = premiere;
  // possede is null after its reset, so this plain pointer is what still reaches the object; it
  // stays valid as long as premiere or seconde holds a reference.
  TObjetInterfacable* objet = possede.get();
  possede.reset();
  EXPECT_EQ(destructions, 0);
  EXPECT_TRUE(objet->EnDestruction());
  // Still whole: calls through the remaining references reach the object.
  EXPECT_EQ(premiere->Valeur(), 0);
  EXPECT_TRUE(Interroger<IEssai>(premiere));
  seconde.Reset();
  EXPECT_EQ(destructions, 0);
  premiere.Reset();
  EXPECT_EQ(destructions, 1);
}

TEST(ObjetInterfacable, OwnedObjectWithoutReferencesIsDestroyedOnceAtOnce) {
  int destructions = 0;
  auto possede = CreerPossede<TEssaiCompteDestructions>(&destructions);
  possede.reset();
  EXPECT_EQ(destructions, 1);
}

// Finalisers are registered here as plain functions and cannot capture anything, so they reach the
// test's vector through this pointer. It must point to a live vector whenever one of them runs.
std::vector<int>* GOrdre = nullptr;
void FinaliserUn() {
  GOrdre->push_back(1);
}
void FinaliserDeux() {
  GOrdre->push_back(2);
}
void FinaliserTrois() {
  GOrdre->push_back(3);
}

TEST(ClasseFinalisable, FinalisesInReverseOrderOfRegistration) {
  std::vector<int> ordre;
  GOrdre = &ordre;
  TClasseFinalisable::FinaliserTout();  // whatever earlier tests registered
  ordre.clear();
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserUn);
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserDeux);
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserTrois);
  TClasseFinalisable::FinaliserTout();
  EXPECT_EQ(ordre, (std::vector<int>{3, 2, 1}));
}

int GRenaissances = 0;
// Each run registers the next one, so a pass that went on until nothing was registered would never
// end.
void FinaliserQuiRevient() {
  ++GRenaissances;
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserQuiRevient);
}

TEST(ClasseFinalisable, StopsAFinaliserThatKeepsRegisteringAgain) {
  GRenaissances = 0;
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserQuiRevient);
  TClasseFinalisable::FinaliserTout();
  // The first run and 100 renewed ones: FinaliserTout gives up at that point and returns.
  EXPECT_EQ(GRenaissances, 101);
}

}  // namespace
}  // namespace calvane
