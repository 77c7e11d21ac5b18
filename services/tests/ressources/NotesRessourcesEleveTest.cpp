// A pupil's grades and evaluations in the class it leaves: with partial acceptance the change
// starts the day after the last of them; otherwise a real one refuses the change unless forced,
// and forcing deletes it. A class change tells the timetable listener.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/competences/EvaluationEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EcouteurChgtZAVEssai.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using TRangee = std::tuple<uint32_t, TDateTime, TDateTime>;

// The pupil begins in FClasse for the whole year, and each test asks for 6B from 1 March to the
// end. What varies is the work already dated in the old class and the flags of the call. Results
// are read from the stored memberships through Classes, and from the grade or evaluation rows that
// remain.
class NotesRessourcesEleve : public essai::TClassesEssai {
 protected:
  NotesRessourcesEleve() {
    TServiceInvocable::CreerService<TServiceRelationRessourceEleveMrv>(FListe, *FImage.Ruz,
                                                                       *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceNoteDEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceMasqueNote>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceDevoir>(FListe, *FImage.Ruz, *FEssai.FBase);
    FRessources = TServiceInvocable::CreerService<TServiceGestionRessourcesDeleve>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FClasseB = FEssai.NouvelleClasse("6B");
    FEleve = FEssai.NouvelEleve("Martin");
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
  }
  uint32_t Note(TDateTime ADate, int16_t ANote) {
    // The teaching service is created on the first call and reused by later ones, so all the
    // grades of a test belong to the same service. It is tied to FClasse, which makes them grades
    // of the class being left.
    if (FService == 0) {
      auto& services = FEssai.Table<TXiService>();
      TypeService service = services.NouvelArticle();
      service.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "DURAND");
      service.NumeroMatiere = FEssai.NouvelleMatiere("Histoire");
      service.NumeroClasse = FClasse;
      FService = services.Creer(service);
    }
    auto& devoirs = FEssai.Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = FService;
    devoir.DateDevoir = ADate;
    const uint32_t numero = devoirs.Creer(devoir);
    // The value is stored unsigned: -3 becomes 65533 in 16 bits. The number returned is the
    // grade's, not that of the assignment it belongs to.
    return FEssai.Table<TXiNoteDEleve>().Creer(
        TypeNoteDEleve{0, static_cast<uint16_t>(ANote), FEleve, numero});
  }
  // Asks for every date from 0 to DateInfinie, so a leftover or duplicate membership would show up
  // as an extra row. The tests compare the order too.
  std::vector<TRangee> Classes() {
    auto& liens = FEssai.Table<TXiRelationRessourceEleve>();
    std::vector<TRangee> rangees;
    for (const uint32_t numero :
         liens.RelationsDEleveDeGenre(FEleve, TypeGenreRessource::Classe, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& lien = liens.Donnees(numero);
      rangees.emplace_back(lien.NumeroRessource, lien.DateDebut, lien.DateFin);
    }
    return rangees;
  }

  // These bounds must equal those of the membership created by the fixture, since the tests
  // compare them exactly. Dates count in days, so adding 1 gives the next day.
  const TDateTime FRentree = EncoderDate(2025, 9, 1);
  const TDateTime FFin = EncoderDate(2026, 7, 3);
  const TDateTime FMars = EncoderDate(2026, 3, 1);
  TRef<TServiceGestionRessourcesDeleve> FRessources;
  uint32_t FClasseB = 0;
  uint32_t FEleve = 0;
  // Stays 0 until Note is first called; a test without grades creates no service.
  uint32_t FService = 0;
};

TEST_F(NotesRessourcesEleve, APartialChangeStartsTheDayAfterTheLastGrade) {
  const TDateTime note = EncoderDate(2026, 3, 10);
  Note(note, 12);
  TIntervalDatetimeDynArray ajoutees;
  // The first flag accepts a partial change and the last one forces it; the middle one is false
  // throughout these tests.
  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, true, false,
                                                    false, ajoutees);
  // The change is asked from 1 March but the grade is on 10 March, so the old class keeps the
  // pupil up to and including the 10th and 6B starts on the 11th.
  EXPECT_EQ(Classes(),
            (std::vector<TRangee>{{FClasse, FRentree, note}, {FClasseB, note + 1, FFin}}));
  // The list reports the interval really added, from 11 March, and not the one requested.
  EXPECT_EQ(ajoutees, (TIntervalDatetimeDynArray{{note + 1, FFin}}));
}

TEST_F(NotesRessourcesEleve, AGradeRefusesTheChangeUnlessForcedAndForcingDeletesIt) {
  const uint32_t note = Note(EncoderDate(2026, 3, 10), 12);
  // This second grade counts as an absence, not as a real mark. It is there to show that forcing
  // removes it as well.
  Note(EncoderDate(2026, 3, 12), static_cast<int16_t>(-3));
  TIntervalDatetimeDynArray ajoutees;
  try {
    FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                      false, ajoutees);
    // ADD_FAILURE records the error without leaving the test, so the checks on the stored rows
    // still run.
    ADD_FAILURE() << "a real grade in the class left must refuse the change";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(),
                 "Notes non absentes et notées présentes et suppression de notes interdites");
  }
  EXPECT_EQ(Classes(), (std::vector<TRangee>{{FClasse, FRentree, FFin}})) << "nothing changed";
  // The refusal must come before any deletion: both grades are still there.
  EXPECT_EQ(FEssai.Table<TXiNoteDEleve>().NombreArticles(), 2u);

  // The refused call changed nothing, so this one starts from the same state and only the last
  // flag differs.
  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                    true, ajoutees);
  // Forced, the change takes the date requested: the old class ends on 28 February and 6B begins
  // on 1 March, with no shift for the grade.
  EXPECT_EQ(Classes(),
            (std::vector<TRangee>{{FClasse, FRentree, FMars - 1}, {FClasseB, FMars, FFin}}));
  EXPECT_FALSE(FEssai.Table<TXiNoteDEleve>().ArticleExiste(note));
  EXPECT_EQ(FEssai.Table<TXiNoteDEleve>().NombreArticles(), 0u) << "the absent one goes too";
}

// An evaluation of the class the pupil leaves weighs as a grade does.
TEST_F(NotesRessourcesEleve, AnEvaluationInTheClassLeftWeighsAsAGrade) {
  // Only this test needs the service for evaluation results, so it is registered here and not in
  // the fixture.
  TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
  const essai::TArbreCompetencesEssai arbre{FEssai};
  const TDateTime jour = EncoderDate(2026, 3, 10);
  // Keeps the number of the pupil's result, whose survival or deletion is checked after each of
  // the calls below.
  const uint32_t acquis =
      essai::TEvaluationEssai{FEssai, arbre, TypeGenreRessource::Classe, FClasse, jour}.Resultat(
          FEleve, OCNDA_Acquis);
  auto& resultats = FEssai.Table<TXiRelationEvaluationEleve>();
  TIntervalDatetimeDynArray ajoutees;
  try {
    FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                      false, ajoutees);
    ADD_FAILURE() << "an evaluation in the class left must refuse the change";
  } catch (const EOperationNonApplicable& e) {
    // The message differs from the one for grades, so the test also shows which of the two checks
    // refused.
    EXPECT_STREQ(e.what(),
                 "Évaluations non absentes présentes et suppression d'évaluations interdites");
  }
  EXPECT_EQ(Classes(), (std::vector<TRangee>{{FClasse, FRentree, FFin}})) << "nothing changed";

  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, true, false,
                                                    false, ajoutees);
  EXPECT_EQ(Classes(),
            (std::vector<TRangee>{{FClasse, FRentree, jour}, {FClasseB, jour + 1, FFin}}))
      << "a partial change starts the day after the evaluation";
  // The result is dated 10 March, still within the old class's shortened period, so nothing calls
  // for its deletion.
  EXPECT_TRUE(resultats.ArticleExiste(acquis));

  // This call starts from the split left by the partial change, not from the initial state. 6B
  // already runs from 11 March, and forcing brings its start back to 1 March as a single
  // membership instead of adding a second one.
  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                    true, ajoutees);
  EXPECT_EQ(Classes(),
            (std::vector<TRangee>{{FClasse, FRentree, FMars - 1}, {FClasseB, FMars, FFin}}));
  EXPECT_FALSE(resultats.ArticleExiste(acquis)) << "forcing deletes it";
}

TEST_F(NotesRessourcesEleve, AClassChangeTellsTheTimetableListener) {
  // Declared before the change so that it is already listening when the change happens.
  const essai::TEcouteurChgtZAVInscrit ecouteur;
  TIntervalDatetimeDynArray ajoutees;
  // The pupil has no grade or evaluation here, so the change goes through with every flag false.
  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                    false, ajoutees);
  // Comparing the whole list checks the number of notifications as well: a second one would fail
  // the test.
  EXPECT_EQ(ecouteur->Genres, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace calvane
