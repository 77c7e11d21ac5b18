/*
 * Checks which sanction covers a pupil on a date or over a span of timetable places, and how the
 * tables of sanctions, natures and links between sanctions search and refuse rows. The fixture
 * creates a pupil, a file subject and five natures; each test then adds sanctions for that pupil,
 * and asks the requests or the tables for them. Coverage depends on the nature's genre, the dates
 * and, for half a day, the starting half-day. Dates become places of the year through the grid, so
 * the half-day limit set by the fixture decides which places are morning and which are afternoon.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {
namespace {

// A pupil's sanctions in a base made as the server makes it: ten places a day, afternoons from
// the day's sixth place, week 1 from Monday 1 September 2025.
class RequetesSanctionDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The limit of 5 makes slots 0 to 4 the morning and 5 to 9 the afternoon. The natures are member
  // initialisers, so they already exist when this body runs.
  RequetesSanctionDansBase() {
    ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(5);
    FEleve = NouvelEleve("Martin");
    TypeObjetDossier objet = Table<TXiObjetDossier>().NouvelArticle();
    objet.Libelle = "Violence";
    FObjet = Table<TXiObjetDossier>().Creer(objet);
  }
  // Uses the table's own Creer, which refuses a label already taken; the labels given in one test
  // must therefore differ.
  uint32_t Nature(const char* ALibelle, TypeGenreSanction AGenre) {
    TypeNatureSanction nature = Table<TXiNatureSanction>().NouvelArticle();
    nature.Libelle = ALibelle;
    nature.GenreSanction = AGenre;
    return Table<TXiNatureSanction>().Creer(nature);
  }
  // The sanction is for the fixture's pupil and file subject. A date of 0 stands for no date, as
  // with a definitive exclusion that has no end. The starting half-day matters when AJours is 0.5.
  uint32_t Sanction(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours,
                    TypeDemiJournee ADemiJournee = Matin) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = FEleve;
    sanction.NumeroNatureSanction = ANature;
    sanction.NumeroObjetDossier = FObjet;
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.NombreDeJours = AJours;
    sanction.DemiJourneeDebut = ADemiJournee;
    return Table<TXiSanction>().Creer(sanction);
  }
  // The year place of the day's slot.
  uint32_t Place(TDateTime AJour, uint32_t ACreneau) {
    // ACreneau counts from 0 within the day, so 5 is the first place of the afternoon and 9 the
    // last of the day.
    return static_cast<uint32_t>(Requetes<TRequetesPlaces>().PremierePlaceDeDate(AJour)) + ACreneau;
  }
  TRequetesSanction& R() { return Requetes<TRequetesSanction>(); }

  uint32_t FEleve = 0;
  uint32_t FObjet = 0;
  const TDateTime FLundi = EncoderDate(2025, 9, 1);
  const TDateTime FMardi = EncoderDate(2025, 9, 2);
  const TDateTime FMercredi = EncoderDate(2025, 9, 3);
  // Declaration order is creation order here, and a test relies on it: sanctions listed by nature
  // put the class exclusion before the definitive one.
  const uint32_t FEtablissement =
      Nature("Exclusion de l'établissement", GS_ExclusionTemporaireEtablissement);
  const uint32_t FClasse = Nature("Exclusion de la classe", GS_ExclusionTemporaireClasse);
  const uint32_t FInternat = Nature("Exclusion de l'internat", GS_ExclusionInternat);
  const uint32_t FDefinitive = Nature("Exclusion définitive", GS_ExclusionDefinitive);
  const uint32_t FAvertissement = Nature("Avertissement", GS_Avertissement);
};

TEST_F(RequetesSanctionDansBase, HalfADayCoversItsOwnHalfDayOnly) {
  // Two genres cover the same afternoon, so each query must pick its sanction by genre as well as
  // by half-day.
  const uint32_t etablissement = Sanction(FEtablissement, FMardi, FMardi, 0.5f, ApresMidi);
  const uint32_t internat = Sanction(FInternat, FMardi, FMardi, 0.5f, ApresMidi);
  struct Cas {
    TypeGenreSanction Genre;
    TypeDemiJournees DemiJournees;
    uint32_t Attendu;
  };
  // It is enough that one of the half-days asked is covered: the afternoon exclusion answers for
  // the afternoon and for the whole day, but not for the morning alone. An expected 0 means no
  // sanction.
  const Cas cas[] = {
      {GS_ExclusionTemporaireEtablissement, {ApresMidi}, etablissement},
      {GS_ExclusionTemporaireEtablissement, {Matin, ApresMidi}, etablissement},
      {GS_ExclusionTemporaireEtablissement, {Matin}, 0},
      {GS_ExclusionInternat, {Matin, ApresMidi}, internat},
      {GS_ExclusionInternat, {ApresMidi}, internat},
      {GS_ExclusionInternat, {Matin}, 0},
      {GS_Avertissement, {Matin, ApresMidi}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.DemiJournees.Nombre());
    EXPECT_EQ(R().SanctionDEleveALaDate(FEleve, c.Genre, c.DemiJournees, FMardi), c.Attendu);
  }
  // Before this row the pupil had no warning at all; with one dated that very day the answer stays
  // 0, because a warning does not cover dates.
  Sanction(FAvertissement, FMardi, FMardi, 1);
  EXPECT_EQ(R().SanctionDEleveALaDate(FEleve, GS_Avertissement, {Matin, ApresMidi}, FMardi), 0u);
  // Another pupil number, asked with a genre and half-day that do match, shows that the search is
  // tied to the pupil.
  EXPECT_EQ(R().SanctionDEleveALaDate(FEleve + 1, GS_ExclusionTemporaireEtablissement, {ApresMidi},
                                      FMardi),
            0u);
}

TEST_F(RequetesSanctionDansBase, OneSanctionADayAndTheEndsOfTheSpanForTheirHalfDays) {
  // On Tuesday the school exclusion wins over the class one.
  const uint32_t etablissement = Sanction(FEtablissement, FMardi, FMardi, 1);
  // Spans all three days, so it is the fallback wherever no school exclusion covers the half-days
  // asked.
  Sanction(FClasse, FLundi, FMercredi, 3);
  const uint32_t lundiMatin = Sanction(FEtablissement, FLundi, FLundi, 0.5f, Matin);
  const uint32_t mercrediApresMidi =
      Sanction(FEtablissement, FMercredi, FMercredi, 0.5f, ApresMidi);
  // From Monday afternoon to Wednesday morning: Monday's morning and Wednesday's afternoon
  // exclusions stay out, the class exclusion covers both ends.
  const TypeEnsembleCardinal sanctions =
      R().SanctionsDEleveEntrePlaces(FEleve, Place(FLundi, 6), Place(FMercredi, 2), false, 0);
  EXPECT_TRUE(sanctions.Contains(etablissement));
  EXPECT_FALSE(sanctions.Contains(lundiMatin));
  EXPECT_FALSE(sanctions.Contains(mercrediApresMidi));
  // Monday afternoon gives the class exclusion, Tuesday the school one, Wednesday morning the
  // class one again. The result is a set, so the class exclusion counts once and the total is 2.
  EXPECT_EQ(sanctions.Count(), 2);
  // The whole of Monday: its morning exclusion is the day's.
  EXPECT_EQ(R().PremiereSanctionDEleveEntrePlaces(FEleve, Place(FLundi, 0), Place(FLundi, 9), 0),
            lundiMatin);
  // The class exclusion alone, by its genre.
  EXPECT_TRUE(R().EstExcluDeClasse(FEleve, Place(FLundi, 6), Place(FLundi, 6)));
  // The school exclusion of Monday is for the morning, and slot 6 is in the afternoon.
  EXPECT_FALSE(R().EstExcluDeLEtablissement(FEleve, Place(FLundi, 6), Place(FLundi, 6)));
}

// A span of places running far past the year, as a call may carry, finds the sanctions of the
// days it covers, its first end keeping its half-day, and a definitive exclusion from its start.
TEST_F(RequetesSanctionDansBase, ASpanFarPastTheYearFindsTheSanctionsOfItsDays) {
  // Sixteen short of the point where a uint32_t wraps to 0, so adding even a few days' places to
  // this end would come out as a small number.
  constexpr uint32_t loin = 0xFFFFFFF0u;
  const uint32_t lundiMatin = Sanction(FEtablissement, FLundi, FLundi, 0.5f, Matin);
  const uint32_t classe = Sanction(FClasse, FMardi, FMercredi, 2);
  const TypeEnsembleCardinal depuisLundiApresMidi =
      R().SanctionsDEleveEntrePlaces(FEleve, Place(FLundi, 6), loin, false, 0);
  // One sanction for two days: the class exclusion of Tuesday and Wednesday is counted once, and
  // Monday's morning one is left out because the span starts at slot 6.
  EXPECT_EQ(depuisLundiApresMidi.Count(), 1);
  EXPECT_TRUE(depuisLundiApresMidi.Contains(classe));
  // Starting from slot 0 instead brings Monday's morning into the span, and its exclusion comes
  // first.
  EXPECT_EQ(R().PremiereSanctionDEleveEntrePlaces(FEleve, Place(FLundi, 0), loin, 0), lundiMatin);
  // Has no end date: it starts on Monday 2 March 2026 and stays in force from then on.
  const uint32_t definitive = Sanction(FDefinitive, EncoderDate(2026, 3, 2), 0, 0);
  const TypeEnsembleCardinal depuisMardi =
      R().SanctionsDEleveEntrePlaces(FEleve, Place(FMardi, 0), loin, false, 0);
  EXPECT_EQ(depuisMardi.Count(), 2);
  EXPECT_TRUE(depuisMardi.Contains(classe));
  EXPECT_TRUE(depuisMardi.Contains(definitive));
  // The span starts three months after the definitive exclusion does, so the start date alone
  // keeps the pupil excluded.
  EXPECT_TRUE(R().EstExcluDeLEtablissement(FEleve, Place(EncoderDate(2026, 6, 1), 0), loin));
  // The span stops at the last place of Friday 27 February, just before the exclusion starts on
  // the following Monday. The class exclusion does not count for the school either.
  EXPECT_FALSE(R().EstExcluDeLEtablissement(FEleve, Place(EncoderDate(2025, 9, 8), 0),
                                            Place(EncoderDate(2026, 2, 27), 9)));
}

TEST_F(RequetesSanctionDansBase, DefinitiveExclusionCountsForTheSchoolAndBoardingNotForTheClass) {
  // Covers Tuesday, the day asked below, yet counts neither as a class exclusion nor as a school
  // one.
  Sanction(FInternat, FLundi, FMercredi, 3);
  EXPECT_FALSE(R().EstExcluDeClasse(FEleve, Place(FMardi, 0), Place(FMardi, 9)));
  EXPECT_FALSE(R().EstExcluDeLEtablissement(FEleve, Place(FMardi, 0), Place(FMardi, 9)));
  // Without a start a definitive exclusion covers nothing; from Tuesday every later day.
  const uint32_t sansDebut = Sanction(FDefinitive, 0, 0, 0);
  EXPECT_FALSE(R().EstExcluDeLEtablissement(FEleve, Place(FMardi, 0), Place(FMardi, 9)));
  // Removed so that the answers below can come from the dated exclusion alone.
  Table<TXiSanction>().Supprimer(sansDebut);
  Sanction(FDefinitive, FMardi, 0, 0);
  // Monday comes before the start, so an open end does not reach backwards.
  EXPECT_FALSE(R().EstExcluDeLEtablissement(FEleve, Place(FLundi, 0), Place(FLundi, 9)));
  EXPECT_TRUE(R().EstExcluDeLEtablissement(FEleve, Place(FMercredi, 0), Place(FMercredi, 9)));
}

// The whole acceptance table of a date's coverage: (genre, dates, days, start half-day, half-days
// asked) to covered or not.
TEST_F(RequetesSanctionDansBase, CoverageOfADateByGenreDatesAndHalfDays) {
  // Three genres that the fixture has no nature for; they are made here because the cases need
  // them.
  const uint32_t autre = Nature("Exclusion du foyer", GS_Autre_Exclusion);
  const uint32_t dp = Nature("Exclusion de la cantine", GS_ExclusionDP);
  const uint32_t responsabilisation = Nature("Mesure", GS_Responsabilisation);
  // Both halves, which is how a whole day is asked for.
  const TypeDemiJournees journee{Matin, ApresMidi};
  // Nature goes into the sanction created and Genre into the question asked, so the two must agree
  // in each row. Except for the definitive exclusion, the cases need both dates: boarding with a
  // start but no end covers nothing. The end day itself is covered, the day after is not.
  const struct {
    const char* Nom;
    uint32_t Nature;
    TypeGenreSanction Genre;
    TDateTime Debut, Fin;
    float Jours;
    TypeDemiJournee Depart;
    TypeDemiJournees Demandees;
    TDateTime Date;
    bool Couvre;
  } cas[] = {
      {"school, afternoon half-day, afternoon",
       FEtablissement,
       GS_ExclusionTemporaireEtablissement,
       FMardi,
       FMardi,
       0.5f,
       ApresMidi,
       {ApresMidi},
       FMardi,
       true},
      {"school, afternoon half-day, whole day", FEtablissement, GS_ExclusionTemporaireEtablissement,
       FMardi, FMardi, 0.5f, ApresMidi, journee, FMardi, true},
      {"school, afternoon half-day, morning",
       FEtablissement,
       GS_ExclusionTemporaireEtablissement,
       FMardi,
       FMardi,
       0.5f,
       ApresMidi,
       {Matin},
       FMardi,
       false},
      {"boarding, afternoon half-day, whole day", FInternat, GS_ExclusionInternat, FMardi, FMardi,
       0.5f, ApresMidi, journee, FMardi, true},
      {"boarding, afternoon half-day, morning",
       FInternat,
       GS_ExclusionInternat,
       FMardi,
       FMardi,
       0.5f,
       ApresMidi,
       {Matin},
       FMardi,
       false},
      {"boarding without an end", FInternat, GS_ExclusionInternat, FMardi, 0, 1, Matin, journee,
       FMardi, false},
      {"canteen over three days, the last",
       dp,
       GS_ExclusionDP,
       FLundi,
       FMercredi,
       3,
       Matin,
       {Matin},
       FMercredi,
       true},
      {"other exclusion, the day after", autre, GS_Autre_Exclusion, FLundi, FMardi, 2, Matin,
       journee, FMercredi, false},
      {"class, a whole day, the morning",
       FClasse,
       GS_ExclusionTemporaireClasse,
       FMardi,
       FMardi,
       1,
       Matin,
       {Matin},
       FMardi,
       true},
      {"responsibility without dates", responsabilisation, GS_Responsabilisation, 0, 0, 2, Matin,
       journee, FMardi, false},
      {"definitive from D, on D", FDefinitive, GS_ExclusionDefinitive, FMardi, 0, 0, Matin, journee,
       FMardi, true},
      {"definitive from D, later",
       FDefinitive,
       GS_ExclusionDefinitive,
       FMardi,
       0,
       0,
       Matin,
       {ApresMidi},
       FMardi + 200,
       true},
      {"definitive from D, the day before", FDefinitive, GS_ExclusionDefinitive, FMardi, 0, 0,
       Matin, journee, FLundi, false},
      {"definitive without a start", FDefinitive, GS_ExclusionDefinitive, 0, 0, 0, Matin, journee,
       FMardi, false},
      {"warning", FAvertissement, GS_Avertissement, FMardi, FMardi, 1, Matin, journee, FMardi,
       false},
  };
  for (const auto& un : cas) {
    // One sanction exists at a time: it is removed at the end of each turn, so a case cannot be
    // answered by the row of an earlier one.
    const uint32_t sanction = Sanction(un.Nature, un.Debut, un.Fin, un.Jours, un.Depart);
    // Adding 0.4 makes the date 9h36, and cases that ask for the afternoon must still match: the
    // half-day comes from the set asked, not from the time in the date.
    EXPECT_EQ(R().SanctionDEleveALaDate(FEleve, un.Genre, un.Demandees, un.Date + 0.4),
              un.Couvre ? sanction : 0u)
        << un.Nom;
    Table<TXiSanction>().Supprimer(sanction);
  }
}

TEST_F(RequetesSanctionDansBase, NaturesPredefinedProtectedAndTheirShortLabels) {
  auto& natures = Table<TXiNatureSanction>();
  TypeNatureSanction definitive = natures.NouvelArticle();
  // A fresh row is a warning until its genre is set, so the genre is given explicitly below.
  EXPECT_EQ(definitive.GenreSanction, GS_Avertissement);
  definitive.Libelle = "Exclusion définitive de l'établissement";
  definitive.GenreSanction = GS_ExclusionDefinitive;
  definitive.OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive;
  const uint32_t predefinie = natures.Creer(definitive);
  // A predefined nature is found again by its origin, whatever its label; 0 means that none is
  // found.
  EXPECT_EQ(natures.NatureDOrigine(TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive),
            predefinie);
  EXPECT_EQ(natures.NatureDOrigine(TypeOrigineCreationNatureSanction::OCNS_Utilisateur), 0u);
  EXPECT_EQ(natures.Libelle(predefinie, true), "Exclu temp.");
  EXPECT_EQ(natures.Libelle(predefinie, false), "Exclusion définitive de l'établissement");
  // A nature created by the fixture shows its full label even when the short one is asked for.
  EXPECT_EQ(natures.Libelle(FClasse, true), "Exclusion de la classe");
  // An unknown number does not throw: its label is empty and its genre is GS_Autre_Sanction.
  EXPECT_EQ(natures.Libelle(999, true), "");
  EXPECT_EQ(natures.GenreSanction(999), GS_Autre_Sanction);
  // The predefined origin is what protects the row from change and removal; the fixture's class
  // exclusion can be removed.
  EXPECT_FALSE(natures.ModificationAutorisee(predefinie));
  EXPECT_FALSE(natures.SuppressionAutorisee(predefinie));
  EXPECT_TRUE(natures.SuppressionAutorisee(FClasse));
  // A second row of a predefined origin, a second label, are refused.
  definitive.Libelle = "Renvoi";
  // The label is new but the row still carries the predefined origin, so the origin alone causes
  // the refusal.
  EXPECT_ANY_THROW(natures.Creer(definitive));
  // The genre differs from that of the existing row, so the label alone is enough to be refused.
  // Kinds of observation are looser: there the same label may serve two genres.
  EXPECT_ANY_THROW(Nature("Exclusion de la classe", GS_Autre_Exclusion));
}

TEST_F(RequetesSanctionDansBase, GenresExclusionsAndFinders) {
  auto& sanctions = Table<TXiSanction>();
  const uint32_t definitive = Sanction(FDefinitive, FMardi, 0, 0);
  const uint32_t classe = Sanction(FClasse, FMardi, FMardi, 1);
  const uint32_t avertissement = Sanction(FAvertissement, 0, 0, 0);
  // The second argument tells whether a definitive exclusion counts: with false just the others
  // do, such as the class exclusion. A warning or an unknown number is not an exclusion even with
  // true.
  EXPECT_TRUE(sanctions.EstExclusion(definitive, true));
  EXPECT_FALSE(sanctions.EstExclusion(definitive, false));
  EXPECT_TRUE(sanctions.EstExclusion(classe, false));
  EXPECT_FALSE(sanctions.EstExclusion(avertissement, true));
  EXPECT_FALSE(sanctions.EstExclusion(999, true));
  EXPECT_EQ(sanctions.GenreSanction(classe), GS_ExclusionTemporaireClasse);
  EXPECT_EQ(sanctions.GenreSanction(999), GS_Autre_Sanction);
  EXPECT_EQ(sanctions.SanctionsDeNature(FClasse), std::vector<uint32_t>{classe});
  // By file subject the sanctions come in order of creation, unlike the list by pupil below, which
  // follows the nature.
  EXPECT_EQ(sanctions.SanctionsDObjetDossier(FObjet),
            (std::vector<uint32_t>{definitive, classe, avertissement}));
  EXPECT_TRUE(sanctions.SanctionsDObjetDossier(FObjet + 1).empty());
  // By nature: the class exclusion's nature was made before the definitive one's.
  EXPECT_EQ(sanctions.SanctionsDEleve(FEleve),
            (std::vector<uint32_t>{classe, definitive, avertissement}));
  // Asked for by a teacher: found by the author's kind and row.
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  // Given by hand because the row goes in through the base class's Creer.
  professeur.Ident = 900;
  professeur.Nom = "Petit";
  // Without the checks of the services: the teacher's own references do not matter here.
  const uint32_t numeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  // Donnees gives the row to edit and Modifier writes it back, so the fields not touched here keep
  // their values.
  TypeSanction parProfesseur = sanctions.Donnees(classe);
  parProfesseur.GenreIndividu = GIA_Professeur;
  parProfesseur.NumeroIndividu = numeroProfesseur;
  sanctions.Modifier(classe, parProfesseur);
  EXPECT_EQ(sanctions.SanctionsDIndividu(numeroProfesseur, GIA_Professeur),
            std::vector<uint32_t>{classe});
  // The same number under another kind of author finds nothing: kind and number are matched
  // together.
  EXPECT_TRUE(sanctions.SanctionsDIndividu(numeroProfesseur, GIA_Personnel).empty());
  // An author that is no row of its kind's table is refused.
  parProfesseur.NumeroIndividu = numeroProfesseur + 50;
  // No teacher has this number, and Modifier checks the author against the table of its kind. The
  // real teacher row above is needed for that reason.
  EXPECT_ANY_THROW(sanctions.Modifier(classe, parProfesseur));
}

TEST_F(RequetesSanctionDansBase, ANewSanctionIsDatedTodayAndTheOldOnesArePurged) {
  auto& sanctions = Table<TXiSanction>();
  const TDateTime quinzeMars = EncoderDate(2026, 3, 15);
  // Replaces the table's clock, so the results do not depend on the day the test runs. The lambda
  // holds its own copy of the date.
  sanctions.SetMaintenant([quinzeMars] { return quinzeMars + 0.7; });
  // The clock reads 16h48, but the date of request is kept without its time.
  EXPECT_EQ(sanctions.NouvelArticle().DateDemande, quinzeMars);
  EXPECT_EQ(sanctions.NouvelArticle().Sursis, GSU_SansSursis);
  // A new sanction is dated by the clock, so the date wanted is written over it afterwards.
  auto demandee = [&](TDateTime ADate) {
    const uint32_t sanction = Sanction(FAvertissement, 0, 0, 0);
    TypeSanction ligne = sanctions.Donnees(sanction);
    ligne.DateDemande = ADate;
    sanctions.Modifier(sanction, ligne);
    return sanction;
  };
  // With the clock on 15 March 2026 the limit is 15 March 2025: this row is one day past it, while
  // the next one, dated on the limit, is not yet old.
  const uint32_t ancienne = demandee(EncoderDate(2025, 3, 14));
  demandee(EncoderDate(2025, 3, 15));
  const uint32_t recente = demandee(quinzeMars);
  // The call lists old sanctions without removing them, as the count of 3 below still includes
  // this one.
  EXPECT_EQ(sanctions.SanctionsDePlusDUnAn(), std::vector<uint32_t>{ancienne});
  // Both ends are included: a span of a single day finds that day's sanction.
  EXPECT_EQ(sanctions.SanctionsEntreDates(quinzeMars, quinzeMars), std::vector<uint32_t>{recente});
  // Counts the rows of 14 March 2025, 15 March 2025 and 15 March 2026, the first and last lying
  // exactly on the limits.
  EXPECT_EQ(sanctions.NombreSanctionsDEleveEntreDates(FEleve, EncoderDate(2025, 3, 14), quinzeMars),
            3);
  EXPECT_EQ(sanctions.NombreSanctionsDEleveEntreDates(FEleve + 1, 0, quinzeMars), 0);
}

// Two class exclusions asked the same day, with their suspended days: the one of the smaller
// number is taken up by the other, never the reverse.
TEST_F(RequetesSanctionDansBase, SameDayPrecedentIsTheSmallerNumberAndRecordedOnesOnRequest) {
  auto& sanctions = Table<TXiSanction>();
  // Gives each sanction the same date of request, Monday, so that just the row number can order
  // them. An end of suspension left at 0 means that none is set.
  auto avecSursis = [&](uint32_t ASanction, float ASursis, TDateTime AFinSursis = 0) {
    TypeSanction ligne = sanctions.Donnees(ASanction);
    ligne.DateDemande = FLundi;
    ligne.DureeSursis = ASursis;
    ligne.DateDeFinDeSursis = AFinSursis;
    sanctions.Modifier(ASanction, ligne);
    return ASanction;
  };
  // Created first, so it has the smaller number; its 2 suspended days are the total expected when
  // the second one takes it up.
  const uint32_t premiere = avecSursis(Sanction(FClasse, FLundi, FLundi, 1), 2);
  const uint32_t seconde = avecSursis(Sanction(FClasse, FMardi, FMardi, 1), 1.5f);
  // Another genre, and a suspension run out before Tuesday, are not taken up.
  avecSursis(Sanction(FEtablissement, FLundi, FLundi, 1), 3);
  // Its suspension ends on Monday, while the second sanction starts on Tuesday. If it were taken
  // up, its 4 days would show in the total.
  avecSursis(Sanction(FClasse, FLundi, FLundi, 1), 4, FLundi);
  // Starts at a value the call cannot leave in place unnoticed, since 2 is expected.
  float total = -1;
  TypeEnsembleCardinal precedentes = R().SanctionsPrecedentes(seconde, total, false);
  ASSERT_EQ(precedentes.Count(), 1);
  EXPECT_EQ(precedentes.GetVal(0), premiere);
  EXPECT_FLOAT_EQ(total, 2);
  // The second sanction has the larger number and so does not precede this one. The total goes
  // from 2 back to 0: each call sets it afresh rather than adding to it.
  EXPECT_EQ(R().SanctionsPrecedentes(premiere, total, false).Count(), 0);
  EXPECT_FLOAT_EQ(total, 0);

  // Once taken up by a recorded link, an earlier one is no longer proposed to another sanction.
  auto& liens = Table<TXiRelationSanctionSanctionsPrecedentes>();
  // Starts on Wednesday with no suspension of its own; it serves to ask which earlier sanctions
  // are still available.
  const uint32_t troisieme = avecSursis(Sanction(FClasse, FMercredi, FMercredi, 1), 0);
  TypeRelationSanctionSanctionsPrecedentes lien;
  // The link reads from the later sanction to the earlier one it takes up, and can be followed
  // both ways.
  lien.NumeroSanction = seconde;
  lien.NumeroSanctionPrecedente = premiere;
  liens.Creer(lien);
  EXPECT_EQ(liens.PrecedentesDeSanction(seconde), std::vector<uint32_t>{premiere});
  EXPECT_EQ(liens.RelationsDePrecedente(premiere).size(), 1u);
  precedentes = R().SanctionsPrecedentes(troisieme, total, false);
  ASSERT_EQ(precedentes.Count(), 1);
  // The first sanction is now linked to the second, and the one with 4 days has run out, which
  // leaves the second alone.
  EXPECT_EQ(precedentes.GetVal(0), seconde);
  // The same pair of sanctions cannot be linked twice.
  EXPECT_THROW(liens.Creer(lien), Exception);
  // Only the recorded ones, summed whatever the sign of their suspension.
  avecSursis(premiere, -0.5f);
  // With true the recorded link decides, so a negative suspension is taken too and the total is
  // -0.5.
  precedentes = R().SanctionsPrecedentes(seconde, total, true);
  ASSERT_EQ(precedentes.Count(), 1);
  EXPECT_EQ(precedentes.GetVal(0), premiere);
  EXPECT_FLOAT_EQ(total, -0.5f);
}

// Lessons of maths on Tuesday morning and of sport on Tuesday afternoon: half a day of exclusion
// from the morning takes the maths lesson only; a whole day takes both.
TEST_F(RequetesSanctionDansBase, HalfADayFromTheMorningMissesThatMorningsLessonsOnly) {
  const uint32_t classe = NouvelleClasse("4A");
  // The pupil has no lessons directly; these come through the class linked to both of them.
  Membre(FEleve, TypeGenreRessource::Classe, classe);
  const TypeDomaine annee = essai::SemainesBaseXiMrv(1, 44);
  const uint32_t maths = NouvelleMatiere("MATHS");
  const uint32_t sport = NouvelleMatiere("EPS");
  // With ten places a day, places 10 to 19 of the week are Tuesday: 11 is slot 1, in the morning,
  // and 16 is slot 6, in the afternoon.
  for (uint32_t cours : {NouveauCours(11, annee, maths), NouveauCours(16, annee, sport)})
    Lien(cours, TypeGenreRessource::Classe, classe);
  const uint32_t demiJournee = Sanction(FEtablissement, FMardi, FMardi, 0.5f, Matin);
  std::map<uint32_t, uint32_t> parMatiere;
  R().PlacesDExclusionParMatiere(FEleve, Place(FLundi, 0), Place(FMercredi, 9), parMatiere);
  // The values count missed places, not lessons: the single maths lesson takes 2. Sport is absent
  // from the map rather than present with 0.
  EXPECT_EQ(parMatiere, (std::map<uint32_t, uint32_t>{{maths, 2}}));
  // Without this removal the morning would be covered by two exclusions at once, and the next
  // result would not rest on the class one.
  Table<TXiSanction>().Supprimer(demiJournee);
  Sanction(FClasse, FMardi, FMardi, 1);
  R().PlacesDExclusionParMatiere(FEleve, Place(FLundi, 0), Place(FMercredi, 9), parMatiere);
  // The map was already holding 2 for maths; it still reads 2 and not 4, so the call starts from
  // an empty map.
  EXPECT_EQ(parMatiere, (std::map<uint32_t, uint32_t>{{maths, 2}, {sport, 2}}));
  // The span asked cuts the exclusion: from Tuesday's afternoon only sport is left.
  R().PlacesDExclusionParMatiere(FEleve, Place(FMardi, 5), Place(FMardi, 9), parMatiere);
  EXPECT_EQ(parMatiere, (std::map<uint32_t, uint32_t>{{sport, 2}}));
}

TEST(NombreDeJoursDeDuree, WeeksAndMonthsInDays) {
  // Weeks count 7 days and months 30, so 2 weeks give 14 and 1.5 months give 45. Genre is a plain
  // uint8_t, which lets the last case pass a value beyond DS_Mois; an unknown genre gives 0 days.
  const struct {
    uint8_t Genre;
    float Duree;
    float Jours;
  } cas[] = {{DS_Semaine, 2, 14}, {DS_Mois, 1.5F, 45}, {DS_Jour, 3, 3}, {DS_Mois + 1, 2, 0}};
  for (const auto& un : cas)
    EXPECT_EQ(NombreDeJoursDeDuree(un.Genre, un.Duree), un.Jours) << int(un.Genre);
}

}  // namespace
}  // namespace calvane
