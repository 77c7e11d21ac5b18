// A pupil's entry date: an earlier entry with repercussion reaches the first class back to it,
// a later one leaves no class before it, and an entry later than the first grade or competence
// evaluation moves back; the marks without value left outside the dates go, at entry as at exit.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/tests/competences/EvaluationEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Moves a pupil's entry and exit dates through FEleves, then checks the stored pupil row, the
// marks that are left and the membership changes asked of the resources service. The constructor
// puts a proxy over FRessources in FListe, so those changes are recorded in FRessources->Appels
// for the tests to read. Each test starts from one pupil in FClasse whose entry is FRentree, 1
// September 2025. Note and Evaluation add dated work that can hold a date back, and they must run
// before the date change they are meant to affect.
class DatesEleve : public essai::TClassesEssai {
 protected:
  DatesEleve() {
    const TRef<essai::TProxyRessourcesEleveEssai> proxy =
        Creer<essai::TProxyRessourcesEleveEssai>();
    proxy->SetImplementation(FRessources);
    FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, proxy);
    FEleve = FEssai.NouvelEleve("Martin");
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    // Eleve() gives a const reference, so the row is copied, changed and written back through the
    // table.
    TypeEleve ligne = Eleve();
    ligne.DateEntreeEtablissement = FRentree;
    FEssai.Table<TXiEleve>().Modifier(FEleve, ligne);
  }
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  // Makes a mark for FEleve on a new assignment dated ADate and returns the mark's number. The
  // first call also makes the teacher, the subject and the service; FService at 0 means they are
  // still to be made, and later calls in the same test reuse them.
  uint32_t Note(TDateTime ADate, uint16_t ANote) {
    if (FService == 0) {
      auto& services = FEssai.Table<TXiService>();
      TypeService service = services.NouvelArticle();
      service.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "BERNARD");
      service.NumeroMatiere = FEssai.NouvelleMatiere("Histoire");
      service.NumeroClasse = FClasse;
      FService = services.Creer(service);
    }
    auto& devoirs = FEssai.Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = FService;
    devoir.DateDevoir = ADate;
    const uint32_t numero = devoirs.Creer(devoir);
    return FEssai.Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, FEleve, numero});
  }
  // An evaluation of the pupil's class on AJour, which the pupil acquired.
  void Evaluation(TDateTime AJour) {
    // Built at the first evaluation and kept, so that later evaluations of the same test share one
    // tree.
    if (!FArbre) FArbre.emplace(FEssai);
    essai::TEvaluationEssai{FEssai, *FArbre, TypeGenreRessource::Classe, FClasse, AJour}.Resultat(
        FEleve, OCNDA_Acquis);
  }
  bool Existe(uint32_t ANote) { return FEssai.Table<TXiNoteDEleve>().ArticleExiste(ANote); }

  const TDateTime FRentree = EncoderDate(2025, 9, 1);
  // Initialised with the member, hence ready when the constructor's body hands it to the proxy.
  TRef<essai::TRessourcesEleveEssai> FRessources = Creer<essai::TRessourcesEleveEssai>();
  uint32_t FEleve = 0;
  uint32_t FService = 0;
  std::optional<essai::TArbreCompetencesEssai> FArbre;
};

TEST_F(DatesEleve, AnEarlierEntryReachesTheFirstClassBackOnlyWhenAsked) {
  const TDateTime avant = EncoderDate(2025, 8, 25);
  FEleves->ModifierDateEntreeEtablissement(FEleve, avant, false);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, avant);
  EXPECT_TRUE(FRessources->Appels.empty()) << "without repercussion the memberships stay";

  // Puts the entry back to 1 September and empties the record, so the single call counted below
  // can only come from the change with repercussion.
  FEleves->ModifierDateEntreeEtablissement(FEleve, FRentree, false);
  FRessources->Appels.clear();
  FEleves->ModifierDateEntreeEtablissement(FEleve, avant, true);
  ASSERT_EQ(FRessources->Appels.size(), 1u) << "the pupil is in no class part";
  const auto& appel = FRessources->Appels[0];
  EXPECT_EQ(appel.Operation, "Classe");
  EXPECT_EQ(appel.Ressource, FClasse);
  EXPECT_EQ(appel.Debut, avant);
  // The class is extended over 25 to 31 August: the added period stops the day before the old
  // entry and does not cover it.
  EXPECT_EQ(appel.Fin, FRentree - 1);
  EXPECT_TRUE(appel.Partiel);
}

TEST_F(DatesEleve, ALaterEntryLeavesNoClassBeforeIt) {
  const TDateTime apres = EncoderDate(2025, 10, 6);
  FEleves->ModifierDateEntreeEtablissement(FEleve, apres, true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, apres);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  const auto& appel = FRessources->Appels[0];
  EXPECT_EQ(appel.Operation, "Classe");
  // Resource 0 names no class. From date 0 to 5 October, the day before the new entry, the pupil
  // is left without one.
  EXPECT_EQ(appel.Ressource, 0u);
  EXPECT_EQ(appel.Debut, 0);
  EXPECT_EQ(appel.Fin, apres - 1);
  EXPECT_FALSE(appel.Partiel);
}

TEST_F(DatesEleve, AnEntryAfterTheFirstGradeMovesBackToIt) {
  const TDateTime note = EncoderDate(2025, 9, 15);
  // The later mark is made first, so taking the first row instead of the earliest date would give
  // 22 September and fail.
  Note(EncoderDate(2025, 9, 22), 12);
  Note(note, 14);
  FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, note);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  // The cleared period follows the corrected entry, not the requested one: 6 October was asked, 15
  // September is stored, and the period ends on 14 September.
  EXPECT_EQ(FRessources->Appels[0].Fin, note - 1);
}

TEST_F(DatesEleve, AnEntryAfterTheFirstEvaluationMovesBackToIt) {
  const TDateTime jour = EncoderDate(2025, 9, 18);
  // There is no mark in this test, so the evaluation alone has to pull the entry back from 6
  // October to 18 September.
  Evaluation(jour);
  FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, jour);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Fin, jour - 1);
}

// A later grade or evaluation keeps the exit with it; an absent or ungraded mark holds nothing
// to keep and goes when it lies beyond the date, at entry as at exit.
TEST_F(DatesEleve, MarksWithoutValueOutsideTheDatesGoWhereGradesAndEvaluationsMoveTheDates) {
  TServiceInvocable::CreerService<TServiceNoteDEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceMasqueNote>(FListe, *FImage.Ruz, *FEssai.FBase);
  const TDateTime note = EncoderDate(2025, 9, 22);
  const uint32_t absentAvant = Note(EncoderDate(2025, 9, 10), KNoteAbsent);
  const uint32_t nonNoteAvant = Note(EncoderDate(2025, 9, 15), KNoteNonNote);
  const uint32_t notee = Note(note, 12);
  const uint32_t absentApresEntree = Note(EncoderDate(2025, 10, 8), KNoteAbsent);
  // The entry asked for is 6 October, but the grade of 22 September moves it back to that day. The
  // valueless marks of 10 and 15 September then fall before the entry and go, while the one of 8
  // October is inside the dates.
  FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, note) << "the absent marks do not move the entry";
  EXPECT_FALSE(Existe(absentAvant));
  EXPECT_FALSE(Existe(nonNoteAvant));
  EXPECT_TRUE(Existe(notee));
  EXPECT_TRUE(Existe(absentApresEntree));

  const TDateTime evaluation = EncoderDate(2026, 3, 10);
  Evaluation(evaluation);
  const uint32_t avantEvaluation = Note(EncoderDate(2026, 2, 2), KNoteNonNote);
  const uint32_t apresEvaluation = Note(EncoderDate(2026, 4, 1), KNoteAbsent);
  // The exit asked for is 15 January, but the evaluation of 10 March pushes it to that day. The
  // mark of 2 February lies between the two, so it survives only if the marks are sorted out
  // against the moved date; the one of 1 April is beyond both.
  FEleves->ModifierDateSortieEtablissement(FEleve, EncoderDate(2026, 1, 15), false, false);
  EXPECT_EQ(Eleve().DateSortieEtablissement, evaluation);
  EXPECT_TRUE(Existe(avantEvaluation)) << "within the moved dates it stays";
  EXPECT_FALSE(Existe(apresEvaluation));
  EXPECT_TRUE(Existe(absentApresEntree));
}

TEST_F(DatesEleve, AMissingPupilIsRefusedAndARefusedMoveChangesNothing) {
  EXPECT_THROW(FEleves->ModifierDateEntreeEtablissement(4242, FRentree, true),
               EExceptionArticleInexistant);
  // With no proxy for the resources service the move cannot reach the classes and throws. The
  // entry must still read 1 September afterwards: the date and its repercussion go through
  // together or not at all.
  FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, nullptr);
  EXPECT_ANY_THROW(
      FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true));
  EXPECT_EQ(Eleve().DateEntreeEtablissement, FRentree);
}

}  // namespace
}  // namespace calvane
