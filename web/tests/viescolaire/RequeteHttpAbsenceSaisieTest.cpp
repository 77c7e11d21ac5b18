// The call sheets of the teacher and staff spaces, their settings and the staff's list of the
// period's absences and lateness.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Gives the text at xml.V of the reply, or an empty string when a step is missing or of another
// type. A search that expects to find nothing also succeeds on that empty string, so such checks
// need a positive one beside them.
std::string XmlDe(const TRegistreWebEssai::TAppelWeb& AAppel) {
  const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
  const boost::json::value* texte =
      xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
  return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
}

// The text between the opening of the element ANom and its end; empty when absent.
std::string Element(const std::string& AXml, const std::string& ANom) {
  // The match is on the start of the name and the result keeps the opening tag: on
  // "<ListeEleves><Eleve N="1">x</Eleve>", asking for Eleve gives "<Eleve N="1">x". The outer list
  // does not match because its tag starts with "<L".
  const size_t debut = AXml.find("<" + ANom);
  if (debut == std::string::npos) return {};
  const size_t fin = AXml.find("</" + ANom + ">", debut);
  // Without a closing tag the rest of the document is returned, so a failure message still has
  // something to show.
  return fin == std::string::npos ? AXml.substr(debut) : AXml.substr(debut, fin - debut);
}

// DUPONT teaches 3A on Mondays at 10h00 (the week's place 2); PETIT is in 3A, MARTIN in 3B.
// Monday 8 December 2025 is the year's 99th day, ten places a day: its first place is 980.
class RequeteHttpAbsenceSaisieTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Sets the common ground of the tests: one lesson, one pupil in its class and one outside it,
  // and the clock during the lesson. Deleting school life's absences is off for teachers. The
  // half-day changes at 5, which splits Monday's ten places into 980 to 984 and 985 to 989.
  RequeteHttpAbsenceSaisieTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FCours = Cours(2, Matiere("MATHEMATIQUES"));
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
    FPetit = Inscrire("PETIT", FClasseA);
    FMartin = Inscrire("MARTIN", FClasseB);
    auto& absences = ParametresDeBase<TParametresAbsenceEleve>(*FBase);
    absences.SetDureeRetardDefaut(7);
    absences.SetAutorisationProfASupprimerAbsenceVS(false);
    ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(5);
    Heure(10, 30);
  }

  // Adds an absence of a single place. AProfesseur is the teacher recorded as its author; the
  // default 0 records none.
  uint32_t Absence(uint32_t AEleve, uint32_t APlace, uint32_t AProfesseur = 0) {
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    // The motive is created at the first absence and shared by the later ones. Each test has a
    // fresh fixture, so the number starts again at 0 with a new base.
    if (FMotif == 0) {
      TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
      motif.Libelle = "Malade";
      FMotif = motifs.Creer(motif);
    }
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.NumeroMotif = FMotif;
    // The motive is its own parent: there is no motive above it here.
    absence.NumeroMotifParent = FMotif;
    absence.PlaceDebut = APlace;
    absence.PlaceFin = APlace;
    absence.NumeroProfesseur = AProfesseur;
    return absences.Creer(absence);
  }
  // Creates the pupil and puts him in the class from 1 September 2025 with no end, so that he
  // belongs to it on every date the tests ask for. The number returned is the pupil's, not the
  // link's.
  uint32_t Inscrire(const char* ANom, uint32_t AClasse) {
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = AClasse;
    inscription.NumeroEleve = Eleve(ANom, "");
    inscription.DateDebut = EncoderDate(2025, 9, 1);
    inscription.DateFin = DateInfinie;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    return inscription.NumeroEleve;
  }
  // The clock at that time of Monday 8 December 2025.
  void Heure(int32_t AHeure, int32_t AMinute) {
    // Dates count in days, so the minutes are divided by 1440.0; the decimal point keeps the
    // fraction. 10h30 is 630 / 1440 = 0.4375 of a day.
    const TDateTime voulu = EncoderDate(2025, 12, 8) + (AHeure * 60 + AMinute) / 1440.0;
    // The clock moves by the difference from its present time, in seconds, so the method can be
    // called again. From 10h30 to 7h00 the step is negative, -12600 seconds.
    FHorloge.Avancer((voulu - FHorloge.Maintenant()) * 86400);
  }
  // Creates a staff member with a profile of his own and returns his number. The profile is stored
  // first because the person's record needs its number. Every call adds a new person, so a test
  // that asks several times keeps the number.
  uint32_t Personnel(bool AConsulterAbsence, uint32_t AClasseSuivie) {
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = "Vie scolaire";
    // The right is written in the MCP_Trv entry of the profile only; the other entries keep what
    // NouvelArticle gave them.
    profil.Autorisations[MCP_Trv].AutAbsence.ConsulterAbsence = AConsulterAbsence;
    TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    personnel.Nom = "LEROY";
    personnel.NumeroAutorisation = profils.Creer(profil);
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    const uint32_t numero = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);
    // With 0 no link is written and the person follows no class.
    if (AClasseSuivie != 0) {
      TypeRelationPersonnelRessource lien;
      lien.NumeroPersonnel = numero;
      lien.GenreRessource = TypeGenreRessource::Classe;
      lien.NumeroRessource = AClasseSuivie;
      TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(lien);
    }
    return numero;
  }
  // Gives the teacher a web profile of these rights.
  void Profil(const TypeAutorisationModeEnseignant& AInternet) {
    // Can be called several times in a test: each call stores a new profile and points the
    // teacher's record at it, which replaces the previous rights as a whole.
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter gives each profile its own label, "Appel 1" then "Appel 2".
    profil.Libelle = "Appel " + std::to_string(++FProfils);
    profil.AutInternet = AInternet;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // The record is read in full, changed in one field and written back, so the name and the other
    // fields are kept.
    TypeProfesseur fiche = professeurs.Donnees(FProfesseur);
    fiche.NumeroAutorisation = profils.Creer(profil);
    // ASSERT_TRUE needs a method that returns void, and on failure it leaves this method only; the
    // calling test goes on.
    ASSERT_TRUE(professeurs.Modifier(FProfesseur, fiche));
  }

  // The single way to the server for these tests. It opens a new session for each call, so rights
  // changed between two calls belong to the base before the second session starts. It does not
  // check the outcome, which leaves refusals to the caller.
  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     const std::string& ANom, const std::string& AParametres,
                                     TypeGenreOngletInternet AOnglet = O::Onglet_Saisie_Absences) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {AOnglet});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(AOnglet);
    // The root element bears the name of the request, and AParametres is inserted as it is: it
    // must already be well-formed XML, or empty.
    donnees["xml"] = "<" + ANom + ">" + AParametres + "</" + ANom + ">";
    return FRegistre.AppelWeb(*session, ANom, std::move(donnees));
  }
  // Asks for the sheet and expects it to be served; a test of a refusal uses Appel, because only
  // the XML is returned here.
  std::string Feuille(const std::string& AParametres, TypeGenreEspace AEspace = Espace_Professeur,
                      uint32_t AUtilisateur = 0) {
    // 0 stands for the teacher of the fixture, since a default argument cannot name a member such
    // as FProfesseur.
    const auto appel = Appel(AEspace, AUtilisateur ? AUtilisateur : FProfesseur,
                             "PageSaisieAbsences", AParametres);
    // EXPECT and not ASSERT, which cannot be used in a method that returns a value.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return XmlDe(appel);
  }
  // Reads FCours when called. The date holds the lesson's own hour, unlike that of ClasseEtDate.
  std::string CoursEtDate() const {
    return R"(<Cours N=")" + std::to_string(FCours) +
           R"(" G="1"/><Date>08/12/2025 10:00:00</Date>)";
  }
  // The date is at midnight, so it tells the day but not the sequence, which then comes from the
  // clock or from given places.
  std::string ClasseEtDate(uint32_t AClasse) const {
    return R"(<Classe N=")" + std::to_string(AClasse) +
           R"(" G="1"/><Date>08/12/2025 00:00:00</Date>)";
  }

  // Declared before FRegistre, which is built from it and needs it ready.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FCours = 0;
  uint32_t FPetit = 0;
  uint32_t FMartin = 0;
  uint32_t FMotif = 0;
  int32_t FProfils = 0;
};

// A teacher who may enter exclusions only.
TypeAutorisationModeEnseignant ExclusionsSeules() {
  // The rights not named here keep their default values. The sheet of a lesson is expected to
  // answer these two with the columns 13, 14 and 15 and no others.
  TypeAutorisationModeEnseignant droits;
  droits.AutAbsence.SaisieExclusion = true;
  droits.AutAbsence.SaisieAppelAbsence = true;
  return droits;
}

TEST_F(RequeteHttpAbsenceSaisieTest, TheSheetOfALessonCoversItsPlacesThatWeek) {
  // Has to come before the sheet is asked for: the columns expected below depend on this profile.
  Profil(ExclusionsSeules());
  // The lesson is at place 2 of a day that begins at 980, so the entry starts and ends at 982. No
  // count was asked for, hence the kind 0 from 1 December. The custom date has no value, and
  // PETIT, who has no event yet, has an empty list of columns.
  EXPECT_EQ(Feuille(CoursEtDate()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PageSaisieAbsencesReponse>"
            "<PlaceGrilleDebut T=\"1\">980</PlaceGrilleDebut>"
            "<PlaceSaisieDebut T=\"1\">982</PlaceSaisieDebut>"
            "<PlaceSaisieFin T=\"1\">982</PlaceSaisieFin>"
            "<AvecSuppressionAutreAbsence T=\"2\">false</AvecSuppressionAutreAbsence>"
            "<ListeDates><DateDecompte G=\"0\"><Valeur T=\"7\">01/12/2025</Valeur></DateDecompte>"
            "<Date G=\"0\">Le début du mois<Valeur T=\"7\">01/12/2025</Valeur></Date>"
            "<Date G=\"1\">Le début du trimestre<Valeur T=\"7\">16/11/2025</Valeur></Date>"
            "<Date G=\"3\">Le début de l'année<Valeur T=\"7\">01/09/2025</Valeur></Date>"
            "<Date G=\"4\">La date personnalisée</Date></ListeDates>"
            "<ListeColonnes><Colonne G=\"13\">Absence</Colonne><Colonne G=\"14\">Retard</Colonne>"
            "<Colonne G=\"15\">Exclusion</Colonne></ListeColonnes>"
            "<ListeEleves><Eleve N=\"1\" L=\"PETIT\">"
            "<AbsentAuDernierCours T=\"2\">false</AbsentAuDernierCours>"
            "<AvecMemo T=\"2\">false</AvecMemo><ComplementInfo T=\"3\"/>"
            "<EstDispense T=\"2\">false</EstDispense><EstExclu T=\"2\">false</EstExclu>"
            "<ListeColonnes/></Eleve></ListeEleves><ListeElevesEnStage/>"
            "</PageSaisieAbsencesReponse>\n");
}

struct TFeuilleSansCours {
  int32_t Heure;
  bool ApresMidiLibre;
  uint32_t Premiere;
};

class RequeteHttpAbsenceSaisieSansCoursTest
    : public RequeteHttpAbsenceSaisieTest,
      public ::testing::WithParamInterface<TFeuilleSansCours> {};

// Without a lesson the sheet covers the sequence of now, within the day's worked half-days
// (the morning is places 980 to 984, the half-day changes at the fifth place).
TEST_P(RequeteHttpAbsenceSaisieSansCoursTest, CoversTheSequenceOfNowWithinTheWorkedDay) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
  // All seven days get the same setting, so the test does not rest on how the days are numbered.
  for (int32_t jour = 0; jour < 7; ++jour)
    grille.SetJoursLibres(ApresMidi, jour, GetParam().ApresMidiLibre);
  // Replaces the 10h30 set by the fixture, and must precede the sheet, which is placed by the
  // clock.
  Heure(GetParam().Heure, 0);
  const std::string xml = Feuille(ClasseEtDate(FClasseA));
  const std::string place = std::to_string(GetParam().Premiere);
  // Start and end are sought as one text with the same place, which proves that the sheet covers
  // one sequence and no more.
  EXPECT_NE(xml.find("<PlaceSaisieDebut T=\"1\">" + place +
                     "</PlaceSaisieDebut>"
                     "<PlaceSaisieFin T=\"1\">" +
                     place + "</PlaceSaisieFin>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"PETIT\""), std::string::npos) << xml;
  // The class is named in the request without a lesson, and still limits the pupils to its own.
  EXPECT_EQ(xml.find("L=\"MARTIN\""), std::string::npos) << xml;
}

// 10h00 is place 2, so place 0 is 8h00 and an hour h gives 980 + h - 8: 10 gives 982 and 14 gives
// 986. 7h00 falls before the first place and is brought up to 980; 22h00 falls after the last and
// is brought back to 989. The first case shows that a free afternoon leaves the morning alone.
INSTANTIATE_TEST_SUITE_P(Places, RequeteHttpAbsenceSaisieSansCoursTest,
                         ::testing::Values(TFeuilleSansCours{10, true, 982},
                                           // After the morning of a day without afternoon: the
                                           // morning's last sequence.
                                           TFeuilleSansCours{14, true, 984},
                                           TFeuilleSansCours{14, false, 986},
                                           TFeuilleSansCours{7, false, 980},
                                           TFeuilleSansCours{22, false, 989}));

// The clock is at 10h30, which alone would give 982 to 982; 981 to 983 can only come from the
// request.
TEST_F(RequeteHttpAbsenceSaisieTest, GivenPlacesReplaceTheSequenceOfNow) {
  const std::string xml =
      Feuille(ClasseEtDate(FClasseA) + "<PlaceDebut>981</PlaceDebut><PlaceFin>983</PlaceFin>");
  EXPECT_NE(xml.find("<PlaceSaisieDebut T=\"1\">981</PlaceSaisieDebut>"
                     "<PlaceSaisieFin T=\"1\">983</PlaceSaisieFin>"),
            std::string::npos)
      << xml;
}

// The grading period of each class, and which of the two starts the sheet must then offer.
struct TPeriodesDecompte {
  TypeGenreNotation ClasseA;
  TypeGenreNotation ClasseB;
  bool Trimestre;
  bool Semestre;
};

class RequeteHttpAbsenceSaisiePeriodesTest
    : public RequeteHttpAbsenceSaisieTest,
      public ::testing::WithParamInterface<TPeriodesDecompte> {};

// The counting starts offered follow the grading periods of the lesson's classes.
TEST_P(RequeteHttpAbsenceSaisiePeriodesTest, OfferTheStartsOfTheClassesPeriods) {
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  for (const auto& [classe, genre] :
       {std::pair{FClasseA, GetParam().ClasseA}, std::pair{FClasseB, GetParam().ClasseB}}) {
    TypeClasse ligne = classes.Donnees(classe);
    ligne.GenreNotation = genre;
    ASSERT_TRUE(classes.Modifier(classe, ligne));
  }
  // Makes 3B a second class of the lesson; without this link the period of ClasseB would have no
  // bearing on the sheet.
  Lien(FCours, TypeGenreRessource::Classe, FClasseB);
  const std::string dates = Element(Feuille(CoursEtDate()), "ListeDates");
  // Compares presence with the expected flag, so that a start offered wrongly fails as well as one
  // that is missing.
  EXPECT_EQ(dates.find("Le début du trimestre") != std::string::npos, GetParam().Trimestre)
      << dates;
  EXPECT_EQ(dates.find("Le début du semestre") != std::string::npos, GetParam().Semestre) << dates;
  // The month and the year are offered in every case, even for classes graded by the year.
  EXPECT_NE(dates.find("Le début du mois"), std::string::npos) << dates;
  EXPECT_NE(dates.find("Le début de l'année"), std::string::npos) << dates;
}

// The third case mixes the two classes and expects both starts: the periods are added up, not
// taken from the first class. The last has neither.
INSTANTIATE_TEST_SUITE_P(
    Periodes, RequeteHttpAbsenceSaisiePeriodesTest,
    ::testing::Values(TPeriodesDecompte{Trimestrielle, Trimestrielle, true, false},
                      TPeriodesDecompte{Semestrielle, Semestrielle, false, true},
                      TPeriodesDecompte{Trimestrielle, Semestrielle, true, true},
                      TPeriodesDecompte{Annuelle, Annuelle, false, false}));

// What is added to the request after the lesson and its date, and the fragment the reply must then
// contain.
struct TDecompteLu {
  const char* Parametres;
  const char* Attendu;
};

class RequeteHttpAbsenceSaisieDecompteTest : public RequeteHttpAbsenceSaisieTest,
                                             public ::testing::WithParamInterface<TDecompteLu> {};

TEST_P(RequeteHttpAbsenceSaisieDecompteTest, StartsCountingAsAsked) {
  const std::string xml = Feuille(CoursEtDate() + GetParam().Parametres);
  EXPECT_NE(xml.find(GetParam().Attendu), std::string::npos) << Element(xml, "ListeDates");
}

// Kind 3 counts from the start of the year. Kind 4 without a date falls back on the day of the
// sheet, 8 December. In the last case the date given, 15 October, wins over the first of the month
// that kind 0 would give.
INSTANTIATE_TEST_SUITE_P(
    Decomptes, RequeteHttpAbsenceSaisieDecompteTest,
    ::testing::Values(
        // An unknown kind reads as the current month.
        TDecompteLu{R"(<GenreDecompte G="9"/>)",
                    R"(<DateDecompte G="0"><Valeur T="7">01/12/2025</Valeur></DateDecompte>)"},
        TDecompteLu{R"(<GenreDecompte G="3"/>)",
                    R"(<DateDecompte G="3"><Valeur T="7">01/09/2025</Valeur></DateDecompte>)"},
        TDecompteLu{R"(<GenreDecompte G="4"/>)",
                    R"(<DateDecompte G="4"><Valeur T="7">08/12/2025</Valeur></DateDecompte>)"},
        TDecompteLu{R"(<GenreDecompte G="0"/><DateDecompte>15/10/2025 00:00:00</DateDecompte>)",
                    R"(<DateDecompte G="0"><Valeur T="7">15/10/2025</Valeur></DateDecompte>)"}));

TEST_F(RequeteHttpAbsenceSaisieTest, AStaffMemberNotInChargeOfTheClassGetsOnlyAMessage) {
  // The right to consult absences is granted, so only the class followed, 3B for a lesson of 3A,
  // is left to stop the sheet.
  const uint32_t personnel = Personnel(true, FClasseB);
  // The message comes in an ordinary reply: Feuille also checks that the call is not an error. It
  // stands alone, with no place, column or pupil beside it.
  EXPECT_EQ(Feuille(CoursEtDate(), Espace_Etablissement, personnel),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PageSaisieAbsencesReponse>"
            "<Message T=\"3\">Vous n'avez pas accès à la feuille d'appel de cette classe</Message>"
            "</PageSaisieAbsencesReponse>\n");
}

TEST_F(RequeteHttpAbsenceSaisieTest, AStaffMemberInChargeOfTheClassCallsItsRoll) {
  const uint32_t personnel = Personnel(true, FClasseA);
  // The fixture turned the deletion off for teachers, yet true is expected here: that setting does
  // not decide for the staff space.
  const std::string xml = Feuille(CoursEtDate(), Espace_Etablissement, personnel);
  // School life may delete the teachers' absences; it enters infirmary visits and
  // observations, never punishments.
  EXPECT_NE(xml.find("<AvecSuppressionAutreAbsence T=\"2\">true</AvecSuppressionAutreAbsence>"),
            std::string::npos)
      << xml;
  // The list is sought from its opening to its closing tag, so any further column would make the
  // check fail.
  EXPECT_NE(xml.find("<ListeColonnes><Colonne G=\"13\">Absence</Colonne>"
                     "<Colonne G=\"14\">Retard</Colonne><Colonne G=\"21\">Infirmerie</Colonne>"
                     "</ListeColonnes>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"PETIT\""), std::string::npos) << xml;
}

// The teacher's own entries stay his to change; naming another teacher is refused.
TEST_F(RequeteHttpAbsenceSaisieTest, TheTeacherOfTheSpaceTakesTheRollCall) {
  Profil(ExclusionsSeules());
  // DUPONT is recorded as the author of this absence, at the very place of the lesson.
  Absence(FPetit, 982, FProfesseur);
  const std::string eleve = Element(Feuille(CoursEtDate()), "Eleve");
  // The entry must be there first; otherwise the next check would succeed on an element without
  // any absence.
  ASSERT_NE(eleve.find("<Absence"), std::string::npos) << eleve;
  EXPECT_EQ(eleve.find("A=\"1\""), std::string::npos) << eleve;

  const uint32_t durand = Professeur("DURAND", "Paul");
  // Appel is used directly because the signature of the reply is needed, and Feuille gives only
  // the XML. DURAND exists in the base, so the refusal does not come from an unknown number.
  const auto refus =
      Appel(Espace_Professeur, FProfesseur, "PageSaisieAbsences",
            CoursEtDate() + R"(<Professeur N=")" + std::to_string(durand) + R"(" G="3"/>)");
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_EQ(XmlDe(refus).find("PETIT"), std::string::npos) << XmlDe(refus);
}

TEST_F(RequeteHttpAbsenceSaisieTest, APupilOnAnInternshipIsListedApart) {
  auto& stages = TableDeBase<TXiStage>(*FBase);
  TypeStage stage = stages.NouvelArticle();
  stage.NumeroEleve = FPetit;
  TypeDatesStage dates;
  // The internship is stored first, as its dates refer to it by number.
  dates.NumeroStage = stages.Creer(stage);
  // The 1st to the 12th encloses the day of the sheet, 8 December.
  dates.DateDebut = EncoderDate(2025, 12, 1);
  dates.DateFin = EncoderDate(2025, 12, 12);
  TableDeBase<TXiDatesStage>(*FBase).Creer(dates);
  const std::string xml = Feuille(CoursEtDate());
  // The two lists are sought side by side: PETIT has left the first, which is empty, and stands in
  // the second without columns or details.
  EXPECT_NE(xml.find("<ListeEleves/><ListeElevesEnStage><Eleve N=\"1\" L=\"PETIT\"/>"),
            std::string::npos)
      << xml;
}

TEST_F(RequeteHttpAbsenceSaisieTest, TheSettingsListTheBehaviourMotivesAndTheTeachersNatures) {
  auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
  // Asthme belongs to another category and must not come back. Violence is created before
  // Bavardage, which lets the test see that the reply does not follow the order of creation.
  for (const auto& [libelle, categorie, obligatoire] :
       {std::tuple{"Violence", CD_Comportement, true},
        std::tuple{"Bavardage", CD_Comportement, false}, std::tuple{"Asthme", CD_Sante, false}}) {
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = libelle;
    objet.GenreCategorieDossier = categorie;
    objet.DossierObligatoire = obligatoire;
    objets.Creer(objet);
  }
  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  // The natures are numbered from 1 as they are created. The first must be left out, so the list
  // expected below starts at N="2".
  for (const auto& [libelle, origine, genre] :
       {std::tuple{"Exclusion de cours", OCNP_Pre_ExclusionCours, GP_ExclusionCours},
        std::tuple{"Retenue", OCNP_Utilisateur, GP_Retenues},
        std::tuple{"Devoir", OCNP_Utilisateur, GP_Devoir}}) {
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = libelle;
    nature.OrigineCreation = origine;
    nature.GenrePunition = genre;
    natures.Creer(nature);
  }
  TypeAutorisationModeEnseignant droits;
  // The one right that brings the natures into the reply; the second half of the test takes it
  // away.
  droits.AutPunition.SaisiePunitions = true;
  Profil(droits);
  const auto appel = Appel(Espace_Professeur, FProfesseur, "PageSaisieAbsences_General", "");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("DureeRetardDefaut"), 7) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("AutorisationProfASupprimerAbsenceVS"), false);
  // A reference into donnees, which therefore has to stay alive as long as motifs is used.
  const boost::json::array& motifs = donnees.at("ListeMotifsExclusion").as_array();
  // Two behaviour motives and the unspecified one, which leads the list. The test stops here on
  // another size, because the next checks index the array.
  ASSERT_EQ(motifs.size(), 3u) << boost::json::serialize(motifs);
  EXPECT_EQ(motifs[0].at("L"), "Motif non précisé");
  EXPECT_EQ(motifs[1].at("L"), "Bavardage");
  // For a motive that does not require a file the key is left out, not sent as false.
  EXPECT_FALSE(motifs[1].as_object().contains("dossierObligatoire"));
  EXPECT_EQ(motifs[2].at("L"), "Violence");
  EXPECT_EQ(motifs[2].at("dossierObligatoire"), true);
  const std::string xml = XmlDe(appel);
  EXPECT_NE(xml.find("<ListeNaturePunition><Nature G=\"1\" N=\"2\" L=\"Retenue\"/>"
                     "<Nature G=\"3\" N=\"3\" L=\"Devoir\"/></ListeNaturePunition>"),
            std::string::npos)
      << xml;

  // Without the punishment right, no nature.
  Profil({});
  EXPECT_EQ(XmlDe(Appel(Espace_Professeur, FProfesseur, "PageSaisieAbsences_General", ""))
                .find("ListeNaturePunition"),
            std::string::npos);
}

class RequeteHttpAbsencesEtRetardsTest : public RequeteHttpAbsenceSaisieTest {
 protected:
  // The base constructor has run, so both pupils are enrolled. Each pair gives an absence at its
  // place and a lateness one place earlier: 983 and 982 for PETIT, 984 and 983 for MARTIN, then
  // 991 and 990 for PETIT, which both fall on Tuesday.
  RequeteHttpAbsencesEtRetardsTest() {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    // On Monday 8 December (places 980 to 989) and the day after.
    for (const auto& [eleve, place] :
         {std::pair{FPetit, 983u}, std::pair{FMartin, 984u}, std::pair{FPetit, 991u}}) {
      Absence(eleve, place);
      TypeRetard retard = retards.NouvelArticle();
      retard.NumeroEleve = eleve;
      retard.NumeroMotif = MotifRetardInconnuWebEssai(*FBase);
      retard.Place = place - 1;
      retards.Creer(retard);
    }
  }
  // Asks for a single day, which is both start and end of the period. The tab is given because the
  // default one of Appel is the call sheet's.
  std::string Liste(uint32_t APersonnel, const std::string& AJour = "08/12/2025") {
    const auto appel = Appel(Espace_Etablissement, APersonnel, "PageAbsencesEtRetards",
                             "<DateDebut>" + AJour + "</DateDebut><DateFin>" + AJour + "</DateFin>",
                             O::Onglet_AbsencesEtRetards);
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return XmlDe(appel);
  }
};

// The day's absences then its lateness, of the pupils of the classes the staff member follows.
TEST_F(RequeteHttpAbsencesEtRetardsTest, ListsTheAbsencesThenTheLatenessOfThePeriod) {
  const std::string xml = Liste(Personnel(true, FClasseA));
  // The helper writes a lateness as an event of genre 14.
  const size_t absence = xml.find("<Absence G=\"13\"");
  const size_t retard = xml.find("<Absence G=\"14\"");
  // These two stop the test when an event is missing: npos + 1 wraps round to 0, and the searches
  // below would start again from the top.
  ASSERT_NE(absence, std::string::npos) << xml;
  ASSERT_NE(retard, std::string::npos) << xml;
  EXPECT_LT(absence, retard) << xml;
  // One event of each kind is left out of six: Tuesday's are outside the day asked for, and
  // MARTIN's outside the class followed.
  EXPECT_EQ(xml.find("<Absence G=\"13\"", absence + 1), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Absence G=\"14\"", retard + 1), std::string::npos) << xml;
  EXPECT_NE(xml.find("<PlaceDebut T=\"1\">983</PlaceDebut>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("MARTIN"), std::string::npos) << xml;
}

// Petit has been absent since Monday afternoon, without an end yet; it is Monday 10h30. The
// absence is Monday's, not yet Tuesday's nor any later day's.
TEST_F(RequeteHttpAbsencesEtRetardsTest, AnOpenAbsenceRunsUpToNowOnly) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
  // The helper can only write a closed absence, so it is stored as one place, 986, then modified
  // to have the open end.
  const uint32_t ouverte = Absence(FPetit, 986);
  TypeAbsenceEleve absence = absences.Donnees(ouverte);
  absence.PlaceFin = TXiAbsenceEleve::kPlaceFinOuverte;
  ASSERT_TRUE(absences.Modifier(ouverte, absence));
  // The query takes its present time from this function, called when needed. It has to be set
  // before the lists are asked for, so that an open absence ends at the test's Monday and not at
  // the machine's date.
  FBase->Requetes<TRequetesAbsenceEleve>()->SetMaintenant([this] { return FHorloge.Maintenant(); });
  // Created once, outside the loop, since each call to Personnel adds another person.
  const uint32_t personnel = Personnel(true, FClasseA);
  // The day itself, the next day, and the same weekday one week later.
  const struct {
    const char* Jour;
    bool Listee;
  } cas[] = {{"08/12/2025", true}, {"09/12/2025", false}, {"15/12/2025", false}};
  for (const auto& un : cas) {
    const std::string xml = Liste(personnel, un.Jour);
    // Place 986 identifies the open absence; PETIT also has closed ones from the fixture, at 983
    // and 991, so the mere presence of an absence would prove nothing.
    EXPECT_EQ(xml.find("<PlaceDebut T=\"1\">986</PlaceDebut>") != std::string::npos, un.Listee)
        << un.Jour << " " << xml;
  }
  // Tuesday still lists its own closed absence.
  EXPECT_NE(Liste(personnel, "09/12/2025").find("<PlaceDebut T=\"1\">991</PlaceDebut>"),
            std::string::npos);
}

TEST_F(RequeteHttpAbsencesEtRetardsTest, AStaffMemberWithoutTheRightGetsNothing) {
  // He follows the class whose events the first test lists; only the right differs. The reply has
  // no XML text, and Liste checks that it is still not an error.
  EXPECT_EQ(Liste(Personnel(false, FClasseA)), "");
}

}  // namespace
}  // namespace calvane
