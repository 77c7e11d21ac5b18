/*
 * Fills a small school database with pupils, parts, groups, absences and an internship, then
 * checks how the filter sorts the pupils of a class around one class part during week 2. The
 * fixture creates the rows shared by the tests; each test adds its own and then builds a filter,
 * which is queried for membership flags, group records and absence records. One test calls the
 * static hint functions directly, and the last goes through a web session to check the XML built
 * for the same pupils. Rows are written before the filter is created, and a test that changes them
 * afterwards builds a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/TextesVisu.h"
#include "web/emploidutemps/FiltreEleveDeGroupes.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Class 3A split into two support parts; the course is given to the first. Week 2 runs from
// Monday 8 to Sunday 14 September 2025.
class FiltreEleveDeGroupesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  FiltreEleveDeGroupesTest() {
    auto& partitions = TableDeBase<TXiPartition>(*FBase);
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = FClasseA;
    partition.Nom = "Soutien";
    partition.Gaev = true;
    const uint32_t numero = partitions.Creer(partition);
    FP1 = Partie(numero, "S1");
    FP2 = Partie(numero, "S2");
    // Five pupils of the same class, one per situation. They are deliberately not entered in
    // alphabetical order, since the last test checks that the answer is sorted by name.
    FTotal = DansClasse(Eleve("TOTAL", "Ana"), FClasseA);
    FDemi = DansClasse(Eleve("DEMI", "Bob"), FClasseA);
    FOccupe = DansClasse(Eleve("OCCUPE", "Cyl"), FClasseA);
    FLibre = DansClasse(Eleve("LIBRE", "Dan"), FClasseA);
    FStage = DansClasse(Eleve("STAGE", "Eva"), FClasseA);
    // Starting on 1 September, a week before the period, this membership covers the whole of week
    // 2, so the pupil counts as totally in the part.
    Relation(FTotal, TypeGenreRessource::PartieDivision, FP1, EncoderDate(2025, 9, 1));
    // From Thursday of week 2 only.
    Relation(FDemi, TypeGenreRessource::PartieDivision, FP1, EncoderDate(2025, 9, 11));
    Relation(FOccupe, TypeGenreRessource::PartieDivision, FP2, EncoderDate(2025, 9, 1));
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "AIDE";
    const uint32_t aide = groupes.Creer(groupe);
    // Makes S2 the component of AIDE, which ties the group to the same partition as S1. Creating
    // the group alone would not link it to the class.
    TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
        TypeRelationGroupeComposante{0, aide, FP2, TypeGenreRessource::PartieDivision});
    // Being in S2 does not put Cyl in AIDE: membership of the group is a relation of its own. This
    // row is what gives him a group record, while his S2 relation makes him occupied.
    Relation(FOccupe, TypeGenreRessource::Groupe, aide, EncoderDate(2025, 9, 1));
  }

  // The part repeats the class of its partition, so both rows must name FClasseA.
  uint32_t Partie(uint32_t APartition, const std::string& ANom) {
    auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = FClasseA;
    partie.NumeroPartition = APartition;
    partie.Nom = ANom;
    return parties.Creer(partie);
  }
  // Sets a start date only and leaves the end at the default of the type. The expected hints show
  // such a relation still running on 14 September, the last day of the period.
  void Relation(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut) {
    TypeRelationRessourceEleve relation;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroEleve = AEleve;
    relation.DateDebut = ADebut;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(relation);
  }
  // An internship from Monday to Friday of week 2 and an absence on its Monday.
  void StageEtAbsence() {
    // An internship takes two rows: the stage names the pupil, and the dates row points to the
    // stage by its number. The stage must therefore be created first.
    auto& stages = TableDeBase<TXiStage>(*FBase);
    TypeStage stage = stages.NouvelArticle();
    stage.NumeroEleve = FStage;
    const uint32_t numero = stages.Creer(stage);
    TableDeBase<TXiDatesStage>(*FBase).Creer(
        TypeDatesStage{0, numero, EncoderDate(2025, 9, 8), EncoderDate(2025, 9, 12)});
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FStage;
    // The assignment runs from right to left, so one reason is created and its number serves both
    // as the reason and as its parent.
    absence.NumeroMotif = absence.NumeroMotifParent = motifs.Creer(motif);
    // Places count through the year, with 10 a day and 70 a week. Week 2 starts at 70, so 71 and
    // 72 are slots 1 and 2 of its Monday.
    absence.PlaceDebut = 71;
    absence.PlaceFin = 72;
    absences.Creer(absence);
  }
  static TypeDomaine Semaine2() {
    TypeDomaine domaine;
    domaine.AjouterSemaine(2);
    return domaine;
  }
  // Without a course, absences count over the whole week.
  TRef<TFiltreEleveDeGroupes> Filtre(uint32_t ACours = 0) {
    const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    return Creer<TFiltreEleveDeGroupes>(*FBase, ACours, std::vector<uint32_t>{FP1},
                                        annee.DateDebutSemaine(2), annee.DateFinSemaine(2),
                                        Semaine2());
  }

  uint32_t FP1 = 0, FP2 = 0;
  uint32_t FTotal = 0, FDemi = 0, FOccupe = 0, FLibre = 0, FStage = 0;
};

// Checks the four membership flags for one pupil per situation, then the group records that
// explain why a pupil is taken.
TEST_F(FiltreEleveDeGroupesTest, EachPupilOfTheClassIsInThePartInASiblingPartOrFree) {
  const TRef<TFiltreEleveDeGroupes> filtre = Filtre();
  // In the four cases below Libre is the opposite of Occupe, and being totally in the part implies
  // being partially in it.
  struct Cas {
    uint32_t Eleve;
    bool Totalement, Partiellement, Occupe, Libre;
  };
  const Cas cas[] = {
      {FTotal, true, true, true, false},     // the course's part counts among the partition's
      {FDemi, false, true, true, false},     // half of the week in the part
      {FOccupe, false, false, true, false},  // the sibling part
      {FLibre, false, false, false, true},   // the class only
  };
  for (const Cas& c : cas) {
    // Each pupil of the class is a candidate, including those already in the part. The pupil
    // number is printed on failure because the cases share the same assertions.
    EXPECT_TRUE(filtre->EstCandidat(c.Eleve)) << c.Eleve;
    EXPECT_EQ(filtre->EstTotalementDansPartie(c.Eleve), c.Totalement) << c.Eleve;
    EXPECT_EQ(filtre->EstDansPartie(c.Eleve), c.Partiellement) << c.Eleve;
    EXPECT_EQ(filtre->EstOccupe(c.Eleve), c.Occupe) << c.Eleve;
    EXPECT_EQ(filtre->EstLibre(c.Eleve), c.Libre) << c.Eleve;
    // No absence or internship is created in this test, so nobody may be reported away.
    EXPECT_FALSE(filtre->EstAbsent(c.Eleve)) << c.Eleve;
  }
  const auto& groupes = filtre->Groupes();
  // The fatal assertions come first because at() throws on a missing key and [0] needs a non-empty
  // list.
  ASSERT_EQ(groupes.count(FOccupe), 1u);
  ASSERT_EQ(groupes.at(FOccupe).size(), 1u);
  // The relation began on 1 September, yet the hint starts on the 8th: the dates are cut to the
  // period of the filter. No teacher is named, as the group has no course here.
  EXPECT_EQ(groupes.at(FOccupe)[0].Hint, "Déjà affecté au groupe AIDE du 08/09/25 au 14/09/25");
  // Met in a part of the partition but in no group: an entry without record.
  ASSERT_EQ(groupes.count(FTotal), 1u);
  EXPECT_TRUE(groupes.at(FTotal).empty());
  // A pupil met in no part of the partition has no entry at all, unlike Ana, whose entry exists
  // but is empty.
  EXPECT_EQ(groupes.count(FLibre), 0u);
}

TEST_F(FiltreEleveDeGroupesTest, TheTeachersOfTheGroupsCoursesOfTheWeekAreNamed) {
  // The constructor keeps the number of AIDE in a local variable, so it is read back from the
  // first component row. Creating another component row before that one would make this point
  // elsewhere.
  const uint32_t aide = TableDeBase<TXiRelationGroupeComposante>(*FBase).Donnees(1).NumeroGroupe;
  // This course keeps the weeks given by the helper, which include week 2, as the expected hint
  // shows.
  const uint32_t cours = Cours(3, Matiere("Aide"));
  Lien(cours, TypeGenreRessource::Groupe, aide);
  Lien(cours, TypeGenreRessource::Professeur, Professeur("DURAND", "Marie"));
  // A course of another week names nobody.
  const uint32_t autre = Cours(4, Matiere("Latin"));
  // Donnees is used to get a row to edit, and Modifier writes it back. The weeks are emptied
  // before week 5 is added; otherwise the course would keep its default weeks and MARTIN would be
  // named as well.
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(autre);
  ligne.DomaineCours.Vider();
  ligne.DomaineCours.AjouterSemaine(5);
  TableDeBase<TXiCours>(*FBase).Modifier(autre, ligne);
  Lien(autre, TypeGenreRessource::Groupe, aide);
  Lien(autre, TypeGenreRessource::Professeur, Professeur("MARTIN", "Paul"));
  const TRef<TFiltreEleveDeGroupes> filtre = Filtre();
  ASSERT_EQ(filtre->Groupes().at(FOccupe).size(), 1u);
  const std::string& hint = filtre->Groupes().at(FOccupe)[0].Hint;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // name of the teacher is sought separately, leaving its exact form free.
  EXPECT_EQ(hint.rfind("Déjà affecté au groupe AIDE de ", 0), 0u) << hint;
  EXPECT_NE(hint.find("DURAND"), std::string::npos) << hint;
  EXPECT_EQ(hint.find("MARTIN"), std::string::npos) << hint;
  EXPECT_NE(hint.find(" du 08/09/25 au 14/09/25"), std::string::npos) << hint;
}

// Eva is both on an internship and absent in week 2. Both records are kept, and the internship
// must be first whatever the order of the rows.
TEST_F(FiltreEleveDeGroupesTest, AnInternshipComesBeforeTheAbsenceOfThePupil) {
  StageEtAbsence();
  const TRef<TFiltreEleveDeGroupes> filtre = Filtre();
  EXPECT_TRUE(filtre->EstAbsent(FStage));
  EXPECT_FALSE(filtre->EstAbsent(FLibre));
  // Absences returns a pointer, so it is checked for null before the list is read.
  const auto* absences = filtre->Absences(FStage);
  ASSERT_NE(absences, nullptr);
  ASSERT_EQ(absences->size(), 2u);
  EXPECT_EQ((*absences)[0].TypeAbsence, AGAEVStage);
  EXPECT_EQ((*absences)[0].Hint, "Élève en stage du 08/09/25 au 12/09/25");
  EXPECT_EQ((*absences)[1].TypeAbsence, AGAEVAbsent);
}

// The absence is recorded once, on the class, and must show up on pupils who have no absence row
// of their own.
TEST_F(FiltreEleveDeGroupesTest, AClassAbsentOnOneDayMarksEachOfItsPupils) {
  auto& motifs = TableDeBase<TXiMotifAbsenceRessource>(*FBase);
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Sortie";
  auto& absences = TableDeBase<TXiAbsenceRessource>(*FBase);
  TypeAbsenceRessource absence = absences.NouvelArticle();
  absence.NumeroMotif = motifs.Creer(motif);
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = FClasseA;
  // Two slots of Monday of week 2, then a week later, outside the period.
  absence.PlaceDebut = 71;
  absence.PlaceFin = 72;
  absences.Creer(absence);
  // The same row is reused with places 70 higher: 141 and 142 are slots 1 and 2 of the Monday of
  // week 3. A single record per pupil below proves that they are left out.
  absence.PlaceDebut = 141;
  absence.PlaceFin = 142;
  absences.Creer(absence);
  const TRef<TFiltreEleveDeGroupes> filtre = Filtre();
  // One pupil in the part, one in the sibling part and one in neither: the absence of the class
  // does not depend on the part.
  for (uint32_t eleve : {FTotal, FOccupe, FLibre}) {
    EXPECT_TRUE(filtre->EstAbsent(eleve)) << eleve;
    const auto* infos = filtre->Absences(eleve);
    ASSERT_NE(infos, nullptr);
    ASSERT_EQ(infos->size(), 1u);
    EXPECT_EQ((*infos)[0].TypeAbsence, AGAEVClasseAbsente);
    EXPECT_EQ((*infos)[0].Hint, "Classe absente le 08/09/25");
  }
}

// The lesson is on Thursday 11 September, slot 2 (year place 102): a pupil or a class away on
// another day of the week attends it; a class away since Wednesday does not.
TEST_F(FiltreEleveDeGroupesTest, AwayMeansAwayAtTheLessonNotOnAnotherDayOfItsWeek) {
  StageEtAbsence();
  // Place 32 of the week is day 3 counted from Monday, slot 2. In week 2 that becomes 70 + 32 =
  // 102, the place the absences are compared with.
  const uint32_t cours = Cours(32, Matiere("Soutien"));
  Lien(cours, TypeGenreRessource::PartieDivision, FP1);
  auto& motifsEleve = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
  auto& absencesEleves = TableDeBase<TXiAbsenceEleve>(*FBase);
  TypeAbsenceEleve absence = absencesEleves.NouvelArticle();
  absence.NumeroMotif = absence.NumeroMotifParent = motifsEleve.Creer(motifsEleve.NouvelArticle());
  absence.NumeroEleve = FLibre;
  // Dan is away for exactly the slot of the lesson, the shortest absence that still counts.
  absence.PlaceDebut = absence.PlaceFin = 102;
  absencesEleves.Creer(absence);
  absence.NumeroEleve = FDemi;
  // Bob's absence ends at 101, one slot before the lesson, so it checks the lower edge of the
  // comparison.
  absence.PlaceDebut = absence.PlaceFin = 101;
  absencesEleves.Creer(absence);
  auto& motifs = TableDeBase<TXiMotifAbsenceRessource>(*FBase);
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Sortie";
  auto& absencesClasses = TableDeBase<TXiAbsenceRessource>(*FBase);
  TypeAbsenceRessource sortie = absencesClasses.NouvelArticle();
  sortie.NumeroMotif = motifs.Creer(motif);
  sortie.GenreRessource = TypeGenreRessource::Classe;
  sortie.NumeroRessource = FClasseA;
  // Away on Monday only.
  sortie.PlaceDebut = 71;
  sortie.PlaceFin = 72;
  absencesClasses.Creer(sortie);
  // From Wednesday slot 0 to Friday slot 5.
  sortie.PlaceDebut = 90;
  sortie.PlaceFin = 115;
  absencesClasses.Creer(sortie);

  const TRef<TFiltreEleveDeGroupes> filtre = Filtre(cours);
  struct Cas {
    uint32_t Eleve;
    std::vector<int> Types;
    std::vector<std::string> Hints;
  };
  // The hint gives the dates of the whole outing, not just the Thursday that made it count.
  const std::string classe = "Classe absente du 10/09/25 au 12/09/25";
  // The expected lists also fix the order of the records: internship, then absent class, then the
  // pupil's own absence.
  const Cas cas[] = {
      // Mon–Fri internship covers Thursday; his Monday absence does not count.
      {FStage,
       {AGAEVStage, AGAEVClasseAbsente},
       {"Élève en stage du 08/09/25 au 12/09/25", classe}},
      {FLibre, {AGAEVClasseAbsente, AGAEVAbsent}, {classe, "Élève absent du 11/09/25 au 11/09/25"}},
      // Away the slot before the lesson only.
      {FDemi, {AGAEVClasseAbsente}, {classe}},
  };
  for (const Cas& c : cas) {
    const auto* infos = filtre->Absences(c.Eleve);
    ASSERT_NE(infos, nullptr) << c.Eleve;
    // Types and hints are gathered into plain vectors so that a failure prints both lists in full.
    std::vector<int> types;
    std::vector<std::string> hints;
    for (const TypeInfosAbsencePartieGAEV& info : *infos) {
      types.push_back(info.TypeAbsence);
      hints.push_back(info.Hint);
    }
    EXPECT_EQ(types, c.Types) << c.Eleve;
    EXPECT_EQ(hints, c.Hints) << c.Eleve;
  }
  // Without the Wednesday outing nobody is away but the intern and Dan.
  absencesClasses.Supprimer(absencesClasses.AbsencesDeClasseEntre(FClasseA, 90, 90).at(0));
  const TRef<TFiltreEleveDeGroupes> sansSortie = Filtre(cours);
  EXPECT_TRUE(sansSortie->EstAbsent(FStage));
  EXPECT_TRUE(sansSortie->EstAbsent(FLibre));
  EXPECT_FALSE(sansSortie->EstAbsent(FDemi));
  EXPECT_FALSE(sansSortie->EstAbsent(FTotal));
  // Only the internship is left for Eva: her own absence and the outing of the class on Monday
  // both end at 72, before 102.
  EXPECT_EQ(sansSortie->Absences(FStage)->size(), 1u);
}

// Calls the static hint functions with hand-made intervals, so no filter is needed.
TEST_F(FiltreEleveDeGroupesTest, TheHintOfARecordFollowsItsKindAndItsIntervals) {
  const TDateTime lundi = EncoderDate(2025, 9, 8);
  // Dates count in days: 0.4 to 0.6 stays within Monday, while 1.5 in the next list reaches
  // Tuesday noon. The third list has two separate intervals, on Monday and on Wednesday.
  const TTableauIntervalDateTime un{CreerIntervalle(lundi + 0.4, lundi + 0.6)};
  const TTableauIntervalDateTime deuxJours{CreerIntervalle(lundi, lundi + 1.5)};
  const TTableauIntervalDateTime deux{CreerIntervalle(lundi, lundi + 0.1),
                                      CreerIntervalle(lundi + 2, lundi + 2.1)};
  struct Cas {
    TypeAbsencePartieGAEV Type;
    // A reference to one of the lists above, which must therefore outlive the table of cases.
    const TTableauIntervalDateTime& Dates;
    std::string Attendu;
  };
  // For a single day the class hint uses the short "le" form, whereas the pupil hint repeats the
  // date after "du" and "au". With two intervals, the three kinds speak of the selected period
  // instead of giving dates.
  const Cas cas[] = {
      {AGAEVClasseAbsente, un, "Classe absente le 08/09/25"},
      {AGAEVClasseAbsente, deuxJours, "Classe absente du 08/09/25 au 09/09/25"},
      {AGAEVClasseAbsente, deux, "Classe absente au cours de la période sélectionnée"},
      {AGAEVAbsent, un, "Élève absent du 08/09/25 au 08/09/25"},
      {AGAEVAbsent, deux, "Élève absent au cours de la période sélectionnée"},
      {AGAEVStage, deux, "Élève en stage au cours de la période sélectionnée"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TFiltreEleveDeGroupes::HintAbsence(c.Type, c.Dates), c.Attendu) << c.Attendu;
  EXPECT_EQ(TFiltreEleveDeGroupes::HintGroupe("AIDE", "M. DURAND", deuxJours),
            "Déjà affecté au groupe AIDE de M. DURAND du 08/09/25 au 09/09/25");
  // Unlike the absence hints, the group hint lists several intervals one by one, in brackets and
  // separated by a semicolon.
  EXPECT_EQ(TFiltreEleveDeGroupes::HintGroupe("AIDE", "", deux),
            "Déjà affecté au groupe AIDE (du 08/09/25 au 08/09/25;du 10/09/25 au 10/09/25)");
}

// Runs the same rules through a web request, from the signed parameters to the XML of the answer.
TEST_F(FiltreEleveDeGroupesTest, TheListAnswersEachCandidateWithItsFlagsAndTexts) {
  StageEtAbsence();
  // Place 2 is Monday slot 2, or 72 in week 2, the last place of Eva's absence. Her internship
  // covers that day too.
  const uint32_t cours = Cours(2, Matiere("Soutien"));
  Lien(cours, TypeGenreRessource::PartieDivision, FP1);
  // Ana's options: the subjects she chose this year by rank, not last year's.
  auto& choix = TableDeBase<TXiRelationMatiereEleve>(*FBase);
  // Latin has rank 2 but is created before Allemand, rank 1, so the expected "Allemand, Latin" can
  // only come from sorting by rank.
  choix.Creer(TypeRelationMatiereEleve{0, Matiere("Latin"), FTotal, 2, IA_EnCours, SansModalite});
  choix.Creer(
      TypeRelationMatiereEleve{0, Matiere("Allemand"), FTotal, 1, IA_EnCours, SansModalite});
  choix.Creer(TypeRelationMatiereEleve{0, Matiere("Grec"), FTotal, 3, IA_Precedente, SansModalite});
  THorlogeWebEssai horloge;
  TRegistreWebEssai registre(*FBase, horloge);
  auto session = registre.SessionWeb(Espace_Professeur, 1, {O::Onglet_EmploiDuTemps});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTemps, {}, {});
  // The request identifies the course by its ident, not by its table number, so the number is
  // converted first.
  const std::string numero = std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(cours));
  donnees["xml"] = "<ListeElevesGAEV><cours N=\"" + numero +
                   "\"/><numeroSemaine>2</numeroSemaine></ListeElevesGAEV>";
  const auto appel = registre.AppelWeb(*session, "ListeElevesGAEV", std::move(donnees));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml(appel.Reponse.at("xml").at("V").as_string());
  // An empty list would be written as this self-closing element, so it is ruled out before the
  // contents are checked.
  EXPECT_EQ(xml.find("<listeElevesGAEV/>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<classe T=\"3\">3A</classe>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<genreAbsent T=\"20\">2</genreAbsent>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Élève en stage du 08/09/25 au 12/09/25"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Déjà affecté au groupe AIDE"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<options T=\"3\">Allemand, Latin</options>"), std::string::npos) << xml;
  // The tag stays, empty, for a pupil without options; it is not left out.
  EXPECT_NE(xml.find("<options T=\"3\"/>"), std::string::npos) << xml;
  // By name, not in the order the pupils were entered.
  std::vector<size_t> positions;
  for (const char* nom : {"DEMI", "LIBRE", "OCCUPE", "STAGE", "TOTAL"})
    positions.push_back(xml.find(nom));
  // A missing name gives npos, the largest value, which could still pass as sorted when it comes
  // last. The count that follows rules this out.
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << xml;
  EXPECT_EQ(std::count(positions.begin(), positions.end(), std::string::npos), 0) << xml;
}

}  // namespace
}  // namespace calvane
