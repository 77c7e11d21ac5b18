/*
 * Checks the record that ties a named block of parameters to its base. A change in the block
 * passes through the record to ModifierParametre when the base writes its commands, and asking
 * whether a change is allowed can open a work session. In a stream, the record is framed by its
 * name in front and four fixed bytes behind, which reveal a shifted read.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/RuzParametresBase.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/base/BaseEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"

namespace calvane {
namespace {

// Records the parameter changes handed to it.
class TRuzBaseParametresEssai : public TRuzBaseTrans {
  CALVANE_CLASSE(TRuzBaseParametresEssai, TRuzBaseTrans)

 public:
  // AEtats is a mask of the states the base starts with, 0 meaning none.
  explicit TRuzBaseParametresEssai(uint32_t AEtats = 0)
      : TRuzBaseTrans(3, Creer<essai::TListeFormatsEssai>(), TypeVersion{1}, AEtats) {}
  void ModifierParametre(const std::string& ANom, int32_t AIndice,
                         const TypeTableauParametres& AValeur) override {
    // Keeps the number of values and not the values, so "GENERAL:1:1;" means index 1 with one
    // value.
    Trace += ANom + ":" + std::to_string(AIndice) + ":" + std::to_string(AValeur.size()) + ";";
  }
  std::string Trace;
};

class RuzParametresBase : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
  // The records were built on FBase and FParametres, so the dictionary that owns them goes before
  // these two.
  void TearDown() override { FDictionnaire.reset(); }

  std::unique_ptr<TRuzBaseParametresEssai> FBase = CreerPossede<TRuzBaseParametresEssai>();
  std::unique_ptr<essai::TParametresEssai> FParametres = CreerPossede<essai::TParametresEssai>();
  std::unique_ptr<TDictionnaireRuzParametresBase> FDictionnaire =
      std::make_unique<TDictionnaireRuzParametresBase>();
};

TEST_F(RuzParametresBase, ChangesGoToTheBaseOnlyWhenItWritesItsCommands) {
  FDictionnaire->AjouterRuzParametresBase(
      CreerPossede<TRuzParametresBase>(*FBase, FParametres.get(), "GENERAL"));
  // Writing is still off, so this change stays in the block; the same call with 70 below, once
  // writing is on, leaves a trace.
  FParametres->SetDuree(60);
  EXPECT_EQ(FBase->Trace, "");
  FBase->SetEcritureCommandes(true);
  FParametres->SetDuree(70);
  EXPECT_EQ(FBase->Trace, "GENERAL:1:1;");
  TRuzParametresBase* record = FDictionnaire->GetParametre("GENERAL");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetModeBase(), 3);
  EXPECT_EQ(FDictionnaire->GetParametre("AUTRE"), nullptr);
  // The name decides, not the content: a record with no block is refused because GENERAL is
  // already registered.
  EXPECT_THROW(FDictionnaire->AjouterRuzParametresBase(
                   CreerPossede<TRuzParametresBase>(*FBase, nullptr, "GENERAL")),
               EListError);
}

// A session that may start.
class TSessionOuvrableParametres : public TRuzSessionDeTravail {
  CALVANE_CLASSE(TSessionOuvrableParametres, TRuzSessionDeTravail)

 public:
  using TRuzSessionDeTravail::TRuzSessionDeTravail;

 protected:
  bool PeutCommencer() override { return true; }
};

// ModificationAutorisee is more than a query: on a loaded base that does not write its commands,
// it also opens the session. It answers yes without opening one while the base is not loaded, and
// no when the base is loaded and writes its commands.
TEST_F(RuzParametresBase, AllowedChangeOfALoadedBaseOpensItsWorkSession) {
  FBase->SetSession(Creer<TSessionOuvrableParametres>(FBase->Invocateurs(), FBase.get()));
  auto record = CreerPossede<TRuzParametresBase>(*FBase, nullptr, "GENERAL");
  EXPECT_TRUE(record->ModificationAutorisee());
  EXPECT_FALSE(FBase->SessionDeTravailActive());  // not loaded
  FBase->ActiverEtat(TRuzBase::kEtatChargee);
  FBase->SetEcritureCommandes(true);
  EXPECT_FALSE(record->ModificationAutorisee());
  EXPECT_FALSE(FBase->SessionDeTravailActive());
  FBase->SetEcritureCommandes(false);
  EXPECT_TRUE(record->ModificationAutorisee());
  EXPECT_TRUE(FBase->SessionDeTravailActive());
  // A base of another mode than 0 simulates outside any transaction.
  EXPECT_TRUE(FBase->EstEnSimulation());
}

TEST_F(RuzParametresBase, DetachedCopyLeavesTheBlockAlone) {
  // The state constant is a bit position, so it is shifted to build the mask, while ActiverEtat
  // above takes the position itself.
  auto copie = CreerPossede<TRuzBaseParametresEssai>(1u << TRuzBase::kEtatCopieDetachee);
  copie->SetEcritureCommandes(true);
  FDictionnaire->AjouterRuzParametresBase(
      CreerPossede<TRuzParametresBase>(*copie, FParametres.get(), "GENERAL"));
  // Writing is on, yet nothing arrives: the detached state wins over the setting that let the same
  // change through in the first test.
  FParametres->SetDuree(60);
  EXPECT_EQ(copie->Trace, "");
}

TEST_F(RuzParametresBase, HeadAndCanaryFrameTheRecord) {
  auto record = CreerPossede<TRuzParametresBase>(*FBase, nullptr, "General");
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  record->EcrireEntete(formateur);
  TRuzParametresBase::EcrireCanary(formateur);
  // The name is written as given, in mixed case, and the four bytes follow it directly.
  const Octets attendu = Chaine("General") + Octets{0xAB, 0xCD, 0xEF, 0xFF};
  EXPECT_EQ(Contenu(flux), attendu);

  struct TCas {
    Octets Bloc;
    const char* Erreur;  // null: read
  };
  // The first case differs from the record's name in case alone and is accepted. The second fails
  // on the name, before the fixed bytes are looked at. The third has the right name but ends in FE
  // instead of FF.
  const TCas cas[] = {
      {Chaine("GENERAL") + Octets{0xAB, 0xCD, 0xEF, 0xFF}, nullptr},
      {Chaine("Autre") + Octets{0xAB, 0xCD, 0xEF, 0xFF},
       "Nom de paramètres de base incorrect (décalage ?)"},
      {Chaine("General") + Octets{0xAB, 0xCD, 0xEF, 0xFE}, "Canary non vérifié (décalage ?)"},
  };
  for (const TCas& c : cas) {
    TMemoryStream lecture(Vue(c.Bloc));
    TBinaryFormatter f(lecture);
    try {
      record->LireEntete(f);
      TRuzParametresBase::LireCanary(f);
      // Reached when both reads succeed, so this fails for a case that should have raised.
      EXPECT_EQ(c.Erreur, nullptr);
    } catch (EExceptionLectureFichier& e) {
      // Must come first and be fatal: the next line compares the message with this pointer, which
      // is null for the case expected to be read.
      ASSERT_NE(c.Erreur, nullptr);
      EXPECT_EQ(e.GetResultat()->GetMessage(), c.Erreur);
    }
  }
}

}  // namespace
}  // namespace calvane
