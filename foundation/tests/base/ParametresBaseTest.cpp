/*
 * Checks what a change to a parameter block sets off: a copy for rollback in each open
 * transaction, a modification recorded by the persistence object and a higher change count. The
 * fixture ties one block, with FDuree 10 and FLibelle "a", to a transaction base and a recording
 * persistence object, and the tests then call setters and look at both. Starting values are
 * assigned straight to the fields, which bypasses the setters and all that they set off. The last
 * tests cover the path of a block's events and the bytes of its stored form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/base/ParametresBase.h"
#include "foundation/tests/base/BaseEssai.h"

namespace calvane {
namespace {

using namespace essai;

class ParametresBase : public ::testing::Test {
 protected:
  void SetUp() override {
    FParametres->FDuree = 10;
    FParametres->FLibelle = "a";
    FParametres->SetBaseTrans(FBaseTrans);
    FParametres->SetPersistance(FPersistance);
  }
  // Called again while a transaction is open, it opens an inner level.
  TRef<ITransactionBase> Debuter() {
    TRef<ITransactionBase> t;
    FBaseTrans->CreerTransaction(false, t);
    return t;
  }
  // Expects a transaction made by FBaseTrans, whose concrete type is TTransactionEssai.
  size_t Copies(const TRef<ITransactionBase>& ATransaction) {
    return dynamic_cast<TTransactionEssai*>(ATransaction.get())->NombreInfos();
  }

  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceEssai> FPersistance = Creer<TPersistanceEssai>();
  // Declared last and so destroyed first, while the transaction base and the persistence object
  // are still held.
  std::unique_ptr<TParametresEssai> FParametres = CreerPossede<TParametresEssai>();
};

TEST_F(ParametresBase, TwoChangesInOneLevelAttachOneCopyRestoredOnRollback) {
  TRef<ITransactionBase> t = Debuter();
  FParametres->SetDuree(11);
  FParametres->SetDuree(12);
  // The copy dates from before the first change: it holds 10, not 11, and the change to 12 adds no
  // second one.
  EXPECT_EQ(Copies(t), 1u);
  ASSERT_TRUE(t->GetInfosSupplementaires("InfoRollback_TParametresEssai"));
  t->Rollback();
  EXPECT_EQ(FParametres->FDuree, 10u);
}

TEST_F(ParametresBase, InnerRolledBackOuterCommittedKeepsTheOriginal) {
  TRef<ITransactionBase> externe = Debuter();
  TRef<ITransactionBase> interne = Debuter();
  FParametres->SetLesDeux(20, "b");
  EXPECT_EQ(Copies(interne), 1u);
  // One change puts a copy in both open levels, so either can restore the values on its own.
  EXPECT_EQ(Copies(externe), 1u);
  interne->Rollback();
  externe->Commit();
  EXPECT_EQ(FParametres->FDuree, 10u);
  EXPECT_EQ(FParametres->FLibelle, "a");
}

TEST_F(ParametresBase, InnerCommittedOuterRolledBackRestoresToo) {
  TRef<ITransactionBase> externe = Debuter();
  TRef<ITransactionBase> interne = Debuter();
  FParametres->SetDuree(30);
  interne->Commit();
  EXPECT_EQ(FParametres->FDuree, 30u);
  // The inner commit does not settle the matter: the outer level has its own copy, with 10, and
  // brings it back.
  externe->Rollback();
  EXPECT_EQ(FParametres->FDuree, 10u);
}

TEST_F(ParametresBase, ChangesAreRecordedUnderANamesAndReplayElsewhere) {
  FParametres->SetDuree(42);
  // FDuree is already 42, so only the label differs and only ALibelle is recorded, though the
  // modification is still marked as multiple.
  FParametres->SetLesDeux(42, "z");
  ASSERT_EQ(FPersistance->FModifications.size(), 2u);
  const auto& simple = FPersistance->FModifications[0];
  EXPECT_EQ(simple.Indice, TParametresEssai::kIndiceDuree);
  EXPECT_FALSE(simple.Multiple);
  ASSERT_EQ(simple.Parametres.size(), 1u);
  EXPECT_EQ(simple.Parametres[0]->GetNom(), "ADuree");
  const auto& multiple = FPersistance->FModifications[1];
  EXPECT_TRUE(multiple.Multiple);
  ASSERT_EQ(multiple.Parametres.size(), 1u);  // only the value that changed
  EXPECT_EQ(multiple.Parametres[0]->GetNom(), "ALibelle");

  auto ailleurs = CreerPossede<TParametresEssai>();
  for (const auto& m : FPersistance->FModifications) {
    // A new dictionary for each modification, so that no value of one replay is left over for the
    // next.
    TDictionnaireParametres dictionnaire;
    for (const auto& p : m.Parametres) dictionnaire.Ajouter(p);
    // The record has only the value that changed. The unchanged ADuree is added by hand, so the
    // dictionary holds both values that this modification covers.
    if (m.Indice == TParametresEssai::kIndiceLesDeux)
      dictionnaire.Ajouter(CreerParametreCardinal(42, "ADuree").get());
    ailleurs->AppliquerModification(m.Indice, dictionnaire);
  }
  EXPECT_EQ(ailleurs->FDuree, 42u);
  EXPECT_EQ(ailleurs->FLibelle, "z");
}

TEST_F(ParametresBase, UnchangedValueOrNoPersistenceRecordsNothing) {
  TRef<ITransactionBase> t = Debuter();
  // The block already has 10, so there is neither a copy nor a record.
  FParametres->SetDuree(10);
  EXPECT_EQ(Copies(t), 0u);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  // Without a persistence object, changes remain allowed and still leave a copy for rollback; only
  // the recording stops.
  FParametres->SetPersistance(nullptr);
  EXPECT_TRUE(FParametres->ModificationAutorisee());
  FParametres->SetDuree(11);
  EXPECT_TRUE(FPersistance->FModifications.empty());
  EXPECT_EQ(Copies(t), 1u);
}

// Every way the block's values change moves its change count on (a setter's change, a replay,
// a rollback, a read of the block), and nothing else does (a setter given the value it has, a
// write of the block).
TEST_F(ParametresBase, EveryChangeOfTheValuesAndOnlyThatMovesTheChangeCountOn) {
  // The bytes of another block whose FDuree is 77, made once. As 77 differs from the 10 set before
  // each case, reading them is a real change.
  const auto stocke = [] {
    auto autre = CreerPossede<TParametresEssai>();
    autre->FDuree = 77;
    TMemoryStream flux;
    TBinaryFormatter f(flux);
    Serialiser(TFSElements::Format(), autre.get(), f);
    return std::string(flux.Octets());
  }();
  const auto lire = [&](const TCustomFormatSerialisation& AFormat) {
    TMemoryStream flux;
    flux.WriteBuffer(stocke);
    // Writing leaves the position at the end, so the stream must go back to its start before the
    // read.
    flux.Seek(0, TypeOrigineFlux::Debut);
    TBinaryFormatter f(flux);
    Deserialiser(AFormat, FParametres.get(), f);
  };
  struct TCas {
    const char* Nom;
    bool Change;
    std::function<void()> Faire;
  };
  const TCas cas[] = {
      {"a setter's change", true, [&] { FParametres->SetDuree(11); }},
      {"a setter of two values", true, [&] { FParametres->SetLesDeux(10, "b"); }},
      {"a replay", true,
       [&] {
         TDictionnaireParametres dictionnaire;
         dictionnaire.Ajouter(CreerParametreCardinal(12, "ADuree").get());
         FParametres->AppliquerModification(TParametresEssai::kIndiceDuree, dictionnaire);
       }},
      {"a change in a committed transaction", true,
       [&] {
         TRef<ITransactionBase> t = Debuter();
         FParametres->SetDuree(13);
         t->Commit();
       }},
      {"a load of the stored block", true, [&] { lire(TFSPersistanceParametresBase::Format()); }},
      {"values read in", true, [&] { lire(TFSElements::Format()); }},
      {"a setter given the value it has", false, [&] { FParametres->SetLesDeux(10, "a"); }},
      {"a write of the block", false,
       [&] {
         TMemoryStream flux;
         TBinaryFormatter f(flux);
         Serialiser(TFSElements::Format(), FParametres.get(), f);
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Assigned directly, before the count is read, so each case starts from 10 and "a" whatever
    // the previous one left.
    FParametres->FDuree = 10;
    FParametres->FLibelle = "a";
    const uint64_t avant = FParametres->Changements();
    c.Faire();
    // Together with the next check, this means that a case marked false leaves the count exactly
    // where it was, neither higher nor lower.
    EXPECT_EQ(FParametres->Changements() > avant, c.Change);
    EXPECT_GE(FParametres->Changements(), avant) << "the count never goes back";
  }
}

// A rollback gives the values back but moves the count on: a figure computed from the changed
// value was kept under a count that the block never shows again.
TEST_F(ParametresBase, ARollbackMovesTheChangeCountOnRatherThanBack) {
  TRef<ITransactionBase> t = Debuter();
  const uint64_t avant = FParametres->Changements();
  FParametres->SetDuree(11);
  const uint64_t pendant = FParametres->Changements();
  EXPECT_GT(pendant, avant);
  t->Rollback();
  EXPECT_EQ(FParametres->FDuree, 10u);
  // If the count were 5 before and 6 during the change, it would have to be at least 7 here: back
  // at 5 or still at 6, it could match a figure kept earlier.
  EXPECT_GT(FParametres->Changements(), pendant);
}

TEST(PublisherParametresBase, PathOfABlockEvent) {
  auto parametres = CreerPossede<TParametresEssai>();
  EXPECT_EQ(
      TPublisherParametresBase::EvenementParametreBase(*parametres, cNotifApresModification,
                                                       "SEMAINESCALENDAIRES"),
      (TypeSegments{"PARAMBASE", "TParametresEssai", "ApresModification", "SEMAINESCALENDAIRES"}));
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(*parametres, cNotifGenerique, ""),
            (TypeSegments{"PARAMBASE", "TParametresEssai"}));
  // A generic notification stops at the class even when a name is given.
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(*parametres, cNotifGenerique, "X"),
            (TypeSegments{"PARAMBASE", "TParametresEssai"}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

using namespace essai;

// A stored record that writes a header byte before the block's fields.
class TPersistanceAvecEntete : public TPersistanceEssai,
                               public virtual IEnAttendantPassageDeTousLesParametresSousCrc {
  CALVANE_CLASSE(TPersistanceAvecEntete, TPersistanceEssai)
  CALVANE_INTERFACES(TPersistanceEssai, IEnAttendantPassageDeTousLesParametresSousCrc)

 public:
  // The two header methods must agree on the size: one byte written, one byte read, or the fields
  // after it would be read out of place.
  void EcrireEntete(IFormatter& AFormateur) override { AFormateur.EcrireByte(0xEE); }
  void LireEntete(IFormatter& AFormateur) override { AFormateur.LireByte(FEnteteLue); }
  // Starts at 0, so finding 0xEE here proves that the header was read.
  uint8_t FEnteteLue = 0;
};

TEST(ParametresBasePersistance, StoredFormHasTheRecordsHeaderThenTheFields) {
  TRef<TPersistanceAvecEntete> persistance = Creer<TPersistanceAvecEntete>();
  auto parametres = CreerPossede<TParametresEssai>();
  parametres->SetPersistance(persistance);
  parametres->FDuree = 3;
  parametres->FLibelle = "x";
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  Serialiser(TFSElements::Format(), parametres.get(), f);
  // The length is given because the text contains zero bytes. The ten bytes are the header EE,
  // FDuree 3 on four bytes with the lowest first, the label's length 1 on four bytes, then "x".
  const std::string attendu("\xEE\x03\x00\x00\x00\x01\x00\x00\x00x", 10);
  EXPECT_EQ(flux.Octets(), attendu);
  flux.Seek(0, TypeOrigineFlux::Debut);
  auto lus = CreerPossede<TParametresEssai>();
  // The header is read through the persistence object, so the receiving block needs one as well.
  lus->SetPersistance(persistance);
  Deserialiser(TFSPersistanceParametresBase::Format(), lus.get(), f);
  EXPECT_EQ(persistance->FEnteteLue, 0xEE);
  EXPECT_EQ(lus->FDuree, 3u);
  EXPECT_EQ(lus->FLibelle, "x");
}

}  // namespace
}  // namespace calvane
