// The punishment sessions a staff member supervises over a period.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// LEROY follows class 3A, where PETIT is; the period is the week of 8 December 2025.
class RequeteHttpPunitionsTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Puts PETIT in class 3A from September with no end, so she belongs to it throughout the period
  // asked for. The default staff member is made last, with the right to consult.
  RequeteHttpPunitionsTest() {
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = FPetit = Eleve("PETIT", "Léa");
    inscription.DateDebut = EncoderDate(2025, 9, 1);
    inscription.DateFin = DateInfinie;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Retenue";
    nature.GenrePunition = GP_Retenues;
    nature.Programmable = true;
    FRetenue = natures.Creer(nature);
    FPersonnel = Personnel(true);
  }

  // Makes a staff member, following class 3A in both cases, with a profile of his own. Name and
  // label aside, ADroit changes only the right to consult detentions, so a difference in the
  // answer comes from that right. The profile comes first because the staff row holds its number,
  // and the link to the class comes last because it holds the number of the staff row.
  uint32_t Personnel(bool ADroit) {
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = ADroit ? "Surveillance" : "Accueil";
    profil.Autorisations[MCP_Trv].AutPunition.ConsulterRetenuesEtTIG = ADroit;
    TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    personnel.Nom = ADroit ? "LEROY" : "MOREAU";
    personnel.NumeroAutorisation = profils.Creer(profil);
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    const uint32_t numero = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);
    TypeRelationPersonnelRessource lien;
    lien.NumeroPersonnel = numero;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = FClasseA;
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(lien);
    return numero;
  }
  // Makes a new detention for PETIT at each call. It is requested on 1 December, before the
  // period, so it is the date of a session that brings it into the list and not the date of the
  // request.
  uint32_t Punition() {
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FPetit;
    punition.NumeroNaturePunition = FRetenue;
    punition.DateDemande = EncoderDate(2025, 12, 1);
    punition.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
    punition.CommentaireDemande = "Insolence";
    return punitions.Creer(punition);
  }
  // Adds one session to a punishment. APlaceStockee is the stored place, one more than the place
  // shown: 5 is written as 4, and 0 means no place. A supervisor of 0 means none of that kind.
  uint32_t Seance(uint32_t APunition, TDateTime ADate, uint32_t APlaceStockee,
                  uint32_t ASurveillant, uint32_t AProfesseur = 0) {
    auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
    TypeProgrammationPunition seance;
    seance.NumeroPunition = APunition;
    seance.DateExecution = ADate;
    seance.PlaceExecution = APlaceStockee;
    // Two hours, which the answer writes as 120 minutes.
    seance.DureeExecution = TypeDuree::Heures(2);
    seance.NumeroPersonnelSurveillant = ASurveillant;
    seance.NumeroProfesseurSurveillant = AProfesseur;
    return seances.Creer(seance);
  }
  // Asks for 8 to 12 December 2025 as the given staff member and returns the XML text. A new
  // session is opened at each call, so a test can call it again after moving the clock. An answer
  // without text gives an empty string, which is also what the test of the missing right expects,
  // with no error.
  std::string Punitions(uint32_t APersonnel) {
    auto session = FRegistre.SessionWeb(Espace_Etablissement, APersonnel, {O::Onglet_Punitions});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Punitions);
    donnees["xml"] =
        "<PagePunitions><DateDebut>08/12/2025 00:00:00</DateDebut>"
        "<DateFin>12/12/2025 00:00:00</DateFin></PagePunitions>";
    const auto appel = FRegistre.AppelWeb(*session, "PagePunitions", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    // Restarts the search one character after each hit, so each occurrence is counted once and the
    // loop ends when find gives npos.
    size_t nombre = 0;
    for (size_t position = ATexte.find(AMotif); position != std::string::npos;
         position = ATexte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  }

  // The clock is declared before the registry built from it, since members are initialised in that
  // order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FPetit = 0, FRetenue = 0, FPersonnel = 0;
};

// Of two sessions, one in the period brings both, each with its own session; a stored place
// of 0 writes no place.
TEST_F(RequeteHttpPunitionsTest, TwoSessionsGiveTwoLines) {
  const uint32_t punition = Punition();
  // Dates count in days, so adding 0.5 gives noon. This session falls on 10 December at 12:00,
  // inside the period, and the next one on 14 January, outside it; both hang on the same
  // punishment.
  const uint32_t dedans = Seance(punition, EncoderDate(2025, 12, 10) + 0.5, 5, FPersonnel);
  const uint32_t dehors = Seance(punition, EncoderDate(2026, 1, 14) + 0.5, 0, FPersonnel);
  const std::string xml = Punitions(FPersonnel);
  // The trailing space restricts the match to the element itself, and the opening bracket keeps
  // ProgrammationPunition from being counted.
  EXPECT_EQ(Compter(xml, "<Punition "), 2u) << xml;
  EXPECT_EQ(Compter(xml, "<EstMultiProgrammation T=\"2\">true</EstMultiProgrammation>"), 2u) << xml;
  const size_t premiere =
      xml.find("<ProgrammationPunition G=\"0\" N=\"" + std::to_string(dedans) + "\">");
  const size_t seconde =
      xml.find("<ProgrammationPunition G=\"0\" N=\"" + std::to_string(dehors) + "\">");
  // Both positions must be valid before the text is cut: substr throws when it starts at npos.
  ASSERT_NE(premiere, std::string::npos) << xml;
  ASSERT_NE(seconde, std::string::npos) << xml;
  // Each session is cut out up to its own closing tag, so the places below are looked for in the
  // right session and not just somewhere in the answer.
  const std::string seanceDedans =
      xml.substr(premiere, xml.find("</ProgrammationPunition>", premiere) - premiere);
  const std::string seanceDehors =
      xml.substr(seconde, xml.find("</ProgrammationPunition>", seconde) - seconde);
  // The stored place 5 is written as 4.
  EXPECT_NE(seanceDedans.find("<PlaceExecution T=\"1\">4</PlaceExecution>"), std::string::npos)
      << xml;
  EXPECT_EQ(seanceDehors.find("<PlaceExecution"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DureeProgrammation T=\"20\">120</DureeProgrammation>"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<CommentaireDemande T=\"3\">Insolence</CommentaireDemande>"),
            std::string::npos)
      << xml;
}

// The clock reads Tuesday 9 December 2025, 06:00: a session at 05:00 that day is not yet past,
// it is from the next day on.
TEST_F(RequeteHttpPunitionsTest, ASessionIsPastOnlyFromTheNextDay) {
  // The fraction 5.0 / 24 is 05:00, one hour before the clock's time. A comparison by the hour
  // would already call the session past; only the day counts.
  Seance(Punition(), EncoderDate(2025, 12, 9) + 5.0 / 24, 5, FPersonnel);
  const std::string dejour = Punitions(FPersonnel);
  EXPECT_NE(dejour.find("<estDateExecutionDepassee T=\"2\">false</estDateExecutionDepassee>"),
            std::string::npos)
      << dejour;
  // 86400 seconds are one day, so the clock now reads 10 December, 06:00, while the session stays
  // on the 9th.
  FHorloge.Avancer(86400);
  const std::string lendemain = Punitions(FPersonnel);
  EXPECT_NE(lendemain.find("<estDateExecutionDepassee T=\"2\">true</estDateExecutionDepassee>"),
            std::string::npos)
      << lendemain;
}

// A postponed session is shown at the postponement's date and place.
TEST_F(RequeteHttpPunitionsTest, APostponedSessionTakesItsNewDateAndPlace) {
  const uint32_t punition = Punition();
  // The original date, 26 November, lies outside the period. The session can be listed only
  // through its new date, 11 December.
  const uint32_t seance = Seance(punition, EncoderDate(2025, 11, 26) + 0.5, 3, FPersonnel);
  auto& reports = TableDeBase<TXiReportPunition>(*FBase);
  TypeReportPunition report;
  report.DateReport = EncoderDate(2025, 12, 11) + 0.5;
  report.PlaceReport = 8;
  auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
  // The postponement is a row of its own, and the session points to it by number. The session is
  // read back and changed, so its original date and place stay stored beside the new ones.
  TypeProgrammationPunition ligne = seances.Donnees(seance);
  ligne.NumeroReportPunition = reports.Creer(report);
  ASSERT_TRUE(seances.Modifier(seance, ligne));
  const std::string xml = Punitions(FPersonnel);
  // The two elements are matched together: noon on 11 December, and the new stored place 8 written
  // as 7. The old place, 3, would have given 2.
  EXPECT_NE(xml.find("<DateExecution T=\"7\">11/12/2025 12:00:00</DateExecution>"
                     "<PlaceExecution T=\"1\">7</PlaceExecution>"),
            std::string::npos)
      << xml;
}

// One case of supervision: who is set on the session, and whether the staff member must then see
// it. Nom ends up in the test's name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct TSurveillance {
  const char* Nom;
  bool ParLePersonnel;
  bool ParUnProfesseur;
  bool Listee;
};

class RequeteHttpPunitionsSurveillanceTest : public RequeteHttpPunitionsTest,
                                             public ::testing::WithParamInterface<TSurveillance> {};

TEST_P(RequeteHttpPunitionsSurveillanceTest, ListsWhatTheStaffMemberSupervises) {
  // The teacher is created in every case, even when the session does not name him, so the cases
  // differ only in the two supervisor fields.
  const uint32_t professeur = Professeur("DUPONT", "Jean");
  Seance(Punition(), EncoderDate(2025, 12, 9) + 0.5, 0, GetParam().ParLePersonnel ? FPersonnel : 0,
         GetParam().ParUnProfesseur ? professeur : 0);
  // Presence is compared with the expected flag, so one line covers the cases that must be listed
  // and the one that must not.
  EXPECT_EQ(Punitions(FPersonnel).find("<Punition ") != std::string::npos, GetParam().Listee);
}

// With neither supervisor set, the session is still listed: it belongs to nobody yet, and the
// staff member follows the pupil's class.
INSTANTIATE_TEST_SUITE_P(Surveillances, RequeteHttpPunitionsSurveillanceTest,
                         ::testing::Values(TSurveillance{"ParLui", true, false, true},
                                           TSurveillance{"ParPersonne", false, false, true},
                                           // A teacher's session is not the staff's.
                                           TSurveillance{"ParUnProfesseurSeul", false, true,
                                                         false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The session has no supervisor, a case that is listed for a staff member with the right. MOREAU
// follows the same class, so the empty answer comes from the profile alone.
TEST_F(RequeteHttpPunitionsTest, AStaffMemberWithoutTheRightGetsNothing) {
  Seance(Punition(), EncoderDate(2025, 12, 10) + 0.5, 5, 0);
  EXPECT_EQ(Punitions(Personnel(false)), "");
}

}  // namespace
}  // namespace calvane
