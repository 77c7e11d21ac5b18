/*
 * Runs the service queries against a grading base with two classes, a group shared between them,
 * and predefined terms and semesters. The fixtures build on one another: the first sets dates,
 * memberships and levels, the second adds meta-subjects and exams, the third a narrower group and
 * writers of pupil data. Many tests walk a table of cases and print the row's name on failure.
 * Rows written in a test's body accumulate, so the order of writes and checks matters. A group
 * service has no class while its shares have one, and many expectations rest on that difference.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The grading base with terms ending on 30 November and 8 March and a first
// semester ending on 25 January (the year parameters hold the next period's
// first day). Group G is made of the part "Latin" of 3A and of class 3B;
// Martin is in 3A all year and in "Latin" from 2 February, Durand in 3B.
// 3A is a level "3e", 3B a level "4e".
class RequetesServiceNotationTest : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  RequetesServiceNotationTest() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(2025, 12, 1));
    annee.SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 3, 9));
    annee.SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 26));
    FLatin = NouvellePartie(F3A, "Latin");
    // The group takes only a part of 3A but the whole of 3B. Martin therefore enters it with his
    // part on 2 February, while Durand is in it as long as he is in his class.
    Composante(FGroupe, PartieDivision, FLatin);
    Composante(FGroupe, TypeGenreRessource::Classe, F3B);
    Membre(FEleve3A, TypeGenreRessource::Classe, F3A);
    MembreEntre(FEleve3A, PartieDivision, FLatin, EncoderDate(2026, 2, 2), EncoderDate(2026, 7, 3));
    Membre(FEleve3B, TypeGenreRessource::Classe, F3B);
    // The levels get nothing but a label here. A test that needs the predefined third-year level
    // sets OrigineCreation on the row itself.
    FNiveau3A = Niveau(F3A, "3e");
    FNiveau3B = Niveau(F3B, "4e");
  }

  TRequetesServiceNotation& Notation() { return Requetes<TRequetesServiceNotation>(); }
  // The fields other than the choice and the period keep their defaults, so a context made here
  // with EntreDates carries no dates of its own.
  TypePeriodeNotationCalcul Contexte(TypeChoixNotation AChoix, uint32_t APeriode) {
    TypePeriodeNotationCalcul contexte;
    contexte.ChoixNotation = AChoix;
    contexte.NumeroPeriodeNotation = APeriode;
    return contexte;
  }

  uint32_t FLatin = 0;
  uint32_t FNiveau3A = 0;
  uint32_t FNiveau3B = 0;
};

TEST_F(RequetesServiceNotationTest, AGroupsSharesCountOnlyForASpanReachingThePupilsMembership) {
  // Every span starts on 1 September, and Martin's part starts on 2 February. An end on 31 January
  // misses it, while an end on 2 February touches its first day, which is enough for the share to
  // count.
  const TDateTime septembre = EncoderDate(2025, 9, 1);
  const struct {
    const char* Nom;
    TDateTime Fin;
    bool AvecPart;
  } cas[] = {
      {"before February", EncoderDate(2026, 1, 31), false},
      {"reaching February", EncoderDate(2026, 2, 2), true},
      {"the whole year", EncoderDate(2026, 7, 3), true},
  };
  for (const auto& c : cas) {
    const TypeEnsembleCardinal services =
        Notation().ListerServicesDeLEleve(FEleve3A, septembre, c.Fin);
    EXPECT_TRUE(services.Contains(FServiceT)) << c.Nom;
    EXPECT_EQ(services.Contains(FPart3A), c.AvecPart) << c.Nom;
    EXPECT_EQ(services.Contains(FLecturePart3A), c.AvecPart) << c.Nom;
    EXPECT_FALSE(services.Contains(FPart3B)) << c.Nom << ": another class's share";
    EXPECT_FALSE(services.Contains(FServiceGroupe)) << c.Nom << ": a service without class";
    // With true, the group service is accepted through the pupil's share, so the answer follows
    // AvecPart. With false, it is refused for all three spans, even when the share is his.
    EXPECT_EQ(Notation().EstServiceDeLEleve(FServiceGroupe, FEleve3A, true, septembre, c.Fin),
              c.AvecPart)
        << c.Nom;
    EXPECT_FALSE(Notation().EstServiceDeLEleve(FServiceGroupe, FEleve3A, false, septembre, c.Fin))
        << c.Nom;
  }
  // These queries take no dates, and Martin's share is found although he joins only in February. T
  // is a class service without shares, so the list is empty and the single answer is 0.
  EXPECT_EQ(Notation().ListerPartsDeServiceDeGroupeDeLEleve(FEleve3A, FServiceGroupe),
            Numeros{FPart3A});
  EXPECT_TRUE(Notation().ListerPartsDeServiceDeGroupeDeLEleve(FEleve3A, FServiceT).empty());
  EXPECT_EQ(Notation().ServiceDeGroupePourEleve(FEleve3A, FServiceGroupe), FPart3A);
  EXPECT_EQ(Notation().ServiceDeGroupePourEleve(FEleve3B, FServiceGroupe), FPart3B);
  EXPECT_EQ(Notation().ServiceDeGroupePourEleve(FEleve3A, FServiceT), 0u);
  EXPECT_EQ(Notation().ServiceDeLEleveDansClasse(FEleve3A, F3A, FServiceGroupe), FPart3A);
}

// An art-history service of 3A, which the exam settings may hide.
TEST_F(RequetesServiceNotationTest, TheArtHistoryServiceIsLeftOutOnlyWhenAskedAndHidden) {
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "ARTS";
  // The origin marks this row as the predefined art-history meta-subject; the label says nothing
  // of it.
  meta.OrigineCreation = OCMM_Pre_HistoireDesArts;
  meta.Ordre = 100;
  const uint32_t histoireDesArts = Table<TXiMetaMatiere>().Creer(meta);
  // The service is tied to the meta-subject through its subject, so the subject's row has to carry
  // the number. Without that change the new service would be an ordinary subject service of 3A.
  const uint32_t matiere = NouvelleMatiere("Histoire des arts");
  TypeMatiere ligne = Table<TXiMatiere>().Donnees(matiere);
  ligne.NumeroMetaMatiere = histoireDesArts;
  Table<TXiMatiere>().Modifier(matiere, ligne);
  const uint32_t service = Service(GS_Matiere, matiere, FAutre, F3A, 0, 0);
  EXPECT_TRUE(Notation().EstServiceHistoireDesArts(service));
  EXPECT_FALSE(Notation().EstServiceHistoireDesArts(FServiceT));
  const TDateTime debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 3);
  auto& brevet = ParametresDeBase<TParametresBrevet>(*FBase);
  const struct {
    const char* Nom;
    bool Masquer;
    bool SansHistoireDesArts;
    bool Attendu;
  } cas[] = {
      {"hidden and left out", true, true, false},
      {"hidden, not asked", true, false, true},
      {"asked, not hidden", false, true, true},
  };
  // The setting stays in the base from one row to the next, so each row writes it before asking.
  // Leaving the service out takes both the setting and the flag; either one alone keeps it.
  for (const auto& c : cas) {
    brevet.SetMasquerMatiereHistoireDesArts(c.Masquer);
    EXPECT_EQ(Notation()
                  .ListerServicesDeLEleve(FEleve3A, debut, fin, c.SansHistoireDesArts)
                  .Contains(service),
              c.Attendu)
        << c.Nom;
    EXPECT_EQ(
        Notation().EstServiceDeLEleve(service, FEleve3A, false, debut, fin, c.SansHistoireDesArts),
        c.Attendu)
        << c.Nom;
    // T is checked in every row to show that hiding art history removes no other service.
    EXPECT_TRUE(Notation()
                    .ListerServicesDeLEleve(FEleve3A, debut, fin, c.SansHistoireDesArts)
                    .Contains(FServiceT))
        << c.Nom;
  }
}

TEST_F(RequetesServiceNotationTest, APupilWhoChangesClassFollowsTheShareOfTheClassHeJoinedLast) {
  // The memberships follow each other without overlap: 3A and Latin end on 4 January, 3B starts on
  // the 5th. The share of 3A is therefore a past one and that of 3B the latest.
  const uint32_t eleve = NouvelEleve("LEROY");
  MembreEntre(eleve, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 9, 1),
              EncoderDate(2026, 1, 4));
  MembreEntre(eleve, PartieDivision, FLatin, EncoderDate(2025, 9, 1), EncoderDate(2026, 1, 4));
  MembreEntre(eleve, TypeGenreRessource::Classe, F3B, EncoderDate(2026, 1, 5),
              EncoderDate(2026, 7, 3));
  // The list keeps both shares of the year, in the order he followed them. The query that must
  // give a single service picks the one of the class joined last.
  EXPECT_EQ(Notation().ListerPartsDeServiceDeGroupeDeLEleve(eleve, FServiceGroupe),
            (Numeros{FPart3A, FPart3B}));
  EXPECT_EQ(Notation().ServiceDeGroupePourEleve(eleve, FServiceGroupe), FPart3B);
}

TEST_F(RequetesServiceNotationTest, APupilFollowsAServiceOnTheDatesOfHisClassAndPart) {
  // A ClasseImposee of 0 imposes no class. With 3B imposed, T is refused although Martin follows
  // it, because T is a service of 3A. The dates 12 January and 9 February lie on either side of
  // his entry into Latin on 2 February, which decides both for the share and for its group
  // service.
  const struct {
    const char* Nom;
    uint32_t Service;
    TDateTime Date;
    uint32_t ClasseImposee;
    bool Attendu;
  } cas[] = {
      {"his class's service", FServiceT, EncoderDate(2025, 10, 6), 0, true},
      {"his class's service given another class", FServiceT, EncoderDate(2025, 10, 6), F3B, false},
      {"the share before he joins the part", FPart3A, EncoderDate(2026, 1, 12), 0, false},
      {"the share once in the part", FPart3A, EncoderDate(2026, 2, 9), 0, true},
      {"the group service through its share", FServiceGroupe, EncoderDate(2026, 2, 9), 0, true},
      {"the group service before", FServiceGroupe, EncoderDate(2026, 1, 12), 0, false},
      {"another class's share", FPart3B, EncoderDate(2026, 2, 9), 0, false},
      {"a missing service", 9999, EncoderDate(2026, 2, 9), 0, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EleveSuitLeServiceALaDate(FEleve3A, c.Service, c.Date, c.ClasseImposee),
              c.Attendu)
        << c.Nom;
}

TEST_F(RequetesServiceNotationTest, AGroupOverTwoLevelsHasNoLevelOfItsOwn) {
  EXPECT_EQ(Notation().GetNiveauDuService(FServiceT), FNiveau3A);
  EXPECT_EQ(Notation().GetNiveauDuService(FPart3B), FNiveau3B);
  // A group service has a single level only when its classes agree. G covers a 3e and a 4e, so the
  // answer is 0, while the list query still returns both levels.
  EXPECT_EQ(Notation().GetNiveauDuService(FServiceGroupe), 0u);
  EXPECT_EQ(Notation().ListerNiveauxDuService(FServiceGroupe).Items(),
            (Numeros{FNiveau3A, FNiveau3B}));
  // A second group made of 3B alone has one level, so its service yields that level even though it
  // has no class of its own.
  TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = "G4";
  groupe.NomZAV = "G4";
  const uint32_t quatrieme = Table<TXiGroupe>().Creer(groupe);
  Composante(quatrieme, TypeGenreRessource::Classe, F3B);
  const uint32_t service = Service(GS_Matiere, FFrancais, FAutre, 0, quatrieme, 0);
  EXPECT_EQ(Notation().GetNiveauDuService(service), FNiveau3B);
  EXPECT_EQ(Notation().GetNiveauDuService(9999), 0u);
}

TEST_F(RequetesServiceNotationTest, ADateFallsInTheOfficialPeriodOfItsGenre) {
  // The end dates set in the fixture still belong to the period they close: 1 December gives term
  // 1 and 2 December term 2. The last day of the year, 3 July, already counts as outside and gives
  // an empty value. Fields left out of an expected value keep their defaults.
  const struct {
    const char* Nom;
    TypeGenreNotation Genre;
    TDateTime Date;
    TypePeriodeDeNotation Attendu;
  } cas[] = {
      {"before the year", Trimestrielle, EncoderDate(2025, 8, 31), {}},
      {"the last day of the year", Trimestrielle, EncoderDate(2026, 7, 3), {}},
      {"the first day", Trimestrielle, EncoderDate(2025, 9, 1), {Trimestrielle}},
      {"term 2's first day counts in term 1",
       Trimestrielle,
       EncoderDate(2025, 12, 1),
       {Trimestrielle, Trimestre1}},
      {"the day after", Trimestrielle, EncoderDate(2025, 12, 2), {Trimestrielle, Trimestre2}},
      {"term 3's first day counts in term 2",
       Trimestrielle,
       EncoderDate(2026, 3, 9),
       {Trimestrielle, Trimestre2}},
      {"term 3", Trimestrielle, EncoderDate(2026, 3, 10), {Trimestrielle, Trimestre3}},
      {"semester 1", Semestrielle, EncoderDate(2026, 1, 26), {Semestrielle}},
      {"semester 2", Semestrielle, EncoderDate(2026, 1, 27), {Semestrielle, Trimestre1, Semestre2}},
      {"the year", Annuelle, EncoderDate(2026, 5, 4), {Annuelle}},
  };
  for (const auto& c : cas) {
    // The value starts out filled, so the comparison also fails if the query leaves an old field
    // in place. For a date in term 1, for instance, the initial Semestre2 must be gone.
    TypePeriodeDeNotation infos{Semestrielle, Trimestre3, Semestre2};
    Notation().InfosPeriodeDeDate(c.Genre, infos, c.Date);
    EXPECT_EQ(infos, c.Attendu) << c.Nom;
  }
}

TEST_F(RequetesServiceNotationTest, APeriodConvertsToAnotherGenreByDateOrByItsPlace) {
  // FPredefinies has a fixed order that the other tests also index by position: three terms, two
  // semesters, then the year.
  const uint32_t t1 = FPredefinies[0], t2 = FPredefinies[1], t3 = FPredefinies[2];
  const uint32_t s1 = FPredefinies[3], s2 = FPredefinies[4], annee = FPredefinies[5];
  // Without a usable date the place decides: terms 1 and 2 go to semester 1, term 3 to semester 2,
  // semester 1 to term 1 and semester 2 to term 3. The conversion cannot be undone: term 2 becomes
  // semester 1, which becomes term 1. A date within the year wins over the place, so term 3 with 2
  // December gives semester 1.
  const struct {
    const char* Nom;
    uint32_t Periode;
    TypeGenreNotation Genre;
    TDateTime Date;
    bool Converti;
    uint32_t Attendu;
  } cas[] = {
      {"term 3 is semester 2", t3, Semestrielle, 0, true, s2},
      {"term 2 is semester 1", t2, Semestrielle, 0, true, s1},
      {"semester 2 is term 3", s2, Trimestrielle, 0, true, t3},
      {"semester 1 is term 1", s1, Trimestrielle, 0, true, t1},
      {"by the date, whatever the period", t3, Semestrielle, EncoderDate(2025, 12, 2), true, s1},
      {"a date out of the year falls back on the place", t1, Semestrielle, EncoderDate(2026, 8, 1),
       true, s1},
      {"the year has no place", annee, Semestrielle, 0, false, annee},
      {"a term to terms", t2, Trimestrielle, 0, false, t2},
      {"period 0", 0, Semestrielle, 0, false, 0},
      {"a missing period", 9999, Semestrielle, 0, false, 9999},
  };
  for (const auto& c : cas) {
    // The query rewrites the number in place, so each row passes a copy. When it returns false the
    // copy must keep its value, even the unknown 9999.
    uint32_t periode = c.Periode;
    EXPECT_EQ(Notation().ConvertirPeriodeVersGenre(periode, c.Genre, c.Date), c.Converti) << c.Nom;
    EXPECT_EQ(periode, c.Attendu) << c.Nom;
  }
}

TEST_F(RequetesServiceNotationTest, AClassesCurrentPeriodIsThatOfTheDateUnlessItsGradesAreClosed) {
  const uint32_t t1 = FPredefinies[0], t2 = FPredefinies[1];
  const TDateTime decembre = EncoderDate(2025, 12, 2);
  // The same day gives term 2 for 3A and the first semester for 3B, because the kind of period
  // depends on the class.
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3A, decembre), t2);
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3B, decembre), FPredefinies[3]) << "semesters";
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3A, EncoderDate(2026, 8, 1)), t1)
      << "out of the year: the genre's first period";
  // A closure is a row for one report, one class and one period. Only NoteCloturee is set here, so
  // it closes the grades of 3A in term 2 and nothing for 3B.
  TypeRelationPeriodeNotationClasse cloture =
      Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
  cloture.NumeroBulletin = FBulletinStandard;
  cloture.NumeroClasse = F3A;
  cloture.NumeroPeriodeNotation = t2;
  cloture.NoteCloturee = true;
  Table<TXiRelationPeriodeNotationClasse>().Creer(cloture);
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3A, decembre), t2)
      << "no open predefined period starts after the date: the closed one";
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3A, 0), t1)
      << "without date, the open period that ends first";
  // The same row is written again with only the period changed. Terms 1 and 2 are now both closed,
  // which leaves term 3 as the open term that ends first.
  cloture.NumeroPeriodeNotation = t1;
  Table<TXiRelationPeriodeNotationClasse>().Creer(cloture);
  EXPECT_EQ(Notation().PeriodeCouranteDeClasse(F3A, 0), FPredefinies[2]);
}

// T is active in term 1, whose grades are closed for 3A; the group service
// is active in term 1 too, closed for 3B only, appraisals included.
TEST_F(RequetesServiceNotationTest, AServicesGradesAreClosedThroughItsClassOrItsShares) {
  const uint32_t t1 = FPredefinies[0], t2 = FPredefinies[1];
  // T is made active in terms 1 and 2 and the group service in term 1 only. The settings matter
  // because a closed period counts for a service only if the service is active in it.
  Reglages(FServiceT, t1, true);
  Reglages(FServiceT, t2, true);
  Reglages(FServiceGroupe, t1, true);
  // One call closes the grades of a class for a period; the last argument extends the closure to
  // its appraisals, so the two kinds can be told apart below.
  auto cloturer = [&](uint32_t AClasse, uint32_t APeriode, bool AAppreciations) {
    TypeRelationPeriodeNotationClasse cloture =
        Table<TXiRelationPeriodeNotationClasse>().NouvelArticle();
    cloture.NumeroBulletin = FBulletinStandard;
    cloture.NumeroClasse = AClasse;
    cloture.NumeroPeriodeNotation = APeriode;
    cloture.NoteCloturee = true;
    cloture.AppCloturee = AAppreciations;
    Table<TXiRelationPeriodeNotationClasse>().Creer(cloture);
  };
  // In term 1, 3A has only its grades closed and 3B has both kinds closed. The group service has a
  // share in each class, and the closure of one share is enough, so it is closed for appraisals
  // through 3B although 3A still accepts them.
  cloturer(F3A, t1, false);
  cloturer(F3B, t1, true);
  const struct {
    const char* Nom;
    uint32_t Periode;
    uint32_t Service;
    bool Notes;
    bool Appreciations;
  } cas[] = {
      {"its class's grades", t1, FServiceT, true, false},
      {"an open period", t2, FServiceT, false, false},
      {"a period it is not active in", FPredefinies[2], FServiceT, false, false},
      {"through its share of 3B", t1, FServiceGroupe, true, true},
      {"a service without settings", t1, FServiceA, false, false},
      {"a missing service", t1, 9999, false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Notation().EstNoteClotureePourService(c.Periode, c.Service), c.Notes) << c.Nom;
    EXPECT_EQ(Notation().EstAppreciationClotureePourService(c.Periode, c.Service), c.Appreciations)
        << c.Nom;
    // The general query must agree with the two others: it is true as soon as either the grades or
    // the appraisals are closed.
    EXPECT_EQ(Notation().EstClotureePourService(c.Periode, c.Service), c.Notes || c.Appreciations)
        << c.Nom;
  }
  // T is active in two periods and term 1 is closed for its class, so only its row for term 2
  // remains.
  EXPECT_EQ(Notation().ListerRelationsPeriodesNonClotureesDuService(FServiceT).size(), 1u);

  auto& devoirs = Table<TXiDevoir>();
  TypeDevoir devoir = devoirs.NouvelArticle();
  devoir.NumeroService = FServiceT;
  const uint32_t numero = devoirs.Creer(devoir);
  TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
  lien.NumeroDevoir = numero;
  lien.NumeroService = FServiceT;
  // The assessment starts out linked to term 2 alone, which is open, so the link is not closed and
  // the assessment may be changed.
  lien.NumeroPeriodeNotationPrincipale = t2;
  const uint32_t relation = Table<TXiRelationDevoirService>().Creer(lien);
  EXPECT_FALSE(Notation().EstRelationDevoirCloturee(relation));
  EXPECT_TRUE(Notation().EstDevoirModifiable(numero));
  // The stored row is read back before it is changed, so the update carries what the table holds.
  // Term 1, closed for 3A, becomes the secondary period, and one closed period of the two is
  // enough to close the link.
  lien = Table<TXiRelationDevoirService>().Donnees(relation);
  lien.NumeroPeriodeNotationSecondaire = t1;
  Table<TXiRelationDevoirService>().Modifier(relation, lien);
  EXPECT_TRUE(Notation().EstRelationDevoirCloturee(relation)) << "its secondary period";
  // The state is 2 through the closed period alone and 3 once the assessment is locked as well. A
  // missing assessment gives 0, so 0 does not prove that the assessment exists.
  EXPECT_EQ(Notation().EtatVerrouillageDevoir(numero), 2);
  devoir = devoirs.Donnees(numero);
  devoir.Verrouille = true;
  devoirs.Modifier(numero, devoir);
  EXPECT_EQ(Notation().EtatVerrouillageDevoir(numero), 3);
  EXPECT_FALSE(Notation().EstDevoirModifiable(numero));
  EXPECT_EQ(Notation().EtatVerrouillageDevoir(9999), 0);

  // An assessment already exists at this point, so the false answer shows that grade rows are
  // counted and not assessments. An absence is enough here, unlike in EleveANoteDansClasse, which
  // wants a numeric grade.
  EXPECT_FALSE(Notation().ServiceAUneNote(FServiceT));
  Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, KNoteAbsent, FEleve3A, numero});
  EXPECT_TRUE(Notation().ServiceAUneNote(FServiceT)) << "an absence is a grade row";
  EXPECT_EQ(Notation().ListerDevoirsNotesDuService(FServiceT), Numeros{numero});
  EXPECT_FALSE(Notation().ServiceAUneNote(FServiceB));
}

TEST_F(RequetesServiceNotationTest, ServicesCountTheirActivePeriodsAndTheirCoTeachers) {
  const uint32_t t1 = FPredefinies[0], t2 = FPredefinies[1];
  // T has three settings rows but counts one official active period: term 2 is inactive, and the
  // user period is active without being official. The share of 3A gets no row of its own and
  // answers with the two terms of its group service.
  Reglages(FServiceT, t1, true);
  Reglages(FServiceT, t2, false);
  Reglages(FServiceT, FPeriodeUtilisateur, true);
  Reglages(FServiceGroupe, t1, true);
  Reglages(FServiceGroupe, t2, true);
  EXPECT_EQ(Notation().NombrePeriodesOfficiellesActives(FServiceT), 1);
  EXPECT_EQ(Notation().NombrePeriodesOfficiellesActives(FPart3A), 2) << "its group service's";
  bool tousDeux = false;
  // In term 1 both services are active. In term 2 only the group service behind the share is: with
  // the last argument false both must be active, with true one suffices.
  EXPECT_TRUE(Notation().ActiviteDeDeuxServices(t1, FServiceT, FPart3A, tousDeux, false));
  EXPECT_TRUE(tousDeux);
  EXPECT_FALSE(Notation().ActiviteDeDeuxServices(t2, FServiceT, FPart3A, tousDeux, false));
  EXPECT_TRUE(tousDeux) << "never cleared";
  // The query sets this flag but does not reset it, so a caller that uses the variable again has
  // to clear it first. Without this line the last check would still see the value from term 1.
  tousDeux = false;
  EXPECT_TRUE(Notation().ActiviteDeDeuxServices(t2, FServiceT, FPart3A, tousDeux, true));
  EXPECT_FALSE(tousDeux);

  // A is switched off for term 1, while B has no settings at all and still counts as active. The
  // list therefore holds B alone and the count is 1.
  Reglages(FServiceA, t1, false);
  TypePeriodeNotationCalcul contexte;
  contexte.ChoixNotation = ParPeriode;
  contexte.NumeroPeriodeNotation = t1;
  EXPECT_EQ(Notation().ListerServicesDeSousMatiereActifs(FServiceT, contexte), Numeros{FServiceB});
  EXPECT_EQ(Notation().NombreServicesDeSousMatiereActifs(FServiceT, contexte), 1);
  EXPECT_TRUE(Notation().ListerServicesDeSousMatiereActifs(FServiceA, contexte).empty());

  bool autre = false, plusieurs = false;
  TypeEnsembleCardinal professeurs;
  // The set collects the teachers of the services below T, the last flag reports that there are
  // several of them, and the first that one differs from T's own teacher.
  Notation().ProfesseursDesSousMatieres(FServiceT, autre, professeurs, plusieurs);
  EXPECT_EQ(professeurs.Items(), (Numeros{FCoA, FCoB}));
  EXPECT_TRUE(plusieurs);
  EXPECT_TRUE(autre) << "the holder teaches none of them";
  // The same three variables go into a second call on a service without sub-subject teachers. The
  // query must overwrite them, emptying the set and clearing both flags, unlike tousDeux above.
  Notation().ProfesseursDesSousMatieres(FPart3B, autre, professeurs, plusieurs);
  EXPECT_EQ(professeurs.Count(), 0);
  EXPECT_FALSE(autre);
  EXPECT_FALSE(plusieurs);
}

TEST_F(RequetesServiceNotationTest, AServicesColourIsItsSubjectsOrSilverGrey) {
  // Only the Maths row receives a colour. A belongs to a sub-subject and still shows it, so the
  // lookup has to climb to the parent subject. A missing service gets a fixed grey instead of an
  // error.
  TypeMatiere maths = Table<TXiMatiere>().Donnees(FMaths);
  maths.CouleurMatiere = 0x0000FF;
  Table<TXiMatiere>().Modifier(FMaths, maths);
  EXPECT_EQ(Notation().CouleurDuService(FServiceT), 0x0000FF);
  EXPECT_EQ(Notation().CouleurDuService(FServiceA), 0x0000FF) << "a sub-subject's parent subject";
  EXPECT_EQ(Notation().CouleurDuService(9999), 0xC0C0C0);
}

TEST_F(RequetesServiceNotationTest, AServiceCountsForACalculationAsItsSettingsSay) {
  const uint32_t trimestre1 = FPredefinies[0];
  const uint32_t trimestre2 = FPredefinies[1];
  const uint32_t trimestre3 = FPredefinies[2];
  // T has no settings yet. The full year asks for at least one active period and finds none, so it
  // is the only choice answered with false; the others count a service without settings as active.
  const struct {
    TypeChoixNotation Choix;
    uint32_t Periode;
    bool SansReglages;
  } sansReglages[] = {
      {AnneeComplete, 0, false},
      {ParPeriode, trimestre1, true},
      {NotationParDefaut, trimestre1, true},
      {TousLesDevoirs, 0, true},
      {EntreDates, 0, true},
  };
  for (const auto& c : sansReglages)
    EXPECT_EQ(
        Notation().EstServiceActifPourPeriodeDeCalcul(FServiceT, Contexte(c.Choix, c.Periode)),
        c.SansReglages)
        << "choice " << static_cast<int>(c.Choix);
  // A missing service is answered true even for the full year, where an existing service without
  // settings gets false. A true answer is therefore no proof that the service exists.
  EXPECT_TRUE(Notation().EstServiceActifPourPeriodeDeCalcul(9999, Contexte(AnneeComplete, 0)));

  Reglages(FServiceT, trimestre2, false);
  EXPECT_FALSE(
      Notation().EstServiceActifPourPeriodeDeCalcul(FServiceT, Contexte(ParPeriode, trimestre2)));
  EXPECT_FALSE(Notation().EstServiceActifPourPeriodeDeCalcul(FServiceT, Contexte(AnneeComplete, 0)))
      << "an inactive period only";
  // One active period is enough for the full year: term 3 turns the answer to true although term 2
  // stays inactive.
  Reglages(FServiceT, trimestre3, true);
  EXPECT_TRUE(Notation().EstServiceActifPourPeriodeDeCalcul(FServiceT, Contexte(AnneeComplete, 0)));

  // The settings are written on the group service and the question is put to its share, which
  // shows that a share follows them.
  Reglages(FServiceGroupe, trimestre1, false);
  EXPECT_FALSE(
      Notation().EstServiceActifPourPeriodeDeCalcul(FPart3A, Contexte(ParPeriode, trimestre1)))
      << "a share answers for its group service";
}

TEST_F(RequetesServiceNotationTest, TheContextsSettingsGiveTheWeightUnlessAllAssessmentsCount) {
  const uint32_t trimestre1 = FPredefinies[0];
  // The last argument is the weight. 512 differs from 256, the value returned when no settings
  // apply, so the cases show whether the row was really used.
  Reglages(FServiceT, trimestre1, true, false, 512);
  // In the initialisers Contexte is the fixture's method; the member of the same name is reached
  // only through c. The second row passes the period that has settings, yet gets 256, because the
  // choice of all assessments ignores them.
  const struct {
    const char* Nom;
    TypePeriodeNotationCalcul Contexte;
    uint16_t Attendu;
  } cas[] = {
      {"the period's settings", Contexte(ParPeriode, trimestre1), 512},
      {"all assessments", Contexte(TousLesDevoirs, trimestre1), 256},
      {"no period", Contexte(ParPeriode, 0), 256},
      {"a period without settings", Contexte(ParPeriode, FPredefinies[1]), 256},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Notation().CoefficientServiceDuContexte(c.Contexte, FServiceT), c.Attendu) << c.Nom;
    EXPECT_EQ(Notation().ArrondiDuContexte(c.Contexte, FServiceT), TypeArrondiNote::PasDArrondi)
        << c.Nom;
  }
  // This is the reason for the 256 above: with all assessments no settings row is looked up, and 0
  // stands for none, even though the context names a period that has one.
  EXPECT_EQ(Notation().RelationDuContexte(Contexte(TousLesDevoirs, trimestre1), FServiceT), 0u);
  EXPECT_FALSE(
      Notation().UniquementNotesSupA10DuContexte(Contexte(ParPeriode, trimestre1), FServiceT));
}

TEST_F(RequetesServiceNotationTest, APupilsBonusNeedsTheSettingsToAllowItUnlessIgnored) {
  const uint32_t trimestre1 = FPredefinies[0];
  const uint32_t trimestre2 = FPredefinies[1];
  // A bonus hangs on a settings row, not directly on a service, so Reglages returns the number
  // that Bonus needs. The last argument of Reglages says whether bonuses are allowed. The values
  // are in 256ths: 2 * 256 = 512 and 3 * 256 = 768.
  Bonus(FEleve3A, Reglages(FServiceT, trimestre1, true, false), 2 * 256);
  Bonus(FEleve3A, Reglages(FServiceT, trimestre2, true, true), 3 * 256);
  Bonus(FEleve3A, Reglages(FServiceA, trimestre1, true, true), 4 * 256);
  // The flag lifts only the permission check, not the other conditions. For the sub-subject
  // service A a bonus of 4 * 256 = 1024 is stored and allowed, yet the answer is 0, so the zero
  // comes from the kind of service.
  const struct {
    const char* Nom;
    uint32_t Service;
    bool IgnorerAvecBonus;
    uint32_t Periode;
    uint16_t Attendu;
  } cas[] = {
      {"bonuses not allowed", FServiceT, false, trimestre1, 0},
      {"the flag ignored", FServiceT, true, trimestre1, 512},
      {"bonuses allowed", FServiceT, false, trimestre2, 768},
      {"no period", FServiceT, true, 0, 0},
      {"a period without settings", FServiceT, true, FPredefinies[2], 0},
      {"a sub-subject service", FServiceA, true, trimestre1, 0},
      {"a missing service", 9999, true, trimestre1, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().BonusDeLEleve(FEleve3A, c.Service, c.IgnorerAvecBonus, c.Periode),
              c.Attendu)
        << c.Nom;
  EXPECT_EQ(Notation().BonusDeLEleve(FEleve3B, FServiceT, true, trimestre1), 0)
      << "a pupil without bonus row";
}

// French becomes a modern language: only the subject services of it count,
// never Maths nor a sub-subject service of French.
TEST_F(RequetesServiceNotationTest, APupilsLanguageServicesAreTheSubjectServicesOfALanguage) {
  TypeMatiere francais = Table<TXiMatiere>().Donnees(FFrancais);
  francais.EstLVE = true;
  Table<TXiMatiere>().Modifier(FFrancais, francais);
  // Each pupil gets the share of his own class, never the group service, which has no class. No
  // dates are passed, and Martin's share is listed although he joins the group only in February.
  EXPECT_EQ(Notation().ListerServicesLVEDeLEleve(FEleve3A), Numeros{FPart3A});
  EXPECT_EQ(Notation().ListerServicesLVEDeLEleve(FEleve3B), Numeros{FPart3B});
  const struct {
    const char* Nom;
    uint32_t Service;
    uint32_t Eleve;
    bool LVE;
  } cas[] = {
      {"his share of the language group", FPart3A, FEleve3A, true},
      {"another class's share", FPart3B, FEleve3A, false},
      {"a service of another subject", FServiceT, FEleve3A, false},
      {"a sub-subject service of the language", FLecturePart3A, FEleve3A, false},
      {"the group service without class", FServiceGroupe, FEleve3A, false},
      {"a missing service", 9999, FEleve3A, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EstServiceLVEDeLEleve(c.Service, c.Eleve), c.LVE) << c.Nom;
}

TEST_F(RequetesServiceNotationTest, APupilHasAGradeInAClassOnlyThroughANumericGrade) {
  // The first service owns the assessment, and every service of the list gets a link, the owner
  // included. The list must not be empty, since front() on an empty vector is undefined.
  auto devoir = [&](std::vector<uint32_t> AServices) {
    TypeDevoir article = Table<TXiDevoir>().NouvelArticle();
    article.NumeroService = AServices.front();
    article.DateDevoir = EncoderDate(2025, 10, 6);
    const uint32_t numero = Table<TXiDevoir>().Creer(article);
    for (uint32_t service : AServices) {
      TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
      lien.NumeroDevoir = numero;
      lien.NumeroService = service;
      Table<TXiRelationDevoirService>().Creer(lien);
    }
    return numero;
  };
  auto noter = [&](uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
    Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir});
  };
  noter(devoir({FServiceT}), FEleve3A, KNoteAbsent);
  noter(devoir({FPart3B}), FEleve3B, KNoteNonNote);
  // Both checks must run before the numeric grades below are written, because those turn the two
  // answers to true. The codes for absent and not graded are grade rows but not grades.
  EXPECT_FALSE(Notation().EleveANoteDansClasse(FEleve3A, F3A)) << "absent only";
  EXPECT_FALSE(Notation().EleveANoteDansClasse(FEleve3B, F3B)) << "not graded only";
  // The assessment is linked to the shares of both classes. Durand's 12 therefore counts in 3B and
  // also in 3A, where he is not a pupil: the link decides, not his own class. Martin has no grade
  // in it, so 3B stays false for him.
  const uint32_t partage = devoir({FPart3A, FPart3B});
  noter(partage, FEleve3B, 12 * 256);
  noter(devoir({FServiceT}), FEleve3A, 0);
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Classe;
    bool ANote;
  } cas[] = {
      {"a zero is a grade", FEleve3A, F3A, true},
      {"no grade of his in another class", FEleve3A, F3B, false},
      {"an assessment shared with his class's share", FEleve3B, F3B, true},
      {"the same assessment shared with another class", FEleve3B, F3A, true},
      {"a missing class", FEleve3A, 9999, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EleveANoteDansClasse(c.Eleve, c.Classe), c.ANote) << c.Nom;
}

TEST_F(RequetesServiceNotationTest, AServiceIsOfTheThirdYearThroughItsClassOrItsGroupsClasses) {
  // This is asked while no level is marked as the third year. The class has no level and the
  // search for the third-year level finds none, and these two missing values must not be taken as
  // equal.
  const uint32_t sansNiveau = NouvelleClasse("3C");
  const uint32_t serviceSansNiveau = Service(GS_Matiere, FMaths, FTitulaire, sansNiveau, 0, 0);
  EXPECT_FALSE(Notation().EstServiceDuNiveauTroisieme(serviceSansNiveau))
      << "no level matches a base without a third-year level";
  EXPECT_FALSE(Notation().EstServiceDuNiveauTroisieme(FServiceT)) << "a \"3e\" label alone";
  // The level of 3A becomes the third year through its origin. The check just above already showed
  // that its label does not make it one.
  TypeNiveau troisieme = Table<TXiNiveau>().Donnees(FNiveau3A);
  troisieme.OrigineCreation = OCN_Pre_3EME;
  Table<TXiNiveau>().Modifier(FNiveau3A, troisieme);
  // One third-year class in the group is enough here. GetNiveauDuService gives 0 for the same
  // group service because its classes differ, so that query could not stand in for this one.
  const struct {
    const char* Nom;
    uint32_t Service;
    bool Troisieme;
  } cas[] = {
      {"a service of 3A", FServiceT, true},
      {"a sub-subject service of 3A", FServiceA, true},
      {"a service of 3B", FPart3B, false},
      {"a group over both levels", FServiceGroupe, true},
      {"a class without level", serviceSansNiveau, false},
      {"a missing service", 9999, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EstServiceDuNiveauTroisieme(c.Service), c.Troisieme) << c.Nom;
}

TEST_F(RequetesServiceNotationTest, AUserPeriodIsOutsideAClassWithoutALinkToItsLevel) {
  // The link ties the user period to the level of 3A only. Having no link is then what puts the
  // period outside 3B.
  TypeRelationNiveauPeriodeNotation lien =
      Table<TXiRelationNiveauPeriodeNotation>().NouvelArticle();
  lien.NumeroNiveau = FNiveau3A;
  lien.NumeroPeriodeNotation = FPeriodeUtilisateur;
  Table<TXiRelationNiveauPeriodeNotation>().Creer(lien);
  // The result is a number, 1 for outside and 0 for inside. A predefined period needs no link, so
  // it is inside without one. A class without level has nothing to which a link could lead, so the
  // user period is outside it.
  const struct {
    const char* Nom;
    uint32_t Periode;
    uint32_t Classe;
    int32_t Hors;
  } cas[] = {
      {"linked to the class's level", FPeriodeUtilisateur, F3A, 0},
      {"not linked to the class's level", FPeriodeUtilisateur, F3B, 1},
      {"a predefined period without link", FPredefinies[1], F3B, 0},
      {"a class without level", FPeriodeUtilisateur, NouvelleClasse("3C"), 1},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EstPeriodeHorsNiveauDeClasse(c.Periode, c.Classe), c.Hors) << c.Nom;
}

// G2 is made of 3B, where Durand is, like G; G3 of 3C, where only Petit is.
TEST_F(RequetesServiceNotationTest, TwoGroupServicesShareAPupilOnlyAsLikeServicesWithoutClass) {
  // Each group made here consists of one whole class, so its pupils are exactly those of that
  // class.
  auto groupe = [&](const char* ANom, uint32_t AClasse) {
    TypeGroupe article = Table<TXiGroupe>().NouvelArticle();
    article.NomCALVANE = ANom;
    article.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(article);
    Composante(numero, TypeGenreRessource::Classe, AClasse);
    return numero;
  };
  const uint32_t f3C = NouvelleClasse("3C");
  Membre(NouvelEleve("PETIT"), TypeGenreRessource::Classe, f3C);
  const uint32_t g2 = groupe("G2", F3B);
  const uint32_t g3 = groupe("G3", f3C);
  const uint32_t commun = Service(GS_Matiere, FFrancais, FAutre, 0, g2, 0);
  // The rows for another teacher and another subject use G2, where Durand is, so the single
  // difference explains their false answer. The share of 3B has the same pupil, subject and
  // teacher as the group service, but it has a class and is refused for that.
  const struct {
    const char* Nom;
    uint32_t Autre;
    bool Communs;
  } cas[] = {
      {"a group sharing Durand", commun, true},
      {"a group of other pupils", Service(GS_Matiere, FFrancais, FAutre, 0, g3, 0), false},
      {"another teacher", Service(GS_Matiere, FFrancais, FTitulaire, 0, g2, 0), false},
      {"another subject", Service(GS_Matiere, FMaths, FAutre, 0, g2, 0), false},
      {"a class share of the group", FPart3B, false},
      {"a missing service", 9999, false},
  };
  for (const auto& c : cas) {
    // The question is put in both orders, since the answer must not depend on which service comes
    // first.
    EXPECT_EQ(Notation().ServicesDeGroupeAvecElevesCommuns(FServiceGroupe, c.Autre), c.Communs)
        << c.Nom;
    EXPECT_EQ(Notation().ServicesDeGroupeAvecElevesCommuns(c.Autre, FServiceGroupe), c.Communs)
        << c.Nom;
  }
}

// Maths and French go to meta-subject SCIENCES and LETTRES; a second Maths
// service of 3A takes the grades of the first.
TEST_F(RequetesServiceNotationTest, APupilsServicesOfAMetaSubjectStandForTheirGroupService) {
  // The new meta-subject takes effect only once the subject's row points to it, so the helper
  // writes both and returns the number the cases compare with.
  auto meta = [&](const char* ALibelle, uint32_t AMatiere) {
    TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
    article.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(article);
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = numero;
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
    return numero;
  };
  const uint32_t sciences = meta("SCIENCES", FMaths);
  const uint32_t lettres = meta("LETTRES", FFrancais);
  // This service has the same subject and class as T and would be listed beside it if it were not
  // attached. The attachment is stored as an identifier, so the number of T is converted first.
  const uint32_t rattache = Service(GS_Matiere, FMaths, FCoA, F3A, 0, 0);
  TypeService ligne = Table<TXiService>().Donnees(rattache);
  ligne.IdentServiceRattachement = Table<TXiService>().IdentDeNumero(FServiceT);
  Table<TXiService>().Modifier(rattache, ligne);
  // A class of 0 applies no filter. Otherwise the filter looks at the class of the pupil's share,
  // and the group service is returned in its place: Durand asking for 3B gets FServiceGroupe,
  // although that service has no class itself.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t MetaMatiere;
    uint32_t Classe;
    Numeros Services;
  } cas[] = {
      {"neither sub-subject nor attached service", FEleve3A, sciences, 0, {FServiceT}},
      {"in his class", FEleve3A, sciences, F3A, {FServiceT}},
      {"in another class", FEleve3A, sciences, F3B, {}},
      {"his share stands for the group service", FEleve3A, lettres, 0, {FServiceGroupe}},
      {"the share is of his class", FEleve3B, lettres, F3B, {FServiceGroupe}},
      {"no service of the meta-subject", FEleve3B, sciences, 0, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(
        Notation().ListerServicesDeMetaMatiereDeLEleve(c.Eleve, c.MetaMatiere, c.Classe).Items(),
        c.Services)
        << c.Nom;
}

// Maths and French go to meta-subjects SCIENCES and LETTRES; Durand sits an
// exam, for which he is linked to SCIENCES in French.
TEST_F(RequetesServiceNotationTest, AnExamCandidatesServicesOfAMetaSubjectFollowHisOwnLinks) {
  auto meta = [&](const char* ALibelle, uint32_t AMatiere) {
    TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
    article.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(article);
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = numero;
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
    return numero;
  };
  const uint32_t sciences = meta("SCIENCES", FMaths);
  const uint32_t lettres = meta("LETTRES", FFrancais);
  // Having the number of an exam on his row is what makes Durand a candidate here. Martin's row is
  // left alone, so he goes on following the subjects' own meta-subjects.
  TypeExamenScolaire examen = Table<TXiExamenScolaire>().NouvelArticle();
  examen.LibelleCourt = "DNB";
  TypeEleve candidat = Table<TXiEleve>().Donnees(FEleve3B);
  candidat.NumeroExamenScolaire = Table<TXiExamenScolaire>().Creer(examen);
  Table<TXiEleve>().Modifier(FEleve3B, candidat);
  // For Durand this link counts French as SCIENCES, although the subject itself points to LETTRES.
  // His own link replaces the general one instead of adding to it.
  Table<TXiRelationMetaMatiereEleve>().Creer(
      TypeRelationMetaMatiereEleve{0, sciences, FEleve3B, 0, FFrancais});
  const TDateTime debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 3);
  // Durand's share of French therefore appears under SCIENCES and nothing appears under LETTRES.
  // This query returns the share itself, where ListerServicesDeMetaMatiereDeLEleve returns the
  // group service. The span matters too: ending on 31 January, it stops before Martin joins the
  // group.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Classe;
    TDateTime Fin;
    uint32_t MetaMatiere;
    Numeros Services;
  } cas[] = {
      {"through the subject", FEleve3A, F3A, fin, sciences, {FServiceT}},
      {"his share of the group", FEleve3A, F3A, fin, lettres, {FPart3A}},
      {"before he joins the group", FEleve3A, F3A, EncoderDate(2026, 1, 31), lettres, {}},
      {"another class", FEleve3A, F3B, fin, sciences, {}},
      {"a candidate through his link", FEleve3B, F3B, fin, sciences, {FPart3B}},
      {"a candidate without link", FEleve3B, F3B, fin, lettres, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().ListerServicesDeLEleveDansClasseEtMetaMatiere(c.Eleve, c.Classe, debut,
                                                                       c.Fin, c.MetaMatiere),
              c.Services)
        << c.Nom;
}

// Martin is linked in physical education to Maths and French, Durand to none.
TEST_F(RequetesServiceNotationTest, APupilsPhysicalEducationServicesBringTheirSubServices) {
  // This must be asked before the meta-subject is created below; without one the list is empty.
  EXPECT_TRUE(Notation().ListerServicesEPSDeLEleve(FEleve3A).empty()) << "no EPS meta-subject";
  TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
  article.Libelle = "EPS";
  article.OrigineCreation = OCMM_Pre_EPS;
  const uint32_t eps = Table<TXiMetaMatiere>().Creer(article);
  const uint32_t rattache = Service(GS_Matiere, FMaths, FCoA, F3A, 0, 0);
  TypeService ligne = Table<TXiService>().Donnees(rattache);
  ligne.IdentServiceRattachement = Table<TXiService>().IdentDeNumero(FServiceT);
  Table<TXiService>().Modifier(rattache, ligne);
  // Only Martin gets these links, and the rows of Maths and French are not changed. Neither
  // subject is physical education for anyone else, which is why Durand's list stays empty at the
  // end.
  for (uint32_t matiere : {FMaths, FFrancais})
    Table<TXiRelationMetaMatiereEleve>().Creer(
        TypeRelationMetaMatiereEleve{0, eps, FEleve3A, 0, matiere});
  // T brings its two sub-subject services and the service attached to it, then the share of French
  // follows. Vectors are compared element by element, so the order is part of the expectation.
  EXPECT_EQ(Notation().ListerServicesEPSDeLEleve(FEleve3A),
            (Numeros{FServiceT, FServiceA, FServiceB, rattache, FPart3A}))
      << "a share's sub-subject services are those of its group service, which has none";
  EXPECT_TRUE(Notation().ListerServicesEPSDeLEleve(FEleve3B).empty());
}

// Maths belongs to the meta-subject SCIENCES, French to LETTRES.
class RequetesServiceNotationMetaMatieresTest : public RequetesServiceNotationTest {
 protected:
  RequetesServiceNotationMetaMatieresTest() {
    FSciences = MetaMatiere("SCIENCES", FMaths);
    FLettres = MetaMatiere("LETTRES", FFrancais);
  }
  // A subject holds one meta-subject, so a later call for the same subject replaces the earlier
  // one: MetaMatiere("EPS", FFrancais, OCMM_Pre_EPS) takes French out of LETTRES.
  uint32_t MetaMatiere(const char* ALibelle, uint32_t AMatiere,
                       TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
    article.Libelle = ALibelle;
    article.OrigineCreation = AOrigine;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(article);
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = numero;
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
    return numero;
  }
  // The origin tells the kind of exam apart, such as a general series or one made by a user; the
  // abbreviation serves only as a label in these tests.
  uint32_t Examen(const char* AAbreviation, TypeOrigineCreationExamenScolaire AOrigine) {
    TypeExamenScolaire examen = Table<TXiExamenScolaire>().NouvelArticle();
    examen.Abreviation = AAbreviation;
    examen.OrigineCreation = AOrigine;
    return Table<TXiExamenScolaire>().Creer(examen);
  }
  // A pupil has one exam at a time. A second call replaces the first, which lets a loop try
  // several exams on the same pupil.
  void Passe(uint32_t AEleve, uint32_t AExamen) {
    TypeEleve eleve = Table<TXiEleve>().Donnees(AEleve);
    eleve.NumeroExamenScolaire = AExamen;
    Table<TXiEleve>().Modifier(AEleve, eleve);
  }

  uint32_t FSciences = 0;
  uint32_t FLettres = 0;
};

// Titulaire holds T (3A), co-taught by CoA (Algebre) and CoB (Geometrie);
// Autre holds the French group service over 3A and 3B and its shares.
TEST_F(RequetesServiceNotationMetaMatieresTest, ATeachersLevelsAndSubjectsComeFromHisServices) {
  // A co-teacher holds only a service below T, yet receives the level of T's class. The teacher of
  // the group service receives the levels of both classes, and an unknown teacher an empty list.
  const struct {
    const char* Nom;
    uint32_t Professeur;
    Numeros Niveaux;
  } niveaux[] = {
      {"his class's level", FTitulaire, {FNiveau3A}},
      {"a co-teacher through his sub-subject", FCoA, {FNiveau3A}},
      {"a group's classes and its shares", FAutre, {FNiveau3A, FNiveau3B}},
      {"no service", 9999, {}},
  };
  for (const auto& c : niveaux)
    EXPECT_EQ(Notation().ListerNiveauxDuProfesseur(c.Professeur).Items(), c.Niveaux) << c.Nom;
  // CoA is listed with Maths, the subject of the service he shares in, and not with his own
  // sub-subject Algebre. The level filters the services first, so Titulaire has nothing in the
  // level of 3B.
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t Niveau;
    Numeros Matieres;
  } matieres[] = {
      {"the co-taught subject service", FCoA, FNiveau3A, {FMaths}},
      {"a share of the level", FAutre, FNiveau3B, {FFrancais}},
      {"another level", FTitulaire, FNiveau3B, {}},
  };
  for (const auto& c : matieres)
    EXPECT_EQ(Notation().ListerMatieresDuProfesseurAuNiveau(c.Professeur, c.Niveau).Items(),
              c.Matieres)
        << c.Nom;
  EXPECT_EQ(Notation().ListerNiveauxDeMatiere(FFrancais).Items(), (Numeros{FNiveau3A, FNiveau3B}))
      << "the group service, of no single level, adds none";
  EXPECT_EQ(Notation().ListerNiveauxDeMetaMatiere(FSciences).Items(), Numeros{FNiveau3A});
  // Only the share of 3B is listed. The group service covers two levels and belongs to neither, so
  // it does not appear beside its share.
  EXPECT_EQ(Notation().ListerServicesDeMetaMatiereAuNiveau(FNiveau3B, FLettres), Numeros{FPart3B});
  EXPECT_TRUE(Notation().ListerServicesDeMetaMatiereAuNiveau(FNiveau3B, FSciences).empty());
}

TEST_F(RequetesServiceNotationMetaMatieresTest,
       ATeacherTeachesASubjectAtALevelThroughHisOwnServices) {
  // Here only a teacher's own services count: CoA passes for Algebre and fails for Maths, although
  // ListerMatieresDuProfesseurAuNiveau does return Maths for him. The two queries are not
  // interchangeable.
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t Matiere;
    uint32_t Niveau;
    bool Attendu;
  } cas[] = {
      {"his sub-subject", FCoA, FAlgebre, FNiveau3A, true},
      {"not the subject he only co-teaches", FCoA, FMaths, FNiveau3A, false},
      {"a group service's level", FAutre, FFrancais, FNiveau3B, true},
      {"another level", FTitulaire, FMaths, FNiveau3B, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().ProfesseurEnseigneMatiereAuNiveau(c.Professeur, c.Matiere, c.Niveau),
              c.Attendu)
        << c.Nom;
  // For the meta-subject the step from Algebre up to Maths is made, so CoA passes here although he
  // fails for Maths itself. The level and the meta-subject must still both match, as the two
  // refusals show.
  EXPECT_TRUE(Notation().ProfesseurEnseigneMetaMatiereAuNiveau(FCoA, FSciences, FNiveau3A))
      << "through a sub-subject of the meta-subject";
  EXPECT_FALSE(Notation().ProfesseurEnseigneMetaMatiereAuNiveau(FCoA, FSciences, FNiveau3B));
  EXPECT_FALSE(Notation().ProfesseurEnseigneMetaMatiereAuNiveau(FCoA, FLettres, FNiveau3A));
}

TEST_F(RequetesServiceNotationMetaMatieresTest, ATeacherTeachesAMetaSubjectToThePupilsHeTeaches) {
  // The class and the pupil must agree: with 3A and Durand, who is in 3B, even the holder of T is
  // refused. No date is passed, so Autre teaches Martin through a share that he joins only in
  // February.
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t MetaMatiere;
    uint32_t Classe;
    uint32_t Eleve;
    bool Attendu;
  } cas[] = {
      {"the holder", FTitulaire, FSciences, F3A, FEleve3A, true},
      {"a co-teacher", FCoB, FSciences, F3A, FEleve3A, true},
      {"the share he joins in February", FAutre, FLettres, F3A, FEleve3A, true},
      {"another meta-subject", FTitulaire, FLettres, F3A, FEleve3A, false},
      {"a pupil of another class", FTitulaire, FSciences, F3A, FEleve3B, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().ProfesseurEnseigneMetaMatiereALEleve(c.Professeur, c.MetaMatiere, c.Classe,
                                                              c.Eleve),
              c.Attendu)
        << c.Nom;
  // Without a pupil the class alone decides. A missing class gives false, even for a teacher who
  // does teach the meta-subject.
  EXPECT_TRUE(Notation().ProfesseurEnseigneMetaMatiereDansClasse(FAutre, FLettres, F3B));
  EXPECT_FALSE(Notation().ProfesseurEnseigneMetaMatiereDansClasse(FTitulaire, FSciences, F3B));
  EXPECT_FALSE(Notation().ProfesseurEnseigneMetaMatiereDansClasse(FAutre, FLettres, 9999));
}

TEST_F(RequetesServiceNotationMetaMatieresTest,
       AServicesMetaSubjectLinksAreThoseOfItsLevelAndTeacher) {
  auto& niveaux = Table<TXiRelationNiveauMetaMatiere>();
  // The same row is written twice with only the meta-subject changed. The second link, for LETTRES
  // at the same level, must not be returned for T, so the level alone cannot be what selects the
  // row.
  TypeRelationNiveauMetaMatiere niveau = niveaux.NouvelArticle();
  niveau.NumeroNiveau = FNiveau3A;
  niveau.NumeroMetaMatiere = FSciences;
  const uint32_t sciences3A = niveaux.Creer(niveau);
  niveau.NumeroMetaMatiere = FLettres;
  niveaux.Creer(niveau);
  auto& professeurs = Table<TXiRelationProfMetaMatiere>();
  // A teacher's link names a teacher, a meta-subject and a level. CoA gets one that differs from
  // the holder's only in the teacher, so the answer for T shows whose link is taken.
  TypeRelationProfMetaMatiere professeur = professeurs.NouvelArticle();
  professeur.NumeroProfesseur = FTitulaire;
  professeur.NumeroMetaMatiere = FSciences;
  professeur.NumeroNiveau = FNiveau3A;
  const uint32_t titulaire = professeurs.Creer(professeur);
  professeur.NumeroProfesseur = FCoA;
  professeurs.Creer(professeur);

  EXPECT_EQ(Notation().RelationNiveauMetaMatiereDuService(FServiceT), sciences3A);
  EXPECT_EQ(Notation().RelationNiveauMetaMatiereDuService(FServiceGroupe), 0u)
      << "a group over two levels has no level to link";
  EXPECT_EQ(Notation().RelationNiveauMetaMatiereDuService(9999), 0u);
  EXPECT_EQ(Notation().RelationProfMetaMatiereDuService(FServiceT), titulaire)
      << "the holder's, not a co-teacher's";
  EXPECT_EQ(Notation().RelationProfMetaMatiereDuService(FPart3A), 0u);
  EXPECT_EQ(Notation().RelationProfMetaMatiereDuService(9999), 0u);

  TypeDevoir article = Table<TXiDevoir>().NouvelArticle();
  article.NumeroService = FServiceT;
  article.DateDevoir = EncoderDate(2025, 10, 6);
  const uint32_t devoir = Table<TXiDevoir>().Creer(article);
  // The variable starts at 9999, so the 0 read afterwards shows that the query writes its output
  // even when it finds nothing. The assessment already names T as its owner; the service is found
  // only once a link row exists.
  uint32_t service = 9999;
  EXPECT_EQ(Notation().RelationProfMetaMatiereDuDevoir(devoir, service), 0u);
  EXPECT_EQ(service, 0u) << "an assessment without link";
  TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
  lien.NumeroDevoir = devoir;
  lien.NumeroService = FServiceT;
  Table<TXiRelationDevoirService>().Creer(lien);
  EXPECT_EQ(Notation().RelationProfMetaMatiereDuDevoir(devoir, service), titulaire);
  EXPECT_EQ(service, FServiceT);
}

// G is made of the part Latin of 3A and of 3B: 3A's maths service T has no
// group and is taught by Titulaire, CoA and CoB.
TEST_F(RequetesServiceNotationMetaMatieresTest,
       AGroupsClassHasAServiceOfTheTeachersWhenAllOfItsAre) {
  // The given set must contain every teacher of the class's service, so leaving out CoB makes the
  // answer false while adding Autre does no harm. French has no service in these classes that is
  // free of the group. The initializer lists stay valid because initialising the table extends
  // their arrays' lifetime to that of cas.
  const struct {
    const char* Nom;
    uint32_t Matiere;
    std::initializer_list<uint32_t> Professeurs;
    bool Attendu;
  } cas[] = {
      {"every teacher of T", FMaths, {FTitulaire, FCoA, FCoB}, true},
      {"and more", FMaths, {FTitulaire, FCoA, FCoB, FAutre}, true},
      {"a co-teacher missing", FMaths, {FTitulaire, FCoA}, false},
      {"French services all have the group", FFrancais, {FAutre}, false},
  };
  for (const auto& c : cas) {
    // A new set is made for each row, because AddNotSorted adds to what is already there and
    // teachers of an earlier row would hide a missing one.
    TypeEnsembleCardinal professeurs;
    professeurs.AddNotSorted(c.Professeurs);
    EXPECT_EQ(Notation().ExisteServiceDeClasseDesProfesseurs(FGroupe, c.Matiere, professeurs),
              c.Attendu)
        << c.Nom;
  }
  TypeEnsembleCardinal tous;
  tous.AddNotSorted({FTitulaire, FCoA, FCoB});
  // The set is complete for T, so the false answer comes from the missing group alone.
  EXPECT_FALSE(Notation().ExisteServiceDeClasseDesProfesseurs(9999, FMaths, tous));
}

// French is physical education here: Martin (3A, level 3e, in G's part
// Latin) sits the exam, Durand (3B) does not.
TEST_F(RequetesServiceNotationMetaMatieresTest,
       APhysicalEducationServiceIsOfTheExamThroughItsPupils) {
  // The level of 3A has to be the third year for its physical education services to be of the
  // exam. The share of 3B, whose level is left as it is, serves as the counterexample.
  TypeNiveau troisieme = Table<TXiNiveau>().Donnees(FNiveau3A);
  troisieme.OrigineCreation = OCN_Pre_3EME;
  Table<TXiNiveau>().Modifier(FNiveau3A, troisieme);
  const uint32_t generale = Examen("G", OCES_Pre_SerieGenerale);
  const uint32_t agricole = Examen("A", OCES_Pre_SerieProfessionnelleOptionAgricole);
  const uint32_t libre = Examen("L", OCES_Utilisateur);
  // The conditions are added one at a time: first no exam, then an exam without physical
  // education, then both. Each check holds only while the later rows are not yet written, so the
  // steps cannot be reordered.
  EXPECT_TRUE(Notation().ListerExamensDesElevesDuService(FPart3A).Items().empty())
      << "no pupil sits an exam";
  EXPECT_FALSE(Notation().EstServiceEPS(FPart3A)) << "no EPS meta-subject";
  Passe(FEleve3A, generale);
  EXPECT_FALSE(Notation().EstServiceEPSDExamen(FPart3A)) << "not physical education";

  // This moves French from LETTRES to physical education for all pupils. The shares of French
  // change their nature with it, while T, a Maths service, does not.
  const uint32_t eps = MetaMatiere("EPS", FFrancais, OCMM_Pre_EPS);
  EXPECT_TRUE(Notation().EstServiceEPS(FPart3A));
  EXPECT_FALSE(Notation().EstServiceEPS(FServiceT));
  EXPECT_EQ(Notation().ListerExamensDesElevesDuService(FPart3A).Items(), Numeros{generale});
  // The group service finds Martin's exam although it has no class itself. Durand sits none, so
  // the share of 3B lists nothing.
  EXPECT_EQ(Notation().ListerExamensDesElevesDuService(FServiceGroupe).Items(), Numeros{generale});
  EXPECT_TRUE(Notation().ListerExamensDesElevesDuService(FPart3B).Items().empty());
  // Three rows keep the same service and change only the exam, which shows that the kind of exam
  // decides: the general series passes, the agricultural one and a user's exam do not.
  const struct {
    const char* Nom;
    uint32_t Examen;
    uint32_t Service;
    bool Attendu;
  } cas[] = {
      {"a general series", generale, FPart3A, true},
      {"the group service over his class", generale, FServiceGroupe, true},
      {"the agricultural series", agricole, FPart3A, false},
      {"a user exam", libre, FPart3A, false},
      {"a share of another level", generale, FPart3B, false},
  };
  for (const auto& c : cas) {
    // Each row replaces Martin's exam, while the level and the meta-subject set above stay as they
    // are.
    Passe(FEleve3A, c.Examen);
    EXPECT_EQ(Notation().EstServiceEPSDExamen(c.Service), c.Attendu) << c.Nom;
  }

  // Maths is physical education only through a pupil's own link.
  Passe(FEleve3A, generale);
  // Maths still points to SCIENCES, so T fails both queries at first. The link below concerns
  // Martin alone, yet it is enough to make T a physical education service of his exam.
  EXPECT_FALSE(Notation().EstMatiereEPSDUnEleve(FServiceT));
  EXPECT_FALSE(Notation().EstServiceEPSDExamen(FServiceT));
  Table<TXiRelationMetaMatiereEleve>().Creer(
      TypeRelationMetaMatiereEleve{0, eps, FEleve3A, 0, FMaths});
  EXPECT_TRUE(Notation().EstMatiereEPSDUnEleve(FServiceT));
  EXPECT_TRUE(Notation().EstServiceEPSDExamen(FServiceT));
  EXPECT_FALSE(Notation().EstMatiereEPSDUnEleve(9999));
}

TEST_F(RequetesServiceNotationMetaMatieresTest,
       OnlyAMinusTwoInPhysicalEducationIsAnExamsSpecialGrade) {
  // The query receives the meta-subject, the exam and the grade directly, so no pupil has to sit
  // the exam and no service is involved.
  const uint32_t eps = MetaMatiere("EPS", FFrancais, OCMM_Pre_EPS);
  const uint32_t generale = Examen("G", OCES_Pre_SerieGenerale);
  const uint32_t libre = Examen("L", OCES_Utilisateur);
  const uint32_t agricole = Examen("A", OCES_Pre_SerieProfessionnelleOptionAgricole);
  // Each refused row breaks one condition of the first. The user's exam is accepted here although
  // EstServiceEPSDExamen refuses it, so the two queries do not share one rule on exams. An absence
  // is a code like -2 but does not count as it.
  const struct {
    const char* Nom;
    uint32_t MetaMatiere;
    uint32_t Examen;
    TypeNote Note;
    bool Attendu;
  } cas[] = {
      {"-2 in EPS", eps, generale, KNoteSansValeur, true},
      {"-2 in EPS of a user exam", eps, libre, KNoteSansValeur, true},
      {"the agricultural series", eps, agricole, KNoteSansValeur, false},
      {"a missing exam", eps, 9999, KNoteSansValeur, false},
      {"another meta-subject", FSciences, generale, KNoteSansValeur, false},
      {"absent is not -2", eps, generale, KNoteAbsent, false},
      {"a grade", eps, generale, ComposerNote(12, 0), false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Notation().EstNoteEPSSpecialeDExamen(c.MetaMatiere, c.Examen, c.Note), c.Attendu)
        << c.Nom;
}

// Narrowing the French group service to a group of 3B alone: Durand stays
// in it, Martin (3A) does not. Each kind of pupil data on its own base.
class DonneeHorsGroupeTest : public RequetesServiceNotationMetaMatieresTest,
                             public ::testing::WithParamInterface<int> {
 public:
  // The group to narrow to is a separate one holding 3B alone. G and its service are not modified;
  // the query gets the new group as an argument and tells what such a change would cost.
  DonneeHorsGroupeTest() {
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = "G3B";
    groupe.NomZAV = "G3B";
    FGroupe3B = Table<TXiGroupe>().Creer(groupe);
    Composante(FGroupe3B, TypeGenreRessource::Classe, F3B);
  }
  // The four writers are public because the table after the class takes their addresses from
  // outside it, and share one signature so that a single pointer type can hold any of them. The
  // grade needs both an assessment and its link to the service.
  void Note(uint32_t AService, uint32_t AEleve) {
    TypeDevoir article = Table<TXiDevoir>().NouvelArticle();
    article.NumeroService = AService;
    article.DateDevoir = EncoderDate(2025, 10, 6);
    const uint32_t numero = Table<TXiDevoir>().Creer(article);
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.NumeroDevoir = numero;
    lien.NumeroService = AService;
    Table<TXiRelationDevoirService>().Creer(lien);
    // Even an absence is the pupil's data.
    Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, KNoteAbsent, AEleve, numero});
  }
  void Resultat(uint32_t AService, uint32_t AEleve) {
    // A result does not name its service directly. It hangs on the link between an evaluation and
    // a sub-item, and the evaluation carries the service, so the three rows are created in that
    // order.
    TypeRelationEvaluationSousItem lien;
    lien.NumeroEvaluation = Evaluation("Oral", AService, FAutre);
    lien.NumeroSousItem = FSousItem;
    lien.NumeroCompetence = FCompetence;
    lien.NumeroElementPilierDeCompetence = FElement;
    TypeRelationEvaluationEleve relation;
    relation.NumeroRelationEvaluationSousItem = Table<TXiRelationEvaluationSousItem>().Creer(lien);
    relation.NumeroEleve = AEleve;
    Table<TXiRelationEvaluationEleve>().Creer(relation);
  }
  void Appreciation(uint32_t AService, uint32_t AEleve) {
    TypeAppreciation article = Table<TXiAppreciation>().NouvelArticle();
    article.NumeroEleve = AEleve;
    // The class is taken from the service, so this writer needs a service that has one. The test
    // calls it with the shares of 3A and 3B, not with the group service. Annuelle has the same
    // need, since it goes on from the class to its level.
    article.NumeroClasse = Table<TXiService>().GetClasse(AService);
    article.NumeroService = AService;
    article.NumeroPeriodeNotation = FPredefinies[0];
    article.Rang = 1;
    article.Intitule = "Bien";
    Table<TXiAppreciation>().Creer(article);
  }
  void Annuelle(uint32_t AService, uint32_t AEleve) {
    TypeAppreciationAnnuelle article = Table<TXiAppreciationAnnuelle>().NouvelArticle();
    article.NumeroEleve = AEleve;
    article.NumeroMetaMatiere = FLettres;
    article.NumeroNiveau = Table<TXiClasse>().NumeroNiveau(Table<TXiService>().GetClasse(AService));
    article.NumeroService = AService;
    article.Libelle = "Bien";
    Table<TXiAppreciationAnnuelle>().Creer(article);
  }

 protected:
  uint32_t FGroupe3B = 0;
};

// The index in this table is the test parameter, and the suite takes its size from it. A new kind
// of pupil data needs only a writer and a row here to get a test of its own.
const struct {
  const char* Nom;
  void (DonneeHorsGroupeTest::*Donnee)(uint32_t, uint32_t);
} kDonneesDEleve[] = {
    {"a grade", &DonneeHorsGroupeTest::Note},
    {"a competence result", &DonneeHorsGroupeTest::Resultat},
    {"an appraisal", &DonneeHorsGroupeTest::Appreciation},
    {"a yearly appraisal", &DonneeHorsGroupeTest::Annuelle},
};

TEST_P(DonneeHorsGroupeTest, NarrowingAServiceToAGroupWouldLoseAnOutsidersData) {
  const auto& donnee = kDonneesDEleve[GetParam()];
  // The first question is asked before any data exist, and Martin's data come last, because they
  // turn the answer to true for the rest of the test.
  EXPECT_FALSE(Notation().ExisteDonneeDEleveHorsGroupe(FServiceGroupe, FGroupe3B));
  (this->*donnee.Donnee)(FPart3B, FEleve3B);
  EXPECT_FALSE(Notation().ExisteDonneeDEleveHorsGroupe(FServiceGroupe, FGroupe3B))
      << "a pupil of the group";
  (this->*donnee.Donnee)(FPart3A, FEleve3A);
  EXPECT_TRUE(Notation().ExisteDonneeDEleveHorsGroupe(FServiceGroupe, FGroupe3B))
      << "in a share of the service";
  // Asked for a share, the query looks at that share's data only: Martin's make the one of 3A
  // unsafe to narrow, Durand's leave the one of 3B free.
  EXPECT_TRUE(Notation().ExisteDonneeDEleveHorsGroupe(FPart3A, FGroupe3B));
  EXPECT_FALSE(Notation().ExisteDonneeDEleveHorsGroupe(FPart3B, FGroupe3B));
  // With G as the target Martin is no outsider. The grade written for him is dated 6 October,
  // before he joins Latin on 2 February, and he still counts as a pupil of the group.
  EXPECT_FALSE(Notation().ExisteDonneeDEleveHorsGroupe(FPart3A, FGroupe))
      << "Martin is in G's part Latin";
  EXPECT_FALSE(Notation().ExisteDonneeDEleveHorsGroupe(9999, FGroupe3B));
}

// The upper bound of Range is excluded, so the four rows of the table give the parameters 0 to 3.
INSTANTIATE_TEST_SUITE_P(Donnees, DonneeHorsGroupeTest,
                         ::testing::Range(0, static_cast<int>(std::size(kDonneesDEleve))),
                         [](const ::testing::TestParamInfo<int>& AInfo) {
                           std::string nom;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the spaces are dropped: "a competence result" becomes
                           // "acompetenceresult". Two rows must not shrink to the same name, as
                           // names have to be unique. The cast matters because isalnum is
                           // undefined for negative values, which a plain char can hold.
                           for (char lettre : std::string(kDonneesDEleve[AInfo.param].Nom))
                             if (std::isalnum(static_cast<unsigned char>(lettre))) nom += lettre;
                           return nom;
                         });

}  // namespace
}  // namespace calvane
