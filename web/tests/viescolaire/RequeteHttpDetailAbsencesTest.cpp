// The detail of one kind of a pupil's school-life events, as a cell of the call sheet unfolds.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// PETIT of 3A has mathematics with DUPONT on Mondays at 10h00 (the week's place 2) and history
// at 11h00 (place 3). Monday 8 December 2025 is week 15, its places 980 to 989: the lessons
// that day are at places 982 and 983.
class RequeteHttpDetailAbsencesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The history lesson is linked to the class but to no teacher, so it is a lesson of PETIT and
  // not one of DUPONT. This is what the tests of the right to other lessons rely on.
  RequeteHttpDetailAbsencesTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FMaths = Cours(2, Matiere("MATHEMATIQUES"));
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    FHistoire = Cours(3, Matiere("HISTOIRE"));
    Lien(FHistoire, TypeGenreRessource::Classe, FClasseA);
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    // Keeps the pupil's number for the tests while filling in the link.
    inscription.NumeroEleve = FPetit = Eleve("PETIT", "Léa");
    inscription.DateDebut = EncoderDate(2025, 9, 1);
    inscription.DateFin = DateInfinie;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
  }

  // Gives DUPONT a profile that differs only in the access to the events of other lessons. It has
  // to be called before Detail.
  void Profil(bool AAutresCours) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = AAutresCours ? "Tous les cours" : "Ses cours";
    profil.AutInternet.AutAbsence.AccederAuxEvenementsAutresCours = AAutresCours;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // The whole record is read and written back with one field changed, so nothing else of the
    // teacher is lost.
    TypeProfesseur fiche = professeurs.Donnees(FProfesseur);
    fiche.NumeroAutorisation = profils.Creer(profil);
    ASSERT_TRUE(professeurs.Modifier(FProfesseur, fiche));
  }
  // Both ends are included: Absence(982, 983) covers two places. The motive is created by the
  // first call and shared by the next ones.
  uint32_t Absence(uint32_t ADebut, uint32_t AFin) {
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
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
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    return absences.Creer(absence);
  }
  // A lateness has one place and no end. Its 5 is sought again in the reply, as Duree.
  uint32_t Retard(uint32_t APlace) {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = FPetit;
    retard.NumeroMotif = MotifRetardInconnuWebEssai(*FBase);
    retard.Place = APlace;
    retard.Duree = 5;
    return retards.Creer(retard);
  }
  // Writes a row the way the request names it: by its ident when the table has them, otherwise by
  // its number.
  static std::string Ident(TXiClientServeur_& ATable, uint32_t ANumero) {
    return std::to_string(ATable.AIdent() ? ATable.IdentDeNumero(ANumero) : ANumero);
  }

  // The detail of the kind AGenre, from Monday 1 December to the end of Monday 8 December.
  std::string Detail(int AGenre, uint32_t ACours, TypeGenreEspace AEspace = Espace_Professeur) {
    auto session = FRegistre.SessionWeb(AEspace, FProfesseur, {O::Onglet_Saisie_Absences});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Absences);
    std::string xml = "<DetailAbsences><Eleve N=\"" + Ident(TableDeBase<TXiEleve>(*FBase), FPetit) +
                      "\" G=\"4\"/>";
    // With 0 the element is left out altogether, which is the request without a lesson.
    if (ACours != 0)
      xml += "<Cours N=\"" + Ident(TableDeBase<TXiCours>(*FBase), ACours) + "\" G=\"0\"/>";
    // The places run from the mathematics lesson to the end of the day, 982 to 989, but events are
    // counted from 1 December. That day is seven days before, so its first place is 980 - 70 =
    // 910, and an event before 982 can still be answered.
    xml +=
        "<PlaceDebut>982</PlaceDebut><PlaceFin>989</PlaceFin>"
        "<DateDecompte>01/12/2025 00:00:00</DateDecompte><Absence G=\"" +
        std::to_string(AGenre) + "\"/></DetailAbsences>";
    donnees["xml"] = xml;
    const auto appel = FRegistre.AppelWeb(*session, "DetailAbsences", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* reponse = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        reponse && reponse->is_object() ? reponse->as_object().if_contains("V") : nullptr;
    // An empty string means that the reply held no XML text, which is how a pupil without events
    // is told apart.
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Declared before FRegistre, which is built from it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FMaths = 0, FHistoire = 0, FPetit = 0, FMotif = 0;
};

TEST_F(RequeteHttpDetailAbsencesTest, WithoutLessonAPupilWithoutEventsGetsNothing) {
  // The pupil has a lateness but absences are asked for, kind 13: events of another kind do not
  // make a reply.
  Retard(982);
  EXPECT_EQ(Detail(13, 0), "");
}

// One pupil: his row, hidden in the table, is still answered with the count, then his
// absences latest first.
TEST_F(RequeteHttpDetailAbsencesTest, WithoutLessonThePupilsRowLeadsHisAbsences) {
  const uint32_t lundi = Absence(982, 983);
  // Place 971 belongs to the day before, 970 to 979. It lies before the places asked for and after
  // the start of the count, so it is among the two absences expected.
  const uint32_t mardi = Absence(971, 971);
  const std::string xml = Detail(13, 0);
  EXPECT_NE(xml.find("<Absence G=\"4\" N=\"1\" L=\"PETIT Léa - 2 absences - "), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<EstUnDeploiement T=\"2\">true</EstUnDeploiement>"
                     "<EstDeploye T=\"2\">true</EstDeploye>"),
            std::string::npos)
      << xml;
  // Each row is found by the number of its absence, so that their order can be compared.
  const size_t premiere = xml.find("<Absence G=\"13\" N=\"" + std::to_string(lundi) + "\"");
  const size_t seconde = xml.find("<Absence G=\"13\" N=\"" + std::to_string(mardi) + "\"");
  ASSERT_NE(premiere, std::string::npos) << xml;
  ASSERT_NE(seconde, std::string::npos) << xml;
  EXPECT_LT(premiere, seconde) << xml;
  // No lesson is given, so no missed place is counted, although the absence covers two.
  EXPECT_NE(xml.find("<PlaceDebut T=\"1\">982</PlaceDebut><PlaceFin T=\"1\">983</PlaceFin>"
                     "<PlacesManquees T=\"1\">0</PlacesManquees>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Motif N=\"1\" L=\"Malade\">"), std::string::npos) << xml;
}

// A lateness at a place where the pupil has no lesson is answered under "HORS COURS".
TEST_F(RequeteHttpDetailAbsencesTest, ALatenessOffEveryLessonStandsOutOfLessons) {
  // Needed here: the lateness lies outside DUPONT's subject, and without this right he would see
  // his own only.
  Profil(true);
  // 986 is 14h00; the lessons are at 982 and 983.
  Retard(986);
  const std::string xml = Detail(14, FMaths);
  // The row is answered folded, as it is not that of the lesson asked for, yet the event itself is
  // in the reply.
  EXPECT_NE(xml.find("L=\"HORS COURS (1 retard)\"><EstUnDeploiement T=\"2\">true</EstUnDeploiement>"
                     "<EstDeploye T=\"2\">false</EstDeploye><HorsCours T=\"2\">true</HorsCours>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<PlaceDebut T=\"1\">986</PlaceDebut>"), std::string::npos) << xml;
}

// The right given to the teacher, and whether the history row must then appear.
struct TAutresCours {
  bool Droit;
  bool Histoire;
};

class RequeteHttpDetailAbsencesAutresCoursTest
    : public RequeteHttpDetailAbsencesTest,
      public ::testing::WithParamInterface<TAutresCours> {};

// Without the right to the other lessons' events a teacher sees his subject's only.
TEST_P(RequeteHttpDetailAbsencesAutresCoursTest, TheTeachersRightChoosesTheSubjects) {
  Profil(GetParam().Droit);
  // One lateness in each lesson: 982 is mathematics and 983 is history.
  Retard(982);
  Retard(983);
  const std::string xml = Detail(14, FMaths);
  // The teacher's own subject is expected with or without the right, with a count of 1: the other
  // lateness is not added to it.
  EXPECT_NE(xml.find("L=\"MATHEMATIQUES (1 retard)\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("L=\"HISTOIRE (1 retard)\"") != std::string::npos, GetParam().Histoire) << xml;
  EXPECT_NE(xml.find("<Duree T=\"1\">5</Duree>"), std::string::npos) << xml;
}

INSTANTIATE_TEST_SUITE_P(Droits, RequeteHttpDetailAbsencesAutresCoursTest,
                         ::testing::Values(TAutresCours{true, true}, TAutresCours{false, false}));

// An absence over both lessons counts the lesson places it missed, per subject.
TEST_F(RequeteHttpDetailAbsencesTest, AnAbsenceIsSpreadOverTheLessonsItMissed) {
  Profil(true);
  // Four places, of which only 982 and 983 hold a lesson. Each subject therefore counts one missed
  // lesson, and 981 and 984 count for nothing.
  Absence(981, 984);
  const std::string xml = Detail(13, FMaths);
  const size_t maths = xml.find("L=\"MATHEMATIQUES (1 cours manqué - ");
  ASSERT_NE(maths, std::string::npos) << xml;
  // Sought from the mathematics row onwards: the subject of the lesson asked for is unfolded.
  EXPECT_NE(xml.find("<EstDeploye T=\"2\">true</EstDeploye>", maths), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"HISTOIRE (1 cours manqué - "), std::string::npos) << xml;
  // 10h00 is the start of the lesson at 982 and not that of the absence, which begins one place
  // earlier.
  EXPECT_NE(xml.find("<DateDebut T=\"7\">08/12/2025 10:00:00</DateDebut>"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<PlacesManquees T=\"1\">1</PlacesManquees>"), std::string::npos) << xml;
}

// PETIT follows the Monday 12h00 languages lesson (place 4) as German, her class's part of it:
// her absence there is told under German, the subject of the lesson for her, and a teacher who
// sees only his lesson's subject sees it there, unfolded.
TEST_F(RequeteHttpDetailAbsencesTest, AnAbsenceStandsUnderThePupilsOwnSubjectOfTheLesson) {
  // Without the right only the subject of the lesson is shown, so the test fails if that subject
  // is taken from the lesson itself instead of from the class's part.
  Profil(false);
  const uint32_t langues = Cours(4, Matiere("LANGUES"));
  Lien(langues, TypeGenreRessource::Professeur, FProfesseur);
  // The link is written by hand because it carries a subject of its own, beside the one of the
  // lesson.
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  TypeRelationCoursRessource partie = liens.NouvelArticle();
  partie.NumeroCours = langues;
  partie.GenreRessource = TypeGenreRessource::Classe;
  partie.NumeroRessource = FClasseA;
  partie.NumeroMatiere = Matiere("ALLEMAND");
  // The part applies to weeks 1 to 52, which include week 15, that of the absence.
  partie.DomaineRelation.AjouterIntervalle(1, 52);
  liens.Creer(partie);
  // Place 4 of a day that begins at 980, which is 12h00.
  Absence(984, 984);
  const std::string xml = Detail(13, langues);
  const size_t allemand = xml.find("L=\"ALLEMAND (1 cours manqué - ");
  ASSERT_NE(allemand, std::string::npos) << xml;
  EXPECT_NE(xml.find("<EstDeploye T=\"2\">true</EstDeploye>", allemand), std::string::npos) << xml;
  // The lesson's own subject must appear nowhere, neither as a second row nor inside the German
  // one.
  EXPECT_EQ(xml.find("LANGUES"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DateDebut T=\"7\">08/12/2025 12:00:00</DateDebut>"), std::string::npos)
      << xml;
}

// Without lesson a punishment is answered with its own nature and places.
TEST_F(RequeteHttpDetailAbsencesTest, APunishmentKeepsItsNatureAndPlaces) {
  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.Libelle = "Retenue";
  nature.GenrePunition = GP_Retenues;
  // The nature is stored first, since the punishment refers to it by number.
  const uint32_t retenue = natures.Creer(nature);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  TypePunition punition = punitions.NouvelArticle();
  punition.NumeroEleve = FPetit;
  punition.NumeroNaturePunition = retenue;
  punition.DateDemande = EncoderDate(2025, 12, 8);
  // A single place is recorded; the reply gives it as both PlaceDebut and PlaceFin.
  punition.PlaceDemandee = 984;
  punition.NumeroProfesseurDemandeur = FProfesseur;
  punition.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  punitions.Creer(punition);
  // Kind 41 is the one punishments are asked for with here; 0 leaves the lesson out.
  const std::string xml = Detail(41, 0);
  // The fragment joins the nature, the places and the teacher who asked, so their order is checked
  // as well. No missed place is counted, as for an absence without a lesson.
  EXPECT_NE(xml.find("<Absence G=\"41\" N=\"1\"><HorsCours T=\"2\">false</HorsCours>"
                     "<PlaceDebut T=\"1\">984</PlaceDebut><PlaceFin T=\"1\">984</PlaceFin>"
                     "<PlacesManquees T=\"1\">0</PlacesManquees>"
                     "<Nature N=\"1\" L=\"Retenue\"/><Demandeur G=\"3\" N=\"2\" L=\"DUPONT J.\"/>"),
            std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane
