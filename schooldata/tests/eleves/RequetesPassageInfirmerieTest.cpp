/*
 * Checks how infirmary visits are matched to timetable places, lessons and minutes missed per
 * subject. The fixture gives one pupil a small timetable through his class. Each test then writes
 * visits with Passage and questions FRequetes, which reads the same tables. Days come from
 * LundiDeSemaineCoursDEleve and places from PlaceDuJour, so visit hours and slot numbers have to
 * agree: slot 2 is 10h00. A result of 0 stands for no visit or no lesson.
 */
#include <gtest/gtest.h>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Martin in class A all year; slot i runs from (8 + i)h00 to (8 + i)h55.
// Sport on Monday slots 2-3 (10h00 to 12h00), a supervised study on Monday
// slot 4 (12h00 to 13h00), music on Thursday slots 2-3.
class RequetesPassageInfirmerie : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  // The subjects are created before the courses because CoursDeA stores their numbers in the
  // course rows.
  RequetesPassageInfirmerie() {
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    FSport = Matiere("EPS");
    FMusique = Matiere("MUS");
    FSportLundi = CoursDeA(kLundiCoursDEleve, FSport);
    // kLundiCoursDEleve is Monday slot 2, so two places further is slot 4, at 12h00, for a single
    // place.
    FEtude = CoursDeA(kLundiCoursDEleve + 2, FMusique, 1);
    // The status is changed by reading the row, editing the copy and writing it back. The row
    // keeps the music subject, which matters when minutes are booked per subject.
    TypeCours etude = FCours.Donnees(FEtude);
    etude.StatutCours = EnseignementPermanence;
    FCours.Modifier(FEtude, etude);
    FMusiqueJeudi = CoursDeA(kJeudiCoursDEleve, FMusique);
  }
  // Creates a course over weeks 1 to 30 and links it to class A, which is how it reaches the
  // pupil. A duration of 2 is taken as what Cours already gives, so only another value is written
  // back.
  uint32_t CoursDeA(uint32_t APlace, uint32_t AMatiere, uint32_t ADuree = 2) {
    const uint32_t cours = Cours(APlace, DomaineSemaines(1, 30), AMatiere);
    if (ADuree != 2) {
      TypeCours modifie = FCours.Donnees(cours);
      modifie.Duree = ADuree;
      FCours.Modifier(cours, modifie);
    }
    Lien(cours, Classe, B.FClasseA);
    return cours;
  }
  // A date-time counts days, so the hour is added as a fraction: 9h00 adds 0.375. AJour has to be
  // a bare date, or its own time would be added too.
  static TDateTime A(TDateTime AJour, uint16_t AHeures, uint16_t AMinutes) {
    return AJour + TCustomTime::EncoderHeures(AHeures, AMinutes);
  }
  // Returns the number of the new row, which the tests compare with the query results. AEleve at 0
  // means the fixture's pupil.
  uint32_t Passage(TDateTime ADepart, TDateTime ARetour, bool AConfidentiel = false,
                   uint32_t AEleve = 0) {
    TypePassageInfirmerie passage = FPassages.NouvelArticle();
    passage.NumeroEleve = AEleve != 0 ? AEleve : FEleve;
    passage.HeureDepart = ADepart;
    passage.HeureRetour = ARetour;
    passage.Confidentiel = AConfidentiel;
    return FPassages.Creer(passage);
  }
  // ASlot counts from 0 within the day, so Monday and slot 2 give the 10h00 place of that Monday.
  uint32_t PlaceDuJour(TDateTime AJour, uint32_t ASlot) {
    return static_cast<uint32_t>(FPlaces->PremierePlaceDeDate(AJour)) + ASlot;
  }

  // The members from here on are initialised in declaration order, and the later ones take the
  // earlier ones: FDomaines needs the calendar tables, FRequetesCours needs FDomaines, and
  // FRequetes needs FRequetesCours. Moving one up would hand over an object not yet built.
  TXiPassageInfirmerie& FPassages = B.FBase->Table<TXiPassageInfirmerie>();
  TXiPeriodeCalendrier& FPeriodes = B.FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier =
      B.FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  TRequetesDomaines FDomaines{B.FBase->Table<TXiCalendrier>(),
                              FPeriodes,
                              FRelationsCalendrier,
                              *G.FFeries,
                              *G.FAnnee,
                              *G.FGrille};
  TRequetesCours FRequetesCours{B.FBase->Table<TXiClasse>(),
                                B.FParties,
                                B.FBase->Table<TXiSalle>(),
                                FRelationsCalendrier,
                                B.FBase->Table<TXiCalendrier>(),
                                FPeriodes,
                                FLiens,
                                FCours,
                                B.FBase->Table<TXiMatiere>(),
                                *G.FGrille,
                                *G.FAnnee,
                                FDomaines,
                                *FPlaces};
  std::unique_ptr<TRequetesPassageInfirmerie> FRequetes = CreerPossede<TRequetesPassageInfirmerie>(
      FPassages, FCours, B.FBase->Table<TXiMatiere>(), *FPlaces, *R, FRequetesCours, *G.FAnnee);
  uint32_t FSport = 0;
  uint32_t FMusique = 0;
  uint32_t FSportLundi = 0;
  uint32_t FEtude = 0;
  uint32_t FMusiqueJeudi = 0;
};

TEST_F(RequetesPassageInfirmerie, PassageQuiCouvreUnePlace) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const uint32_t neufHeures = Passage(A(lundi, 9, 0), A(lundi, 10, 0));
  const uint32_t dixHeures = Passage(A(lundi, 10, 10), A(lundi, 10, 55));
  // Three days before Monday is Friday, and 16h30 falls inside slot 8, which starts at 16h00.
  const uint32_t veille = Passage(A(lundi - 3, 16, 30), A(lundi - 3, 17, 0));
  // Attendu is the number of the visit found, or 0 when none covers the slot.
  struct TCas {
    uint32_t Slot;
    uint32_t Attendu;
  };
  const TCas cas[] = {
      {0, 0},
      // Leaves exactly when the place starts.
      {1, neufHeures},
      // Back exactly when the 10h00 place starts: not that one, but the
      // 10h10 visit covers it.
      {2, dixHeures},
      // Back before 11h00.
      {3, 0},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(FRequetes->PassageALaPlace(FEleve, PlaceDuJour(lundi, un.Slot)), un.Attendu)
        << un.Slot;
  // A visit that takes only part of the place still covers it.
  EXPECT_EQ(FRequetes->PassageALaPlace(FEleve, PlaceDuJour(lundi - 3, 8)), veille);
  // Pupil 0 finds nothing, although a visit does cover this place for the fixture's pupil.
  EXPECT_EQ(FRequetes->PassageALaPlace(0, PlaceDuJour(lundi, 1)), 0u);
  // A visit on a Saturday covers no place: the day is closed.
  Passage(A(lundi - 2, 10, 0), A(lundi - 2, 11, 0));
  EXPECT_EQ(FRequetes->PassageALaPlace(FEleve, PlaceDuJour(lundi - 2, 2)), 0u);

  // One pupil with a visit is enough for the whole list, and an empty list gives false.
  const uint32_t autre = B.Eleve("Durand");
  EXPECT_FALSE(FRequetes->UnElevePasseALaPlace({autre}, PlaceDuJour(lundi, 1)));
  EXPECT_TRUE(FRequetes->UnElevePasseALaPlace({autre, FEleve}, PlaceDuJour(lundi, 1)));
  EXPECT_FALSE(FRequetes->UnElevePasseALaPlace({}, PlaceDuJour(lundi, 1)));
}

TEST_F(RequetesPassageInfirmerie, CoursAuDepartEtPlacesRestantes) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  // 11h20 lies in slot 3, the second hour of sport, so the lesson is found from a place other than
  // its first.
  EXPECT_EQ(FRequetes->CoursAuDepart(Passage(A(lundi, 11, 20), A(lundi, 11, 40))), FSportLundi);
  // A visit number that has no row gives no lesson.
  EXPECT_EQ(FRequetes->CoursAuDepart(999), 0u);
  struct TCas {
    uint32_t Slot;
    uint32_t Cours;
    int32_t Restantes;
  };
  // The places left include the one asked for: sport starts at slot 2 with two places, so slot 2
  // gives 2 and slot 3 gives 1. Slot 6 has no lesson and still gives 1.
  const TCas cas[] = {{2, FSportLundi, 2}, {3, FSportLundi, 1}, {4, FEtude, 1}, {6, 0, 1}};
  for (const TCas& un : cas) {
    // Both outputs start again at 0 for each case, so a value left by the previous one cannot
    // satisfy the checks.
    int32_t semaine = 0;
    int32_t restantes = 0;
    EXPECT_EQ(FRequetes->CoursALaPlace(FEleve, PlaceDuJour(lundi, un.Slot), semaine, restantes),
              un.Cours)
        << un.Slot;
    EXPECT_EQ(restantes, un.Restantes) << un.Slot;
    EXPECT_EQ(semaine, 5);
  }
}

TEST_F(RequetesPassageInfirmerie, CoursPendantUnPassage) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  // The visit touches slots 2, 3 and 4. Sport fills two of them and is listed once, ahead of the
  // study that follows it.
  EXPECT_EQ(FRequetes->CoursPendantPassage(Passage(A(lundi, 10, 30), A(lundi, 12, 30))),
            (std::vector<uint32_t>{FSportLundi, FEtude}));
  // A return that is not after the departure misses nothing.
  EXPECT_TRUE(FRequetes->CoursPendantPassage(Passage(A(lundi, 15, 0), A(lundi, 15, 0))).empty());
  // Sport cancelled in week 6 is not a lesson of that visit.
  Annulation(FSportLundi, cacManuelle, DomaineSemaines(6, 6));
  const TDateTime lundi6 = LundiDeSemaineCoursDEleve(6);
  EXPECT_EQ(FRequetes->CoursPendantPassage(Passage(A(lundi6, 10, 30), A(lundi6, 12, 30))),
            std::vector<uint32_t>{FEtude});
}

TEST_F(RequetesPassageInfirmerie, MinutesManqueesParMatiere) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const TDateTime jeudi = lundi + 3;
  // 10h30 to 12h30: sport until 12h00, then half the supervised study, booked
  // under the empty subject.
  const uint32_t lundiMatin = Passage(A(lundi, 10, 30), A(lundi, 12, 30));
  TypeMinutesParMatiere minutes;
  FRequetes->MinutesManqueesParMatiereDePassage(lundiMatin, minutes);
  const uint32_t vide = B.FBase->Table<TXiMatiere>().MatiereVide();
  ASSERT_NE(vide, 0u);
  // Sport counts 90 minutes, from 10h30 to 12h00, so the five minutes between places are included.
  // The study counts 30 under the empty subject, although its row carries music.
  EXPECT_EQ(minutes, (TypeMinutesParMatiere{{FSport, 90}, {vide, 30}}));
  // A confidential visit on Thursday, 10h15 to 10h45, in music.
  Passage(A(jeudi, 10, 15), A(jeudi, 10, 45), true);
  // The end bound is Thursday at midnight, yet the visit at 10h15 counts: the last day is taken
  // whole.
  FRequetes->MinutesManqueesParMatiere(FEleve, true, lundi, jeudi, minutes);
  EXPECT_EQ(minutes, (TypeMinutesParMatiere{{FSport, 90}, {vide, 30}, {FMusique, 30}}));
  // Without confidential visits, the music disappears. The result replaces what the map held,
  // since sport stays at 90 instead of growing with each call.
  FRequetes->MinutesManqueesParMatiere(FEleve, false, lundi, jeudi, minutes);
  EXPECT_EQ(minutes, (TypeMinutesParMatiere{{FSport, 90}, {vide, 30}}));
  // Starting on Tuesday leaves Monday's visit out.
  FRequetes->MinutesManqueesParMatiere(FEleve, true, lundi + 1, jeudi, minutes);
  EXPECT_EQ(minutes, (TypeMinutesParMatiere{{FMusique, 30}}));
  // No lesson time for a visit whose return is not after its departure.
  FRequetes->MinutesManqueesParMatiereDePassage(Passage(A(jeudi, 11, 0), A(jeudi, 10, 0)), minutes);
  EXPECT_TRUE(minutes.empty());
}

// Visits of whole hours against the 10:00 and 11:00 places.
TEST_F(RequetesPassageInfirmerie, AVisitCoversThePlacesItOverlaps) {
  // The fixture places no lesson on Tuesday, so what is tested is the overlap of hours alone.
  const TDateTime mardi = LundiDeSemaineCoursDEleve(5) + 1;
  const struct {
    const char* Nom;
    uint16_t Depart, MinutesDepart, Retour, MinutesRetour;
    uint32_t Slot;
    bool Couvre;
  } cas[] = {
      {"10:00-10:55 at 10:00", 10, 0, 10, 55, 2, true},
      {"10:00-10:55 at 11:00", 10, 0, 10, 55, 3, false},
      {"09:00-10:00 at 10:00", 9, 0, 10, 0, 2, false},
      {"09:00-10:00 at 09:00", 9, 0, 10, 0, 1, true},
  };
  for (const auto& un : cas) {
    const uint32_t passage =
        Passage(A(mardi, un.Depart, un.MinutesDepart), A(mardi, un.Retour, un.MinutesRetour));
    EXPECT_EQ(FRequetes->PassageALaPlace(FEleve, PlaceDuJour(mardi, un.Slot)),
              un.Couvre ? passage : 0u)
        << un.Nom;
    // Each case must be alone in the table. If the first visit stayed, it would cover slot 2 and
    // the third case, which expects 0 there, would fail.
    FPassages.Supprimer(passage);
  }
}

}  // namespace
}  // namespace calvane
