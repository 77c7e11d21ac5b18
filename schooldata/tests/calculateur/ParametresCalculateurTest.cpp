/*
 * Checks the calculator's parameter block from its defaults to its stored form. A setter that
 * changes a value records a modification, with a position and named parameters, in the test
 * persistence; AppliquerModification replays such a record by that position and those names.
 * Stored bytes have a fixed order, so changing a field's place or width breaks the reading of
 * existing data. Within a transaction, a rollback puts the whole block back.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/calculateur/ParametresCalculateur.h"

namespace calvane {
namespace {

using namespace essai;

class ParametresCalculateur : public ::testing::Test {
 protected:
  // The defaults go in before the transactions and the persistence are attached. The tests index
  // FModifications from 0, so it has to be empty when they start.
  void SetUp() override {
    FGrille->InitialiserValeursParDefaut();
    FCalculateur->InitialiserValeursParDefaut();
    FCalculateur->SetBaseTrans(FBaseTrans);
    FCalculateur->SetPersistance(FPersistance);
  }
  // The values of a recorded modification, by name.
  TDictionnaireParametres Enregistree(size_t AIndice) {
    TDictionnaireParametres dictionnaire;
    // at() throws on an index that was not recorded, so a setter that stayed silent fails the test
    // instead of reading past the end.
    for (const auto& p : FPersistance->FModifications.at(AIndice).Parametres)
      dictionnaire.Ajouter(p);
    return dictionnaire;
  }
  // Serialises the block to memory, so that its exact bytes can be compared.
  std::string Octets() {
    TMemoryStream flux;
    TBinaryFormatter f(flux);
    Serialiser(TFSElements::Format(), FCalculateur.get(), f);
    return std::string(flux.Octets());
  }

  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceEssai> FPersistance = Creer<TPersistanceEssai>();
  // Must stay declared before FCalculateur, which is built from *FGrille: members are initialised
  // in declaration order and destroyed in reverse.
  std::unique_ptr<TParametresGrille> FGrille = CreerPossede<TParametresGrille>();
  std::unique_ptr<TParametresCalculateur> FCalculateur =
      CreerPossede<TParametresCalculateur>(*FGrille);
};

TEST_F(ParametresCalculateur, DefaultsOfANewBase) {
  // One weight per criterion, in the order in which they are stored. The fifth is 0, which leaves
  // that criterion out.
  const TypeOptions attendues = {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30};
  TypeOptions lues{};
  FCalculateur->LireOptionsCalcul(lues);
  EXPECT_EQ(lues, attendues);
  EXPECT_EQ(FCalculateur->GetChoixOptim(ttoClasses, 3), tcoIsoles);
  EXPECT_EQ(FCalculateur->GetChoixOptim(ttoProfs, 1), tcoDJLibres);
  EXPECT_TRUE(FCalculateur->GetRepartitionServicesDP());
  EXPECT_EQ(FCalculateur->GetRegroupementRencontres(), TypeRegroupementRencontre{rrResponsables});
  // Order 3 is accepted and 4 is not. The multi-calculation bounds refuse 0 but accept 9, so
  // neither index is a plain zero-based one.
  EXPECT_THROW(FCalculateur->GetChoixOptim(ttoClasses, 4), ERangeError);
  EXPECT_THROW(FCalculateur->GetBornesMultiCalculPas(0), ERangeError);
  EXPECT_EQ(FCalculateur->GetBornesMultiCalculPas(9), 0);
}

TEST_F(ParametresCalculateur, OnlyTheCarriedDiagnosticsAreRecordedAndReplayed) {
  FCalculateur->SetIndispANePasAppliquer({DiagRecreation, DiagOccupe});
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 6);
  const TDictionnaireParametres enregistree = Enregistree(0);
  // DiagOccupe has no bit in the recorded form, so only DiagRecreation remains: bit 4, hence 16.
  EXPECT_EQ(enregistree.GetInt64("AIndispANePasAppliquer"), 16);

  // A second block without persistence receives the recorded dictionary. It ends with
  // DiagRecreation alone, since the dropped diagnostic was never written.
  auto autre = CreerPossede<TParametresCalculateur>(*FGrille);
  autre->InitialiserValeursParDefaut();
  autre->AppliquerModification(6, enregistree);
  EXPECT_EQ(autre->GetIndispANePasAppliquer(), TypeDiagnostics{DiagRecreation});
}

TEST_F(ParametresCalculateur, CarriedDiagnosticBits) {
  const TypeDiagnostics tous = {DiagIndisponibiliteSoupleClasse,
                                DiagIndisponibiliteSoupleProf,
                                DiagIndisponibiliteSoupleSalle,
                                DiagIndisponibiliteSoupleCours,
                                DiagRecreation,
                                DiagConseilOccupeFF};
  // Six diagnostics go in but only five bits come out, 1 + 2 + 4 + 8 + 16 = 31, so one of them is
  // not carried.
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(tous), 31);
  // All 64 bits are set in -1; those without a diagnostic are ignored, which leaves five.
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(-1).Nombre(), 5);
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(2),
            TypeDiagnostics{DiagIndisponibiliteSoupleProf});
  EXPECT_EQ(sizeof(TypeDiagnostics), 10u);
}

TEST_F(ParametresCalculateur, SettersRecordTheirNamesAndValues) {
  FCalculateur->SetOptionsCalcul(TrouProf, -10);  // unchanged: nothing
  EXPECT_TRUE(FPersistance->FModifications.empty());
  FCalculateur->SetRegroupementRencontres({rrProfs, rrResponsables});
  FCalculateur->SetChoixOptim(ttoClasses, 2, tcoAucun);
  FCalculateur->SetAssouplissementSeuil2(aspMaxHoraireMatiereAB, 7);
  // 0x81 is 128 + 1. The high bit is dropped before recording, so both the record and the getter
  // give 1.
  FCalculateur->SetJourneesAIgnorer(0x81);
  FCalculateur->SetBornesMultiCalculFin(9, 4);
  // Five changes give five records in call order; the unchanged weight at the top adds none, so
  // index 0 is the grouping.
  ASSERT_EQ(FPersistance->FModifications.size(), 5u);
  EXPECT_EQ(Enregistree(0).GetCardinal("ARegroupementRencontres"), 3u);
  const TDictionnaireParametres choix = Enregistree(1);
  EXPECT_EQ(choix.GetInteger("ATypeOptimChoixOptim"), ttoClasses);
  EXPECT_EQ(choix.GetInteger("AOrdreChoixOptim"), 2);
  EXPECT_EQ(choix.GetInteger("AChoixOptim"), tcoAucun);
  EXPECT_EQ(Enregistree(2).GetInteger("AGenreAssouplissementSeuil2"), aspMaxHoraireMatiereAB);
  EXPECT_EQ(Enregistree(3).GetCardinal("AJourneesAIgnorer"), 1u);
  EXPECT_EQ(FCalculateur->GetJourneesAIgnorer(), 1);
  EXPECT_EQ(Enregistree(4).GetInteger("AGenreBornesMultiCalculFin"), 9);
  // An index past the end throws here instead of being ignored.
  EXPECT_THROW(FCalculateur->SetAssouplissementActif(11, true), ERangeError);
  EXPECT_THROW(FCalculateur->SetChoixOptim(2, 1, tcoTrous), ERangeError);
}

TEST_F(ParametresCalculateur, ReplayByPositionAndMissingNames) {
  TDictionnaireParametres valeurs;
  valeurs.Ajouter(CreerParametreInteger(3, "AGenreBornesMultiCalculDebut").get());
  valeurs.Ajouter(CreerParametreInteger(-4, "ABornesMultiCalculDebut").get());
  // Position 19 selects the setter, which then finds its index 3 and value -4 by name.
  FCalculateur->AppliquerModification(19, valeurs);
  EXPECT_EQ(FCalculateur->GetBornesMultiCalculDebut(3), -4);
  FCalculateur->AppliquerModification(23, valeurs);  // no such setter: nothing
  // Position 20 does have a setter, but its parameter names are not in this dictionary, and that
  // is an error rather than a default.
  EXPECT_THROW(FCalculateur->AppliquerModification(20, valeurs), EExceptionLectureFichier);
  TDictionnaireParametres quinzaines;
  quinzaines.Ajouter(CreerParametreCardinal(0xFFFFFFFF, "AOptionsCalculQuinzaines").get());
  FCalculateur->AppliquerModification(1, quinzaines);
  // Every bit is set in the input, yet only the four existing options are kept.
  EXPECT_EQ(FCalculateur->GetOptionsCalculQuinzaines().Nombre(), 4);
}

TEST_F(ParametresCalculateur, StoredFieldsInTheirFixedOrder) {
  FCalculateur->SetIndispANePasAppliquer({DiagIndisponibiliteSoupleSalle});
  const std::string octets = Octets();
  // Asserted rather than expected, because the substr calls below rely on positions inside these
  // bytes.
  ASSERT_EQ(octets.size(), 361u);
  // Grouping, fortnight options, lunch services, meetings, days to ignore,
  // maximum constraints, the diagnostics, three flags, then the first choices.
  EXPECT_EQ(octets.substr(0, 45), std::string("\x00"
                                              "\x00\x00\x00\x00"
                                              "\x01"
                                              "\x02\x00\x00\x00"
                                              "\x00\x00\x00\x00"
                                              "\x00\x00\x00\x00"
                                              "\x04\x00\x00\x00\x00\x00\x00\x00"
                                              "\x00\x00\x00"
                                              "\x00\x00\x00\x00\x01\x00\x00\x00"
                                              "\x02\x00\x00\x00\x00\x00\x00\x00",
                                              45));
  // The weights of the criteria follow the 6 choices, 3 limits, 11 flags and
  // 33 relaxation values; the fifth is not counted by default.
  const size_t poids = 29 + 24 + 12 + 11 + 132;
  // The weights start at 29 + 24 + 12 + 11 + 132 = 208. The first is 10, stored low byte first as
  // 0A; the fifth, at 224, is 0 and the sixth, at 228, is 50 or 0x32. The lengths are passed
  // explicitly because the literals contain zero bytes, where a plain conversion would stop.
  EXPECT_EQ(octets.substr(poids, 4), std::string("\x0A\x00\x00\x00", 4));
  EXPECT_EQ(octets.substr(poids + 16, 4), std::string("\x00\x00\x00\x00", 4));
  EXPECT_EQ(octets.substr(poids + 20, 4), std::string("\x32\x00\x00\x00", 4));

  TMemoryStream flux(octets);
  TBinaryFormatter f(flux);
  auto lu = CreerPossede<TParametresCalculateur>(*FGrille);
  // Reads under another format class than the one Octets writes with, so both must agree on this
  // block's layout.
  Deserialiser(TFSPersistanceParametresBase::Format(), lu.get(), f);
  EXPECT_EQ(lu->GetIndispANePasAppliquer(), TypeDiagnostics{DiagIndisponibiliteSoupleSalle});
  EXPECT_EQ(lu->GetChoixOptim(ttoClasses, 3), tcoIsoles);
  EXPECT_EQ(lu->GetOptionsCalcul(Esthetique), 10);
}

TEST_F(ParametresCalculateur, RollbackRestoresTheBlock) {
  TRef<ITransactionBase> t;
  FBaseTrans->CreerTransaction(false, t);
  FCalculateur->SetOptionsCalcul(CoursImpair, 5);
  FCalculateur->SetViolationsActives(true);
  // Two setters, one saved item: the block is saved once per transaction, before its first change,
  // and not value by value.
  EXPECT_EQ(dynamic_cast<TTransactionEssai*>(t.get())->NombreInfos(), 1u);
  // That single saved state brings both values back, -70 and false.
  t->Rollback();
  EXPECT_EQ(FCalculateur->GetOptionsCalcul(CoursImpair), -70);
  EXPECT_FALSE(FCalculateur->GetViolationsActives());
}

}  // namespace
}  // namespace calvane
