/*
 * Exercises a process-wide dictionary that maps GUIDs to interface references, reached only
 * through static functions. Entries are added on the test's own thread, then looked up, removed by
 * GUID or dropped together by Finaliser. Since this state outlives a test, the fixture finalises
 * it after each one, which lets the tests reuse the same GUIDs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {
namespace {

const TGUID G1 = TGUID::Depuis("{00000001-0000-0000-0000-000000000000}");
const TGUID G2 = TGUID::Depuis("{00000002-0000-0000-0000-000000000000}");
const TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000000}");
const TGUID G4 = TGUID::Depuis("{00000004-0000-0000-0000-000000000000}");

// Gives a distinct object at each call, so comparing references tells which entry was found.
TRef<IInterface> NouvelObjet() {
  return Interroger<IInterface>(Creer<TObjetInterfacable>());
}

class DictionnaireExtensions : public ::testing::Test {
 protected:
  void TearDown() override { TSingletonDictionnaireExtensions::Finaliser(); }
};

TEST_F(DictionnaireExtensions, AnswersNothingOnAWorkerThread) {
  TSingletonDictionnaireExtensions::AjouterExtension(G1, NouvelObjet());
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(G1));
  // Starts at true so that false can only come from the lookup on the thread, which is joined
  // before the value is read.
  bool trouve = true;
  std::thread([&] { trouve = bool(TSingletonDictionnaireExtensions::GetExtension(G1)); }).join();
  EXPECT_FALSE(trouve);
}

TEST_F(DictionnaireExtensions, RemovingOneGuidRemovesEveryGuidOfThatObject) {
  TRef<IInterface> x = NouvelObjet(), y = NouvelObjet();
  TSingletonDictionnaireExtensions::AjouterExtensions({G1, G2, G3}, x);
  TSingletonDictionnaireExtensions::AjouterExtension(G4, y);
  // Naming one GUID of x is enough: G1 and G3 go with G2, while G4 stays because it holds another
  // object.
  TSingletonDictionnaireExtensions::SupprimerExtension(G2);
  for (const TGUID& g : {G1, G2, G3})
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(g));
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G4), y);
  TSingletonDictionnaireExtensions::SupprimerExtension(G2);  // absent: nothing happens
}

TEST_F(DictionnaireExtensions, DuplicateFailsAndTheFirstStays) {
  TRef<IInterface> premier = NouvelObjet();
  TSingletonDictionnaireExtensions::AjouterExtension(G1, premier);
  try {
    TSingletonDictionnaireExtensions::AjouterExtension(G1, NouvelObjet());
    FAIL() << "duplicate accepted";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Doublons non autorisés");
  }
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1), premier);
}

TEST_F(DictionnaireExtensions, FinalisationReleasesEntriesAndNextUseStartsEmpty) {
  TRef<TObjetInterfacable> objet = Creer<TObjetInterfacable>();
  TSingletonDictionnaireExtensions::AjouterExtension(G1, Interroger<IInterface>(objet));
  // One reference is held by objet and one by the dictionary; the temporary passed to
  // AjouterExtension is already gone.
  EXPECT_EQ(objet->CompteurReferences(), 2);
  TSingletonDictionnaireExtensions::Finaliser();
  EXPECT_EQ(objet->CompteurReferences(), 1);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G1));
}

}  // namespace
}  // namespace calvane
