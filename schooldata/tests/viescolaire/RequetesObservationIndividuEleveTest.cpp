/*
 * Checks which subject an observation about a pupil falls under, and how the tables of
 * observations and of their kinds find, lock and protect their rows. A first fixture puts a pupil
 * in a class that has sport on Monday and writes observations as bare rows; a second one derives
 * from it and adds three kinds, two of them locked. Tests create rows through the helpers, keep
 * the numbers these return, and compare them with what the requests and tables find. Both fixtures
 * work on the same base and draw row identifiers from the same counter.
 */
#include <gtest/gtest.h>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

namespace calvane {
namespace {

using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Martin in class A all year; slot i runs from (8 + i)h00. Sport on Monday
// slots 2-3 (10h00 to 12h00) for the class.
class RequetesObservationIndividuEleveTest : public testing::Test, public essai::TCoursDEleveEssai {
 protected:
  RequetesObservationIndividuEleveTest() {
    // The pupil reaches the sport lesson through this membership and the class's link below; no
    // link ties the pupil to the lesson directly. Week 5, used by the tests, lies within the
    // lesson's weeks 1 to 30.
    B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    FSport = Matiere("EPS");
    const uint32_t sport = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), FSport);
    Lien(sport, Classe, B.FClasseA);
    FVieScolaire = Matiere("Vie Scolaire");
  }
  // Kind and author number are both fixed at 1, since the subject tests vary just the kind of
  // author and the date. No row of kind 1 has to exist for this.
  uint32_t Observation(TypeGenreIndividuAuteur AAuteur, TDateTime ADate) {
    TypeObservationIndividuEleve observation = FObservations.NouvelArticle();
    observation.NumeroObservation = 1;
    observation.NumeroEleve = FEleve;
    observation.GenreIndividu = AAuteur;
    observation.NumeroIndividu = 1;
    observation.DTObservation = ADate;
    // Without the checks of the services: the kind and the author are bare numbers here.
    observation.Ident = ++FIdent;
    return FObservations.TCustomXi::Creer(&observation);
  }

  // Declared before FRequetes because members are initialised in declaration order and FRequetes
  // takes this reference.
  TXiObservationIndividuEleve& FObservations = B.FBase->Table<TXiObservationIndividuEleve>();
  // Built before the constructor's body adds the subjects, the lesson and its link, so the tests
  // count on the requests seeing rows created after them.
  std::unique_ptr<TRequetesObservationIndividuEleve> FRequetes =
      CreerPossede<TRequetesObservationIndividuEleve>(*G.FAnnee, B.FBase->Table<TXiMatiere>(),
                                                      FObservations, *R, *FPlaces);
  uint32_t FSport = 0;
  uint32_t FVieScolaire = 0;
  // Last identifier given out. The helpers increment it before use, so the first observation of a
  // test gets 1 and no two share one.
  uint32_t FIdent = 0;
};

TEST_F(RequetesObservationIndividuEleveTest, SubjectOfAnObservationFollowsItsAuthorAndTime) {
  // A date with no fraction, that is Monday at midnight; the cases below use it as a date given
  // without a time.
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const TDateTime dixHeuresQuart = lundi + TCustomTime::EncoderHeures(10, 15);
  // Matiere 0 means that no subject is found; Nom is printed when a case fails.
  struct TCas {
    const char* Nom;
    uint32_t Observation;
    uint32_t Matiere;
    bool Personnel;
  };
  // The observations are created while the table is filled. At 10h15 the teacher's falls in the
  // lesson of 10h00 to 12h00 and takes its subject; at midnight or 15h00 there is no lesson and
  // the result is 0. For staff the time plays no part: even at 10h15 the school life subject wins
  // over sport.
  const TCas cas[] = {
      {"a teacher during the lesson", Observation(GIA_Professeur, dixHeuresQuart), FSport, false},
      {"a teacher, dated without a time", Observation(GIA_Professeur, lundi), 0, false},
      {"a teacher outside any lesson",
       Observation(GIA_Professeur, lundi + TCustomTime::EncoderHeures(15, 0)), 0, false},
      {"staff, dated without a time", Observation(GIA_Personnel, lundi), FVieScolaire, true},
      {"staff during the lesson", Observation(GIA_Personnel, dixHeuresQuart), FVieScolaire, true},
      {"a missing observation", 9999, 0, false},
  };
  // The staff cases rest on this lookup, so the test stops here if the subject made by the fixture
  // is not the one found.
  ASSERT_EQ(B.FBase->Table<TXiMatiere>().MatiereVieScolaire(), FVieScolaire);
  for (const TCas& un : cas) {
    EXPECT_EQ(FRequetes->MatiereDObservation(un.Observation), un.Matiere) << un.Nom;
    EXPECT_EQ(FRequetes->EstSaisieParPersonnel(un.Observation), un.Personnel) << un.Nom;
  }
}

// The two fixed kinds and one of the school's, and observations of two pupils.
class ObservationsIndividuEleveTest : public RequetesObservationIndividuEleveTest {
 protected:
  // Runs after the base fixture's constructor, so the subjects and the lesson already exist. The
  // third kind is left unlocked on purpose, to contrast with the two locked ones.
  ObservationsIndividuEleveTest() {
    FDefaut = Genre("Défauts de carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet);
    FParents = Genre("Observations à l'attention des parents", OCO_Pre_ObservationParents,
                     OVS_ObservationParent);
    FOubli = Genre("Oubli de matériel", OCO_Utilisateur, OVS_Autres);
    FGenres.Verrouiller(FDefaut);
    FGenres.Verrouiller(FParents);
  }
  // Goes through the table's own Creer, unlike the helpers for observations, so its refusal of
  // duplicates applies and can be tested.
  uint32_t Genre(const char* ALibelle, TypeOrigineCreationObservation AOrigine,
                 TypeGenreObservationVS AGenre) {
    TypeObservation genre = FGenres.NouvelArticle();
    genre.Libelle = ALibelle;
    genre.OrigineCreation = AOrigine;
    genre.GenreObservation = AGenre;
    return FGenres.Creer(genre);
  }
  // Sets the pupil, the kind and the author freely; with the defaults, the author is teacher
  // number 1.
  uint32_t Observer(uint32_t AEleve, uint32_t AGenre, TDateTime ADate,
                    TypeGenreIndividuAuteur AAuteur = GIA_Professeur, uint32_t AIndividu = 1) {
    TypeObservationIndividuEleve observation = FObservations.NouvelArticle();
    observation.NumeroObservation = AGenre;
    observation.NumeroEleve = AEleve;
    observation.GenreIndividu = AAuteur;
    observation.NumeroIndividu = AIndividu;
    observation.DTObservation = ADate;
    // Without the checks of the services: the kind and the author are bare numbers here.
    observation.Ident = ++FIdent;
    return FObservations.TCustomXi::Creer(&observation);
  }

  TXiObservation& FGenres = B.FBase->Table<TXiObservation>();
  uint32_t FDefaut = 0;
  uint32_t FParents = 0;
  uint32_t FOubli = 0;
};

TEST_F(ObservationsIndividuEleveTest, TheFixedKindsAreLockedAndFoundByOrigin) {
  EXPECT_EQ(FGenres.ObservationDefautDeCarnet(), FDefaut);
  EXPECT_EQ(FGenres.ObservationPourLesParents(), FParents);
  EXPECT_TRUE(FGenres.EstDefautDeCarnet(FDefaut));
  EXPECT_FALSE(FGenres.EstDefautDeCarnet(FOubli));
  EXPECT_FALSE(FGenres.EstModifiable(FDefaut));
  EXPECT_FALSE(FGenres.EstSupprimable(FParents));
  EXPECT_TRUE(FGenres.EstModifiable(FOubli));
  EXPECT_TRUE(FGenres.EstSupprimable(FOubli));
  // The two locked kinds have genres of their own, which leaves the user's kind alone under
  // OVS_Autres. An unknown number also reads as OVS_Autres below, so that genre alone does not
  // prove that a kind exists.
  EXPECT_EQ(FGenres.ObservationsDeGenre(OVS_Autres), std::vector<uint32_t>{FOubli});
  EXPECT_EQ(FGenres.GenreObservation(9999), OVS_Autres);
  EXPECT_EQ(FGenres.Libelle(FOubli), "Oubli de matériel");
  EXPECT_EQ(FGenres.Libelle(9999), "");
  // A second kind of the same label and genre is refused; of another genre it is not.
  EXPECT_ANY_THROW(Genre("Oubli de matériel", OCO_Utilisateur, OVS_Autres));
  EXPECT_NE(Genre("Oubli de matériel", OCO_Utilisateur, OVS_DefautCarnet), 0u);
}

TEST_F(ObservationsIndividuEleveTest, ObservationsAreFoundByDateTimeOrByDay) {
  const uint32_t autre = B.Eleve("Durand");
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const uint32_t defaut1015 = Observer(FEleve, FDefaut, lundi + TCustomTime::EncoderHeures(10, 15));
  const uint32_t defaut1400 = Observer(FEleve, FDefaut, lundi + TCustomTime::EncoderHeures(14, 0));
  const uint32_t mardi2300 =
      Observer(FEleve, FParents, lundi + 1 + TCustomTime::EncoderHeures(23, 0));
  // Dated at midnight on Wednesday, exactly on the upper limit of the first case, to show that
  // this limit is excluded.
  const uint32_t mercredi = Observer(FEleve, FOubli, lundi + 2);
  const uint32_t defautAutre = Observer(autre, FDefaut, lundi + TCustomTime::EncoderHeures(9, 0));
  // Turns a set into a vector, so that finders returning sets and ObservationsDeType, which
  // returns a vector, fit in the same table.
  auto ensemble = [](const TypeEnsembleCardinal& AEnsemble) { return AEnsemble.Items(); };
  using Numeros = std::vector<uint32_t>;
  // Expected numbers stand in order of creation, not of date: the other pupil's fault of 9h00
  // comes last. Finders between dates leave out the upper limit, so 14h00 is dropped from 10h15 to
  // 14h00. Finders between days take the last day whole, so 23h00 on Tuesday is kept. The finder
  // for several pupils on a day gives one fault for each: the one of 14h00 is missing beside that
  // of 10h15.
  const struct {
    const char* Nom;
    Numeros Trouvees;
    Numeros Attendues;
  } cas[] = {
      {"all, the last date-time left out",
       ensemble(FObservations.ObservationsEntreDates(lundi, lundi + 2)),
       {defaut1015, defaut1400, mardi2300, defautAutre}},
      {"from 10:15 to 14:00 excluded",
       ensemble(FObservations.ObservationsEntreDates(lundi + TCustomTime::EncoderHeures(10, 15),
                                                     lundi + TCustomTime::EncoderHeures(14, 0))),
       {defaut1015}},
      {"a pupil's from 10:00",
       ensemble(FObservations.ObservationsDEleveEntreDatesHeures(
           FEleve, lundi + TCustomTime::EncoderHeures(10, 0), lundi + 3)),
       {defaut1015, defaut1400, mardi2300, mercredi}},
      {"a pupil's days, 23:00 on the last day included",
       ensemble(FObservations.ObservationsDEleveEntreJours(FEleve, lundi, lundi + 1)),
       {defaut1015, defaut1400, mardi2300}},
      {"his notebook faults",
       ensemble(FObservations.DefautsDeCarnetDEleveEntreJours(FEleve, lundi, lundi + 6)),
       {defaut1015, defaut1400}},
      {"for his parents",
       ensemble(FObservations.ObservationsParentsDEleveEntreJours(FEleve, lundi, lundi + 6)),
       {mardi2300}},
      {"the faults of both pupils that day",
       ensemble(FObservations.DefautsDeCarnetDElevesAuJour({FEleve, autre}, lundi)),
       {defaut1015, defautAutre}},
      {"of one kind", FObservations.ObservationsDeType(FOubli), {mercredi}},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Trouvees, un.Attendues) << un.Nom;
  // Two faults exist that day, at 10h15 and 14h00; the earlier one, also the first created, is
  // returned.
  EXPECT_EQ(FObservations.DefautDeCarnetDEleveAuJour(FEleve, lundi), defaut1015);
  // The time in the argument is ignored: asked at 8h00, before either fault, the day still counts
  // as having one.
  EXPECT_TRUE(
      FObservations.ADefautDeCarnetAuJour(FEleve, lundi + TCustomTime::EncoderHeures(8, 0)));
  // Tuesday has an observation for the parents, which does not count as a notebook fault.
  EXPECT_FALSE(FObservations.ADefautDeCarnetAuJour(FEleve, lundi + 1));
}

TEST_F(ObservationsIndividuEleveTest, ObservationsOlderThanAYearEndTheDayBeforeTheLimit) {
  // A fraction of 0.99 is about 23h45, so the row belongs to the very end of 14 March.
  const uint32_t veille = Observer(FEleve, FOubli, EncoderDate(2025, 3, 14) + 0.99);
  Observer(FEleve, FOubli, EncoderDate(2025, 3, 15));
  // The time of the reference is dropped before going back a year: noon on 15 March 2026 gives a
  // limit of 15 March 2025 at midnight. Were the half day kept, the row of 15 March would be found
  // too.
  EXPECT_TRUE(
      FObservations.ObservationsDePlusDUnAn(EncoderDate(2026, 3, 15) + 0.5).IsEqual({veille}));
}

TEST_F(ObservationsIndividuEleveTest, OnlyItsAuthorChangesAnObservationUntilItIsSeen) {
  const TDateTime lundi = LundiDeSemaineCoursDEleve(5);
  const uint32_t duProf = Observer(FEleve, FOubli, lundi, GIA_Professeur, 7);
  const uint32_t pourParents = Observer(FEleve, FParents, lundi, GIA_Professeur, 7);
  const uint32_t vue = Observer(FEleve, FOubli, lundi, GIA_Professeur, 7);
  // The row is read, given a date of viewing on the web and written back; that date is what makes
  // it count as seen.
  TypeObservationIndividuEleve ligne = FObservations.Donnees(vue);
  ligne.DTVisuWeb = lundi + 1;
  FObservations.Modifier(vue, ligne);
  // Etat as the cases show it: 0 when the change is open, 1 when the author is stopped because the
  // observation was seen, 2 when the asker is refused whether seen or not. An author is a kind and
  // a number together, so staff member 7 is not teacher 7. The administration is not stopped by
  // viewing, but gets 2 on a teacher's note to the parents.
  const struct {
    const char* Nom;
    uint32_t Observation;
    TypeGenreIndividuAuteur Genre;
    uint32_t Individu;
    uint8_t Etat;
  } cas[] = {
      {"its author", duProf, GIA_Professeur, 7, 0},
      {"another teacher", duProf, GIA_Professeur, 8, 2},
      {"a staff member of the same number", duProf, GIA_Personnel, 7, 2},
      {"its author once seen", vue, GIA_Professeur, 7, 1},
      {"the administration, a teacher's note to the parents", pourParents, GIA_Administratif, 0, 2},
      {"the administration, another observation", duProf, GIA_Administratif, 0, 0},
      {"the administration, once seen", vue, GIA_Administratif, 0, 0},
  };
  for (const auto& un : cas) {
    // 99 is none of the expected states, so a call that leaves the output unwritten fails the
    // comparison below.
    uint8_t etat = 99;
    EXPECT_TRUE(FObservations.EtatModification(un.Observation, un.Genre, un.Individu, etat))
        << un.Nom;
    EXPECT_EQ(etat, un.Etat) << un.Nom;
  }
  uint8_t etat = 99;
  // The return value tells whether the observation exists; a refusal to change is told by the
  // state, with a return of true.
  EXPECT_FALSE(FObservations.EtatModification(9999, GIA_Professeur, 7, etat));
  EXPECT_TRUE(FObservations.EstVueSurLeWeb(vue));
  EXPECT_FALSE(FObservations.EstVueSurLeWeb(duProf));
  EXPECT_EQ(FObservations.ObservationsDIndividu(7, GIA_Professeur),
            (std::vector<uint32_t>{duProf, pourParents, vue}));
}

}  // namespace
}  // namespace calvane
