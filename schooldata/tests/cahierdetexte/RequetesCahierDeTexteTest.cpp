/*
 * Tests the queries that decide which lesson entries, homework and documents are shown, valid or
 * counted for a pupil, class or teacher. The fixture builds a timetable with one course, three
 * pupils and a teacher, and replaces the queries' clock with its own FMaintenant, so a test moves
 * time by assigning that field. Helpers add entries, homework, folders and contents on top, either
 * through a table's own Creer or through the base class's to skip reference checks. Tests then
 * call the queries through Q(), often over a table of named cases, and use 9999 as a number that
 * no row has.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;
using Numeros = std::vector<uint32_t>;

// Slot i runs from (8 + i)h00 to (8 + i)h55. A two-slot course of 4A on
// Monday slots 2-3 (10h00 to 12h00), weeks 1 to 30, taught by Dupont;
// Martin and Durand in 4A all year, Petit in 4B.
class RequetesCahierDeTexteTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Order matters here: classes and pupils exist before the memberships that join them, and the
  // course before its links. Martin is created before Durand, the order in which the tests expect
  // them back.
  RequetesCahierDeTexteTest() {
    auto& libelles = Table<TXiLibelleHoraire>();
    // Ten places with a start and an end label give 20 rows. Place 2, for example, runs from 10h00
    // to 10h55, and the five minutes up to the next start are what the end-of-lesson tests play
    // on.
    for (uint32_t place = 0; place < 10; ++place)
      for (auto [position, minutes] :
           {std::pair{TypePositionPlage::H_Debut, 0}, std::pair{TypePositionPlage::H_Fin, 55}}) {
        TypeLibelleHoraire libelle = libelles.NouvelArticle();
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire = TCustomTime::EncoderHeures(static_cast<uint16_t>(8 + place),
                                                     static_cast<uint16_t>(minutes));
        // Built from Horaire, so it has to be filled in after it.
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        libelle.AffichageEcran = true;
        libelles.Creer(libelle);
      }
    F4A = NouvelleClasse("4A");
    F4B = NouvelleClasse("4B");
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    FPetit = NouvelEleve("PETIT");
    Membre(FMartin, TypeGenreRessource::Classe, F4A);
    Membre(FDurand, TypeGenreRessource::Classe, F4A);
    Membre(FPetit, TypeGenreRessource::Classe, F4B);
    FCours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30));
    Lien(FCours, TypeGenreRessource::Classe, F4A);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    // Set by hand because the row goes in through the base class's Creer, as in SansControle.
    professeur.Ident = 701;
    professeur.Nom = "DUPONT";
    FDupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    Lien(FCours, TypeGenreRessource::Professeur, FDupont);
    // The lambda reads the field through the fixture at the time of the call, so a later
    // assignment to FMaintenant takes effect without setting the clock again.
    Q().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesCahierDeTexte& Q() { return Requetes<TRequetesCahierDeTexte>(); }

  // Creates an entry for a single week. A detached entry passes 0 as its course and gives its
  // detached lesson instead; with neither, the entry belongs to nothing, which some tests want.
  uint32_t Cahier(uint32_t ACours, int32_t ASemaine, bool APublie = false,
                  uint32_t ADetachement = 0) {
    TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
    cahier.NumeroCours = ACours;
    cahier.Domaine.AjouterSemaine(ASemaine);
    cahier.Publie = APublie;
    cahier.NumeroDetachementCDT = ADetachement;
    return Table<TXiCahierDeTexte>().Creer(cahier);
  }
  // Creates the homework, ties it to its entry, then adds a row for each listed pupil. The number
  // returned is the homework's, not the link's. An empty list writes no pupil rows, and the
  // homework then concerns the pupils of the lesson.
  uint32_t Travail(uint32_t ACahier, TDateTime APourLe, std::vector<uint32_t> AEleves = {}) {
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    travail.Date = APourLe;
    const uint32_t numero = Table<TXiTravailAFaire>().Creer(travail);
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    lien.NumeroCahierDeTexte = ACahier;
    // The link names its element by kind and number together, as homework and contents live in
    // separate tables.
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = numero;
    Table<TXiRelationCahierDeTexteElement>().Creer(lien);
    for (uint32_t eleve : AEleves) {
      TypeRelationTravailAFaireEleve relation =
          Table<TXiRelationTravailAFaireEleve>().NouvelArticle();
      relation.NumeroTravailAFaire = numero;
      relation.NumeroEleve = eleve;
      Table<TXiRelationTravailAFaireEleve>().Creer(relation);
    }
    return numero;
  }

  // A row written without its references' checks, with its identity.
  template <class X>
  uint32_t SansControle(typename X::TypeArticle AArticle) {
    // One counter serves all the tables, so two rows written this way in a test never share an
    // identity; the first gets 801. The article is passed by value, so a caller can change one
    // field of its own copy and write it again.
    AArticle.Ident = ++FIdent;
    return Table<X>().TCustomXi::Creer(&AArticle);
  }
  // Leaves DateVisa at its default; a test that needs a dated visa builds the row itself.
  void Viser(uint32_t ACahier) {
    TypeVisaCahierDeTexte visa;
    visa.NumeroCahierDeTexte = ACahier;
    visa.GenreIndividu = GIA_Inspecteur;
    // No inspector row: the visa's author is not what these tests are about.
    visa.NumeroIndividu = 1;
    SansControle<TXiVisaCahierDeTexte>(visa);
  }
  // The folder is tied to no progression. A parent of 0 writes no relation, which makes it a top
  // folder for the label tests.
  uint32_t Dossier(const char* ATitre, uint32_t APere = 0) {
    TypeDossierProgression dossier;
    dossier.Titre = ATitre;
    const uint32_t numero = SansControle<TXiDossierProgression>(dossier);
    // The parent comes before the child. Both are plain numbers, so swapping them would still
    // compile and would turn the tree upside down.
    if (APere != 0) SansControle<TXiRelationDossierProgression>({0, APere, numero, 1});
    return numero;
  }
  // A content with folder 0 stays outside the folders; otherwise the relation names it by kind and
  // number, as for the elements of an entry.
  uint32_t Contenu(const char* ATitre, uint32_t ADossier = 0) {
    TypeContenuDeCours contenu;
    contenu.Titre = ATitre;
    const uint32_t numero = SansControle<TXiContenuDeCours>(contenu);
    if (ADossier != 0) {
      TypeRelationDossierProgressionElement lien;
      lien.NumeroDossierProgression = ADossier;
      lien.GenreElementCDT = tGECDT_ContenuDeCours;
      lien.NumeroElementCDT = numero;
      SansControle<TXiRelationDossierProgressionElement>(lien);
    }
    return numero;
  }

  // Incremented before use by SansControle.
  uint32_t FIdent = 800;
  uint32_t F4A = 0;
  uint32_t F4B = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FPetit = 0;
  uint32_t FCours = 0;
  uint32_t FDupont = 0;
  // Zero lies before the weeks used here, so an unpublished entry stays hidden until a test moves
  // the clock.
  TDateTime FMaintenant = 0;
};

TEST_F(RequetesCahierDeTexteTest, AnEntryIsShownOncePublishedOrOnceItsLessonIsOver) {
  // The two entries differ in publication as well as week. With the clock still at 0 neither
  // lesson is over, so publication alone explains why the second is visible.
  const uint32_t cahier = Cahier(FCours, 5);
  const uint32_t publie = Cahier(FCours, 6, true);
  const TDateTime lundi = LundiBaseXiMrv(5);
  EXPECT_EQ(Q().DateDuCahier(cahier), lundi);
  // The lesson's last slot ends when the next one starts.
  const TDateTime fin = lundi + TCustomTime::EncoderHeures(12, 0);
  EXPECT_FALSE(Q().EstCahierVisible(cahier));
  EXPECT_TRUE(Q().EstCahierVisible(publie));
  // The course fills slots 2 and 3, so it ends when slot 4 starts, at 8 + 4 = 12h00. The bound is
  // inclusive: the entry shows at that very time, not just after it.
  FMaintenant = fin;
  EXPECT_TRUE(Q().EstCahierVisible(cahier));
  EXPECT_FALSE(Q().EstCahierVisible(9999));
}

// A lesson on Monday slots 0-1 ends at 10:00, when slot 2 starts.
TEST_F(RequetesCahierDeTexteTest, AnUnpublishedEntryIsShownFromTheMinuteItsLessonEnds) {
  // Place 0 is Monday's first slot, and the course lasts two slots like the fixture's.
  const uint32_t matin = NouveauCours(0, SemainesBaseXiMrv(1, 30));
  Lien(matin, TypeGenreRessource::Classe, F4A);
  const uint32_t cahier = Cahier(matin, 5);
  const uint32_t publie = Cahier(matin, 6, true);
  const TDateTime dixHeures = LundiBaseXiMrv(5) + TCustomTime::EncoderHeures(10, 0);
  // A TDateTime counts days, so 1 / (24 * 60) is one minute and the clock reads 9h59. Slot 1 is
  // labelled as ending at 9h55, yet the entry is still hidden, so that label isn't the limit.
  FMaintenant = dixHeures - 1.0 / (24 * 60);
  EXPECT_FALSE(Q().EstCahierVisible(cahier));
  EXPECT_TRUE(Q().EstCahierVisible(publie));
  FMaintenant = dixHeures;
  EXPECT_TRUE(Q().EstCahierVisible(cahier));
}

TEST_F(RequetesCahierDeTexteTest, AnEntryOfAReplacedWeekIsInvalidEvenPublished) {
  const uint32_t substitut = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(7, 7));
  TypeRelationCoursSubstitut remplacement;
  remplacement.NumeroCoursNormal = FCours;
  remplacement.NumeroCoursSubstitut = substitut;
  // The relation carries its own weeks: week 7 alone is replaced, and the course keeps running in
  // week 8.
  remplacement.Domaine = SemainesBaseXiMrv(7, 7);
  Table<TXiRelationCoursSubstitut>().Creer(remplacement);
  const uint32_t remplacee = Cahier(FCours, 7, true);
  EXPECT_FALSE(Q().EstCahierValide(remplacee));
  EXPECT_FALSE(Q().AvecCahierPublie(FCours, 7));
  // The same published entry one week later is valid, so the refusal in week 7 comes from the
  // replacement.
  EXPECT_TRUE(Q().EstCahierValide(Cahier(FCours, 8, true)));
}

TEST_F(RequetesCahierDeTexteTest, AnEntryIsValidOnlyForAWeekItsCourseRuns) {
  struct TCas {
    const char* Nom;
    uint32_t Cahier;
    bool Valide;
    TDateTime Date;
  };
  // The braces give a detached lesson with default fields: it has no week set here, which is
  // enough for an entry to count as detached.
  const uint32_t detachement = SansControle<TXiDetachementCDT>({});
  // The initialisers run from top to bottom and create the entries. Later checks use cas[0],
  // cas[2] and cas[3] by index, so a new case belongs at the end.
  const TCas cas[] = {
      {"a week of the course", Cahier(FCours, 5), true, LundiBaseXiMrv(5)},
      {"a week after the course's last", Cahier(FCours, 31), false, 0},
      {"a detached entry", Cahier(0, 5, true, detachement), false, 0},
      {"an entry of no course", Cahier(0, 7), false, 0},
      {"a missing entry", 9999, false, 0},
  };
  for (const TCas& un : cas) {
    EXPECT_EQ(Q().EstCahierValide(un.Cahier), un.Valide) << un.Nom;
    // Validity and date are separate answers: the detached entry is valid but has no course to
    // take a day from, so its date is 0.
    EXPECT_EQ(Q().DateDuCahier(un.Cahier), un.Date) << un.Nom;
  }
  // The entry of a lesson is found for exactly its one week.
  auto& cahiers = Table<TXiCahierDeTexte>();
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 5), cas[0].Cahier);
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 6), 0u);
  // An entry without a course does exist in week 7, but course 0 is treated as no course and finds
  // nothing.
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(0, 7), 0u);
  TypeCahierDeTexte deuxSemaines = cahiers.NouvelArticle();
  deuxSemaines.NumeroCours = FCours;
  deuxSemaines.Domaine = SemainesBaseXiMrv(8, 9);
  cahiers.Creer(deuxSemaines);
  // The entry covers weeks 8 and 9, so it isn't the entry of one lesson, although week 8 is among
  // its weeks.
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 8), 0u);
  // This query accepts an overlap: the entry of week 5 and the one of weeks 8 and 9 both meet
  // weeks 5 to 8, while that of week 31 doesn't.
  EXPECT_EQ(cahiers.CahiersDeCoursDansDomaine(FCours, SemainesBaseXiMrv(5, 8)).size(), 2u);
  // The detached entry has no course either, but its detached lesson keeps it out of this list.
  EXPECT_EQ(cahiers.CahiersSansCoursNiDetachement(), (Numeros{cas[3].Cahier}));
  EXPECT_EQ(cahiers.NumeroDetachementCDT(cas[2].Cahier), detachement);
  EXPECT_TRUE(cahiers.CahiersDeCours(0).empty());
}

TEST_F(RequetesCahierDeTexteTest, HomeworkConcernsThePupilsOfItsLessonOrThoseListed) {
  const uint32_t cahier = Cahier(FCours, 5);
  const TDateTime pourLe = LundiBaseXiMrv(6);
  const uint32_t pourTous = Travail(cahier, pourLe);
  // Petit is listed but does not follow the course.
  const uint32_t choisis = Travail(cahier, pourLe, {FMartin, FPetit});
  // Without a course there are no pupils to find, so this homework's list must be empty instead of
  // falling back on other pupils.
  const uint32_t detache = Travail(Cahier(0, 5, true, SansControle<TXiDetachementCDT>({})), pourLe);

  EXPECT_EQ(Q().ElevesDeTravail(pourTous), (Numeros{FMartin, FDurand}));
  // The list comes back as written, Petit included, though he doesn't follow the course.
  // TravailConcerneEleve is stricter below and answers false for him, because being listed isn't
  // enough there.
  EXPECT_EQ(Q().ElevesDeTravail(choisis), (Numeros{FMartin, FPetit}));
  EXPECT_TRUE(Q().ElevesDeTravail(detache).empty());
  struct TCas {
    uint32_t Travail;
    uint32_t Eleve;
    bool Attendu;
  };
  const TCas cas[] = {
      {pourTous, FMartin, true}, {pourTous, FDurand, true}, {pourTous, FPetit, false},
      {choisis, FMartin, true},  {choisis, FDurand, false}, {choisis, FPetit, false},
      {9999, FMartin, false},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(Q().TravailConcerneEleve(un.Travail, un.Eleve), un.Attendu)
        << un.Travail << " " << un.Eleve;
  // Homework without a list isn't narrowed by class, so even 4B, which doesn't follow the course,
  // gets true. Once pupils are listed, the class needs one of them: Petit brings in 4B, Durand
  // alone doesn't.
  EXPECT_TRUE(Q().TravailConcerneClasse(F4B, pourTous));
  EXPECT_TRUE(Q().TravailConcerneClasse(F4A, choisis));
  EXPECT_TRUE(Q().TravailConcerneClasse(F4B, choisis));
  const uint32_t durandSeul = Travail(cahier, pourLe, {FDurand});
  EXPECT_FALSE(Q().TravailConcerneClasse(F4B, durandSeul));
}

TEST_F(RequetesCahierDeTexteTest, AVisaedEntryLocksItsLessonOnlyWhileVisasLock) {
  const uint32_t vise = Cahier(FCours, 5);
  Viser(vise);
  // Week 6 has an entry without a visa and week 7 has no entry at all; the cases below need both
  // situations.
  Cahier(FCours, 6);
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  const struct {
    const char* Nom;
    uint32_t Cours;
    int32_t Semaine;
    bool Verrouiller;
    bool Saisissable;
  } cas[] = {
      {"visaed, visas lock", FCours, 5, true, false},
      {"visaed, visas do not lock", FCours, 5, false, true},
      {"not visaed, visas lock", FCours, 6, true, true},
      {"no entry yet, visas lock", FCours, 7, true, true},
      {"no course", 0, 5, false, false},
  };
  for (const auto& un : cas) {
    // The setting is written before each query because the cases switch it back and forth on the
    // same base.
    configuration.SetVerrouillerCDTVises(un.Verrouiller);
    EXPECT_EQ(Q().EstCoursSaisissable(un.Cours, un.Semaine, false), un.Saisissable) << un.Nom;
  }
  EXPECT_TRUE(Table<TXiVisaCahierDeTexte>().EstVise(vise));
  EXPECT_FALSE(Table<TXiVisaCahierDeTexte>().EstVise(9999));
}

TEST_F(RequetesCahierDeTexteTest, HomeworkDueFromADateTimeToTheEndOfADay) {
  const TDateTime lundi = LundiBaseXiMrv(6);
  auto& travaux = Table<TXiTravailAFaire>();
  auto travail = [&travaux](TDateTime ADate) {
    TypeTravailAFaire article = travaux.NouvelArticle();
    article.Date = ADate;
    return travaux.Creer(article);
  };
  // Days are whole numbers and hours fractions: Monday + 4 + 17.0 / 24 is Friday at 17h00. The
  // decimal point matters, since 17 / 24 in integers is 0.
  const uint32_t vendredi = travail(lundi + 4 + 17.0 / 24);
  const uint32_t lundiMatin = travail(lundi + 8.0 / 24);
  const uint32_t samedi = travail(lundi + 5 + 8.0 / 24);
  const uint32_t mardi = travail(lundi + 1);
  // The end bound stands for its whole day, so Friday 17h00 is included although the bound itself
  // is Friday at 0h00. The result is in date order; Friday's homework was created first and comes
  // last.
  EXPECT_EQ(travaux.TravauxEntreDates(lundi, lundi + 4), (Numeros{lundiMatin, mardi, vendredi}));
  // The start bound keeps its time: from 10h00 on, Monday's homework of 8h00 is left out.
  EXPECT_EQ(travaux.TravauxEntreDates(lundi + 10.0 / 24, lundi + 4), (Numeros{mardi, vendredi}));
  EXPECT_EQ(travaux.TravauxEntreDates(lundi + 5, lundi + 5), (Numeros{samedi}));
}

TEST_F(RequetesCahierDeTexteTest, APupilsHomeworkComesByNumberFromShownValidEntries) {
  // Monday of week 6 at 0h00: the lessons of week 5 and before are over, while that of week 6
  // hasn't started.
  FMaintenant = LundiBaseXiMrv(6);
  const TDateTime vendredi = LundiBaseXiMrv(6) + 4;
  // Numbered before the homework due earlier.
  const uint32_t tardif = Travail(Cahier(FCours, 5), vendredi + 10.0 / 24);
  // Due on Tuesday, Friday minus three days, yet listed after tardif, since the query sorts by
  // number and not by due date.
  const uint32_t tot = Travail(Cahier(FCours, 4), vendredi - 3);
  // Its lesson is not over and the entry is not published.
  const uint32_t cache = Travail(Cahier(FCours, 6), vendredi);
  // Published, so visible, but the course stops at week 30; the entry must be dropped as invalid.
  const uint32_t horsCours = Travail(Cahier(FCours, 31, true), vendredi);
  const uint32_t autre = Travail(Cahier(FCours, 3), vendredi, {FDurand});
  // Due on the following Monday, past the end of the range, so neither pupil gets it.
  Travail(Cahier(FCours, 2), vendredi + 3);
  EXPECT_EQ(Q().TravauxDEleveEntreDates(FMartin, LundiBaseXiMrv(6), vendredi),
            (Numeros{tardif, tot}));
  EXPECT_EQ(Q().TravauxDEleveEntreDates(FDurand, LundiBaseXiMrv(6), vendredi),
            (Numeros{tardif, tot, autre}));
  EXPECT_TRUE(Q().TravauxDEleveEntreDates(FPetit, LundiBaseXiMrv(6), vendredi).empty());
  // Left out by their entries alone.
  EXPECT_TRUE(Q().TravailConcerneEleve(cache, FMartin));
  EXPECT_FALSE(Q().EstCahierValide(Table<TXiRelationCahierDeTexteElement>().CahierDeTexteDElement(
      tGECDT_TravailAFaire, horsCours)));

  const uint32_t maths = NouvelleMatiere("MATHS");
  // A day has ten places, so adding 10 moves the course to Tuesday at the same slots as the first
  // one.
  const uint32_t coursDeMaths = NouveauCours(kLundiBaseXiMrv + 10, SemainesBaseXiMrv(1, 30), maths);
  Lien(coursDeMaths, TypeGenreRessource::Classe, F4A);
  Lien(coursDeMaths, TypeGenreRessource::Professeur, FDupont);
  const uint32_t deMaths = Travail(Cahier(coursDeMaths, 5), vendredi);
  // The homework tardif is due the same Friday but belongs to the other course, so the subject
  // filter is what removes it.
  EXPECT_EQ(Q().TravauxDEleveDeMatierePourDate(FMartin, maths, vendredi), (Numeros{deMaths}));
  EXPECT_TRUE(Q().AvecTravailDEleveDeMatierePourDate(FMartin, maths, vendredi));
  // On this Tuesday Martin does have homework, tot, but not in maths.
  EXPECT_FALSE(Q().AvecTravailDEleveDeMatierePourDate(FMartin, maths, vendredi - 3));
}

TEST_F(RequetesCahierDeTexteTest, AContentsLabelNamesItsFolders) {
  const uint32_t racine = Dossier("Chapitre 1");
  const uint32_t sousDossier = Dossier("Partie A", racine);
  // An empty title must disappear from the label together with its separator.
  const uint32_t sansTitre = Dossier("");
  const uint32_t dansRacine = Contenu("Fractions", racine);
  const uint32_t dansSousDossier = Contenu("Sommes", sousDossier);
  const uint32_t horsDossier = Contenu("Revisions");
  const uint32_t dansSansTitre = Contenu("Exercices", sansTitre);
  // An untitled folder below a titled one: the short option has nothing to put before the title,
  // while the long one still shows the parent.
  const uint32_t dansSousDossierSansTitre = Contenu("Figures", Dossier("", racine));
  // A full label reads parent, " - ", folder, " : ", title. A content directly in a top folder has
  // no parent to add, so both folder options give the same text. When the folder is untitled, the
  // parent's " - " comes straight before the title, as in "Chapitre 1 - Figures".
  const struct {
    uint32_t Contenu;
    TypeOptionTitreContenu Option;
    const char* Attendu;
  } cas[] = {
      {dansSousDossier, tOTC_Titre, "Sommes"},
      {dansRacine, tOTC_SousDossierTitre, "Chapitre 1 : Fractions"},
      {dansRacine, tOTC_DossierSousDossierTitre, "Chapitre 1 : Fractions"},
      {dansSousDossier, tOTC_SousDossierTitre, "Partie A : Sommes"},
      {dansSousDossier, tOTC_DossierSousDossierTitre, "Chapitre 1 - Partie A : Sommes"},
      {horsDossier, tOTC_DossierSousDossierTitre, "Revisions"},
      {dansSansTitre, tOTC_DossierSousDossierTitre, "Exercices"},
      {dansSousDossierSansTitre, tOTC_SousDossierTitre, "Figures"},
      {dansSousDossierSansTitre, tOTC_DossierSousDossierTitre, "Chapitre 1 - Figures"},
      {9999, tOTC_Titre, ""},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().LibelleContenu(un.Contenu, un.Option), un.Attendu) << un.Attendu;
}

TEST_F(RequetesCahierDeTexteTest, DetachedLessonsGiveTheirDaysAndTheirResourcesEntries) {
  // Tuesday slots 3-4, from 11h00.
  TypeDetachementCDT detachement;
  // Ten places a day: 13 is one full day plus 3, hence Tuesday, slot 3.
  detachement.Place = 10 + 3;
  detachement.Duree = 2;
  detachement.DomaineDetachement = SemainesBaseXiMrv(10, 10);
  const uint32_t numero = SansControle<TXiDetachementCDT>(detachement);
  const TDateTime mardi = LundiBaseXiMrv(10) + 1;
  // The third argument asks for the end instead of the start and the fourth for the time of day.
  // Without the time, both ends of the lesson give midnight of the same Tuesday.
  EXPECT_EQ(Q().DateHeureDeDetachementEnSemaine(numero, 10, false, false), mardi);
  EXPECT_EQ(Q().DateHeureDeDetachementEnSemaine(numero, 10, true, false), mardi);
  EXPECT_DOUBLE_EQ(Q().DateHeureDeDetachementEnSemaine(numero, 10, false, true),
                   mardi + TCustomTime::EncoderHeures(11, 0));
  // The last slot ends when the next one starts.
  EXPECT_NEAR(Q().DateHeureDeDetachementEnSemaine(numero, 10, true, true),
              mardi + TCustomTime::EncoderHeures(13, 0), 1e-9);
  EXPECT_EQ(Q().DateHeureDeDetachementEnSemaine(9999, 10, false, false), 0);

  TypeRelationDetachementCDTRessource lien;
  lien.NumeroDetachementCDT = numero;
  lien.GenreRessource = TypeGenreRessource::Professeur;
  lien.NumeroRessource = 5;
  lien.DomaineRelation = SemainesBaseXiMrv(10, 10);
  SansControle<TXiRelationDetachementCDTRessource>(lien);
  const uint32_t premier = Cahier(0, 10, false, numero);
  // The teacher's link covers week 10 alone, yet the first case expects this entry of week 11 too:
  // the link leads to the detached lesson, and the entries are then chosen by their own weeks.
  const uint32_t second = Cahier(0, 11, false, numero);
  // An entry of another detached lesson, which the teacher does not give.
  Cahier(0, 10, false, SansControle<TXiDetachementCDT>(detachement));
  const struct {
    const char* Nom;
    TypeDomaine Domaine;
    bool Tous;
    bool Trouves;
  } cas[] = {
      {"weeks 10 and 11", SemainesBaseXiMrv(10, 11), false, true},
      {"week 12", SemainesBaseXiMrv(12, 12), false, false},
      {"week 12, every week", SemainesBaseXiMrv(12, 12), true, true},
  };
  // The last two cases ask for the same week 12 and differ by the flag, which sets the week filter
  // aside.
  for (const auto& un : cas)
    EXPECT_TRUE(
        Q().CahiersDetachesDeRessource(TypeGenreRessource::Professeur, 5, un.Domaine, un.Tous)
            .IsEqual(un.Trouves ? std::vector<uint32_t>{premier, second} : std::vector<uint32_t>{}))
        << un.Nom;
  EXPECT_TRUE(Q().ProfesseurAvecCahiersDetaches(5));
  EXPECT_FALSE(Q().ProfesseurAvecCahiersDetaches(6));
  uint32_t lu = 0;
  EXPECT_TRUE(Table<TXiCahierDeTexte>().DetachementDeCahier(premier, lu));
  EXPECT_EQ(lu, numero);
  EXPECT_FALSE(Table<TXiCahierDeTexte>().DetachementDeCahier(Cahier(FCours, 3), lu));
  // The output still held the detached lesson's number from the earlier call; for an entry of an
  // ordinary course it has to be reset to 0, not left as it was.
  EXPECT_EQ(lu, 0u);
}

TEST_F(RequetesCahierDeTexteTest, ALessonsCriteriaAreItsResourcesClassesSubjectAndDay) {
  // The course gets a part of 4B besides the whole class 4A. The criteria must then name both
  // classes, 4B being reached through its part, while the part stays listed as a resource of its
  // own.
  const uint32_t partie4B = NouvellePartie(F4B, "4B1");
  Lien(FCours, TypeGenreRessource::PartieDivision, partie4B);
  const TypeCriteresRechercheDJCahier criteres = Q().CriteresDeCours(FCours, 5, FDupont);
  EXPECT_TRUE(criteres.Classes.IsEqual({F4A, F4B}));
  EXPECT_TRUE(criteres.Ressources[TypeGenreRessource::Professeur].IsEqual({FDupont}));
  EXPECT_TRUE(criteres.Ressources[TypeGenreRessource::PartieDivision].IsEqual({partie4B}));
  EXPECT_EQ(criteres.NumeroMatiere, Table<TXiCours>().NumeroMatiere(FCours));
  EXPECT_EQ(criteres.Date, LundiBaseXiMrv(5));
  // Starting from the entry must lead to the same day as giving its course and week.
  EXPECT_EQ(Q().CriteresDeCahier(Cahier(FCours, 5), FDupont).Date, LundiBaseXiMrv(5));
  // A known course with week 0 and an unknown course with a real week both give empty criteria,
  // without classes and with date 0.
  for (const auto& [cours, semaine] : {std::pair<uint32_t, int32_t>{FCours, 0}, {9999u, 5}}) {
    const TypeCriteresRechercheDJCahier vides = Q().CriteresDeCours(cours, semaine, FDupont);
    EXPECT_EQ(vides.Classes.Count(), 0);
    EXPECT_EQ(vides.Date, 0);
  }
}

TEST_F(RequetesCahierDeTexteTest, TwoLessonsHaveTheSamePublicByTheirClassesGroupsAndParts) {
  const uint32_t partie4A = NouvellePartie(F4A, "4A1");
  // No group rows are created; the sets are compared by number alone.
  constexpr uint32_t kG1 = 31, kG2 = 32;
  auto ressources = [](std::vector<uint32_t> AClasses, std::vector<uint32_t> AGroupes,
                       std::vector<uint32_t> AParties) {
    TypeEnsemblesRessources ensembles;
    for (uint32_t classe : AClasses) ensembles[TypeGenreRessource::Classe].Add(classe);
    for (uint32_t groupe : AGroupes) ensembles[TypeGenreRessource::Groupe].Add(groupe);
    for (uint32_t partie : AParties) ensembles[TypeGenreRessource::PartieDivision].Add(partie);
    return ensembles;
  };
  // Classes and groups follow different rules. One shared class is enough, and a part counts for
  // its class, so 4A matches a part of 4A. Groups have to be the same on both sides: G1 against G1
  // and G2 fails. Two empty publics match, but an empty one doesn't match 4A.
  const struct {
    const char* Nom;
    TypeEnsemblesRessources Courant;
    TypeEnsemblesRessources Autre;
    bool Meme;
  } cas[] = {
      {"4A and 4B, then 4A alone", ressources({F4A, F4B}, {}, {}), ressources({F4A}, {}, {}), true},
      {"4A, then a part of 4A", ressources({F4A}, {}, {}), ressources({}, {}, {partie4A}), true},
      {"G1, then G1 and G2", ressources({}, {kG1}, {}), ressources({}, {kG1, kG2}, {}), false},
      {"G1 and G2 both", ressources({}, {kG1, kG2}, {}), ressources({}, {kG1, kG2}, {}), true},
      {"4A, then 4B", ressources({F4A}, {}, {}), ressources({F4B}, {}, {}), false},
      {"no public on either side", ressources({}, {}, {}), ressources({}, {}, {}), true},
      {"no public, then 4A", ressources({}, {}, {}), ressources({F4A}, {}, {}), false},
  };
  for (const auto& un : cas) {
    // No current side holds a part in these cases, so its Classe set already names the classes to
    // compare.
    TypeEnsembleCardinal classes = un.Courant[TypeGenreRessource::Classe];
    EXPECT_EQ(Requetes<TRequetesEmploiDuTemps>().MemePublic(un.Courant, classes, un.Autre), un.Meme)
        << un.Nom;
  }
}

TEST_F(RequetesCahierDeTexteTest, ADocumentIsFoundGivenElsewhereByTheFilters) {
  const uint32_t maths = NouvelleMatiere("MATHS");
  TypeDocumentJoint document;
  document.NumeroProfesseur = FDupont;
  // A teacher's documents have labels of their own.
  document.LienExterne.LibellePublie = "Jamais";
  // SansControle copies the article, so the same variable is relabelled and written again for the
  // next two documents.
  const uint32_t jamais = SansControle<TXiDocumentJoint>(document);
  document.LienExterne.LibellePublie = "En progression";
  const uint32_t enProgression = SansControle<TXiDocumentJoint>(document);
  document.LienExterne.LibellePublie = "En cahier";
  const uint32_t enCahier = SansControle<TXiDocumentJoint>(document);
  // A content of a progression of maths.
  TypeProgression progression;
  // This subject is created after the course, so it can't be the course's; the case on another
  // subject relies on that.
  progression.NumeroMatiere = maths;
  const uint32_t numeroProgression = SansControle<TXiProgression>(progression);
  TypeDossierProgression dossier;
  dossier.NumeroProgression = numeroProgression;
  dossier.Titre = "Chapitre";
  // A root folder of the progression.
  dossier.Ordre = 1;
  const uint32_t contenuProgression =
      Contenu("Cours", SansControle<TXiDossierProgression>(dossier));
  // The document is reached through its content: document, content, folder, progression. Each link
  // of that chain is needed for the progression to be found again at the end of the test.
  SansControle<TXiRelationDocumentJointTAF>(
      {0, enProgression, tGECDT_ContenuDeCours, contenuProgression});
  // A content of the course's entry of week 8, and of week 3.
  auto contenuDeCahier = [&](int32_t ASemaine) {
    const uint32_t contenu = Contenu("Seance");
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    lien.NumeroCahierDeTexte = Cahier(FCours, ASemaine);
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT = contenu;
    Table<TXiRelationCahierDeTexteElement>().Creer(lien);
    return contenu;
  };
  SansControle<TXiRelationDocumentJointTAF>(
      {0, enCahier, tGECDT_ContenuDeCours, contenuDeCahier(8)});
  // The default range stops on Monday of week 6, before the use in week 8. Moving the end to
  // Monday of week 8 is enough to find it, so the last day counts.
  const TDateTime debut = LundiBaseXiMrv(1), fin = LundiBaseXiMrv(6);
  // The subject filter excludes the maths progression, but the same-public filter lets it through,
  // as a progression has no lesson whose public could differ. The entry belongs to the current
  // course itself, so both filters accept it and the dates decide.
  const struct {
    const char* Nom;
    uint32_t Document;
    bool MemeMatiere;
    bool MemePublic;
    TDateTime Derniere;
    bool Trouve;
  } cas[] = {
      {"in a progression, no filter", enProgression, false, false, fin, true},
      {"never attached", jamais, false, false, fin, false},
      {"in a progression of another subject", enProgression, true, false, fin, false},
      {"in a progression, same public", enProgression, false, true, fin, true},
      {"in an entry after the last date", enCahier, true, true, fin, false},
      {"in an entry within the dates", enCahier, true, true, LundiBaseXiMrv(8), true},
      {"a missing document", 9999, false, false, fin, false},
  };
  // The document's use in week 3 is added after this loop on purpose of order: it lies between
  // weeks 1 and 6 and would turn the case of the entry after the last date into a match.
  for (const auto& un : cas)
    EXPECT_EQ(Q().DocumentUtiliseAilleurs(un.Document, FDupont, 0, FCours, 5, un.MemeMatiere,
                                          un.MemePublic, debut, un.Derniere),
              un.Trouve)
        << un.Nom;

  // Its latest use up to the current lesson; a progression's is the current lesson's day.
  SansControle<TXiRelationDocumentJointTAF>(
      {0, enCahier, tGECDT_ContenuDeCours, contenuDeCahier(3)});
  // The document was used in weeks 3 and 8. Seen from week 5, the use in week 8 is still to come
  // and is ignored; seen from week 9, it is the latest.
  EXPECT_EQ(Q().DateDerniereUtilisationDocument(enCahier, FDupont, 0, FCours, 5),
            LundiBaseXiMrv(3));
  EXPECT_EQ(Q().DateDerniereUtilisationDocument(enCahier, FDupont, 0, FCours, 9),
            LundiBaseXiMrv(8));
  EXPECT_EQ(Q().DateDerniereUtilisationDocument(enProgression, FDupont, 0, FCours, 5),
            LundiBaseXiMrv(5));
  // A document with no link at all gives date 0.
  EXPECT_EQ(Q().DateDerniereUtilisationDocument(jamais, FDupont, 0, FCours, 5), 0);
  EXPECT_EQ(Q().ProgressionDeRelationDocument(
                Table<TXiRelationDocumentJointTAF>().RelationsDeDocument(enProgression)[0]),
            numeroProgression);
  EXPECT_FALSE(Q().EstProgressionSansDossier(numeroProgression));
  // The second progression has the same fields but no folder, so the folder alone makes the
  // difference.
  EXPECT_TRUE(Q().EstProgressionSansDossier(SansControle<TXiProgression>(progression)));
  EXPECT_EQ(Q().CriteresDeProgression(numeroProgression).NumeroMatiere, maths);
}

TEST_F(RequetesCahierDeTexteTest, AnInspectorsVisaAloneVisesTheEntryButIsNoStaffVisa) {
  const uint32_t cahier = Cahier(FCours, 5);
  Viser(cahier);
  auto& visas = Table<TXiVisaCahierDeTexte>();
  EXPECT_TRUE(visas.EstVise(cahier));
  EXPECT_EQ(visas.PremierVisaHorsInspecteur(cahier), 0u);
  EXPECT_EQ(visas.DateVisaHorsInspecteur(cahier), 0);
  TypeVisaCahierDeTexte visa;
  visa.NumeroCahierDeTexte = cahier;
  visa.GenreIndividu = GIA_Professeur;
  visa.NumeroIndividu = FDupont;
  visa.DateVisa = LundiBaseXiMrv(5) + 1;
  // The teacher exists, so this visa can go through the table's own Creer.
  const uint32_t duProfesseur = visas.Creer(visa);
  // The inspector's visa was recorded first and is skipped, not taken as the first one found.
  EXPECT_EQ(visas.PremierVisaHorsInspecteur(cahier), duProfesseur);
  EXPECT_EQ(visas.DateVisaHorsInspecteur(cahier), LundiBaseXiMrv(5) + 1);
}

TEST_F(RequetesCahierDeTexteTest, TheLastRankOfAnEntryWithoutHomeworkIsBelowZero) {
  const uint32_t cahier = Cahier(FCours, 5);
  auto& liens = Table<TXiRelationCahierDeTexteElement>();
  // An entry without elements of the kind gives -1, unlike the folders of a progression, where the
  // absence of a root gives 0.
  EXPECT_EQ(liens.OrdreMaximum(cahier, tGECDT_TravailAFaire), -1);
  const uint32_t travail = Travail(cahier, LundiBaseXiMrv(6));
  const uint32_t lien = liens.RelationsDElement(tGECDT_TravailAFaire, travail).front();
  // Donnees gives the row's current fields; changing the rank in that article and passing it to
  // Modifier keeps the entry and homework references as they were.
  TypeRelationCahierDeTexteElement article = liens.Donnees(lien);
  article.Ordre = 4;
  liens.Modifier(lien, article);
  EXPECT_EQ(liens.OrdreMaximum(cahier, tGECDT_TravailAFaire), 4);
  // Ranks are counted by kind: the homework at rank 4 has no effect on the contents.
  EXPECT_EQ(liens.OrdreMaximum(cahier, tGECDT_ContenuDeCours), -1);
}

TEST_F(RequetesCahierDeTexteTest, AUsersCategoryIsDeletableWhileNoContentIsFiledUnderIt) {
  auto& categories = Table<TXiCategorieCahierDeTexte>();
  TypeCategorieCahierDeTexte cours = categories.NouvelArticle();
  cours.OrigineCreation = OCCCDT_Pre_Cours;
  cours.Libelle = "Cours";
  const uint32_t predefinie = categories.Creer(cours);
  // Same predefined origin under a new label, which must be refused: an origin can have one
  // category, or CategorieDOrigine would have two candidates.
  TypeCategorieCahierDeTexte seconde = cours;
  seconde.Libelle = "Cours bis";
  EXPECT_THROW(categories.Creer(seconde), EExceptionCreationImpossible);
  // The opposite case: a default origin with a label already taken.
  TypeCategorieCahierDeTexte memeLibelle = categories.NouvelArticle();
  memeLibelle.Libelle = "Cours";
  EXPECT_THROW(categories.Creer(memeLibelle), EExceptionCreationImpossible);
  TypeCategorieCahierDeTexte sortie = categories.NouvelArticle();
  sortie.Libelle = "Sortie";
  const uint32_t utilisateur = categories.Creer(sortie);
  sortie.Libelle = "Exposé";
  const uint32_t vide = categories.Creer(sortie);
  // Files a content under Sortie, which leaves Exposé as the empty category of the two.
  TypeContenuDeCours contenu;
  contenu.NumeroCategorie = utilisateur;
  SansControle<TXiContenuDeCours>(contenu);
  // No content is filed under this category; its predefined origin is enough to protect it.
  EXPECT_FALSE(Q().EstCategorieSupprimable(predefinie));
  EXPECT_FALSE(Q().EstCategorieSupprimable(utilisateur));
  EXPECT_TRUE(Q().EstCategorieSupprimable(vide));
  EXPECT_FALSE(Q().EstCategorieSupprimable(9999));
  EXPECT_FALSE(categories.EstModifiable(predefinie));
  EXPECT_EQ(categories.Libelle(vide), "Exposé");
  EXPECT_EQ(categories.CategorieDOrigine(OCCCDT_Pre_Cours), predefinie);
}

TEST_F(RequetesCahierDeTexteTest, ATeachersDocumentsComeByLabelAndHisFolderIsHisIdent) {
  auto& documents = Table<TXiDocumentJoint>();
  TypeDocumentJoint document;
  document.NumeroProfesseur = FDupont;
  document.LienExterne.LibellePublie = "Sujet";
  const uint32_t sujet = documents.Creer(document);
  document.LienExterne.LibellePublie = "Corrigé";
  const uint32_t corrige = documents.Creer(document);
  // Same teacher and same label as the row just created, so the second one is refused.
  EXPECT_THROW(documents.Creer(document), EExceptionCreationImpossible);
  // In label order, Corrigé precedes Sujet although it was created second.
  EXPECT_EQ(documents.DocumentsDeProfesseur(FDupont), (Numeros{corrige, sujet}));
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 1234;
  professeur.Nom = "MOREAU";
  const uint32_t moreau = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  // The folder is named after the identity, 1234, followed by a backslash; the row number returned
  // by Creer plays no part in it.
  EXPECT_EQ(documents.RepertoireDeProfesseur(moreau), "1234\\");
  // A missing teacher throws here, whereas the lookups of a missing document below return a
  // default.
  EXPECT_THROW(documents.RepertoireDeProfesseur(9999), EExceptionArticleInexistant);
  // A missing document is an address; a link set up afresh is a file.
  EXPECT_EQ(documents.LienExterne(9999).NatureDocument, DJ_URL);
  EXPECT_FALSE(documents.EstFichier(9999));
  TypeLienExterne lien;
  // Filled in first so that Init is seen to clear an old label as well as to set the kind.
  lien.LibellePublie = "Ancien";
  lien.Init();
  EXPECT_TRUE(lien.EstFichier());
  EXPECT_EQ(lien.LibellePublie, "");
  EXPECT_EQ(Table<TXiTravailAFaire>().GenreTAF(9999), G0_Tous);
}

TEST_F(RequetesCahierDeTexteTest, DetachedLessonsOfASubjectAndTheirLinksInWeeks) {
  const uint32_t matiere = NouvelleMatiere("MATHS");
  auto& detachements = Table<TXiDetachementCDT>();
  TypeDetachementCDT detachement;
  detachement.NumeroMatiere = matiere;
  detachement.Place = 14;
  detachement.DomaineDetachement = SemainesBaseXiMrv(10, 10);
  const uint32_t tard = detachements.Creer(detachement);
  // Created second with the earlier place: 3 is on Monday and 14 on Tuesday. The list by subject
  // must therefore reverse the creation order.
  detachement.Place = 3;
  const uint32_t tot = detachements.Creer(detachement);
  EXPECT_EQ(detachements.DetachementsDeMatiere(matiere), (Numeros{tot, tard}));
  EXPECT_EQ(detachements.Place(tard), 14u);
  // An unknown detached lesson gives an empty set of weeks.
  EXPECT_EQ(detachements.DomaineDetachement(9999), TypeDomaine());
  auto& liens = Table<TXiRelationDetachementCDTRessource>();
  TypeRelationDetachementCDTRessource lien;
  lien.NumeroDetachementCDT = tot;
  lien.NumeroMatiere = matiere;
  lien.GenreRessource = TypeGenreRessource::Professeur;
  lien.NumeroRessource = FDupont;
  lien.DomaineRelation = SemainesBaseXiMrv(10, 10);
  const uint32_t professeur = liens.Creer(lien);
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = F4A;
  // The class is linked for week 12 although the detached lesson itself is set for week 10; the
  // queries below filter on the link's own weeks.
  lien.DomaineRelation = SemainesBaseXiMrv(12, 12);
  const uint32_t classe = liens.Creer(lien);
  // Weeks 10 and 11 meet the teacher's link alone; extending the range to week 12 brings in the
  // class.
  EXPECT_EQ(liens.RelationsDeDetachementDansDomaine(tot, SemainesBaseXiMrv(10, 11)).Items(),
            (Numeros{professeur}));
  EXPECT_EQ(liens.RelationsDeDetachementDansDomaine(tot, SemainesBaseXiMrv(10, 12)).Items(),
            (Numeros{professeur, classe}));
  EXPECT_EQ(liens
                .RessourcesDeDetachementDeGenre(tot, TypeGenreRessource::Classe,
                                                SemainesBaseXiMrv(12, 12))
                .Items(),
            (Numeros{F4A}));
  EXPECT_EQ(liens.RelationsDeRessource(TypeGenreRessource::Professeur, FDupont),
            (Numeros{professeur}));
  EXPECT_EQ(liens.NumeroDetachementCDT(classe), tot);
}

}  // namespace
}  // namespace calvane
