/*
 * Builds absence motives in a base that Google Test's fixture makes anew for each test, then
 * checks how the motive table orders, protects, colours and selects them. Rows go through one
 * helper that fills in the properties of an origin before creating the row, so a test states just
 * a label and an origin. The numbers returned by creation are what the later queries are compared
 * with, and 0 stands for no motive.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/xi/IndexXi.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class MotifsAbsence : public ::testing::Test {
 protected:
  // Creates a motive with its origin's predefined properties and returns its number. The label and
  // origin are assigned after the initialiser, so the created row carries the arguments whatever
  // the initialiser wrote there.
  uint32_t Motif(std::string ALibelle, TypeOrigineCreationMotifAbsenceEleve AOrigine) {
    TypeMotifAbsenceEleve motif;
    FMotifs.InitialiserMotifPredefini(AOrigine, motif);
    motif.OrigineCreation = AOrigine;
    motif.Libelle = std::move(ALibelle);
    return FMotifs.Creer(motif);
  }
  // Every predefined motive, labelled by its origin.
  void CreerMotifsPredefinis() {
    // Adding 100 keeps the labels at three digits, so text order follows origin order: "Motif 102"
    // sorts before "Motif 110", while "Motif 2" would sort after "Motif 10".
    for (int origine = OCMAE_Expl_Infirmerie; origine <= OCMAE_Expl_MotifNonEncoreConnu; ++origine)
      Motif("Motif " + std::to_string(100 + origine),
            static_cast<TypeOrigineCreationMotifAbsenceEleve>(origine));
  }

  // Must stay declared before FMotifs, whose initialiser dereferences it.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiMotifAbsenceEleve& FMotifs = FBase->Table<TXiMotifAbsenceEleve>();
};

TEST_F(MotifsAbsence, TheNotYetKnownMotiveSortsFirstAndCannotGo) {
  const uint32_t bus = Motif("bus en retard", OCMAE_Utilisateur);
  // The label would sort last alphabetically, so its first place in the display index comes from
  // the origin.
  const uint32_t inconnu = Motif("Zzz inconnu", OCMAE_Expl_MotifNonEncoreConnu);
  const uint32_t avance = Motif("Avance", OCMAE_Utilisateur);
  EXPECT_EQ(FMotifs.IndexAffichage()->ListeNumeros().Items(),
            (std::vector<uint32_t>{inconnu, avance, bus}));
  EXPECT_EQ(FMotifs.MotifNonEncoreConnu(), inconnu);
  EXPECT_FALSE(FMotifs.ArticleSupprimable(inconnu));
  EXPECT_TRUE(FMotifs.ArticleModifiable(inconnu));
  EXPECT_TRUE(FMotifs.ArticleSupprimable(bus));
  EXPECT_FALSE(FMotifs.ArticleModifiable(999));
  EXPECT_FALSE(FMotifs.ArticleSupprimable(999));
}

TEST_F(MotifsAbsence, TheNotYetKnownLabelShowsOnlyWhenAsked) {
  const uint32_t inconnu = Motif("Inconnu", OCMAE_Expl_MotifNonEncoreConnu);
  const uint32_t divers = Motif("Divers", OCMAE_Expl_Divers);
  // The flag matters for the not yet known motive; "Divers" is returned even with false.
  EXPECT_EQ(FMotifs.LibelleMotif(inconnu, false), "");
  EXPECT_EQ(FMotifs.LibelleMotif(inconnu, true), "Inconnu");
  EXPECT_EQ(FMotifs.LibelleMotif(divers, false), "Divers");
  EXPECT_EQ(FMotifs.LibelleMotif(0, true), "");
}

TEST_F(MotifsAbsence, AMissingMotiveIsWhiteWhileANewOneIsYellow) {
  // The low byte is red, so 0x0000FFFF is full red and green without blue.
  EXPECT_EQ(FMotifs.Couleur(0), 0x00FFFFFF);
  EXPECT_EQ(FMotifs.NouvelArticle().Couleur, 0x0000FFFF);
  EXPECT_EQ(FMotifs.Couleur(Motif("Malade", OCMAE_Utilisateur)), 0x0000FFFF);
}

TEST_F(MotifsAbsence, ParentsChooseAmongTheIllnessFamilyTransportAndMiscellaneousMotives) {
  CreerMotifsPredefinis();
  std::vector<int> origines;
  for (uint32_t numero : FMotifs.MotifsADispositionParents())
    origines.push_back(FMotifs.Donnees(numero).OrigineCreation);
  EXPECT_EQ(origines,
            (std::vector<int>{OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
                              OCMAE_Expl_Divers, OCMAE_Expl_ProblemeDeTransport,
                              OCMAE_Expl_RaisonFamilliale}));
}

TEST_F(MotifsAbsence, PredefinedPropertiesComeFromTheirOrigin) {
  const struct {
    TypeOrigineCreationMotifAbsenceEleve origine;
    bool recevable, sante, horsEtablissement, parents;
  } cas[] = {
      {OCMAE_Expl_Infirmerie, true, true, false, false},
      {OCMAE_Expl_RDVMedicalExterieur, true, true, true, false},
      {OCMAE_Expl_ConvocationAdministrative, true, false, false, false},
      {OCMAE_Expl_SansExcuses, false, false, true, false},
      {OCMAE_Expl_StageEntreprise, true, false, true, false},
      {OCMAE_Expl_MotifNonEncoreConnu, false, false, true, false},
      {OCMAE_Utilisateur, false, false, false, false},
  };
  for (const auto& c : cas) {
    TypeMotifAbsenceEleve motif;
    // Set beforehand so that the check below shows the initialiser clearing the field, not merely
    // leaving a default.
    motif.Dispense = true;
    FMotifs.InitialiserMotifPredefini(c.origine, motif);
    EXPECT_EQ(motif.Recevable, c.recevable) << int(c.origine);
    EXPECT_EQ(motif.Sante, c.sante) << int(c.origine);
    EXPECT_EQ(motif.HorsEtablissement, c.horsEtablissement) << int(c.origine);
    EXPECT_EQ(motif.ADispositionParents, c.parents) << int(c.origine);
    EXPECT_FALSE(motif.Dispense);
    EXPECT_EQ(motif.Couleur, 0x0000FFFF);
  }
}

TEST_F(MotifsAbsence, OnlyOneRowPerPredefinedOriginAndNoSearchForTheUsersOrigin) {
  Motif("Un", OCMAE_Utilisateur);
  Motif("Deux", OCMAE_Utilisateur);
  Motif("Infirmerie", OCMAE_Expl_Infirmerie);
  EXPECT_ANY_THROW(Motif("Infirmerie bis", OCMAE_Expl_Infirmerie));
  // Two rows have this origin, yet the search gives 0.
  EXPECT_EQ(FMotifs.MotifDOrigine(OCMAE_Utilisateur), 0u);
  EXPECT_EQ(FMotifs.MotifNonEncoreConnu(), 0u);
}

}  // namespace
}  // namespace calvane
