/*
 * Runs the verifiers of the pupils' resource relations over a generated school and checks both the
 * report and the rows left in the table. The fixture pins the school to a year from 1 September
 * 2025 to 3 July 2026 and stretches the school's own rows over it, so that a finding comes from
 * what a test plants. A test writes a row with Relation, hands an entry point to Verifier and
 * reads the row again by its number. The outcome depends on the check: bounds are moved, rows
 * outside the year or in the placeholder class are deleted, overlapping classes and inverted dates
 * are only reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// The generated school over a year of its own, with one pupil present from
// its start whose memberships the tests write.
class VerificateurRelationsEleve : public testing::Test {
 protected:
  // The member initialisers have run before this body, so the school and both dates are ready.
  // What it leaves must be a state in which the checks find nothing, or the tests could not tell
  // their own rows from the school's.
  VerificateurRelationsEleve() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEcole.FBase);
    annee.SetPremiereDate(FPremiere);
    annee.SetDerniereDate(FDerniere);
    // The first number listed wins: 0 stands for no pupil yet, and once FEleve is set the later
    // numbers are passed over.
    for (uint32_t eleve : FEcole.Table<TXiEleve>().ListeNumeros())
      if (FEleve == 0) FEleve = eleve;
    TypeEleve eleve = FEcole.Table<TXiEleve>().Donnees(FEleve);
    // Entry on the first day means that presence cannot cut the start of a row lying inside the
    // year; the tests then only vary the exit.
    eleve.DateEntreeEtablissement = FPremiere;
    // The qualified name runs TCustomXi's own Modifier, whatever the table class derived from it
    // declares under that name.
    FEcole.Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
    // The school's own rows lie in its year: only the tests' rows are found.
    for (uint32_t numero : Relations().ListeNumeros()) {
      TypeRelationRessourceEleve ligne = Relations().Donnees(numero);
      ligne.DateDebut = FPremiere;
      ligne.DateFin = FDerniere;
      Relations().TCustomXi::Modifier(numero, &ligne);
    }
    // The pupil's own class first.
    const uint32_t sienne = Relations().RelationsDEleveDeGenre(FEleve, Classe, 0, DateInfinie)[0];
    // Index 0 above needs the generated pupil to hold at least one class relation. FClasses[0] is
    // then the class of that relation and the entries after it are the school's other classes. The
    // tests read up to FClasses[2], so the school must have three classes or more.
    FClasses.push_back(Relations().Donnees(sienne).NumeroRessource);
    for (uint32_t classe : FEcole.Table<TXiClasse>().ListeNumeros())
      if (classe != FClasses[0]) FClasses.push_back(classe);
  }
  TXiRelationRessourceEleve& Relations() { return FEcole.Table<TXiRelationRessourceEleve>(); }
  // Writes one row for FEleve and returns its number, by which the tests find it again. The dates
  // go in as given, even inverted or outside the year, since wrong rows are what the tests need.
  uint32_t Relation(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                    TDateTime AFin) {
    TypeRelationRessourceEleve ligne = Relations().NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroEleve = FEleve;
    ligne.GenreRessource = AGenre;
    ligne.NumeroRessource = ARessource;
    ligne.DateDebut = ADebut;
    ligne.DateFin = AFin;
    return Relations().TCustomXi::Creer(&ligne);
  }
  // Calls one entry point with a fresh, empty error parent and returns what was hung under it as
  // text, so reports of successive calls never mix. An empty string means that nothing was found.
  template <class F>
  std::string Verifier(F AEntree) {
    TRef<IErreur> mere;
    AEntree(*FEcole.FBase, mere);
    return Messages(mere);
  }

  essai::TEcoleVerifieeEssai FEcole{3, 2};
  // The dates spelled out in the expected messages follow from these two: FPremiere + 100 is
  // 10/12/2025 and FPremiere - 40 is 23/07/2025. Moving either one means rewriting those strings.
  const TDateTime FPremiere = EncoderDate(2025, 9, 1);
  const TDateTime FDerniere = EncoderDate(2026, 7, 3);
  uint32_t FEleve = 0;
  std::vector<uint32_t> FClasses;
};

// The baseline of the other tests: with no planted row the entry points must stay silent and leave
// the table as it was.
TEST_F(VerificateurRelationsEleve, TheUnplantedSchoolAddsNothing) {
  const auto avant = FEcole.Image<TXiRelationRessourceEleve>();
  // The loop variable takes one type from the braced list, so the entry points named here must all
  // have the same signature, although they come from two verifier classes.
  for (auto entree :
       {&TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve,
        &TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab,
        &TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire,
        &TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon,
        &TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses})
    EXPECT_EQ(Verifier(entree), "");
  // An empty report alone would not show a silent change, so the table's image is compared too.
  EXPECT_EQ(FEcole.Image<TXiRelationRessourceEleve>(), avant);
}

// Offsets keep the cases free of dates. FinApresLAnnee has 3 and 20, a row from 04/09/2025 to
// 23/07/2026; it must end up at 3 and 0, from 04/09/2025 to 03/07/2026.
struct TCasBornes {
  const char* Nom;
  int32_t JoursDebut;  // from the first day of the year
  int32_t JoursFin;    // from the last day of the year
  int32_t Sortie;      // the pupil's exit, from the last day of the year; 0 none
  // Both expected values are what remains after the two checks have run, with the same origins as
  // the planted bounds.
  int32_t AttenduDebut;
  int32_t AttenduFin;
};

class BornesRelationsEleve : public VerificateurRelationsEleve,
                             public testing::WithParamInterface<TCasBornes> {};

// Bounds clamped into the year first, then into the pupil's presence.
TEST_P(BornesRelationsEleve, EachWrongBoundIsMovedToTheNearestEnd) {
  const TCasBornes& cas = GetParam();
  // As 0 means no exit, a case cannot place the exit on the very last day of the year.
  if (cas.Sortie != 0) {
    TypeEleve eleve = FEcole.Table<TXiEleve>().Donnees(FEleve);
    eleve.DateSortieEtablissement = FDerniere + cas.Sortie;
    FEcole.Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
  }
  const uint32_t numero =
      Relation(Classe, FClasses[1], FPremiere + cas.JoursDebut, FDerniere + cas.JoursFin);
  // The reports of both runs are dropped here: this test looks at the resulting bounds only, and
  // the wording is checked in the next one.
  Verifier(&TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve);
  Verifier(
      &TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab);
  // Stops the test when the row has gone, since the lines below read it by its number.
  ASSERT_TRUE(Relations().ArticleExiste(numero));
  EXPECT_EQ(Relations().Donnees(numero).DateDebut, FPremiere + cas.AttenduDebut);
  EXPECT_EQ(Relations().Donnees(numero).DateFin, FDerniere + cas.AttenduFin);
}

// In FinApresLaSortie the end at -3 is inside the year but after the exit at -30, so only the
// presence check moves it. In SortieLeDernierJour end and exit are the same day and the row stays
// as it is: the day of exit still counts as presence.
INSTANTIATE_TEST_SUITE_P(Cas, BornesRelationsEleve,
                         testing::Values(TCasBornes{"DansLAnnee", 3, -3, 0, 3, -3},
                                         TCasBornes{"DebutAvantLAnnee", -10, -3, 0, 0, -3},
                                         TCasBornes{"FinApresLAnnee", 3, 20, 0, 3, 0},
                                         TCasBornes{"LesDeuxHorsAnnee", -10, 20, 0, 0, 0},
                                         TCasBornes{"FinApresLaSortie", 3, -3, -30, 3, -30},
                                         TCasBornes{"SortieLeDernierJour", 3, -3, -3, 3, -3}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(VerificateurRelationsEleve, AnEndAfterTheExitGetsOnlyItsEndLowered) {
  TypeEleve eleve = FEcole.Table<TXiEleve>().Donnees(FEleve);
  eleve.DateSortieEtablissement = FPremiere + 100;
  FEcole.Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
  // The row runs from 11/09/2025 to 29/01/2026 and the pupil leaves on 10/12/2025, so only the end
  // is wrong. The pupil's own class row, which runs to 03/07/2026, also passes the exit; the empty
  // second report below therefore holds for it as well.
  const uint32_t numero = Relation(Classe, FClasses[1], FPremiere + 10, FPremiere + 150);
  const std::string rapport = Verifier(
      &TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab);
  EXPECT_THAT(rapport,
              HasSubstr("TVerificateurDatesDeRelationCoherencePresenceEtab>"
                        "TXiRelationRessourceEleve>" +
                        std::to_string(numero) +
                        "> La relation possède au moins une borne non compatible avec la "
                        "présence de l'élève dans l'établissement Relation : (11/09/2025 - "
                        "29/01/2026), Présence : (01/09/2025 - 10/12/2025), Élève : "));
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée"));
  EXPECT_EQ(Relations().Donnees(numero).DateDebut, FPremiere + 10);
  EXPECT_EQ(Relations().Donnees(numero).DateFin, FPremiere + 100);
  // Mended: a second run finds nothing.
  EXPECT_EQ(
      Verifier(
          &TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab),
      "");
}

// The limit is whether the row shares a day with the year. Rows ending the day before it or
// starting the day after it are deleted, while touche, which ends on the first day itself, stays
// with its early start untouched by this check.
TEST_F(VerificateurRelationsEleve, ARowOutsideTheYearIsDeletedTheOthersStay) {
  const uint32_t avant = Relation(Classe, FClasses[1], FPremiere - 40, FPremiere - 1);
  const uint32_t apres = Relation(Classe, FClasses[1], FDerniere + 1, FDerniere + 9);
  const uint32_t touche = Relation(Classe, FClasses[2], FPremiere - 40, FPremiere);
  const std::string rapport = Verifier(
      &TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire);
  EXPECT_FALSE(Relations().ArticleExiste(avant));
  EXPECT_FALSE(Relations().ArticleExiste(apres));
  EXPECT_TRUE(Relations().ArticleExiste(touche));
  EXPECT_THAT(rapport, HasSubstr("> La relation est hors année scolaire (23/07/2025 - "
                                 "31/08/2025)"));
  EXPECT_THAT(rapport, HasSubstr("Suppression article effectuée"));
}

TEST_F(VerificateurRelationsEleve, RowsOfThePlaceholderClassAreDeleted) {
  // The placeholder as the loading layer names it.
  FEcole.Table<TXiClasse>().NumeroClasseVide = FClasses[2];
  // Both rows have the same pupil and dates and differ only in the class, so the deletion can come
  // only from the placeholder number.
  const uint32_t bidon = Relation(Classe, FClasses[2], FPremiere, FDerniere);
  const uint32_t reelle = Relation(Classe, FClasses[1], FPremiere, FDerniere);
  ASSERT_NE(reelle, 0u);
  const std::string rapport = Verifier(
      &TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon);
  EXPECT_FALSE(Relations().ArticleExiste(bidon));
  EXPECT_TRUE(Relations().ArticleExiste(reelle));
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(bidon) +
                                 "> L'élève Élève 1-1  est présent dans la classe bidon du "
                                 "01/09/2025 au 03/07/2026.\r\nSuppression article effectuée"));
}

TEST_F(VerificateurRelationsEleve, TwoOneDayClassesOnOneDayAreReportedAndKept) {
  const TDateTime jour = FPremiere + 20;
  // Without the pupil's own membership of the whole year.
  Relations().TCustomXi::Supprimer(
      Relations().RelationsDEleveDeGenre(FEleve, Classe, 0, DateInfinie)[0]);
  // Dates count in days, so adding 0.5 keeps the end on the same calendar day as the start and
  // gives a row of a single day.
  const uint32_t a = Relation(Classe, FClasses[1], jour, jour + 0.5);
  const uint32_t b = Relation(Classe, FClasses[2], jour, jour + 0.5);
  const std::string rapport =
      Verifier(&TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses);
  EXPECT_THAT(rapport, HasSubstr("est dans plusieurs classes à la même date :  \r\n Relation " +
                                 std::to_string(a)));
  EXPECT_THAT(rapport, HasSubstr("Relation " + std::to_string(b)));
  EXPECT_THAT(rapport, HasSubstr("Toutes les relations peuvent être supprimées."));
  // The report says that the relations could be deleted, but the check leaves that decision open
  // and removes neither.
  EXPECT_TRUE(Relations().ArticleExiste(a));
  EXPECT_TRUE(Relations().ArticleExiste(b));
}

// The counterpart of the one-day case: the January row lies inside the pupil's year-long class
// row, and here the verdict is that nothing may be deleted.
TEST_F(VerificateurRelationsEleve, LongOverlappingClassesCannotGoAfterALoad) {
  // The school's own class membership covers the whole year.
  const uint32_t janvier =
      Relation(Classe, FClasses[1], EncoderDate(2026, 1, 5), EncoderDate(2026, 1, 30));
  const std::string rapport =
      Verifier(&TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses);
  EXPECT_THAT(rapport, HasSubstr("Aucune relation ne peut être supprimée."));
  EXPECT_TRUE(Relations().ArticleExiste(janvier));
}

// Goes through the table verifier's common path instead of a single entry point, to see the
// reference check and the row check in one report.
TEST_F(VerificateurRelationsEleve, TheFullVerifierDeletesAGroupRowAndReportsInvertedDates) {
  auto& groupes = FEcole.Table<TXiGroupe>();
  uint32_t groupe = 0;
  for (uint32_t numero : groupes.ListeNumeros())
    if (numero != groupes.GroupeBidon()) groupe = numero;
  const uint32_t deGroupe = Relation(Groupe, groupe, FPremiere, FDerniere);
  // Starts on 01/10/2025 and ends on 21/09/2025, the pair quoted in the expected message. Such a
  // row is reported and kept.
  const uint32_t inversee = Relation(Classe, FClasses[1], FPremiere + 30, FPremiere + 20);
  ASSERT_NE(inversee, 0u);
  TRef<IErreur> mere;
  // The list of unit checks is passed empty, so the findings expected below do not depend on one
  // handed in here.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationRessourceEleve>(
      *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  const std::string rapport = Messages(mere);
  // A group is not among the tables a row may name: its reference goes first.
  EXPECT_FALSE(Relations().ArticleExiste(deGroupe));
  EXPECT_THAT(rapport, HasSubstr("Article numéro " + std::to_string(deGroupe) +
                                 " : \r\n   "
                                 "TXiRelationRessourceEleve : NumeroRessource -> Table du genre "
                                 "GenreRessource - Suppression article effectuée"));
  EXPECT_THAT(rapport, HasSubstr("Date de relation incoherente : 01/10/2025 > 21/09/2025 -> "));
  EXPECT_TRUE(Relations().ArticleExiste(inversee));
}

}  // namespace
}  // namespace calvane
