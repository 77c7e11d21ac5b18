/*
 * Checks the precisions that grant a right to a beneficiary on an object such as a room or a
 * course. The fixture creates its courses, rooms and teachers directly, then each test adds
 * precisions through Precision, whose table refuses duplicates and references to rows that do not
 * exist. The tests then compare the precisions of two courses through Requetes, or search the
 * table by object, beneficiary and right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/Requetes_PrecisionDroit.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {
namespace {

// Three courses, two rooms and two teachers in a school base, created without
// reference checks; precisions are created through the table's checks.
class PrecisionsDroit : public ::testing::Test {
 protected:
  // The default member initialisers have already run here, so the base and its tables are ready.
  // The qualified TCustomXi::Creer calls the base class version directly and so skips the table's
  // own override. The vectors keep the row numbers that Creer returns, not the Ident values.
  PrecisionsDroit() {
    for (uint32_t rang = 1; rang <= 3; ++rang) {
      TypeCours cours = Table<TXiCours>().NouvelArticle();
      cours.Ident = 100 + rang;
      FCours.push_back(Table<TXiCours>().TCustomXi::Creer(&cours));
    }
    for (uint32_t rang = 1; rang <= 2; ++rang) {
      TypeSalle salle = Table<TXiSalle>().NouvelArticle();
      salle.Ident = 200 + rang;
      salle.Nom = "S" + std::to_string(rang);
      FSalles.push_back(Table<TXiSalle>().TCustomXi::Creer(&salle));
      TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
      professeur.Ident = 300 + rang;
      professeur.Nom = "P" + std::to_string(rang);
      FProfesseurs.push_back(Table<TXiProfesseur>().TCustomXi::Creer(&professeur));
    }
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  // Beneficiary and object are each a kind plus a row number, since a number alone does not say
  // which table it belongs to. Returns the new row's number, and throws if the table refuses the
  // row.
  uint32_t Precision(TypeGenrePrecisionDroit ADroit, TypeGenrePrecisionDroitPour AGenrePour,
                     uint32_t APour, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ASur) {
    TypePrecisionDroit precision = FPrecisions.NouvelArticle();
    precision.Genre = ADroit;
    precision.Pour = {AGenrePour, APour};
    precision.Sur = {AGenreSur, ASur};
    return FPrecisions.Creer(precision);
  }

  // Made afresh at each call over the fixture's tables, so tests can add precisions between two
  // comparisons.
  TRequetesPrecisionDroit Requetes() {
    return TRequetesPrecisionDroit(FPrecisions, Table<TXiSalle>(), Table<TXiCours>(),
                                   Table<TXiAutorisationProfesseur>(), Table<TXiProfesseur>(),
                                   Table<TXiCopieGroupeUtilisateur>());
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Bound through FBase, which must stay declared before it.
  TXiPrecisionDroit& FPrecisions = Table<TXiPrecisionDroit>();
  std::vector<uint32_t> FCours;
  std::vector<uint32_t> FSalles;
  std::vector<uint32_t> FProfesseurs;
};

TEST_F(PrecisionsDroit, CoursSansPrecisionIdentiques) {
  // Two courses without precisions count as equal.
  EXPECT_TRUE(Requetes().MemesPrecisionsDeCours(FCours[0], FCours[1]));
}

TEST_F(PrecisionsDroit, MemePrecisionPourUnAutreProfesseurDiffere) {
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[0]);
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[1], GPDS_Cours, FCours[1]);
  // Right and kinds match, so only the teacher's number tells the two courses apart.
  EXPECT_FALSE(Requetes().MemesPrecisionsDeCours(FCours[0], FCours[1]));
  // The same precision on the third course makes it equal to the first.
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[2]);
  EXPECT_TRUE(Requetes().MemesPrecisionsDeCours(FCours[0], FCours[2]));
  EXPECT_TRUE(Requetes().MemesPrecisionsDeCours(FCours[2], FCours[0]));
}

TEST_F(PrecisionsDroit, NombresDifferentsDifferent) {
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[0]);
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[1], GPDS_Cours, FCours[0]);
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[1]);
  // The single precision of the second course also exists on the first. A comparison that only
  // looked for the first argument's precisions in the second would wrongly find them equal, so
  // both argument orders are checked.
  EXPECT_FALSE(Requetes().MemesPrecisionsDeCours(FCours[1], FCours[0]));
  EXPECT_FALSE(Requetes().MemesPrecisionsDeCours(FCours[0], FCours[1]));
}

TEST_F(PrecisionsDroit, DoublonRefuse) {
  Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[0]);
  EXPECT_ANY_THROW(
      Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[0], GPDS_Cours, FCours[0]));
  // The refused creation must leave no row behind.
  EXPECT_EQ(FPrecisions.NombreArticles(), 1u);
}

// The kind picks the table of the reference: teacher 9 does not exist.
TEST_F(PrecisionsDroit, ReferenceSelonLeGenre) {
  EXPECT_ANY_THROW(Precision(GPD_SuppressionCours, GPDP_Professeur, 9, GPDS_Cours, FCours[0]));
  // The base has two rooms but three courses, so looking up the number in the wrong table could
  // let it through.
  EXPECT_ANY_THROW(
      Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, FProfesseurs[0], GPDS_Salle, 3));
  // The same right with an existing room is accepted, which shows that the refusal above came from
  // the reference.
  EXPECT_NE(Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, FProfesseurs[0], GPDS_Salle,
                      FSalles[1]),
            0u);
}

TEST_F(PrecisionsDroit, Recherches) {
  // The second teacher's room precision is created before the first teacher's, so creation order
  // and beneficiary order give different lists.
  const uint32_t salle = Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, FProfesseurs[1],
                                   GPDS_Salle, FSalles[0]);
  const uint32_t cours =
      Precision(GPD_SuppressionCours, GPDP_Professeur, FProfesseurs[1], GPDS_Cours, FCours[0]);
  const uint32_t autre = Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, FProfesseurs[0],
                                   GPDS_Salle, FSalles[0]);
  EXPECT_EQ(FPrecisions.PrecisionDroit(GPDS_Salle, FSalles[0], GPDP_Professeur, FProfesseurs[1],
                                       GPD_ReservationSalleHebdo),
            salle);
  // Object and beneficiary match but the right does not, and the search returns 0.
  EXPECT_EQ(FPrecisions.PrecisionDroit(GPDS_Salle, FSalles[0], GPDP_Professeur, FProfesseurs[1],
                                       GPD_SuppressionCours),
            0u);
  // One beneficiary's list covers rooms and courses together.
  EXPECT_EQ(FPrecisions.PrecisionsDuBeneficiaire(FProfesseurs[1], GPDP_Professeur),
            (std::vector<uint32_t>{salle, cours}));
  // On the room, by beneficiary: the first teacher's precision comes first.
  EXPECT_EQ(FPrecisions.PrecisionsDeLObjet(FSalles[0], GPDS_Salle),
            (std::vector<uint32_t>{autre, salle}));
  EXPECT_EQ(
      FPrecisions.PrecisionsDeLObjetPourDroit(GPD_ReservationSalleHebdo, GPDS_Salle, FSalles[0]),
      (std::vector<uint32_t>{autre, salle}));
  // The room has precisions, but none for this right.
  EXPECT_TRUE(FPrecisions.PrecisionsDeLObjetPourDroit(GPD_SuppressionCours, GPDS_Salle, FSalles[0])
                  .empty());
  EXPECT_EQ(FPrecisions.PrecisionsDuCours(FCours[0]), (std::vector<uint32_t>{cours}));
  // The teacher's number under another beneficiary kind finds nothing: kind and number are matched
  // together.
  EXPECT_TRUE(FPrecisions.PrecisionsDuBeneficiaire(FProfesseurs[1], GPDP_ProfilProfesseur).empty());
}

}  // namespace
}  // namespace calvane
