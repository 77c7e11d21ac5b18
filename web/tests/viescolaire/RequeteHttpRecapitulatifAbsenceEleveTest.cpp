// A pupil's planned, followed and missed lesson time per subject, and the families' presence page.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/viescolaire/TableAff_DetailsHeuresPrevuesManqueesEleve.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The tab as a plain number, the form in which the tests hand it to Publier.
constexpr uint32_t KOngletAbsences = static_cast<uint32_t>(O::Onglet_Absences);

// PETIT of 3A has mathematics with DUPONT on Mondays at 10h00 (the week's place 2) and history
// at 11h00 (place 3), one hour each. Monday 8 December 2025 is week 15, its places 980 to 989:
// the lessons that day are at places 982 and 983.
class HeuresPrevuesManqueesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // DUPONT is linked to mathematics only, so his absence leaves history untouched. The order of
  // creation matters: the expected XML names mathematics as subject 2 and history as subject 3,
  // and a subject added before them would shift both. The label "histoire" is in lower case for
  // the test of the sort order.
  HeuresPrevuesManqueesTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FMathematiques = Matiere("MATHEMATIQUES");
    FMaths = Cours(2, FMathematiques);
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    FHistoire = Cours(3, Matiere("histoire"));
    Lien(FHistoire, TypeGenreRessource::Classe, FClasseA);
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FPetit = Eleve("PETIT", "Léa");
    inscription.DateDebut = EncoderDate(2025, 9, 1);
    inscription.DateFin = DateInfinie;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
  }

  // Records an absence of PETIT from place ADebut to place AFin, both included: 982 to 982 is the
  // single hour of mathematics. ARecevable tells the two kinds apart that the presence page counts
  // separately.
  uint32_t Absence(uint32_t ADebut, uint32_t AFin, bool ARecevable = false) {
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    // The reason is made at the first call and kept in FMotif, so several absences in one test
    // share it.
    if (FMotif == 0) {
      TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
      motif.Libelle = "Malade";
      FMotif = motifs.Creer(motif);
    }
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FPetit;
    absence.NumeroMotif = FMotif;
    absence.NumeroMotifParent = FMotif;
    absence.MotifRecevable = ARecevable;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    return absences.Creer(absence);
  }
  // DUPONT away on Monday of week 15, which cancels his mathematics lesson.
  void ProfesseurAbsent() {
    // Two rows are needed: the absence itself, and a cancellation of the lesson in week 15 that
    // names the absence as its cause. The absence is therefore created first, inside the
    // assignment of its number.
    auto& motifs = TableDeBase<TXiMotifAbsenceRessource>(*FBase);
    TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
    motif.Libelle = "Formation";
    auto& absences = TableDeBase<TXiAbsenceRessource>(*FBase);
    TypeAbsenceRessource absence = absences.NouvelArticle();
    absence.NumeroMotif = motifs.Creer(motif);
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = FProfesseur;
    // The absence covers the whole Monday, places 980 to 989, but only the mathematics lesson
    // receives a cancellation.
    absence.PlaceDebut = 980;
    absence.PlaceFin = 989;
    TypeAnnulationCours annulation;
    annulation.NumeroCours = FMaths;
    annulation.GenreCauseAnnulation = cacAbsence;
    annulation.NumeroCauseAnnulation = absences.Creer(absence);
    annulation.DomaineAnnulation.AjouterSemaine(15);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  // A mathematics lesson of 3A replacing DUPONT's at its place in week 15.
  void Remplacement() {
    // The new lesson has the same place and subject as the one it replaces. It needs its own
    // number before its status and weeks can be set, hence the creation followed by a change.
    const uint32_t substitut = Cours(2, FMathematiques);
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = cours.Donnees(substitut);
    ligne.StatutCours = EnseignementRemplacement;
    // The weeks are emptied first so that the replacement is held in week 15 alone and adds no
    // planned time elsewhere.
    ligne.DomaineCours.Vider();
    ligne.DomaineCours.AjouterSemaine(15);
    cours.Modifier(substitut, ligne);
    // The pupil attends the replacement through her class. Without this link the lesson would not
    // be hers and could not make up for the cancelled one.
    Lien(substitut, TypeGenreRessource::Classe, FClasseA);
    // Ties the replacement to the normal lesson for the same week as the cancellation.
    TypeRelationCoursSubstitut relation;
    relation.NumeroCoursNormal = FMaths;
    relation.NumeroCoursSubstitut = substitut;
    relation.Domaine.AjouterSemaine(15);
    TableDeBase<TXiRelationCoursSubstitut>(*FBase).Creer(relation);
  }
  // The mathematics row of Monday 8 December.
  TypeDetailsHeuresPrevuesManqueesEleve LigneMaths(TDateTime ADebut = EncoderDate(2025, 12, 8),
                                                   TDateTime AFin = EncoderDate(2025, 12, 8)) {
    // Computes the table afresh at each call, so the absences and replacements must be in the base
    // beforehand.
    TXiDetailsHeuresPrevuesManqueesEleve table(*FBase);
    table.Calculer(FPetit, ADebut, AFin);
    // Rows are numbered from 1 to Nombre() included. When no row bears the subject, a default row
    // is returned.
    for (size_t rang = 1; rang <= table.Nombre(); ++rang)
      if (table.Ligne(rang).NumeroMatiere == FMathematiques) return table.Ligne(rang);
    return {};
  }
  // A day has 1440 minutes, so a duration counted in units of 1/1440 day is in minutes: one hour
  // gives 60.
  static int32_t Minutes(TypeDuree ADuree) { return ADuree.EnNombreDUnites(1440); }

  // Sends the request ANom for Monday 8 December alone and returns its XML text, or an empty
  // string when there is none. ANom serves both as the name of the request and as the root element
  // of its body, so the two always agree. PETIT is named in the signature, not in the body.
  std::string Appel(const char* ANom, TypeGenreEspace AEspace = Espace_Parent) {
    auto session = FRegistre.SessionWeb(AEspace, 20, {O::Onglet_Absences});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Absences, {}, {{"N", std::to_string(FPetit)}, {"G", 4}});
    donnees["xml"] = std::string("<") + ANom +
                     "><DateDebut>08/12/2025 00:00:00</DateDebut>"
                     "<DateFin>08/12/2025 00:00:00</DateFin></" +
                     ANom + ">";
    const auto appel = FRegistre.AppelWeb(*session, ANom, std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // The registry is built from the clock, so the clock must be declared first.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FMathematiques = 0, FMaths = 0, FHistoire = 0, FPetit = 0, FMotif = 0;
};

TEST_F(HeuresPrevuesManqueesTest, AHeldLessonIsPlannedAndFollowed) {
  const TypeDetailsHeuresPrevuesManqueesEleve maths = LigneMaths();
  EXPECT_EQ(maths.LibelleMatiere, "MATHEMATIQUES");
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Prevue]), 60);
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Suivie]), 60);
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Manquee]), 0);
}

// Absent for the whole held lesson: planned, missed, not followed.
TEST_F(HeuresPrevuesManqueesTest, APupilAbsentForAHeldLessonMissesIt) {
  // Place 982 is the Monday's first place, 980, plus the lesson's place 2 in the week, so the
  // absence covers exactly the hour of mathematics.
  Absence(982, 982);
  const TypeDetailsHeuresPrevuesManqueesEleve maths = LigneMaths();
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Prevue]), 60);
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Absences]), 60);
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Manquee]), 60);
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Suivie]), 0);
}

// The lesson was cancelled: nothing followed, and the absence over it cannot take the
// followed time below zero.
TEST_F(HeuresPrevuesManqueesTest, FollowedTimeFloorsAtZero) {
  // The cancellation brings the time held down to 0; taking the hour of absence from it as well
  // would give minus 60 minutes.
  ProfesseurAbsent();
  Absence(982, 982);
  const TypeDetailsHeuresPrevuesManqueesEleve maths = LigneMaths();
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Suivie]), 0);
  // The stored value is checked too, so that a result just below zero cannot hide behind the
  // conversion to whole minutes.
  EXPECT_GE(maths.StatsEleve[HPM_Suivie].FValeur, 0);
}

// One case, with the minutes expected for the teacher's absence and for the time followed. Nom
// becomes part of the test's name, so it must be unique and hold no spaces.
struct TCasRemplacement {
  const char* Nom;
  bool Remplace;
  int32_t AbsProf;
  int32_t Suivie;
};

class HeuresPrevuesManqueesRemplacementTest
    : public HeuresPrevuesManqueesTest,
      public ::testing::WithParamInterface<TCasRemplacement> {};

// A teacher's absence counts against the lesson unless a lesson of the same subject that the
// pupil attends replaces it.
TEST_P(HeuresPrevuesManqueesRemplacementTest, AReplacedLessonCountsNoTeacherAbsence) {
  // The lesson is cancelled in both cases, so only the replacement can explain the difference
  // between them.
  ProfesseurAbsent();
  if (GetParam().Remplace) Remplacement();
  const TypeDetailsHeuresPrevuesManqueesEleve maths = LigneMaths();
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_AbsProf]), GetParam().AbsProf);
  // The teacher's absence must be charged to him and not to the class, replaced or not.
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_AbsClasse]), 0);
  // The replacement is held: the pupil followed his hour of mathematics.
  EXPECT_EQ(Minutes(maths.StatsEleve[HPM_Suivie]), GetParam().Suivie);
}

// Without a replacement the 60 minutes go to the teacher's absence and nothing is followed. With
// it they move over: 0 for the absence, 60 followed.
INSTANTIATE_TEST_SUITE_P(Cas, HeuresPrevuesManqueesRemplacementTest,
                         ::testing::Values(TCasRemplacement{"NonRemplace", false, 60, 0},
                                           TCasRemplacement{"Remplace", true, 0, 60}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The absence lies on 8 December, one of the two dates given, so the empty table comes from the
// reversed period and not from a lack of data. The totals stay readable at zero, and a row asked
// for beyond the end comes back with subject 0 instead of failing.
TEST_F(HeuresPrevuesManqueesTest, APeriodEndingBeforeItStartsHasNoRow) {
  Absence(982, 982);
  TXiDetailsHeuresPrevuesManqueesEleve table(*FBase);
  table.Calculer(FPetit, EncoderDate(2025, 12, 9), EncoderDate(2025, 12, 8));
  EXPECT_EQ(table.Nombre(), 0u);
  EXPECT_EQ(table.Totaux()[HPM_Absences].FValeur, 0);
  EXPECT_EQ(table.Ligne(1).NumeroMatiere, 0u);
}

// Subjects in the order of their labels, case aside; the totals sum the rows.
TEST_F(HeuresPrevuesManqueesTest, RowsFollowTheLabelsAndTotalsSumThem) {
  TXiDetailsHeuresPrevuesManqueesEleve table(*FBase);
  table.Calculer(FPetit, EncoderDate(2025, 12, 8), EncoderDate(2025, 12, 8));
  ASSERT_EQ(table.Nombre(), 2u);
  // In a plain comparison of characters "M" comes before "h", and mathematics would be first. This
  // order holds only when case is ignored.
  EXPECT_EQ(table.Ligne(1).LibelleMatiere, "histoire");
  EXPECT_EQ(table.Ligne(2).LibelleMatiere, "MATHEMATIQUES");
  // One planned hour in each of the two rows: 60 + 60 = 120 minutes.
  EXPECT_EQ(Minutes(table.Totaux()[HPM_Prevue]), 120);
}

// The request to send; it also names the test, so it must be a valid test name.
struct TCasPublication {
  const char* Requete;
};

class HeuresPrevuesManqueesPublicationTest : public HeuresPrevuesManqueesTest,
                                             public ::testing::WithParamInterface<TCasPublication> {
};

// An absence exists and only its publication is turned off, so the message is due to the setting
// and not to an empty base. The second check makes sure that no subject is written beside the
// message.
TEST_P(HeuresPrevuesManqueesPublicationTest, NothingPublishedAnswersTheMessage) {
  Absence(982, 982);
  Publier(KOngletAbsences, "PublierAbsences", false);
  const std::string xml = Appel(GetParam().Requete);
  EXPECT_NE(xml.find("Il n'y a aucune donnée publiée."), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Matiere"), std::string::npos) << xml;
}

INSTANTIATE_TEST_SUITE_P(Requetes, HeuresPrevuesManqueesPublicationTest,
                         ::testing::Values(TCasPublication{"RecapitulatifAbsenceEleve"},
                                           TCasPublication{"PagePresence"}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Requete); });

// Durations are written in seconds here, so one hour is 3600. The pupil was present in history,
// which has the hour as followed, and absent from mathematics, which has it as absence. The whole
// answer is matched as one string, so the order of subjects and elements counts, as do the zeros.
TEST_F(HeuresPrevuesManqueesTest, TheSummaryWritesEachSubjectInSeconds) {
  Publier(KOngletAbsences, "PublierAbsences");
  Absence(982, 982);
  const std::string xml = Appel("RecapitulatifAbsenceEleve");
  EXPECT_NE(xml.find("<RecapitulatifAbsenceEleveReponse><Matieres>"
                     "<Matiere N=\"3\" L=\"histoire\"><suivi T=\"20\">3600</suivi>"
                     "<absence T=\"20\">0</absence><excluCours T=\"20\">0</excluCours>"
                     "<excluEtab T=\"20\">0</excluEtab></Matiere>"
                     "<Matiere N=\"2\" L=\"MATHEMATIQUES\"><suivi T=\"20\">0</suivi>"
                     "<absence T=\"20\">3600</absence><excluCours T=\"20\">0</excluCours>"
                     "<excluEtab T=\"20\">0</excluEtab></Matiere></Matieres>"
                     "</RecapitulatifAbsenceEleveReponse>"),
            std::string::npos)
      << xml;
}

TEST_F(HeuresPrevuesManqueesTest, ThePresencePageCountsAbsencesAndSpreadsThemOverSubjects) {
  Publier(KOngletAbsences, "PublierAbsences");
  Absence(982, 982, true);
  // Three places, 983 to 985, but only the first holds a lesson. The time counted is that of the
  // lessons missed, so this absence is worth 1h00 and not three hours.
  Absence(983, 985);
  const std::string xml = Appel("PagePresence");
  EXPECT_NE(xml.find("<Absence G=\"13\" N=\"1\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Absence G=\"13\" N=\"2\""), std::string::npos) << xml;
  // The receivable absence first, then the other, each counted with the lesson time missed.
  EXPECT_NE(xml.find("<ListeRecapitulatifs>"
                     "<Recapitulatif><Nombre T=\"1\">1</Nombre><NbrHeures T=\"3\">1h00</NbrHeures>"
                     "</Recapitulatif>"
                     "<Recapitulatif><Nombre T=\"1\">1</Nombre><NbrHeures T=\"3\">1h00</NbrHeures>"
                     "</Recapitulatif></ListeRecapitulatifs>"),
            std::string::npos)
      << xml;
  // The four columns are announced even when nothing falls in them, whereas a subject writes only
  // those in which it has time. Each absence lands on the subject taught at its place: 982 on
  // mathematics, 983 on history, one hour each.
  EXPECT_NE(xml.find("<DetailParMatiere><Colonne G=\"6\"><L T=\"3\">Absences élève</L></Colonne>"
                     "<Colonne G=\"7\"><L T=\"3\">Exclusions cours</L></Colonne>"
                     "<Colonne G=\"8\"><L T=\"3\">Exclusions établissement</L></Colonne>"
                     "<Colonne G=\"9\"><L T=\"3\">Passage Infirmerie</L></Colonne>"
                     "<Matiere N=\"3\" L=\"histoire\"><Colonne G=\"6\"><Duree T=\"3\">1h00</Duree>"
                     "</Colonne></Matiere>"
                     "<Matiere N=\"2\" L=\"MATHEMATIQUES\"><Colonne G=\"6\">"
                     "<Duree T=\"3\">1h00</Duree></Colonne></Matiere></DetailParMatiere>"),
            std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane
