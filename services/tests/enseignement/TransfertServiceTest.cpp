// Merging a group service into another group and transferring its content pupil by pupil.

#include <gtest/gtest.h>

#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// G5 holds 4A alone and only ROUX of the pupils of G4 (ROUX in 4A, BLANC in 4B).
class TransfertService : public testing::Test {
 protected:
  // Prepares what the tests share: the group G5 and a French service on G4 as the source. G5 lacks
  // the pupil BLANC, so a transfer from G4 to G5 has content that can move and content that
  // cannot.
  TransfertService() {
    TypeGroupe groupe = FEcole.Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "G5";
    FG5 = FEcole.Table<TXiGroupe>().Creer(groupe);
    FEcole.FEssai.Composante(FG5, TypeGenreRessource::Classe, FEcole.F4A);
    FEcole.FEssai.Membre(FEcole.FEleve4A, TypeGenreRessource::Groupe, FG5);
    FSource = FEcole.Creer(
        FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FEcole.FG4));
  }
  // Finds the class part of a group service by its class, or returns 0 if there is none. The tests
  // use it to compare the same class on both sides, as each service has its own part rows.
  uint32_t PartieDe(uint32_t AService, uint32_t AClasse) {
    for (const uint32_t partie : FEcole.Table<TXiService>().ListerEnfants(AService))
      if (FEcole.Ligne(partie).NumeroClasse == AClasse) return partie;
    return 0;
  }
  // Enters the grade through the grades' service, as an application would, rather than writing the
  // row directly, and returns its number.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
    uint32_t note = 0;
    FEcole.FListe.GetProxyParInterface<IServiceNoteDEleve>()->Creer(
        ANote, TXiMasqueNote::kSansValeur, AEleve, ADevoir, true, note);
    return note;
  }

  essai::TServicesEnseignementEssai FEcole;
  uint32_t FG5 = 0;
  uint32_t FSource = 0;
};

TEST_F(TransfertService, OnlyTheGradesOfTheDestinationsPupilsMoveAndTheRestStays) {
  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FG5));
  const uint32_t devoir = FEcole.Devoir(FSource, EncoderDate(2025, 10, 1), 0);
  uint32_t lien = 0;
  // Links the assessment to the source's 4A part, so that the test can check that the copy is
  // linked to the target's own 4A part.
  FEcole.FListe.GetProxyParInterface<IServiceRelationDevoirService>()->AffecterDevoirAuService(
      devoir, PartieDe(FSource, FEcole.F4A), FEcole.T1(), 0, lien);
  Note(devoir, FEcole.FEleve4A, 14 * 256);
  // The number is kept to show later that BLANC's very row stayed, and not one entered again in
  // its place.
  const uint32_t deBlanc = Note(devoir, FEcole.FEleve4B, 9 * 256);

  // The assessment has grades of two pupils and only ROUX is in G5. It is therefore split: a copy
  // under the target receives his grade, and the original stays with BLANC's.
  FEcole.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  const std::vector<uint32_t> copies = FEcole.Table<TXiDevoir>().ListerDevoirsDuService(cible);
  // Fatal, since copies[0] is read from here on.
  ASSERT_EQ(copies.size(), 1u);
  auto& notes = FEcole.Table<TXiNoteDEleve>();
  EXPECT_NE(notes.ChercherNote(copies[0], FEcole.FEleve4A), 0u);
  EXPECT_EQ(notes.ChercherNote(copies[0], FEcole.FEleve4B), 0u);
  EXPECT_NE(FEcole.Table<TXiRelationDevoirService>().ChercherRelation(copies[0],
                                                                      PartieDe(cible, FEcole.F4A)),
            0u);
  EXPECT_TRUE(notes.ArticleExiste(deBlanc)) << "BLANC's grade stays with the source";
  // The grade was moved, not duplicated: ROUX has none left on the source's assessment.
  EXPECT_EQ(notes.ChercherNote(devoir, FEcole.FEleve4A), 0u);
  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(FSource)) << "it still holds BLANC's grade";
}

TEST_F(TransfertService, AQuizRunFollowsItsAssessmentAndTheEmptiedSourceAssessmentGoes) {
  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FG5));
  const uint32_t devoir = FEcole.Devoir(FSource, EncoderDate(2025, 10, 1), 0);
  // ROUX's is the single grade, so once it has moved the source's assessment is empty. That is
  // what lets it be deleted here, unlike in the test above.
  Note(devoir, FEcole.FEleve4A, 12 * 256);
  TypeQCM quiz = FEcole.Table<TXiQCM>().NouvelArticle();
  quiz.Ident = FEcole.Table<TXiQCM>().NouvelIdent();
  TypeExecutionQCM execution = FEcole.Table<TXiExecutionQCM>().NouvelArticle();
  // The qualified name calls TCustomXi's own Creer, without virtual dispatch to TXiQCM, and gives
  // it the row by address. The ident is filled in by hand just before.
  execution.NumeroQCM = FEcole.Table<TXiQCM>().TCustomXi::Creer(&quiz);
  execution.NumeroDevoir = devoir;
  execution.ModeQuestionnaire = MQZ_NoteDevoir;
  const uint32_t questionnaire = FEcole.Table<TXiExecutionQCM>().Creer(execution);

  FEcole.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  const std::vector<uint32_t> copies = FEcole.Table<TXiDevoir>().ListerDevoirsDuService(cible);
  ASSERT_EQ(copies.size(), 1u);
  // The run keeps its row, and its number is still valid; what changes is the assessment it names.
  // Left on the old one, it would point to a deleted row.
  EXPECT_EQ(FEcole.Table<TXiExecutionQCM>().Donnees(questionnaire).NumeroDevoir, copies[0]);
  EXPECT_FALSE(FEcole.Table<TXiDevoir>().ArticleExiste(devoir))
      << "nothing is left on the source's assessment";
}

// VERT joins 4A, and with it G6, on 5 January only: what he was graded on in G4 before falls
// outside his days in G6.
TEST_F(TransfertService, AMovedServicesAssessmentsOutsideItsPupilsDaysAreAntedated) {
  TypeGroupe groupe = FEcole.Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = groupe.NomZAV = "G6";
  const uint32_t g6 = FEcole.Table<TXiGroupe>().Creer(groupe);
  // VERT is not entered in G6 directly. G6 has the class 4A as its component, so his days there
  // follow from his days in 4A.
  FEcole.FEssai.Composante(g6, TypeGenreRessource::Classe, FEcole.F4A);
  const uint32_t vert = FEcole.FEssai.NouvelEleve("VERT");
  // Entered in G4 without dates, unlike in 4A below, so that he can be graded in the source both
  // before and after 5 January.
  FEcole.FEssai.Membre(vert, TypeGenreRessource::Groupe, FEcole.FG4);
  FEcole.FEssai.MembreEntre(vert, TypeGenreRessource::Classe, FEcole.F4A, EncoderDate(2026, 1, 5),
                            EncoderDate(2026, 7, 3));
  // One assessment falls before VERT's first day in 4A and one within his stay, from 5 January to
  // 3 July 2026.
  const uint32_t avant = FEcole.Devoir(FSource, EncoderDate(2025, 10, 1), 0);
  const uint32_t pendant = FEcole.Devoir(FSource, EncoderDate(2026, 2, 2), 0);
  for (const uint32_t devoir : {avant, pendant}) Note(devoir, vert, 15 * 256);

  // The service itself changes group, so its assessments keep their numbers and can be read again
  // under avant and pendant.
  FEcole.FService->ModifierGroupeDeServiceEnGroupeNumero(FSource, g6);
  ASSERT_EQ(FEcole.Ligne(FSource).NumeroGroupe, g6);
  auto& devoirs = FEcole.Table<TXiDevoir>();
  // 1 October 2025 is before his first day, so the date is brought to that day, 5 January 2026,
  // and the true date is kept in DateOrigine.
  EXPECT_EQ(devoirs.Donnees(avant).DateDevoir, EncoderDate(2026, 1, 5));
  EXPECT_EQ(devoirs.Donnees(avant).DateOrigine, EncoderDate(2025, 10, 1));
  EXPECT_EQ(devoirs.Donnees(pendant).DateDevoir, EncoderDate(2026, 2, 2))
      << "a date inside the pupils' days is kept";
  // A DateOrigine of 0 means that the date was not shifted.
  EXPECT_EQ(devoirs.Donnees(pendant).DateOrigine, 0);
}

TEST_F(TransfertService, AnAppraisalMovedOntoAWrittenOneKeepsBothTexts) {
  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FG5));
  // Both appraisals have the same pupil, class and period and differ in the service part. Moving
  // the first onto the target's part makes them collide.
  const uint32_t deplacee = FEcole.Appreciation(
      FEcole.FEleve4A, FEcole.F4A, PartieDe(FSource, FEcole.F4A), FEcole.T1(), "Bon travail");
  const uint32_t existante = FEcole.Appreciation(
      FEcole.FEleve4A, FEcole.F4A, PartieDe(cible, FEcole.F4A), FEcole.T1(), "Assez bien");
  FEcole.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  auto& appreciations = FEcole.Table<TXiAppreciation>();
  // The moved row is the one that survives. It takes in the text already there, in brackets and in
  // front, and the target's former row is deleted.
  EXPECT_FALSE(appreciations.ArticleExiste(existante));
  ASSERT_TRUE(appreciations.ArticleExiste(deplacee));
  EXPECT_EQ(appreciations.Donnees(deplacee).Intitule, "[Assez bien] Bon travail");
  EXPECT_EQ(appreciations.Donnees(deplacee).NumeroService, PartieDe(cible, FEcole.F4A));
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(FSource))
      << "everything moved and nothing of another pupil is left";
}

// The outcome turns on the text already at the target: a written one is merged, as above, while an
// empty one blocks the move. The call does not raise; the source is kept with its appraisal, so
// nothing written is lost.
TEST_F(TransfertService, ASourceWhoseContentDidNotAllMoveIsKept) {
  const uint32_t cible = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FG5));
  const uint32_t gardee = FEcole.Appreciation(
      FEcole.FEleve4A, FEcole.F4A, PartieDe(FSource, FEcole.F4A), FEcole.T1(), "Bon travail");
  // An empty appraisal at the same place: the move is refused by the key, and dropped.
  FEcole.Appreciation(FEcole.FEleve4A, FEcole.F4A, PartieDe(cible, FEcole.F4A), FEcole.T1(), "");
  FEcole.FService->DupliquerContenuServiceNumeroDansServiceNumero(FSource, cible);
  EXPECT_TRUE(FEcole.Table<TXiService>().ArticleExiste(FSource));
  ASSERT_TRUE(FEcole.Table<TXiAppreciation>().ArticleExiste(gardee));
  EXPECT_EQ(FEcole.Table<TXiAppreciation>().Donnees(gardee).NumeroService,
            PartieDe(FSource, FEcole.F4A));
}

TEST_F(TransfertService, MergingIntoAGroupWithAnEmptyTwinDeletesItAndMovesTheService) {
  // The twin has the same subject and teacher as the source and is already on G5, but holds no
  // content, so it can give way.
  const uint32_t vide = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FFrancais, FEcole.FEssai.FAutre, 0, FG5));
  FEcole.FService->FusionnerServiceEnGroupeDansGroupe(FSource, FG5);
  EXPECT_FALSE(FEcole.Table<TXiService>().ArticleExiste(vide));
  // FSource keeps its number and changes group; it is not replaced by a new service. Its parts
  // carry the group number too and have to follow, hence the loop.
  EXPECT_EQ(FEcole.Ligne(FSource).NumeroGroupe, FG5);
  for (const uint32_t partie : FEcole.Table<TXiService>().ListerEnfants(FSource))
    EXPECT_EQ(FEcole.Ligne(partie).NumeroGroupe, FG5);
}

// Both ways are tried: changing the class service's group, and pouring its content into a group
// service. Each call returns without raising, and the image of the tables shows that neither wrote
// anything.
TEST_F(TransfertService, AClassServiceIsNeverMovedToAGroup) {
  const uint32_t classe = FEcole.Creer(
      FEcole.Modele(GS_Matiere, FEcole.FEssai.FMaths, FEcole.FEssai.FAutre, FEcole.F4A, 0));
  const auto avant = FEcole.ImageDesTables();
  FEcole.FService->ModifierGroupeDeServiceEnGroupeNumero(classe, FG5);
  FEcole.FService->DupliquerContenuServiceNumeroDansServiceNumero(classe, FSource);
  EXPECT_EQ(FEcole.ImageDesTables(), avant);
}

}  // namespace
}  // namespace calvane
