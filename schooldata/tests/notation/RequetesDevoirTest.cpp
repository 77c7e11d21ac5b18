/*
 * Exercises the tables of assessments, of grades and of the links between assessments and
 * services, with the queries that gather assessments across them. Services come in two shapes: a
 * class service that is its own parent, and a group service whose class shares name it as their
 * parent. The helper Devoir writes an assessment and its link to the service, and Note then adds
 * the grade of a pupil to it. Tests alter a service or an assessment by reading the row, changing
 * it and writing it back. Results are lists of row numbers compared in order, so the order is part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/Requetes_Devoir.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Maths taught by P1 in class 3A and to group G, whose class shares are in
// 3A and 3B; P2 teaches a second maths service of 3B. The first term is
// registered; pupils 1 and 2 exist.
class RequetesDevoirTest : public ::testing::Test {
 protected:
  RequetesDevoirTest() {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Trimestre 1";
    periode.OrigineCreation = OCPN_Pre_Trimestre1;
    FTrimestre = Table<TXiPeriodeNotation>().Creer(periode);
    // Registering the period as the predefined first term is what makes a new link row start with
    // it as its main period; creating the period does not say so by itself.
    Table<TXiPeriodeNotation>().DefinirPeriodePredefinie(FTrimestre, PremierTrimestre);
    FP1 = Ecrire<TXiProfesseur>([](TypeProfesseur& AProf) { AProf.Nom = "P1"; });
    FP2 = Ecrire<TXiProfesseur>([](TypeProfesseur& AProf) { AProf.Nom = "P2"; });
    FMatiere = Ecrire<TXiMatiere>([](TypeMatiere& AMatiere) { AMatiere.Libelle = "Maths"; });
    F3A = Ecrire<TXiClasse>([](TypeClasse& AClasse) { AClasse.Nom = "3A"; });
    F3B = Ecrire<TXiClasse>([](TypeClasse& AClasse) { AClasse.Nom = "3B"; });
    const uint32_t groupe =
        Ecrire<TXiGroupe>([](TypeGroupe& AGroupe) { AGroupe.NomCALVANE = "G"; });
    FGroupe = groupe;
    FEleve1 = Ecrire<TXiEleve>([](TypeEleve& AEleve) { AEleve.Nom = "MARTIN"; });
    FEleve2 = Ecrire<TXiEleve>([](TypeEleve& AEleve) { AEleve.Nom = "DURAND"; });
    FServiceA = Service(F3A, 0, FP1);
    FServiceB = Service(F3B, 0, FP2);
    // The group service has a group and no class. It must exist before the two shares below, which
    // carry both a class and the group and take their parent from it.
    FServiceDeGroupe = Service(0, groupe, FP1);
    FPartA = Service(F3A, groupe, FP1, FServiceDeGroupe);
    FPartB = Service(F3B, groupe, FP1, FServiceDeGroupe);
  }

  template <class X>
  X& Table() {
    // X has to be written out at the call, since no argument lets the compiler deduce it.
    return TableDeBase<X>(*FBase);
  }
  // A row written without the checks of its references.
  template <class X, class F>
  uint32_t Ecrire(F ARemplir) {
    auto article = Table<X>().NouvelArticle();
    // The identifier is set by hand before the filler runs, so a filler that overwrites the whole
    // row has to keep it.
    article.Ident = Table<X>().NouvelIdent();
    ARemplir(article);
    // The qualified name calls the Creer of TCustomXi and not the one of the table's own class,
    // and that is how the checks are skipped.
    return Table<X>().TCustomXi::Creer(&article);
  }
  // APere is a row number, while the row stores the parent's Ident, hence the conversion. With
  // APere at 0 the service becomes its own parent: it is created with 0, read back to get its
  // Ident, then written again with that Ident as parent. A share needs one write, because its
  // parent already exists.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProf, uint32_t APere = 0) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = AProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    const uint32_t numero = services.Creer(service);
    if (APere == 0) {
      service = services.Donnees(numero);
      service.IdentServicePere = service.Ident;
      services.Modifier(numero, service);
    }
    return numero;
  }
  // An assessment of the service on a day of September, shared with it.
  uint32_t Devoir(uint32_t AService, int32_t AJour, bool AAPSA = false) {
    auto& devoirs = Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = AService;
    devoir.DateDevoir = EncoderDate(2025, 9, AJour);
    // A date counts in days, so adding 1 publishes the assessment on the next day: one of 10
    // September appears on the 11th. Several tests below rely on this gap.
    devoir.DatePublication = devoir.DateDevoir + 1;
    devoir.APSABrevet = AAPSA;
    const uint32_t numero = devoirs.Creer(devoir);
    // The link needs the number of the stored assessment, so it comes second. Its main period
    // stays the one NouvelArticle gave it, the registered first term.
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.NumeroDevoir = numero;
    lien.NumeroService = AService;
    Table<TXiRelationDevoirService>().Creer(lien);
    return numero;
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
    // Values go in by position, and pupil and assessment stand in the reverse order of the
    // parameters above. Both are plain numbers, so a swap would compile. A grade of 12 is passed
    // as 12 * 256.
    return Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir});
  }

  // Members are initialised in the order of their declaration, so the base must stay above the
  // reference that is taken from it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TRequetesDevoir& FRequetes = *FBase->Requetes<TRequetesDevoir>();
  uint32_t FTrimestre = 0;
  uint32_t FP1 = 0;
  uint32_t FP2 = 0;
  uint32_t FMatiere = 0;
  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t FGroupe = 0;
  uint32_t FEleve1 = 0;
  uint32_t FEleve2 = 0;
  uint32_t FServiceA = 0;
  uint32_t FServiceB = 0;
  uint32_t FServiceDeGroupe = 0;
  uint32_t FPartA = 0;
  uint32_t FPartB = 0;
};

TEST_F(RequetesDevoirTest, ANewAssessmentHasItsOwnIdentityAndNoAverageYet) {
  auto& devoirs = Table<TXiDevoir>();
  // The two rows are only drafts: neither is stored, yet their identities already differ.
  const TypeDevoir premier = devoirs.NouvelArticle();
  const TypeDevoir second = devoirs.NouvelArticle();
  EXPECT_FALSE(premier.IdentifiantGUID.EstNul());
  EXPECT_NE(premier.IdentifiantGUID, second.IdentifiantGUID);
  EXPECT_EQ(premier.Moyenne, KNoteSansValeur);
  EXPECT_TRUE(premier.EstExtraitListe);
  EXPECT_TRUE(premier.EstExtraitPeriode);
  // A missing assessment weighs one on a scale of one and is published for date 0 only.
  EXPECT_EQ(devoirs.GetCoefficient(999), 256);
  EXPECT_EQ(devoirs.GetBareme(999), 256);
  EXPECT_EQ(devoirs.GetService(999), 0u);
  EXPECT_TRUE(devoirs.EstPublie(999, 0));
  EXPECT_FALSE(devoirs.EstPublie(999, EncoderDate(2025, 9, 1)));
  const uint32_t devoir = Devoir(FServiceA, 10);
  // The assessment of the 10th is published on the 11th: the day before is too early, and the day
  // of publication itself counts.
  EXPECT_FALSE(devoirs.EstPublie(devoir, EncoderDate(2025, 9, 10)));
  EXPECT_TRUE(devoirs.EstPublie(devoir, EncoderDate(2025, 9, 11)));
}

TEST_F(RequetesDevoirTest, TwoAssessmentsOfAServiceCreatedInTheSameMillisecondGetTwoTimes) {
  auto& devoirs = Table<TXiDevoir>();
  // Half a day after midnight, so noon. The fraction 0.5 is exact in binary, which lets the test
  // compare times for equality.
  const TDateTime instant = EncoderDate(2025, 9, 1) + 0.5;
  TypeDevoir premier = devoirs.NouvelArticle();
  premier.NumeroService = FServiceA;
  premier.DateCreation = instant;
  // The second argument is the number of a row to leave out of the search for a clash; 0 is for a
  // draft that has no row yet. The time is free here, so it stays as it was.
  devoirs.RendreDateCreationUnique(premier, 0);
  EXPECT_EQ(premier.DateCreation, instant);
  const uint32_t numero = devoirs.Creer(premier);
  TypeDevoir second = premier;
  // The copy also carries the identity of the first assessment, which Creer would refuse, so it
  // gets a new one before it is stored.
  second.IdentifiantGUID = TGUID::Nouveau();
  devoirs.RendreDateCreationUnique(second, 0);
  EXPECT_NE(second.DateCreation, instant);
  const uint32_t autre = devoirs.Creer(second);
  // Both assessments belong to the same service, and the search by time tells them apart because
  // the second time was moved.
  EXPECT_EQ(devoirs.ChercherParDateCreation(FServiceA, instant), numero);
  EXPECT_EQ(devoirs.ChercherParDateCreation(FServiceA, second.DateCreation), autre);
  // Its own row does not count, nor another service's.
  devoirs.RendreDateCreationUnique(premier, numero);
  EXPECT_EQ(premier.DateCreation, instant);
  TypeDevoir ailleurs = premier;
  ailleurs.NumeroService = FServiceB;
  devoirs.RendreDateCreationUnique(ailleurs, 0);
  EXPECT_EQ(ailleurs.DateCreation, instant);
}

// A clock that stands still: the stamp steps on by the millisecond until it is free, and
// nothing waits for the clock.
TEST_F(RequetesDevoirTest, ACreationTimeTakenStepsOnWhileTheClockStandsStill) {
  auto& devoirs = Table<TXiDevoir>();
  // A day has 86,400,000 milliseconds and a date counts in days, so this is the length of one
  // millisecond.
  constexpr double kMilliseconde = 1.0 / 86400000.0;
  const TDateTime instant = EncoderDate(2025, 9, 1) + 0.5;
  int32_t lectures = 0;
  // The replacement clock gives the same instant at each reading and counts its readings. It holds
  // references to two local variables, which must live as long as the table may call it.
  devoirs.SetMaintenant([&] {
    ++lectures;
    return instant;
  });
  TypeDevoir premier = devoirs.NouvelArticle();
  premier.NumeroService = FServiceA;
  premier.DateCreation = instant;
  const uint32_t numero = devoirs.Creer(premier);
  std::vector<TDateTime> pris{instant};
  // Each turn starts again from the time of the first assessment, which is taken. The second turn
  // therefore has to pass two used times and the third one three, and each result must be later
  // than the last one in pris.
  for (int i = 0; i < 3; ++i) {
    TypeDevoir suivant = premier;
    suivant.IdentifiantGUID = TGUID::Nouveau();
    devoirs.RendreDateCreationUnique(suivant, 0);
    EXPECT_GT(suivant.DateCreation, pris.back());
    // The steps stay small: three clashes must not push the time 100 milliseconds away.
    EXPECT_LT((suivant.DateCreation - instant) / kMilliseconde, 100.0);
    // Asked before the row is stored: 0 says that no assessment of the service holds this time
    // yet.
    EXPECT_EQ(devoirs.ChercherParDateCreation(FServiceA, suivant.DateCreation), 0u);
    devoirs.Creer(suivant);
    pris.push_back(suivant.DateCreation);
  }
  EXPECT_EQ(devoirs.ChercherParDateCreation(FServiceA, instant), numero);
  EXPECT_GT(lectures, 0);
  // A clock ahead of the stamps gives its own time.
  devoirs.SetMaintenant([&] { return instant + 1000 * kMilliseconde; });
  // The copy asks for the taken instant while the clock reads one second later, so it must receive
  // 1000 milliseconds and not the next free one. The comparison allows a small gap because a
  // millisecond is not an exact fraction of a day in binary.
  TypeDevoir tard = premier;
  tard.IdentifiantGUID = TGUID::Nouveau();
  devoirs.RendreDateCreationUnique(tard, 0);
  EXPECT_NEAR((tard.DateCreation - instant) / kMilliseconde, 1000.0, 1e-3);
}

TEST_F(RequetesDevoirTest, AnAssessmentIsOnePerIdentityAndBelongsToAnExistingService) {
  auto& devoirs = Table<TXiDevoir>();
  TypeDevoir devoir = devoirs.NouvelArticle();
  devoir.NumeroService = FServiceA;
  const uint32_t premier = devoirs.Creer(devoir);
  // The same draft is stored twice without a new identity, so the second creation has to fail.
  EXPECT_THROW(devoirs.Creer(devoir), EExceptionCreationImpossible)
      << "a second assessment with the same identity";
  TypeDevoir autre = devoir;
  // Flips one bit in the last byte, so the comparison of identities has to go to the very end to
  // see a difference.
  autre.IdentifiantGUID.D4[7] ^= 1;
  const uint32_t second = devoirs.Creer(autre);
  EXPECT_NE(second, 0u) << "identities differing by their last byte";
  autre = devoirs.Donnees(second);
  // The row is read back first, so apart from the identity it is a valid row and the refusal can
  // only come from the borrowed identity.
  autre.IdentifiantGUID = devoir.IdentifiantGUID;
  EXPECT_THROW(devoirs.Modifier(second, autre), Exception)
      << "nor can a modification take another's identity";

  TypeFichierExterne fichier;
  fichier.CheminRelatif = "corrige.pdf";
  const uint32_t corrige = Table<TXiFichierExterne>().Creer(fichier);
  // Zero is not treated alike in the two columns: an assessment may have no correction file but
  // must have a service. 999 stands for a row that does not exist and is refused in both.
  const struct {
    const char* Nom;
    uint32_t Service;
    uint32_t Fichier;
    bool Accepte;
  } cas[] = {
      {"a service and no correction", FServiceB, 0, true},
      {"a service and its correction", FServiceB, corrige, true},
      {"no service", 0, 0, false},
      {"a missing service", 999, 0, false},
      {"a missing correction", FServiceB, 999, false},
  };
  for (const auto& c : cas) {
    TypeDevoir ligne = devoirs.NouvelArticle();
    ligne.NumeroService = c.Service;
    ligne.NumeroFichierExterneCorrige = c.Fichier;
    if (c.Accepte)
      EXPECT_NE(devoirs.Creer(ligne), 0u) << c.Nom;
    else
      EXPECT_THROW(devoirs.Creer(ligne), EExceptionReferencementInvalide) << c.Nom;
  }
  // The reference also holds from the other side: the service cannot be deleted while the first
  // assessment points to it.
  EXPECT_THROW(Table<TXiService>().Supprimer(FServiceA),
               EExceptionReferencementArticleSurSuppression)
      << "a service that owns assessments stays";
  EXPECT_EQ(devoirs.GetService(premier), FServiceA);
}

TEST_F(RequetesDevoirTest, AGradeReadsAsSignedAndAbsencesHaveNoDate) {
  auto& notes = Table<TXiNoteDEleve>();
  const uint32_t premier = Devoir(FServiceA, 10);
  const uint32_t second = Devoir(FServiceA, 20);
  const uint32_t absent = Note(premier, FEleve1, KNoteAbsent);
  Note(second, FEleve1, KNoteNonNote);
  const uint32_t note = Note(premier, FEleve2, 12 * 256);
  // A grade row that does not exist reads as -2 and an absence as -3. Both are below zero, so they
  // cannot be taken for a grade such as 12 * 256.
  EXPECT_EQ(notes.GetNote(999), -2);
  EXPECT_FALSE(notes.EstNoteNumerique(999));
  EXPECT_EQ(notes.GetNote(absent), -3);
  EXPECT_TRUE(notes.EstAbsentOuNonNote(absent));
  EXPECT_FALSE(notes.EstNoteNumerique(absent));
  EXPECT_TRUE(notes.EstNoteNumerique(note));
  EXPECT_EQ(notes.ChercherNote(premier, FEleve2), note);
  // A grade has no date of its own to set here: the expected one is the date of its assessment.
  EXPECT_EQ(notes.DateDeLaNote(note), EncoderDate(2025, 9, 10));
  // Pupil 1 also has a row for this assessment, but it is an absence, so pupil 2 stands alone in
  // the list.
  EXPECT_EQ(notes.ListerElevesNotesSansAbsence(premier), Numeros{FEleve2});
  // This list does count absences: pupil 1 has no numeric grade at all and both assessments are
  // still there.
  EXPECT_EQ(notes.ListerDevoirsDeLEleve(FEleve1), (Numeros{premier, second}));
  // Only absences: no first date (2^63) and no last one (0).
  const TDateTime debut = EncoderDate(2025, 9, 1);
  const TDateTime fin = EncoderDate(2025, 9, 30);
  EXPECT_EQ(notes.DatePremiereNoteDeLEleve(FEleve1, debut, fin), 9223372036854775808.0);
  EXPECT_EQ(notes.DateDerniereNoteDeLEleve(FEleve1, debut, fin), 0);
  EXPECT_EQ(notes.DateDerniereNoteDeLEleve(FEleve2, debut, fin), EncoderDate(2025, 9, 10));
  // The range stops on the 15th, which leaves out the row of the 20th. The absence of the 10th is
  // a grade row like another here, unlike in the two searches for a date above.
  EXPECT_EQ(notes.ListerNotesDeLEleveEntreDates(FEleve1, debut, EncoderDate(2025, 9, 15)),
            Numeros{absent});
  EXPECT_TRUE(notes.ListerNotesDeLEleveEntreDates(FEleve1, -10, 0).empty());
}

TEST_F(RequetesDevoirTest, ThePupilsLatestAssessmentsAreTheMostRecentlyPublished) {
  auto& notes = Table<TXiNoteDEleve>();
  // Published the day after 1, 2, 3, 4 and 5 September; the one of the 3rd
  // is published on the same day as the one of the 4th, which, found later,
  // goes before it.
  Numeros devoirs;
  for (int32_t jour = 1; jour <= 5; ++jour) {
    devoirs.push_back(Devoir(FServiceA, jour));
    // The second assessment gets an absence and the other four a grade of 10, so a filter on
    // numeric grades drops exactly one of them.
    Note(devoirs.back(), FEleve1, jour == 2 ? KNoteAbsent : 10 * 256);
  }
  TypeDevoir troisieme = Table<TXiDevoir>().Donnees(devoirs[2]);
  troisieme.DatePublication = EncoderDate(2025, 9, 5);
  Table<TXiDevoir>().Modifier(devoirs[2], troisieme);
  const TDateTime limite = EncoderDate(2025, 12, 1);
  // The first flag keeps numeric grades only, the second keeps services shown in the transcript
  // only. Then come the largest number of assessments to return and the date up to which
  // publication is considered. The three latest are those of the 5th, the 4th and the 3rd.
  EXPECT_EQ(notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, false, false, 3, limite),
            (Numeros{devoirs[4], devoirs[3], devoirs[2]}));
  // The absence is not numeric; nothing is published before 3 September.
  EXPECT_EQ(
      notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, true, false, 10, EncoderDate(2025, 9, 3)),
      Numeros{devoirs[0]});
  EXPECT_EQ(notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, false, true, 1, limite),
            Numeros{devoirs[4]});
  // A service hidden from the transcript.
  TypeService service = Table<TXiService>().Donnees(FServiceA);
  service.VisibleDansReleve = false;
  Table<TXiService>().Modifier(FServiceA, service);
  // With the transcript flag nothing is left, as all five assessments belong to the hidden
  // service. The next call, without the flag, still finds one.
  EXPECT_TRUE(notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, false, true, 3, limite).empty());
  EXPECT_EQ(notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, false, false, 1, limite).size(), 1u);
  // A second grade row of one assessment, as a damaged base may hold, lists it once.
  Note(devoirs[4], FEleve1, 12 * 256);
  // The limit of three applies to assessments and not to grade rows: the extra row neither repeats
  // the latest one nor pushes out the third.
  EXPECT_EQ(notes.ListerDerniersDevoirsDeLEleve(FEleve1, F3A, false, false, 3, limite),
            (Numeros{devoirs[4], devoirs[3], devoirs[2]}));
}

TEST_F(RequetesDevoirTest, AGroupAssessmentShowsInATranscriptAsTheShareOfTheClass) {
  auto& devoirs = Table<TXiDevoir>();
  const uint32_t devoir = Devoir(FServiceDeGroupe, 10);
  // Only the share in 3B shows; the group service itself does not.
  for (const auto& [service, visible] :
       {std::pair{FServiceDeGroupe, false}, std::pair{FPartA, false}, std::pair{FPartB, true}}) {
    TypeService ligne = Table<TXiService>().Donnees(service);
    ligne.VisibleDansReleve = visible;
    Table<TXiService>().Modifier(service, ligne);
  }
  // The assessment belongs to the group service, which is hidden. What counts is the share of the
  // class asked about: visible for 3B, hidden for 3A.
  EXPECT_TRUE(devoirs.EstVisibleDansReleve(devoir, F3B));
  EXPECT_FALSE(devoirs.EstVisibleDansReleve(devoir, F3A));
  EXPECT_FALSE(devoirs.EstVisibleDansReleve(999, F3B));
  // Only a service's own assessments count here. The share of 3B has none, although the group's
  // assessment shows in the transcript through it.
  EXPECT_TRUE(devoirs.ServiceADesDevoirs(FServiceDeGroupe));
  EXPECT_FALSE(devoirs.ServiceADesDevoirs(FPartB));
  EXPECT_FALSE(devoirs.ServiceADesDevoirs(999));
  // The group service is stored as its own parent, yet it is not listed among its children.
  EXPECT_EQ(Table<TXiService>().ListerEnfants(FServiceDeGroupe), (Numeros{FPartA, FPartB}));
}

TEST_F(RequetesDevoirTest, ALinkCountsInTheFirstTermAndIsOnePerAssessmentAndService) {
  auto& liens = Table<TXiRelationDevoirService>();
  EXPECT_EQ(liens.NouvelArticle().NumeroPeriodeNotationPrincipale, FTrimestre);
  const uint32_t devoir = Devoir(FServiceDeGroupe, 10);
  TypeRelationDevoirService lien = liens.NouvelArticle();
  lien.NumeroDevoir = devoir;
  lien.NumeroService = FServiceDeGroupe;
  // Devoir has already linked the assessment to the group service, so this is a second row for the
  // same pair.
  EXPECT_ANY_THROW(liens.Creer(lien));
  lien.NumeroService = FPartA;
  liens.Creer(lien);
  EXPECT_EQ(liens.ListerServicesDuDevoir(devoir), (Numeros{FServiceDeGroupe, FPartA}));
  // The assessment now has two links, and the answer is still the service it was created for, not
  // the share added afterwards.
  EXPECT_EQ(liens.ServiceDuDevoir(devoir), FServiceDeGroupe);
  EXPECT_EQ(liens.ServiceDuDevoir(999), 0u);
  // No second period adds 0.
  EXPECT_EQ(liens.ListerPeriodesDuDevoir(devoir), (Numeros{0, FTrimestre}));
  EXPECT_NE(liens.ChercherRelation(devoir, FPartA), 0u);
  EXPECT_EQ(liens.ChercherRelation(devoir, FPartB), 0u);
}

TEST_F(RequetesDevoirTest, AGroupServiceGathersTheAssessmentsOfItsShares) {
  const uint32_t dansA = Devoir(FPartA, 10);
  const uint32_t dansB = Devoir(FPartB, 12, true);
  const uint32_t deClasse = Devoir(FServiceA, 14);
  // The number is not kept on purpose: this assessment of another service must turn up in none of
  // the lists below.
  Devoir(FServiceB, 16);
  const struct {
    const char* Nom;
    uint32_t Service;
    Numeros Professeurs;
    Numeros Attendus;
  } cas[] = {
      {"group service", FServiceDeGroupe, {}, {dansA, dansB}},
      {"a share", FPartB, {}, {dansB}},
      {"taught by P1", FServiceA, {FP1}, {deClasse}},
      {"not taught by P2", FServiceA, {FP2}, {}},
      {"a missing service", 999, {}, {}},
  };
  // The 0 asks for no option, and an empty list of teachers filters nothing. With {FP2} the
  // service of P1 gives an empty list, and so does a service that does not exist.
  for (const auto& c : cas)
    EXPECT_EQ(FRequetes.ListerDevoirs(c.Service, 0, c.Professeurs), c.Attendus) << c.Nom;
  // This takes the number of the group, not of its service, and reaches the same two assessments,
  // which hang on the shares.
  EXPECT_EQ(FRequetes.ListerDevoirsDeGroupe(FGroupe), (Numeros{dansA, dansB}));
  // Of the two assessments gathered by the group service, only the one of 3B was created with the
  // APSA flag.
  EXPECT_EQ(FRequetes.ListerDevoirsAPSA(FServiceDeGroupe), Numeros{dansB});
  EXPECT_FALSE(FRequetes.ServiceSansDevoir(FServiceA));
  // The result holds numbers of link rows, not of assessments, hence the search for the link of
  // the pair to compare with.
  EXPECT_EQ(FRequetes.ListerRelationsDevoir(FPartA, 0),
            Numeros{Table<TXiRelationDevoirService>().ChercherRelation(dansA, FPartA)});
}

TEST_F(RequetesDevoirTest, AttachedServicesCountWhenAskedAndALoopOfAttachmentsEnds) {
  // The attachment is stored as the Ident of the other service. The row is written through
  // TCustomXi's Modifier, past the one of the services table, so that the test can also build a
  // loop.
  auto rattacher = [this](uint32_t AService, uint32_t AA) {
    TypeService ligne = Table<TXiService>().Donnees(AService);
    ligne.IdentServiceRattachement = Table<TXiService>().IdentDeNumero(AA);
    Table<TXiService>().TCustomXi::Modifier(AService, &ligne);
  };
  const uint32_t deA = Devoir(FServiceA, 10);
  const uint32_t deB = Devoir(FServiceB, 11);
  rattacher(FServiceB, FServiceA);
  // Attachment alone changes nothing: the assessment of the attached service joins the list only
  // when the option is given.
  EXPECT_EQ(FRequetes.ListerDevoirs(FServiceA, 0), Numeros{deA});
  EXPECT_EQ(FRequetes.ListerDevoirs(FServiceA, TRequetesDevoir::kAvecRattaches),
            (Numeros{deA, deB}));
  // Each attached to the other.
  rattacher(FServiceA, FServiceB);
  // Following the attachments from B leads to A and back to B. The query has to notice that B was
  // already visited: the call returns, and each assessment stands once in the list.
  EXPECT_EQ(FRequetes.ListerDevoirs(FServiceB, TRequetesDevoir::kAvecRattaches),
            (Numeros{deA, deB}));
}

TEST_F(RequetesDevoirTest, AClosedPeriodLeavesItsAssessmentsOutWhenAsked) {
  const uint32_t devoir = Devoir(FServiceA, 10);
  auto& clotures = Table<TXiRelationPeriodeNotationClasse>();
  TypeRelationPeriodeNotationClasse cloture = clotures.NouvelArticle();
  cloture.NumeroClasse = F3A;
  cloture.NumeroPeriodeNotation = FTrimestre;
  // The closure concerns one pair, class 3A and the first term, which is the class of the service
  // and the main period of the assessment's link.
  cloture.NoteCloturee = true;
  Ecrire<TXiRelationPeriodeNotationClasse>([&cloture](TypeRelationPeriodeNotationClasse& ALigne) {
    // Ecrire has just given this row its own identifier, and the assignment below overwrites the
    // whole row. Saving it and putting it back keeps the new row from taking the identifier of the
    // draft.
    const uint32_t ident = ALigne.Ident;
    ALigne = cloture;
    ALigne.Ident = ident;
  });
  EXPECT_EQ(FRequetes.ListerDevoirs(FServiceA, 0), Numeros{devoir});
  // The same service and the same assessment as in the line above: the option alone removes it.
  EXPECT_TRUE(FRequetes.ListerDevoirs(FServiceA, TRequetesDevoir::kSansPeriodesCloturees).empty());
}

TEST_F(RequetesDevoirTest, AssessmentsBeforeADateOldestFirstAndAfterItNewestFirst) {
  // The assessments are created in the order 10, 20, 5, so a list sorted by row number would
  // differ from one sorted by date. They also belong to three different services, because these
  // two queries are not tied to one.
  const uint32_t d10 = Devoir(FServiceA, 10);
  const uint32_t d20 = Devoir(FServiceB, 20);
  const uint32_t d5 = Devoir(FPartA, 5);
  EXPECT_TRUE(FRequetes.ListerDevoirsAvantDate(EncoderDate(2025, 9, 1)).empty());
  EXPECT_EQ(FRequetes.ListerDevoirsApresDate(EncoderDate(2025, 9, 1)), (Numeros{d20, d10, d5}));
  // The bound itself is left out: before the 20th gives the 5th and the 10th without d20, and
  // after the 10th gives d20 without d10.
  EXPECT_EQ(FRequetes.ListerDevoirsAvantDate(EncoderDate(2025, 9, 20)), (Numeros{d5, d10}));
  EXPECT_EQ(FRequetes.ListerDevoirsApresDate(EncoderDate(2025, 9, 10)), Numeros{d20});
}

TEST_F(RequetesDevoirTest, APupilsAssessmentsWithAGradeOrAnyNumericGrade) {
  const uint32_t douze = Devoir(FServiceDeGroupe, 10);
  const uint32_t absent = Devoir(FServiceDeGroupe, 11);
  const uint32_t quinze = Devoir(FServiceDeGroupe, 12);
  Note(douze, FEleve1, 12 * 256);
  Note(absent, FEleve1, KNoteAbsent);
  Note(quinze, FEleve1, 15 * 256);
  // A class share asks its group service.
  EXPECT_EQ(FRequetes.ListerDevoirsDeLEleveAvecNote(12 * 256, FPartA, FEleve1), Numeros{douze});
  // The special value replaces a given grade and accepts 12 and 15 alike, but not the absence
  // between them.
  EXPECT_EQ(FRequetes.ListerDevoirsDeLEleveAvecNote(TRequetesDevoir::kToutesNotesNumeriques,
                                                    FServiceDeGroupe, FEleve1),
            (Numeros{douze, quinze}));
  // The class service of 3A has no assessment here: the same class and teacher are not enough to
  // reach those of the group.
  EXPECT_TRUE(FRequetes.ListerDevoirsDeLEleveAvecNote(12 * 256, FServiceA, FEleve1).empty());
}

}  // namespace
}  // namespace calvane
