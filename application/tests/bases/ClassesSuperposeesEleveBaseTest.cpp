// A pupil in several classes on one day, on a server-made base: the pupils' full verifier gives
// each shared day to the shortest membership, and the entry point the repair patches call
// removes only the memberships of less than a day, through the base's membership-row service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Each test lays memberships on one pupil with Dans, runs a verifier, and compares the rows left
// in the relation table, read back through Periodes, with the periods expected. VerifierTout and
// VerifierApresChargement are the two ways in for the pupil checks, and both return the gathered
// messages as one string; the last test calls the relation verifier itself. The verifiers find the
// rows through the shared FBase, so the memberships have to be written before one of them runs.
// Bounds are whole days, both included, except where a test adds a fraction of a day.
struct TPeriode {
  uint32_t Classe;
  TDateTime Debut;
  TDateTime Fin;
  bool operator==(const TPeriode&) const = default;
};

class ClassesSuperposeesEleveBase : public essai::TSuppressionRessourcesBase {
 protected:
  ClassesSuperposeesEleveBase() : FEleve(NouvelEleve()) { FTroisieme = NouvelleClasse("6C"); }
  TXiRelationRessourceEleve& Relations() { return Table<TXiRelationRessourceEleve>(); }
  // The dates are stored as given, so a test can lay down overlapping, inverted or sub-day
  // periods. The qualified call runs TCustomXi's own Creer, and Ident comes from the fixture's
  // counter so that two rows made here do not share one.
  uint32_t Dans(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve lien = Relations().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.GenreRessource = Classe;
    lien.NumeroRessource = AClasse;
    lien.NumeroEleve = FEleve;
    lien.DateDebut = ADebut;
    lien.DateFin = AFin;
    return Relations().TCustomXi::Creer(&lien);
  }
  // The pupil's class memberships by start date.
  std::vector<TPeriode> Periodes() {
    std::vector<TPeriode> periodes;
    // The range from 0 to DateInfinie also lets in memberships outside the school year, so one
    // that should have been destroyed would show up in the comparison.
    for (uint32_t numero : Relations().RelationsDEleveDeGenre(FEleve, Classe, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& lien = Relations().Donnees(numero);
      periodes.push_back({lien.NumeroRessource, lien.DateDebut, lien.DateFin});
    }
    std::sort(periodes.begin(), periodes.end(), [](const TPeriode& A, const TPeriode& B) {
      // The class number settles equal start dates; without it two memberships starting the same
      // day could come out in either order and break a comparison of whole lists.
      return A.Debut < B.Debut || (A.Debut == B.Debut && A.Classe < B.Classe);
    });
    return periodes;
  }
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurEleve>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        mere);
    return Messages(mere);
  }
  std::string VerifierApresChargement() {
    TRef<IErreur> mere;
    TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(
        static_cast<TBaseXiMrv&>(*FBase), mere);
    return Messages(mere);
  }

  uint32_t FEleve;
  uint32_t FTroisieme = 0;
};

TEST_F(ClassesSuperposeesEleveBase, AClassOfJanuaryCutsTheClassOfTheYearInTwo) {
  const TDateTime janvier = EncoderDate(2026, 1, 5);
  const TDateTime fin = EncoderDate(2026, 1, 30);
  Dans(FClasse, FPremiere, FDerniere);
  Dans(FAutreClasse, janvier, fin);

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr("est dans plusieurs classes à la même date"));
  // Both bounds belong to a period, hence the shift by one: the year's class stops on 4 January,
  // the other holds 5 to 30 January, and the year's class resumes on the 31st.
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{FClasse, FPremiere, janvier - 1},
                                               {FAutreClasse, janvier, fin},
                                               {FClasse, fin + 1, FDerniere}}));
  // A second run has to find nothing more to say, which shows that the cut left no shared day.
  EXPECT_THAT(VerifierTout(), testing::Not(HasSubstr("plusieurs classes")));
}

TEST_F(ClassesSuperposeesEleveBase, OfTwoEqualMembershipsOneKeepsItsDaysAndTheOtherGoes) {
  Dans(FClasse, FPremiere + 10, FPremiere + 40);
  Dans(FAutreClasse, FPremiere + 10, FPremiere + 40);

  VerifierTout();

  // At equal length the test does not fix which class wins, only that a single membership remains
  // with its 31 days untouched.
  const std::vector<TPeriode> periodes = Periodes();
  ASSERT_EQ(periodes.size(), 1u);
  EXPECT_EQ(periodes[0].Debut, FPremiere + 10);
  EXPECT_EQ(periodes[0].Fin, FPremiere + 40);
}

// Out of the year, the membership goes before the others are weighed: the short one of the
// year then keeps nothing of the long one's days.
TEST_F(ClassesSuperposeesEleveBase, AMembershipOutsideTheYearIsDestroyedFirst) {
  Dans(FClasse, FPremiere - 30, FPremiere + 5);
  Dans(FAutreClasse, FPremiere, FDerniere);

  VerifierTout();

  // Weighed first, the 36-day membership would have won FPremiere to FPremiere + 5 as the shorter
  // one, and the other class would start at FPremiere + 6.
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{FAutreClasse, FPremiere, FDerniere}}));
}

TEST_F(ClassesSuperposeesEleveBase, AfterALoadOnlyTheMembershipsOfLessThanADayGo) {
  const TDateTime jour = FPremiere + 20;
  Dans(FClasse, FPremiere, FDerniere);
  // A TDateTime counts days, so 0.5 is twelve hours and 0.25 is six: both fall under the one-day
  // limit.
  Dans(FAutreClasse, jour, jour + 0.5);
  Dans(FTroisieme, jour, jour + 0.25);

  const std::string rapport = VerifierApresChargement();

  EXPECT_THAT(rapport, HasSubstr("Suppression de 2 relations.¤"));
  EXPECT_EQ(Periodes(), (std::vector<TPeriode>{{FClasse, FPremiere, FDerniere}}));
}

TEST_F(ClassesSuperposeesEleveBase, AfterALoadAPartialRemovalSaysSo) {
  const TDateTime jour = FPremiere + 20;
  Dans(FClasse, FPremiere, FDerniere);
  // This one shares 51 days with the year's class but is longer than a day, so it stays; the
  // overlap that remains is what makes the report speak of a partial correction.
  Dans(FAutreClasse, FPremiere + 10, FPremiere + 60);
  Dans(FTroisieme, jour, jour + 0.5);

  const std::string rapport = VerifierApresChargement();

  EXPECT_THAT(rapport, HasSubstr("Suppression de 1 relations. Correction partiel du problème.¤"));
  EXPECT_EQ(Periodes().size(), 2u);
}

TEST_F(ClassesSuperposeesEleveBase, AMembershipThatEndsBeforeItStartsIsDestroyed) {
  // The message asserted below gives these bounds as dates: with FPremiere on 1 September 2025, +
  // 30 is 1 October and + 20 is 21 September, so the start falls after the end.
  const uint32_t inversee = Dans(FClasse, FPremiere + 30, FPremiere + 20);
  const uint32_t juste = Dans(FAutreClasse, FPremiere + 40, FPremiere + 50);
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationRessourceEleve>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);
  EXPECT_THAT(Messages(mere), HasSubstr("Date de relation incoherente : 01/10/2025 > 21/09/2025 "
                                        "-> 6A MARTIN  \r\nSuppression de la relation¤"));
  EXPECT_FALSE(Relations().ArticleExiste(inversee));
  EXPECT_TRUE(Relations().ArticleExiste(juste));
}

}  // namespace
}  // namespace calvane
