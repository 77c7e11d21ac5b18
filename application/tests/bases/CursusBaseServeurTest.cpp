// In a base the server makes, a curriculum's head-count reaches the subjects that followed it,
// its level sends its subjects back to the forecast structures, a deleted curriculum takes its
// subjects and forecast-class links, and a deleted subject its family links, each through the
// base's own services; a subject set by hand is made and split there.

#include <gtest/gtest.h>

#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "services/structure/ServiceMrv_MEF.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"

namespace calvane {
namespace {

using essai::KIdentsCharges;
using essai::LigneChargee;
using essai::TBaseRouteeEssai;

// Runs the curriculum and subject services of a server-made base and checks their effects in the
// tables themselves. The constructor creates one curriculum through its service, and FMEF holds
// its number for the whole test. Rows that only serve as a starting point are loaded straight into
// the base by LigneChargee, each with a fresh FIdent, so no service rule touches them before the
// call under test. Subjects form families in two places, the mother's number in the subject's row
// and a separate link row, and the tests look at both.
class CursusBaseServeur : public testing::Test {
 protected:
  // The test framework calls this once, before the first fixture of the suite is constructed, so
  // the units are registered by the time FServeur makes its base.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  CursusBaseServeur() {
    FMEFs = FServeur.FLocale->GetProxyParInterface<IServiceMEF>();
    // The last argument receives the new curriculum's number; the tests use it for every row that
    // must belong to this curriculum.
    FMEFs->Creer("10010012110", "", "6EME", "Sixième", true, FMEF);
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  // Loads a subject of the curriculum without its service, so the head-count is exactly the one
  // given, whatever the curriculum's own is. Returns the row's number, which the tests compare
  // with 0 to detect a failed load.
  uint32_t Matiere(uint32_t AEffectif) {
    TypeRelationMatiereMEF matiere{};
    matiere.NumeroMEF = FMEF;
    matiere.Effectif = AEffectif;
    return LigneChargee<TXiRelationMatiereMEF>(Base(), ++FIdent, matiere);
  }
  uint32_t EffectifDe(uint32_t AMatiere) {
    return TableDeBase<TXiRelationMatiereMEF>(Base()).Donnees(AMatiere).Effectif;
  }

  // Declared first, so it is constructed before the service proxy taken from it and destroyed
  // after that proxy is released.
  TBaseRouteeEssai FServeur;
  TRef<IServiceMEF> FMEFs;
  uint32_t FMEF = 0;
  // Incremented before each use, so the loaded rows get KIdentsCharges + 1, + 2 and so on, with no
  // identifier used twice in a test.
  uint32_t FIdent = KIdentsCharges;
};

TEST_F(CursusBaseServeur, AHeadCountMovesOnlyTheSubjectsThatHadTheOldOne) {
  // The curriculum must stand at 30 before the second change, because a subject follows when its
  // own count equals the old one.
  FMEFs->ModifierEffectifMEF(FMEF, 30);
  const uint32_t suiveuse = Matiere(30);
  const uint32_t aPart = Matiere(15);
  ASSERT_NE(suiveuse, 0u);
  ASSERT_NE(aPart, 0u);
  // From 30 to 28: the subject at 30 matches the old value and becomes 28, while the one at 15
  // differs from it and stays at 15.
  FMEFs->ModifierEffectifMEF(FMEF, 28);
  EXPECT_EQ(TableDeBase<TXiMEF>(Base()).Donnees(FMEF).EffectifMEF, 28u);
  EXPECT_EQ(EffectifDe(suiveuse), 28u);
  EXPECT_EQ(EffectifDe(aPart), 15u);
}

TEST_F(CursusBaseServeur, ANewLevelIsTakenWithTheSubjectsStructuresRebuilt) {
  const uint32_t matiere = Matiere(30);
  ASSERT_NE(matiere, 0u);
  uint32_t niveau = 0;
  FServeur.FLocale->GetProxyParInterface<IServiceNiveau>()->Creer("Atelier", niveau);
  FMEFs->ModifierNiveau(FMEF, niveau);
  EXPECT_EQ(TableDeBase<TXiMEF>(Base()).Donnees(FMEF).NumeroNiveau, niveau);
  // The subject must keep its row, under the same number, through the rebuilding that a change of
  // level sets off.
  EXPECT_TRUE(TableDeBase<TXiRelationMatiereMEF>(Base()).ArticleExiste(matiere));
}

TEST_F(CursusBaseServeur, ADeletedCurriculumTakesItsSubjectsAndForecastClassLinks) {
  // Only the curriculum's number is filled in, as that is the field by which the deletion has to
  // find this link.
  TypeRelationClassePrevMEF lien{};
  lien.NumeroMEF = FMEF;
  const uint32_t numero = LigneChargee<TXiRelationClassePrevMEF>(Base(), ++FIdent, lien);
  ASSERT_NE(numero, 0u);
  const uint32_t matiere = Matiere(30);
  ASSERT_NE(matiere, 0u);
  FMEFs->Supprimer(FMEF);
  EXPECT_FALSE(TableDeBase<TXiMEF>(Base()).ArticleExiste(FMEF));
  EXPECT_FALSE(TableDeBase<TXiRelationClassePrevMEF>(Base()).ArticleExiste(numero));
  EXPECT_FALSE(TableDeBase<TXiRelationMatiereMEF>(Base()).ArticleExiste(matiere));
}

// A daughter subject goes with her link to her mother; the mother stays. A mother goes with
// the links to her daughters, who stay.
TEST_F(CursusBaseServeur, ADeletedSubjectTakesItsFamilyLinksAndLeavesTheOthers) {
  const TRef<IServiceRelationMatiereMEF> matieres =
      FServeur.FLocale->GetProxyParInterface<IServiceRelationMatiereMEF>();
  ASSERT_TRUE(matieres);
  auto& familles = TableDeBase<TXiRelationRelationsMatiereMEF>(Base());
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  const uint32_t mere = Matiere(30);
  TypeRelationMatiereMEF ligne = relations.Donnees(mere);
  // A mother carries her own number as her mother's number. That number exists only once the row
  // is loaded, hence this second write.
  ligne.NumeroRelationMere = mere;
  relations.Modifier(mere, ligne);
  std::vector<uint32_t> filles;
  for (int rang = 0; rang < 2; ++rang) {
    ligne.NumeroRelationMere = mere;
    // Each daughter starts as a copy of the mother's row, so she has the same curriculum and
    // head-count and names the mother.
    filles.push_back(LigneChargee<TXiRelationMatiereMEF>(Base(), ++FIdent, ligne));
    // The link row is loaded as well, since the counts and lookups below read this table and not
    // the number held in the subject's row.
    TypeRelationRelationsMatiereMEF famille{};
    famille.NumeroRelationMere = mere;
    famille.NumeroRelationFille = filles.back();
    ASSERT_NE(LigneChargee<TXiRelationRelationsMatiereMEF>(Base(), ++FIdent, famille), 0u);
  }
  // Two daughters were linked; deleting the first must remove her link alone, which leaves a count
  // of 1.
  matieres->Supprimer(filles[0]);
  EXPECT_FALSE(relations.ArticleExiste(filles[0]));
  EXPECT_EQ(familles.RelationDeFille(filles[0]), 0u);
  EXPECT_TRUE(relations.ArticleExiste(mere));
  EXPECT_EQ(familles.NombreDeFilles(mere), 1);

  // The mother goes through the list form of the deletion. Her remaining daughter must keep her
  // row but no longer have a link, which RelationDeFille reports as 0.
  matieres->SupprimerTableau({mere}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(relations.ArticleExiste(mere));
  EXPECT_TRUE(relations.ArticleExiste(filles[1]));
  EXPECT_EQ(familles.RelationDeFille(filles[1]), 0u);
}

// A mother subject takes the subject's discipline and group size and the curriculum's
// head-count; a daughter is linked to her and copies hers; a new subject or modality reaches the
// row.
TEST_F(CursusBaseServeur, ANewSubjectTakesItsValuesFromTheSubjectTheCurriculumOrItsMother) {
  // Set before any subject exists, so 27 can only reach the mother by being read from the
  // curriculum when she is created.
  FMEFs->ModifierEffectifMEF(FMEF, 27);
  // A loaded base has its default weighting, which new subjects take.
  TypePonderation ponderation{};
  auto& ponderations = TableDeBase<TXiPonderation>(Base());
  ponderations.SetPonderationParDefaut(LigneChargee<TXiPonderation>(Base(), ++FIdent, ponderation));
  TypeDiscipline discipline{};
  const uint32_t lettres = LigneChargee<TXiDiscipline>(Base(), ++FIdent, discipline);
  ASSERT_NE(lettres, 0u);
  TypeMatiere matiere{};
  matiere.Code = "LAT";
  matiere.NumeroDiscipline = lettres;
  matiere.EffectifParGroupe = 12;
  const uint32_t latin = LigneChargee<TXiMatiere>(Base(), ++FIdent, matiere);
  // The same record is loaded again with another code, so both subjects share the discipline and
  // the group size of 12.
  matiere.Code = "GRE";
  const uint32_t grec = LigneChargee<TXiMatiere>(Base(), ++FIdent, matiere);
  ASSERT_NE(latin, 0u);
  ASSERT_NE(grec, 0u);
  const TRef<IServiceRelationMatiereMEF> matieres =
      FServeur.FLocale->GetProxyParInterface<IServiceRelationMatiereMEF>();
  uint32_t mere = 0, fille = 0;
  // A first argument of 0 asks for a mother; the service then writes the new row's own number as
  // her mother's number.
  matieres->Creer(0, latin, FMEF, false, 0, mere);
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  const TypeRelationMatiereMEF ligne = relations.Donnees(mere);
  EXPECT_EQ(ligne.NumeroRelationMere, mere);
  EXPECT_EQ(ligne.NumeroDiscipline, lettres);
  EXPECT_EQ(ligne.EffectifParGroupe, 12u);
  EXPECT_EQ(ligne.Effectif, 27u);

  // The mother moves to 20 while the curriculum stays at 27, so the daughter's 20 shows that the
  // value was copied from the mother and not from the curriculum.
  matieres->ModifierEffectif(mere, 20);
  matieres->Creer(mere, latin, FMEF, false, 0, fille);
  EXPECT_EQ(relations.Donnees(fille).NumeroRelationMere, mere);
  EXPECT_EQ(relations.Donnees(fille).Effectif, 20u);
  EXPECT_EQ(TableDeBase<TXiRelationRelationsMatiereMEF>(Base()).NombreDeFilles(mere), 1);

  matieres->ModifierMatiere(fille, grec);
  EXPECT_EQ(relations.Donnees(fille).NumeroMatiere, grec);
  // No subject was loaded under 4242. The refusal must come before the row is written, so the
  // daughter still has the subject set just above.
  EXPECT_THROW(matieres->ModifierMatiere(fille, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(relations.Donnees(fille).NumeroMatiere, grec);
  matieres->ModifierModaliteDElection(fille, static_cast<TypeModaliteDElection>(1));
  EXPECT_EQ(relations.Donnees(fille).ModaliteDElection, static_cast<TypeModaliteDElection>(1));
}

// Through the server's own services, a subject set by hand in a curriculum is a mother marked
// manual with one grid sequence, and is split into a manual sub-service.
TEST_F(CursusBaseServeur, AManualSubjectAndItsSubServiceAreMadeThroughTheServer) {
  TypePonderation ponderation{};
  TableDeBase<TXiPonderation>(Base()).SetPonderationParDefaut(
      LigneChargee<TXiPonderation>(Base(), ++FIdent, ponderation));
  TypeMatiere matiere{};
  matiere.Code = "ATL";
  const uint32_t atelier = LigneChargee<TXiMatiere>(Base(), ++FIdent, matiere);
  ASSERT_NE(atelier, 0u);
  const TRef<IServiceRelationMatiereMEF> matieres =
      FServeur.FLocale->GetProxyParInterface<IServiceRelationMatiereMEF>();
  // This call hands back no number and takes a list of curricula, so the new row has to be looked
  // up by its subject afterwards.
  matieres->CreerManuelle(atelier, {FMEF});
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  uint32_t mere = 0;
  // The subject was loaded for this test alone, so a row that refers to it comes from the call
  // above. If there is none, mere stays 0 and the assertion that follows ends the test.
  for (const uint32_t numero : relations.ListeNumeros())
    if (relations.Donnees(numero).NumeroMatiere == atelier) mere = numero;
  ASSERT_NE(mere, 0u);
  EXPECT_TRUE(relations.Donnees(mere).CreationManuelle);
  EXPECT_EQ(relations.Donnees(mere).NumeroRelationMere, mere);
  // The expected length is read from the base's own grid parameters, so the test holds whatever
  // sequence length they give.
  EXPECT_EQ(relations.Donnees(mere).DureeClasseEtablissement,
            ParametresDeBase<TParametresGrille>(Base()).GetDureeSequence());
  uint32_t fille = 0;
  // The split must leave the same two traces as a daughter made with Creer: the mother's number in
  // her row and one link row.
  matieres->CreerUnSousService(mere, fille);
  ASSERT_NE(fille, 0u);
  EXPECT_EQ(relations.Donnees(fille).NumeroRelationMere, mere);
  EXPECT_TRUE(relations.Donnees(fille).CreationManuelle);
  EXPECT_EQ(TableDeBase<TXiRelationRelationsMatiereMEF>(Base()).NombreDeFilles(mere), 1);
}

}  // namespace
}  // namespace calvane
