/*
 * Exercises the iCalendar export of timetables end to end: a test fills an in-test school
 * database, runs the exporter over a range of weeks, and reads the text back through libical to
 * compare events. The fixture's helpers form that path: CoursDupont and the inherited builders
 * write rows, Generer runs a fresh exporter on one resource, Lire parses the result, and Cours
 * drops the all-day events. FRendu is shared state: the constructor sets its display options and a
 * test changes them before generating. Rows must likewise be in place before Generer is called.
 * The last test writes real files instead of a text stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/erreurs/Exception.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/ical/DatesIcal.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "web/ical/ExportIcalEmploi.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

// Default filter of Generer. The tests that export a class part or write files pass their own mask
// instead, because the filter decides which linked courses are taken.
constexpr TypeOptionsFiltreCours kFiltreLiens = Filtre(impAvecClassePourClasse) |
                                                Filtre(impAvecPartiePourClasse) |
                                                Filtre(impAvecGroupePourClasse);

// The data base class brings the school year, the time grid and the table builders, while
// testing::Test supplies the lifecycle. GoogleTest builds a new fixture for each test, so rows and
// rendering options never carry over from one to the next.
class ExportIcalEmploiTest : public testing::Test, public TBaseIcalEssai {
 protected:
  // The base class and the members are already built here, so the tables, FClasseA and FRendu can
  // be used. Léa is enrolled in the whole class 3A only; a test about class parts must enrol her
  // in a part itself.
  ExportIcalEmploiTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FLea = Eleve("PETIT", "Léa");
    Inscrire(FLea, TypeGenreRessource::Classe, FClasseA);
    FRendu.MettreRenduProf(TRenduCoursMRV::impAffProfPrenom, true);
    FRendu.MettreRenduProf(TRenduCoursMRV::impAffProfQueInitiale, true);
    FRendu.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffAucunePartie, true);
  }
  // A course of the teacher and class 3A.
  uint32_t CoursDupont(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    // The course exists first, then its links: without the teacher link it would not be in
    // Dupont's calendar, and without the class link not in that of 3A or of Léa.
    const uint32_t cours = CoursSemaines(APlace, ADuree, ASemaines);
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    return cours;
  }
  // Exports one resource and returns its calendar text. The exporter is rebuilt at each call, so a
  // test can change FRendu between two calls and compare the results. AAvecEvenement, when given,
  // receives the exporter's own answer on whether there were courses, which is distinct from the
  // text being non-empty.
  std::string Generer(TypeGenreRessourceImp AGenre, uint32_t ANumero, const TypeDomaine& ASemaines,
                      bool AUtc = false, bool AAvecAnnules = true, bool* AAvecEvenement = nullptr,
                      TypeOptionsFiltreCours AFiltre = kFiltreLiens) {
    TExportIcalEmploi exportIcal(*FBase, ASemaines, FRendu, FRendu, "", false, AUtc, AAvecAnnules,
                                 true, nullptr, false);
    // Freezes the clock at 2 September 2014, 10:00 local time, as days plus a fraction of a day
    // (10/24). The stamp expected by the UTC test, 08:00Z, depends on this value.
    exportIcal.SetMaintenant([] { return EncoderDate(2014, 9, 2) + 10.0 / 24; });
    TypeRessourceImp ressource;
    ressource.Init(ANumero, AGenre);
    std::vector<std::string> flux;
    const bool avec = exportIcal.GenererFluxICAL(ressource, AFiltre, flux);
    if (AAvecEvenement) *AAvecEvenement = avec;
    // at() throws when the exporter produced no text, so the test fails with an exception rather
    // than reading past the end.
    return flux.at(0);
  }
  // Uses EXPECT rather than ASSERT because a function that returns a value cannot hold a fatal
  // assertion. On a refused text it records the failure and gives an empty list, so callers should
  // assert the size before indexing.
  std::vector<TEvenementLu> Lire(const std::string& ATexte) {
    std::optional<std::vector<TEvenementLu>> evenements = LireCalendrier(ATexte);
    EXPECT_TRUE(evenements.has_value()) << ATexte;
    return evenements.value_or(std::vector<TEvenementLu>{});
  }
  // Keeps the timed events in their order and leaves out the all-day ones, which is how holidays
  // are written. Inside this fixture the name hides an inherited Cours, so tests create courses
  // through CoursSemaines or CoursDupont.
  static std::vector<TEvenementLu> Cours(const std::vector<TEvenementLu>& AEvenements) {
    std::vector<TEvenementLu> cours;
    for (const TEvenementLu& evenement : AEvenements)
      if (!evenement.JourEntier) cours.push_back(evenement);
    return cours;
  }

  // Creates a partition of class 3A and returns its number, which Partie needs to attach a part to
  // it.
  uint32_t Partition(const char* ANom) {
    auto& partitions = TableDeBase<TXiPartition>(*FBase);
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = FClasseA;
    partition.Nom = ANom;
    return partitions.Creer(partition);
  }
  // The part carries both its class and its partition. The caller must pass a partition made for
  // the same class 3A, since nothing here checks that the two agree.
  uint32_t Partie(uint32_t APartition, const char* ANom) {
    auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = FClasseA;
    partie.NumeroPartition = APartition;
    partie.Nom = ANom;
    return parties.Creer(partie);
  }

  // Built before the constructor body and kept until the test ends. The UTC expectations count on
  // a local time two hours ahead of UTC in September.
  TZoneParisEssai FZone;
  uint32_t FDupont = 0;
  uint32_t FLea = 0;
  TRenduCoursMRV FRendu;
};

TEST_F(ExportIcalEmploiTest, AWeeklyCourseGivesOneEventPerWeekWithItsGridTimes) {
  // Two slots from place 0 run from 08:30 to 10:00, the two bounds the data fixture sets in the
  // grid. Only weeks 1 to 3 are exported although the course runs on, hence three events.
  const uint32_t cours = CoursDupont(0, 2, Semaines(1, 52));
  const std::string texte = Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 3));
  // rfind with position 0 can only match at the very start, so this is a prefix test: the header
  // lines must come first, in this order, with CRLF endings.
  EXPECT_EQ(texte.rfind("BEGIN:VCALENDAR\r\nPRODID;LANGUAGE=fr:©Quelm-Sorbalint - ZAV2014\r\n"
                        "VERSION:2.0\r\nMETHOD:PUBLISH\r\n",
                        0),
            0u)
      << texte;
  const std::vector<TEvenementLu> evenements = Cours(Lire(texte));
  ASSERT_EQ(evenements.size(), 3u) << texte;
  // The identifier is read back from the stored row, because the event's Uid ends with it and not
  // with the row number returned at creation.
  const std::string ident = std::to_string(TableDeBase<TXiCours>(*FBase).Donnees(cours).Ident);
  for (size_t i = 0; i < 3; ++i) {
    // The Uid must differ between occurrences of one course: the endings are " - 1", " - 2" and "
    // - 3" after the course identifier. A Uid shorter than this ending would make substr throw.
    const std::string fin = " - " + ident + " - " + std::to_string(i + 1);
    EXPECT_EQ(evenements[i].Uid.substr(evenements[i].Uid.size() - fin.size()), fin);
  }
  EXPECT_EQ(evenements[0].Debut, "20140901T083000");
  EXPECT_EQ(evenements[0].Fin, "20140901T100000");
  EXPECT_EQ(evenements[2].Debut, "20140915T083000");
  EXPECT_EQ(evenements[0].Resume, "Mathématiques - 3A") << "the teacher is not in his own title";
  // The first name is cut to its initial by the two options set in the constructor, so "Jean"
  // gives "J.".
  EXPECT_NE(evenements[0].Description.find(" Professeur : DUPONT J. \n "), std::string::npos)
      << evenements[0].Description;
}

TEST_F(ExportIcalEmploiTest, AFortnightCourseTakesItsOwnWeeksOnly) {
  TypeDomaine impaires;
  // Odd weeks only: 1, 3, 5 and so on. Of the exported weeks 1 to 4, just 1 and 3 remain.
  for (int32_t semaine = 1; semaine <= 52; semaine += 2) impaires.AjouterSemaine(semaine);
  // Places count ten slots a day from Monday, so 12 is Tuesday's slot 2: 2 September in week 1 and
  // 16 September in week 3.
  CoursDupont(12, 1, impaires);
  const std::vector<TEvenementLu> evenements =
      Cours(Lire(Generer(TypeGenreRessourceImp::EleveImp, FLea, Semaines(1, 4))));
  ASSERT_EQ(evenements.size(), 2u);
  EXPECT_EQ(evenements[0].Debut.substr(0, 8), "20140902");
  EXPECT_EQ(evenements[1].Debut.substr(0, 8), "20140916");
}

TEST_F(ExportIcalEmploiTest, ACancelledCourseIsMarkedForTheTeacherAndLeftOutForThePupil) {
  // Cancels week 2 of a weekly course, then exports the same three weeks twice. The two calls
  // differ in the resource and in AAvecAnnules: with true the cancelled occurrence stays, marked
  // in title and description; with false it disappears.
  const uint32_t cours = CoursDupont(0, 1, Semaines(1, 52));
  TypeAnnulationCours annulation;
  annulation.NumeroCours = cours;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation.AjouterSemaine(2);
  TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  const std::vector<TEvenementLu> professeur =
      Cours(Lire(Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 3))));
  ASSERT_EQ(professeur.size(), 3u);
  EXPECT_EQ(professeur[1].Resume, "ANNULE : Mathématiques - 3A");
  EXPECT_EQ(professeur[1].Description.rfind("ANNULE \n ", 0), 0u) << professeur[1].Description;
  EXPECT_EQ(professeur[0].Resume, "Mathématiques - 3A");
  const std::vector<TEvenementLu> eleve =
      Cours(Lire(Generer(TypeGenreRessourceImp::EleveImp, FLea, Semaines(1, 3), false, false)));
  // The gap shows that week 2 was removed and not another: the events left are a fortnight apart,
  // 1 and 15 September.
  ASSERT_EQ(eleve.size(), 2u);
  EXPECT_EQ(eleve[0].Debut.substr(0, 8), "20140901");
  EXPECT_EQ(eleve[1].Debut.substr(0, 8), "20140915");
}

TEST_F(ExportIcalEmploiTest, APupilGetsNoCourseOfAPartHeDoesNotAttend) {
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  TypePartition partition = partitions.NouvelArticle();
  partition.NumeroClasse = FClasseA;
  partition.Nom = "Demi";
  const uint32_t numeroPartition = partitions.Creer(partition);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  // Two parts of one partition: index 0 is the part Léa attends, index 1 the one she does not.
  uint32_t groupes[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = FClasseA;
    partie.NumeroPartition = numeroPartition;
    partie.Nom = i == 0 ? "G1" : "G2";
    groupes[i] = parties.Creer(partie);
  }
  // This enrolment adds to the one in 3A made by the constructor, so she belongs to both the class
  // and G1.
  Inscrire(FLea, TypeGenreRessource::PartieDivision, groupes[0]);
  // Both courses are linked to a part alone, with no link to the class. A link to 3A would bring
  // the second one into Léa's calendar through her class and defeat the test.
  const uint32_t suivi = CoursSemaines(2, 1, Semaines(1, 52));
  Lien(suivi, TypeGenreRessource::PartieDivision, groupes[0]);
  const uint32_t autre = CoursSemaines(3, 1, Semaines(1, 52));
  Lien(autre, TypeGenreRessource::PartieDivision, groupes[1]);
  const std::vector<TEvenementLu> evenements =
      Cours(Lire(Generer(TypeGenreRessourceImp::EleveImp, FLea, Semaines(1, 1))));
  ASSERT_EQ(evenements.size(), 1u);
  // Place 2 starts at 10:00, so the start time proves that the course kept is G1's and not the one
  // at place 3.
  EXPECT_EQ(evenements[0].Debut, "20140901T100000");
}

// A class part's calendar takes the courses of the parts linked to it and names them in the
// form the rendering asks, with or without their partition.
TEST_F(ExportIcalEmploiTest, AClassPartTakesItsLinkedPartsCoursesAndNamesTheirPartition) {
  const uint32_t demi = Partition("Demi");
  const uint32_t langues = Partition("Langues");
  const uint32_t g1 = Partie(demi, "G1");
  const uint32_t anglais = Partie(langues, "Anglais");
  const uint32_t allemand = Partie(langues, "Allemand");
  // Links G1 to Anglais only. Allemand belongs to the same partition as Anglais but has no
  // relation with G1, so its course must stay out.
  TableDeBase<TXiRelationPartiesDeClasse>(*FBase).Creer(
      TypeRelationPartiesDeClasse{0, g1, anglais, false});
  // The three courses sit at Monday places 0, 2 and 4. The distinct hours tell them apart and fix
  // their order: G1's course comes first, the English one second.
  const uint32_t duGroupe = CoursSemaines(0, 1, Semaines(1, 52));
  Lien(duGroupe, TypeGenreRessource::PartieDivision, g1);
  const uint32_t dAnglais = CoursSemaines(2, 1, Semaines(1, 52));
  Lien(dAnglais, TypeGenreRessource::PartieDivision, anglais);
  const uint32_t dAllemand = CoursSemaines(4, 1, Semaines(1, 52));
  Lien(dAllemand, TypeGenreRessource::PartieDivision, allemand);
  // The constructor asked for no part names at all, so that option has to be lifted before the
  // full name is requested.
  FRendu.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffAucunePartie, false);
  FRendu.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffNomCompletPartie, true);
  const TypeOptionsFiltreCours avecLiees = Filtre(impAvecPartiePourPartie);
  const struct {
    bool AvecPartition;
    const char* NomAnglais;
  } cas[] = {{true, "Partie de classe : <3A> <Langues> Anglais \n"},
             {false, "Partie de classe : <3A> Anglais \n"}};
  // Same data, two renderings: only the partition name between the class and the part may appear
  // or vanish.
  for (const auto& c : cas) {
    FRendu.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffNomPartieAvecPartition,
                                         c.AvecPartition);
    const std::vector<TEvenementLu> evenements = Cours(Lire(Generer(
        TypeGenreRessourceImp::PartieImp, g1, Semaines(1, 1), false, true, nullptr, avecLiees)));
    ASSERT_EQ(evenements.size(), 2u) << "the linked part's course, not the other part's";
    EXPECT_EQ(evenements[0].Debut, "20140901T083000");
    EXPECT_NE(evenements[1].Description.find(c.NomAnglais), std::string::npos)
        << evenements[1].Description;
  }
  // Without the filter, only the part's own courses.
  EXPECT_EQ(Cours(Lire(Generer(TypeGenreRessourceImp::PartieImp, g1, Semaines(1, 1), false, true,
                               nullptr, 0)))
                .size(),
            1u);
}

TEST_F(ExportIcalEmploiTest, HolidaysAreWrittenOnceAndTakeTheirDaysCourses) {
  // Place 20 is Wednesday's first slot, giving 3 and 10 September in the exported weeks. The
  // one-day holiday falls on the second date and removes that course.
  CoursDupont(20, 1, Semaines(1, 52));  // Wednesday
  Ferie(EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10), "Fête");
  Ferie(EncoderDate(2014, 10, 18), EncoderDate(2014, 11, 2), "Toussaint");
  bool avecCours = false;
  const std::vector<TEvenementLu> evenements = Lire(Generer(
      TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 2), false, true, &avecCours));
  EXPECT_TRUE(avecCours);
  // One course plus two holidays. The autumn break is written although it lies far outside weeks 1
  // and 2, so holidays are not limited to the exported weeks.
  ASSERT_EQ(evenements.size(), 3u);
  EXPECT_EQ(evenements[0].Debut.substr(0, 8), "20140903");
  // The title is a general word and not the stored label: "Férié" for the single day, "Vacances"
  // for the longer period.
  EXPECT_EQ(evenements[1].Resume, "Férié");
  EXPECT_EQ(evenements[1].Debut, "20140910");
  // In iCalendar the end of an all-day event is exclusive, so a holiday on the 10th ends on the
  // 11th, and one whose last day is 2 November ends on the 3rd.
  EXPECT_EQ(evenements[1].Fin, "20140911");
  EXPECT_EQ(evenements[2].Resume, "Vacances");
  EXPECT_EQ(evenements[2].Fin, "20141103");
}

TEST_F(ExportIcalEmploiTest, WithoutAnyCourseTheCalendarIsEmptyButComplete) {
  Ferie(EncoderDate(2014, 11, 11), EncoderDate(2014, 11, 11), "Armistice");
  // Starts at the opposite of the expected value, so the check below shows that the exporter's
  // answer was really received.
  bool avecCours = true;
  const std::string texte = Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 2),
                                    false, true, &avecCours);
  EXPECT_FALSE(avecCours) << "empty calendars are ignored here";
  EXPECT_EQ(Lire(texte).size(), 1u) << "the holiday is still written";
  // Fifteen characters are the thirteen of END:VCALENDAR plus CR and LF: the calendar is closed
  // properly even when it holds no course.
  EXPECT_EQ(texte.substr(texte.size() - 15), "END:VCALENDAR\r\n");
}

TEST_F(ExportIcalEmploiTest, ACourseEndingAtMidnightEndsTheNextDay) {
  // Slot 9 is the last of the day and its end is stored as 00:00. Put on the course's own date,
  // that end would come before the 17:00 start, so the date must move on to 2 September.
  CoursDupont(9, 1, Semaines(1, 52));
  const std::vector<TEvenementLu> evenements =
      Cours(Lire(Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 1))));
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Debut, "20140901T170000");
  EXPECT_EQ(evenements[0].Fin, "20140902T000000");
}

TEST_F(ExportIcalEmploiTest, TheZoneOptionWritesUtcTimesAndStamps) {
  CoursDupont(0, 2, Semaines(1, 52));
  const std::string texte =
      Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 1), true);
  // The surrounding CRLFs make each search match a whole property line. Local 08:30 and 10:00
  // become 06:30 and 08:00 UTC, and the frozen 10:00 clock gives the 08:00 stamp.
  EXPECT_NE(texte.find("\r\nDTSTART:20140901T063000Z\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\r\nDTEND:20140901T080000Z\r\n"), std::string::npos);
  EXPECT_NE(texte.find("\r\nDTSTAMP:20140902T080000Z\r\n"), std::string::npos);
}

TEST_F(ExportIcalEmploiTest, NamesAreEscapedInTheirValues) {
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.Donnees(FMaths);
  // Holds the three characters that iCalendar text must escape: semicolon, comma and backslash.
  // The backslash is last, where an unescaped one would swallow the separator that follows in the
  // title.
  matiere.Libelle = "Maths; algèbre, géométrie\\";
  matieres.Modifier(FMaths, matiere);
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "B,12";
  salle.NumeroSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t cours = CoursDupont(0, 1, Semaines(1, 52));
  Lien(cours, TypeGenreRessource::Salle, salles.Creer(salle));
  const std::string texte = Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 1));
  // Checked twice on purpose: first the raw text, where each special character has a backslash
  // before it, then the values parsed by libical, which must equal the original names again.
  EXPECT_NE(texte.find("SUMMARY;LANGUAGE=fr:Maths\\; algèbre\\, géométrie\\\\ - 3A\r\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("LOCATION;LANGUAGE=fr:B\\,12\r\n"), std::string::npos);
  const std::vector<TEvenementLu> evenements = Lire(texte);
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Resume, "Maths; algèbre, géométrie\\ - 3A");
  EXPECT_EQ(evenements[0].Lieu, "B,12");
  EXPECT_NE(evenements[0].Description.find("Salle : B,12 \n"), std::string::npos)
      << evenements[0].Description;
}

// Names come in their table's order (teachers by name then first name, rooms by name as the
// school's collation sorts them), not in the order of the texts shown.
TEST_F(ExportIcalEmploiTest, NamesComeInTheirTablesOrder) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  // Sets only the abbreviation and leaves the names alone, so the order of the teachers in their
  // table does not change.
  const auto abreger = [&](uint32_t AProfesseur, const char* AAbreviation) {
    TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
    professeur.AbreviationNom = AAbreviation;
    professeurs.Modifier(AProfesseur, professeur);
  };
  const uint32_t zola = Professeur("ZOLA", "Émile");
  const uint32_t blanc = Professeur("BLANC", "Anne");
  // The abbreviations run against the names: BLANC, DUPONT, ZOLA show as ZZZ, MMM, AAA. Sorting
  // the displayed texts would give the reverse of the expected line.
  abreger(zola, "AAA");
  abreger(blanc, "ZZZ");
  abreger(FDupont, "MMM");
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  const uint32_t site = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const auto salle = [&](const char* ANom) {
    TypeSalle ligne = salles.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroSite = site;
    return salles.Creer(ligne);
  };
  const uint32_t cours = CoursDupont(0, 1, Semaines(1, 52));
  Lien(cours, TypeGenreRessource::Professeur, zola);
  Lien(cours, TypeGenreRessource::Professeur, blanc);
  // Neither creation order nor byte order gives the expected list: comparing bytes would put
  // Forum, then gymnase, then Étude, whose first UTF-8 byte is above the ASCII letters.
  Lien(cours, TypeGenreRessource::Salle, salle("gymnase"));
  Lien(cours, TypeGenreRessource::Salle, salle("Étude"));
  Lien(cours, TypeGenreRessource::Salle, salle("Forum"));
  FRendu.MettreRenduProf(TRenduCoursMRV::impAffProfAbrev, true);
  const std::vector<TEvenementLu> evenements =
      Cours(Lire(Generer(TypeGenreRessourceImp::ClasseImp, FClasseA, Semaines(1, 1))));
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Lieu, "Étude, Forum, gymnase");
  EXPECT_NE(evenements[0].Description.find("Professeurs : ZZZ, MMM, AAA \n"), std::string::npos)
      << evenements[0].Description;
}

TEST_F(ExportIcalEmploiTest, TheMemoOfTheWeekEndsTheDescription) {
  const uint32_t cours = CoursDupont(0, 1, Semaines(1, 52));
  TypeMemoCours memo;
  memo.NumeroCours = cours;
  // The CR and the LF each turn into a separator of their own, which is why the expected text has
  // two line breaks, with two spaces between them.
  memo.Libelle = "Apporter\r\nla calculatrice";
  // The memo covers week 2 alone, so the first event must not mention it although the course is
  // the same.
  memo.Domaine = Semaines(2, 2);
  TableDeBase<TXiMemoCours>(*FBase).Creer(memo);
  FRendu.FMemo.Activer(true);
  const std::vector<TEvenementLu> evenements =
      Cours(Lire(Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 2))));
  ASSERT_EQ(evenements.size(), 2u);
  EXPECT_EQ(evenements[0].Description.find("Mémo"), std::string::npos);
  EXPECT_NE(evenements[1].Description.find("Mémo : \n Apporter \n  \n la calculatrice \n"),
            std::string::npos)
      << evenements[1].Description;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Attaches an alternation and a label to a course, then generates the same week before and after
// switching the matching options on, so the added lines can only come from the rendering.
TEST_F(ExportIcalEmploiTest, WeightingAlternationAndLabelLinesFollowTheRendering) {
  const uint32_t cours = CoursDupont(0, 1, Semaines(1, 52));
  auto& alternances = TableDeBase<TXiAlternance>(*FBase);
  TypeAlternance quinzaine{0, OCA_Utilisateur, "Q1", 1, {}, {}};
  auto& tableCours = TableDeBase<TXiCours>(*FBase);
  TypeCours ligne = tableCours.Donnees(cours);
  ligne.NumeroAlternance = alternances.Creer(quinzaine);
  TypeLibelleCours libelle;
  libelle.Libelle = "Soutien";
  ligne.NumeroLibelle = TableDeBase<TXiLibelleCours>(*FBase).Creer(libelle);
  // Writes back the copy taken above; until then the stored course has neither the alternation nor
  // the label.
  tableCours.Modifier(cours, ligne);
  // Captures by reference and generates anew at each call, so it sees the options as they are at
  // that moment.
  const auto description = [&] {
    const std::vector<TEvenementLu> evenements =
        Cours(Lire(Generer(TypeGenreRessourceImp::ProfesseurImp, FDupont, Semaines(1, 1))));
    return evenements.empty() ? std::string() : evenements[0].Description;
  };
  EXPECT_EQ(description().find("Alternance"), std::string::npos) << "inactive by default";
  FRendu.FAlternance.Activer(true);
  FRendu.FLibelleCours.Activer(true);
  FRendu.FEffectif.Activer(true);
  const std::string texte = description();
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The denominator is the number of weeks in the school year, read from the settings rather than
  // fixed here, so the test follows the fixture's dates.
  EXPECT_NE(texte.find("Alternance : Q1 (1/" + std::to_string(annee.GetNombreSemaines()) + ")"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Libellé de cours : Soutien"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Eleve : 1 \n"), std::string::npos) << "Léa alone in 3A: " << texte;
}

TEST_F(ExportIcalEmploiTest, TheFileExportNamesEachFileAfterItsResourceAndDay) {
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  TypeClasse classe = classes.Donnees(FClasseB);
  // Contains characters that some file systems refuse. The slash, colon and question mark are
  // dropped and the space is kept, which gives "AB C" in the file name.
  classe.Nom = "A/B: C?";
  classes.Modifier(FClasseB, classe);
  Lien(CoursSemaines(0, 1, Semaines(1, 52)), TypeGenreRessource::Classe, FClasseB);
  // Two nested levels, both removed first: files left by an earlier run would spoil the exact
  // listing, and the exporter has to create the folders itself.
  const std::filesystem::path dossier =
      std::filesystem::path(testing::TempDir()) / "ical_fichiers" / "sous";
  std::filesystem::remove_all(dossier.parent_path());
  TExportIcalEmploi exportIcal(*FBase, Semaines(1, 2), FRendu, FRendu, dossier.string(), true,
                               false, true, true, nullptr, false);
  // The day in the file name comes from this clock, 5 March 2014, and not from the exported weeks
  // of September.
  exportIcal.SetMaintenant([] { return EncoderDate(2014, 3, 5) + 0.5; });
  TListeExportIcalMrv liste;
  TypeRessourceImp ressource;
  ressource.Init(FClasseB, TypeGenreRessourceImp::ClasseImp);
  liste.FListeAExporter.Append(ressource);
  // A class without any course writes no file: empty calendars are ignored.
  ressource.Init(FClasseA, TypeGenreRessourceImp::ClasseImp);
  liste.FListeAExporter.Append(ressource);
  EXPECT_TRUE(exportIcal.GenererICAL(&liste, Filtre(impAvecClassePourClasse)));
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(dossier))
    noms.push_back(entree.path().filename().string());
  // Compares the complete listing, so an extra file for 3A would fail the test as surely as a
  // missing one for the other class.
  EXPECT_EQ(noms, std::vector<std::string>{"Emploi du Temps AB C_05-03-2014.ics"});
  // Binary mode keeps the CRLF endings as they are on disk; text mode would turn them into LF on
  // Windows.
  std::ifstream fichier(dossier / "Emploi du Temps AB C_05-03-2014.ics", std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(fichier)),
                          std::istreambuf_iterator<char>());
  EXPECT_EQ(texte.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(Cours(Lire(texte)).size(), 2u);
  // Without a list there is nothing to export, and the call reports false instead of failing.
  EXPECT_FALSE(exportIcal.GenererICAL(nullptr, 0));
}

}  // namespace
}  // namespace calvane
