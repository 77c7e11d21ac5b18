// The meeting pages: the unavailable slots of a session, and the meetings as wishes or planning.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "sessions/cryptage/CryptageXml.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// A session from 17:10 for 30 minutes; parent 20 (Léa's, row 1) cannot come at 17:10, 17:13 and
// 17:20, and the session itself is closed at 17:35.
class RequeteHttpRencontreIndisponibilitesTest : public ::testing::Test {
 protected:
  // Rows are stored in the order they refer to each other: the period before the session that
  // names it, and the session before the unavailable minutes, which need FSession.
  RequeteHttpRencontreIndisponibilitesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FLea = FPersonnes.Eleve("PETIT");
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Ident = 900;
    const uint32_t annee = periodes.TCustomXi::Creer(&periode);
    // The registry's relations name parent 20: the guardians' table holds that row.
    while (TableDeBase<TXiResponsable>(*FBase).NombreArticles() < 20)
      FPersonnes.Responsable("PETIT", "Paul", "", false);
    auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.NumeroPeriodeCalendrier = annee;
    session.Libelle = "Réunion des 4e";
    session.Jour = 46010;
    // Times are minutes since midnight: 17:10 is 1030, the value the page sends back as
    // "debutSession".
    session.DebutSession = 17 * 60 + 10;
    session.Duree = 30;
    // Wishes may be entered from day 45990 to 46005, which includes today, 46000; the meetings
    // themselves take place on 46010.
    session.DebutPublicationDesiderata = 45990;
    session.FinPublicationDesiderata = 46005;
    FSession = sessions.Creer(session);
    Indisponible(GR_Responsable, 20, {17 * 60 + 10, 17 * 60 + 13, 17 * 60 + 20});
    Indisponible(GR_Session, FSession, {17 * 60 + 35});
  }

  // Stores one row of unavailable minutes for a parent or for the session itself, the kind telling
  // which table AElement belongs to. It reads FSession, so the session has to be stored first.
  void Indisponible(TypeGenreRencontre AGenre, uint32_t AElement,
                    std::initializer_list<uint32_t> AMinutes) {
    TypeDisponibiliteRencontre ligne;
    ligne.NumeroSessionRencontre = FSession;
    ligne.GenreElement = AGenre;
    ligne.NumeroElement = AElement;
    // One bit per minute of the day, 32 to a word. 17:10 is minute 1030, so word 32, bit 6; 17:35
    // is minute 1055, so word 32, bit 31. That last bit is why the shifted 1 is unsigned.
    for (uint32_t minute : AMinutes) ligne.Indisponibilites[minute / 32] |= 1u << (minute % 32);
    TableDeBase<TXiDisponibiliteRencontre>(*FBase).Creer(ligne);
  }
  // The "N" of a meeting session as the space's set-up lists it: the row's identifier,
  // enciphered by the session's cipher when it has one.
  static std::string NomSession(uint32_t AIdent, ICryptageXml* ACryptage = nullptr) {
    // The class name is passed along because the cipher uses a key per table: an identifier
    // enciphered for another table would not be read back as a session.
    return ACryptage ? ACryptage->ChiffrerNumero(AIdent, TXiSessionRencontre::ClasseStatique().Nom)
                     : std::to_string(AIdent);
  }
  // The page is given the row's identifier, whereas FSession is the row's number; the two must not
  // be swapped.
  std::string NomSession() const {
    return NomSession(TableDeBase<TXiSessionRencontre>(*FBase).IdentDeNumero(FSession));
  }
  // Opens a new web session for parent 20 and sends one signed request for the given meeting
  // session. The tab opened for the session and the tab signed in the request are the same.
  TRegistreWebEssai::TAppelWeb Appel(const std::string& ASession,
                                     TRef<ICryptageXml> ACryptage = TRef<ICryptageXml>()) {
    // The pupil's name has to be made before the cipher is moved into the web session below; after
    // the move ACryptage is empty and the number would go out in clear.
    const std::string eleve =
        ACryptage ? ACryptage->ChiffrerNumero(FLea, "TXiEleve") : std::to_string(FLea);
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_Rencontre_Indisponibilites},
                                        std::move(ACryptage));
    return FRegistre.AppelWeb(
        *session, "RencontreIndisponibilites",
        TRegistreWebEssai::SigneeWeb(O::Onglet_Rencontre_Indisponibilites,
                                     {{"sessionRencontre", {{"N", ASession}}}},
                                     {{"N", eleve}, {"G", 4}}));
  }
  // Sets travel as text under "V", for example "[2,4]". A missing key throws and fails the test.
  static std::string Ensemble(const boost::json::object& ADonnees, const char* ANom) {
    return std::string(ADonnees.at(ANom).at("V").as_string());
  }

  // FPersonnes and FRegistre work on the base, and FRegistre on the clock too, so both are
  // declared after what they use.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0;
  uint32_t FSession = 0;
};

// Slots count from 17:00: 17:10 is slot 2, 17:20 slot 4, 17:35 slot 7; 17:13 is no slot.
TEST_F(RequeteHttpRencontreIndisponibilitesTest, SlotsCountFromTheWholeHourBeforeTheStart) {
  const auto appel = Appel(NomSession());
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  // Slots last 5 minutes: (1030 - 1020) / 5 = 2 and (1040 - 1020) / 5 = 4. Minute 1033 falls
  // between slots 2 and 3 and is dropped rather than rounded to a neighbour.
  EXPECT_EQ(Ensemble(donnees, "placesIndisponibilites"), "[2,4]")
      << boost::json::serialize(donnees);
  // The session's own closed slot, (1055 - 1020) / 5 = 7, is kept apart from the parent's.
  EXPECT_EQ(Ensemble(donnees, "placesIndisponibilitesSession"), "[7]");
  EXPECT_EQ(donnees.at("debutSession"), 1030);
  EXPECT_EQ(donnees.at("duree"), 30);
  // Today (46000) lies in the wish-entry window, but the pupil has no session of hers.
  EXPECT_EQ(donnees.at("avecSaisie"), false);
}

TEST_F(RequeteHttpRencontreIndisponibilitesTest, AnUnknownSessionIsAnError) {
  // Two ways to name no session: an identifier that belongs to no row, and an empty text.
  for (const std::string& nom : {NomSession(740), std::string()}) {
    const auto appel = Appel(nom);
    // The error text travels in the signature, so a null pointer here would mean the request was
    // accepted. Stopping at once keeps the next line from reading through it.
    ASSERT_NE(appel.Signature(), nullptr) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(appel.Signature()->at("MessageErreur"), "session introuvable") << nom;
    EXPECT_FALSE(appel.Donnees().contains("placesIndisponibilites"));
  }
}

// A browser's session enciphers the rows, each table with its own key: the session as the
// set-up listed it is read back, a text the cipher does not read names none.
TEST_F(RequeteHttpRencontreIndisponibilitesTest, TheSessionIsReadAsTheEncipheredListNamesIt) {
  const TRef<ICryptageXml> cryptage = Creer<TCryptageXml>(12, true);
  // The cipher is passed by copy, so this test keeps its own reference for the second request. The
  // expected slots are those of the session in clear: enciphering changes the names, not the
  // content.
  const auto appel = Appel(
      NomSession(TableDeBase<TXiSessionRencontre>(*FBase).IdentDeNumero(FSession), cryptage.get()),
      cryptage);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(Ensemble(appel.Donnees(), "placesIndisponibilites"), "[2,4]")
      << boost::json::serialize(appel.Reponse);
  const auto illisible = Appel("ZZZZ", cryptage);
  ASSERT_NE(illisible.Signature(), nullptr) << boost::json::serialize(illisible.Reponse);
  EXPECT_EQ(illisible.Signature()->at("MessageErreur"), "session introuvable");
}

// The same session's meetings of Léa's father with her teacher: one at 17:30, one not placed,
// one the teacher does not want.
class RequeteHttpRencontrePlanningTest : public RequeteHttpRencontreIndisponibilitesTest {
 protected:
  // The base fixture's constructor has already run, so the meeting session, Léa and parent 20
  // exist when the meetings are stored.
  RequeteHttpRencontrePlanningTest() {
    FProfesseur = FPersonnes.Professeur("DUPONT");
    FPlacee = Rencontre(17 * 60 + 30, Souhaite);
    // 1440 is 24 x 60, one past the last minute of a day (1439), and marks a meeting without a
    // time; the page shows it as "Non Placée".
    FNonPlacee = Rencontre(1440, Souhaite);
    Rencontre(17 * 60 + 40, PasRencontre);
  }

  // Stores a meeting between Léa and the teacher, then links it to guardian 20, the user who opens
  // the pages in these tests. APlace is a minute of the day, like the session's start.
  uint32_t Rencontre(uint32_t APlace, TypeVoeuRencontre AVoeuProfesseur) {
    auto& rencontres = TableDeBase<TXiRencontre>(*FBase);
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = FSession;
    rencontre.NumeroEleve = FLea;
    rencontre.NumeroProfesseur = FProfesseur;
    rencontre.Place = APlace;
    rencontre.VoeuProfesseur = AVoeuProfesseur;
    const uint32_t numero = rencontres.Creer(rencontre);
    TableDeBase<TXiRelationRencontreResponsable>(*FBase).Creer(
        TypeRelationRencontreResponsable{0, numero, 20});
    return numero;
  }
  // Uses the same text as code and label, so a test can recognise the subject by its label alone.
  uint32_t Matiere(const char* ALibelle) {
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Code = ALibelle;
    matiere.Libelle = ALibelle;
    return matieres.Creer(matiere);
  }
  uint32_t Salle(const char* ANom) {
    auto& salles = TableDeBase<TXiSalle>(*FBase);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = 1;
    // The site is made with the first room and reused by the later ones; 0 means there is none
    // yet. Tests that store no room therefore store no site.
    if (FSite == 0)
      FSite = TableDeBase<TXiSite>(*FBase).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
    salle.NumeroSite = FSite;
    return salles.Creer(salle);
  }
  // Publishes the planning from day ADebut on. The fixture leaves it unpublished, so a test that
  // expects meetings on the planning tab calls this before Planning.
  void PublierPlanning(TDateTime ADebut) {
    auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
    TypeSessionRencontre session = sessions.Donnees(FSession);
    session.PublicationPlanning = true;
    session.DebutPublicationPlanning = ADebut;
    sessions.Modifier(FSession, session);
  }
  // Asks for the meetings page on the given tab, wishes or planning, and returns its data.
  boost::json::object Planning(TypeGenreOngletInternet AOnglet,
                               TRef<ICryptageXml> ACryptage = TRef<ICryptageXml>()) {
    const uint32_t ident = TableDeBase<TXiSessionRencontre>(*FBase).IdentDeNumero(FSession);
    // Both names are made while ACryptage still holds the cipher, because the web session below
    // takes it over.
    const std::string nom = NomSession(ident, ACryptage.get());
    const std::string eleve =
        ACryptage ? ACryptage->ChiffrerNumero(FLea, "TXiEleve") : std::to_string(FLea);
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {AOnglet}, std::move(ACryptage));
    const auto appel = FRegistre.AppelWeb(
        *session, "RencontrePlanning",
        TRegistreWebEssai::SigneeWeb(AOnglet, {{"sessionRencontre", {{"N", nom}}}},
                                     {{"N", eleve}, {"G", 4}}));
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and so need a
    // void function. After an error the caller still receives whatever data came back.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  // Keeps the order of the page's list, so comparing the result also checks that order.
  static std::vector<std::string> Debuts(const boost::json::object& ADonnees) {
    std::vector<std::string> debuts;
    for (const boost::json::value& rencontre : ADonnees.at("listeRencontres").as_array())
      debuts.emplace_back(rencontre.at("debut").as_string());
    return debuts;
  }

  uint32_t FProfesseur = 0;
  uint32_t FPlacee = 0;
  uint32_t FNonPlacee = 0;
  uint32_t FSite = 0;
};

TEST_F(RequeteHttpRencontrePlanningTest, OnTheWishesTabAMeetingTheTeacherRefusedIsLeftOut) {
  // The fixture has not published the planning: the wishes tab does not depend on it. The meeting
  // at 17:40, which the teacher refused, is missing from the list.
  const boost::json::object voeux = Planning(O::Onglet_Rencontre_Desiderata);
  EXPECT_EQ(Debuts(voeux), (std::vector<std::string>{"17:30", "Non Placée"}))
      << boost::json::serialize(voeux);
  EXPECT_EQ(voeux.at("legendevoeux").as_array().size(), 4u);
  EXPECT_TRUE(voeux.contains("autorisations"));
}

TEST_F(RequeteHttpRencontrePlanningTest, AnEncipheredSessionShowsItsMeetings) {
  // Published from today, so the planning can be seen. The request then names both the meeting
  // session and the pupil under the cipher, and the three meetings are found as they are in clear.
  PublierPlanning(46000);
  const boost::json::object planning =
      Planning(O::Onglet_Rencontre_Planning, Creer<TCryptageXml>(12, true));
  EXPECT_EQ(Debuts(planning), (std::vector<std::string>{"17:30", "Non Placée", "17:40"}))
      << boost::json::serialize(planning);
}

TEST_F(RequeteHttpRencontrePlanningTest, ThePublishedPlanningShowsEveryMeeting) {
  PublierPlanning(46000);
  const boost::json::object planning = Planning(O::Onglet_Rencontre_Planning);
  // The meeting refused by the teacher is back, unlike on the wishes tab. The list is not sorted
  // by time: the meeting without a time stands between 17:30 and 17:40, as it was stored.
  EXPECT_EQ(Debuts(planning), (std::vector<std::string>{"17:30", "Non Placée", "17:40"}))
      << boost::json::serialize(planning);
  EXPECT_FALSE(planning.contains("legendevoeux"));
}

// The placed meeting's derived subject gave way to the user's choice, the other's was removed;
// the teacher's rooms of the session were entered highest number first.
TEST_F(RequeteHttpRencontrePlanningTest, MeetingsShowTheChosenSubjectsAndTheTeachersLowestRoom) {
  auto& liensMatieres = TableDeBase<TXiRelationRencontreMatiere>(*FBase);
  // The derived subject comes first and the user's choice second, so the page has to show
  // "ANGLAIS" and not "ZOOLOGIE".
  liensMatieres.Creer(
      TypeRelationRencontreMatiere{0, FPlacee, Matiere("ZOOLOGIE"), Matiere("ANGLAIS")});
  // The empty subject as choice means the user removed it. The page must then leave out the label
  // instead of falling back on "HISTOIRE".
  liensMatieres.Creer(TypeRelationRencontreMatiere{0, FNonPlacee, Matiere("HISTOIRE"),
                                                   TableDeBase<TXiMatiere>(*FBase).MatiereVide()});
  // S01 is stored first and so gets the lower number, but its link is stored second. A page that
  // took the first link found would show S02.
  const uint32_t basse = Salle("S01");
  const uint32_t haute = Salle("S02");
  auto& liensSalles = TableDeBase<TXiRelationSessionRencontreProfSalle>(*FBase);
  liensSalles.Creer(TypeRelationSessionRencontreProfSalle{0, FProfesseur, haute, FSession});
  liensSalles.Creer(TypeRelationSessionRencontreProfSalle{0, FProfesseur, basse, FSession});
  PublierPlanning(46000);
  const boost::json::object planning = Planning(O::Onglet_Rencontre_Planning);
  const boost::json::array& liste = planning.at("listeRencontres").as_array();
  // Stops the test if a meeting is missing, since the next checks read the list by position: 0 is
  // the placed meeting, 1 the one without a time.
  ASSERT_EQ(liste.size(), 3u) << boost::json::serialize(planning);
  EXPECT_EQ(liste[0].at("L"), "ANGLAIS") << boost::json::serialize(liste[0]);
  EXPECT_FALSE(liste[1].as_object().contains("L")) << boost::json::serialize(liste[1]);
  // The room comes from the teacher and the session, not from the meeting, so the meeting without
  // a time and the refused one show it as well.
  for (const boost::json::value& rencontre : liste)
    EXPECT_EQ(rencontre.at("salle").at("L"), "S01") << boost::json::serialize(rencontre);
}

TEST_F(RequeteHttpRencontrePlanningTest, APlanningNotYetPublishedAnswersWhenItWillBe) {
  // Without a publication the message carries no date, as there is none to announce.
  const boost::json::object nonPublie = Planning(O::Onglet_Rencontre_Planning);
  EXPECT_EQ(nonPublie.at("messageNonPublie"), "Le planning de cette session n'est pas publié");
  // The day before the publication starts.
  PublierPlanning(46001);
  const boost::json::object avant = Planning(O::Onglet_Rencontre_Planning);
  EXPECT_EQ(avant.at("messageNonPublie"),
            "Le planning de cette session sera publié à partir du 10/12/2025");
  EXPECT_FALSE(avant.contains("listeRencontres"));
}

}  // namespace
}  // namespace calvane
