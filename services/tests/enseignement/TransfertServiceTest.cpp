// Merging a group service into another group and transferring its content pupil by pupil.

#include <gtest/gtest.h>

#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// G5 holds 4A alone and only ROUX of the pupils of G4 (ROUX in 4A, BLANC in 4B).
class TransfertService : public testing::Test {
 protected:
  TransfertService() {
    TypeGroupe groupe = F.Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "G5";
    FG5 = F.Table<TXiGroupe>().Creer(groupe);
    F.FEssai.Composante(FG5, TypeGenreRessource::Classe, F.F4A);
    F.FEssai.Membre(F.FEleve4A, TypeGenreRessource::Groupe, FG5);
    FSource = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, F.FG4));
  }
  uint32_t PartieDe(uint32_t AService, uint32_t AClasse) {
    for (const uint32_t partie : F.Table<TXiService>().ListerEnfants(AService))
      if (F.Ligne(partie).NumeroClasse == AClasse) return partie;
    return 0;
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
    uint32_t note = 0;
    F.FListe.GetProxyParInterface<IServiceNoteDEleve>()->Creer(ANote, TXiMasqueNote::kSansValeur,
                                                               AEleve, ADevoir, true, note);
    return note;
  }

  essai::TServicesEnseignementEssai F;
  uint32_t FG5 = 0;
  uint32_t FSource = 0;
};

TEST_F(TransfertService, OnlyTheGradesOfTheDestinationsPupilsMoveAndTheRestStays) {
  const uint32_t cible = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, FG5));
  const uint32_t devoir = F.Devoir(FSource, EncoderDate(2025, 10, 1), 0);
  uint32_t lien = 0;
  F.FListe.GetProxyParInterface<IServiceRelationDevoirService>()->AffecterDevoirAuService(
      devoir, PartieDe(FSource, F.F4A), F.T1(), 0, lien);
  Note(devoir, F.FEleve4A, 14 * 256);
  const uint32_t deBlanc = Note(devoir, F.FEleve4B, 9 * 256);

  F.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  const std::vector<uint32_t> copies = F.Table<TXiDevoir>().ListerDevoirsDuService(cible);
  ASSERT_EQ(copies.size(), 1u);
  auto& notes = F.Table<TXiNoteDEleve>();
  EXPECT_NE(notes.ChercherNote(copies[0], F.FEleve4A), 0u);
  EXPECT_EQ(notes.ChercherNote(copies[0], F.FEleve4B), 0u);
  EXPECT_NE(F.Table<TXiRelationDevoirService>().ChercherRelation(copies[0], PartieDe(cible, F.F4A)),
            0u);
  EXPECT_TRUE(notes.ArticleExiste(deBlanc)) << "BLANC's grade stays with the source";
  EXPECT_EQ(notes.ChercherNote(devoir, F.FEleve4A), 0u);
  EXPECT_TRUE(F.Table<TXiService>().ArticleExiste(FSource)) << "it still holds BLANC's grade";
}

TEST_F(TransfertService, AnAppraisalMovedOntoAWrittenOneKeepsBothTexts) {
  const uint32_t cible = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, FG5));
  const uint32_t deplacee =
      F.Appreciation(F.FEleve4A, F.F4A, PartieDe(FSource, F.F4A), F.T1(), "Bon travail");
  const uint32_t existante =
      F.Appreciation(F.FEleve4A, F.F4A, PartieDe(cible, F.F4A), F.T1(), "Assez bien");
  F.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  auto& appreciations = F.Table<TXiAppreciation>();
  EXPECT_FALSE(appreciations.ArticleExiste(existante));
  ASSERT_TRUE(appreciations.ArticleExiste(deplacee));
  EXPECT_EQ(appreciations.Donnees(deplacee).Intitule, "[Assez bien] Bon travail");
  EXPECT_EQ(appreciations.Donnees(deplacee).NumeroService, PartieDe(cible, F.F4A));
  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(FSource))
      << "everything moved and nothing of another pupil is left";
}

TEST_F(TransfertService, ASourceWhoseContentDidNotAllMoveIsKept) {
  const uint32_t cible = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, FG5));
  const uint32_t gardee =
      F.Appreciation(F.FEleve4A, F.F4A, PartieDe(FSource, F.F4A), F.T1(), "Bon travail");
  // An empty appraisal at the same place: the move is refused by the key, and dropped.
  F.Appreciation(F.FEleve4A, F.F4A, PartieDe(cible, F.F4A), F.T1(), "");
  F.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  EXPECT_TRUE(F.Table<TXiService>().ArticleExiste(FSource));
  ASSERT_TRUE(F.Table<TXiAppreciation>().ArticleExiste(gardee));
  EXPECT_EQ(F.Table<TXiAppreciation>().Donnees(gardee).NumeroService, PartieDe(FSource, F.F4A));
}

TEST_F(TransfertService, MergingIntoAGroupWithAnEmptyTwinDeletesItAndMovesTheService) {
  const uint32_t vide = F.Creer(F.Modele(GS_Matiere, F.FEssai.FFrancais, F.FEssai.FAutre, 0, FG5));
  F.FService->FusionnerServiceEnGroupeDansGroupe(FSource, FG5);
  EXPECT_FALSE(F.Table<TXiService>().ArticleExiste(vide));
  EXPECT_EQ(F.Ligne(FSource).NumeroGroupe, FG5);
  for (const uint32_t partie : F.Table<TXiService>().ListerEnfants(FSource))
    EXPECT_EQ(F.Ligne(partie).NumeroGroupe, FG5);
}

TEST_F(TransfertService, AClassServiceIsNeverMovedToAGroup) {
  const uint32_t classe = F.Creer(F.Modele(GS_Matiere, F.FEssai.FMaths, F.FEssai.FAutre, F.F4A, 0));
  const auto avant = F.ImageDesTables();
  F.FService->ModifierGroupeDeServiceEnGroupeNumero(classe, FG5);
  F.FService->DupliquerContenuServiceNumeroDansServiceNumero(classe, FSource);
  EXPECT_EQ(F.ImageDesTables(), avant);
}

}  // namespace
}  // namespace calvane
