// The teacher's textbook page of the publisher, through the web registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// PROF is 3A's principal teacher, Léa is in 3A; 4B (level 4EME) and the group LAT are not his.
// His textbook "Maths" is given to LAT, 3A and 4B; he and Léa hold licences of it.
class RequeteHttpManuelsElevesTest : public ::testing::Test {
 protected:
  // Builds the scene in dependency order: the year's dates come first because the pupil's
  // membership of 3A copies them, and classes, group and textbook exist before the relations that
  // carry their numbers.
  RequeteHttpManuelsElevesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("PROF");
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    // Dates count in days, so the year runs from 60 days ago to 200 days ahead and the present
    // falls well inside it.
    annee.SetPremiereDate(FHorloge.Maintenant() - 60);
    annee.SetDerniereDate(FHorloge.Maintenant() + 200);
    FClasseA = FPersonnes.Classe("3A");
    FClasseB = FPersonnes.Classe("4B");
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "4EME";
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    // The class is read, given its level's number and written back. The qualified call names
    // TCustomXi's own Modifier, whatever TXiClasse declares under that name.
    TypeClasse quatrieme = classes.Donnees(FClasseB);
    quatrieme.NumeroNiveau = niveaux.Creer(niveau);
    classes.TCustomXi::Modifier(FClasseB, &quatrieme);
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "LAT";
    FGroupe = groupes.Creer(groupe);
    // This relation alone makes 3A his: 4B and LAT get no such link, which is what puts them in
    // the list outside his teaching.
    TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, FClasseA, FProfesseur});
    FLea = FPersonnes.Eleve("LEA");
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasseA, FLea,
                                   annee.GetPremiereDate(), annee.GetDerniereDate()});
    FManuel = Manuel("Maths", 2, 0);
    auto& proprietaires = TableDeBase<TXiRelationIManuelProprietaire>(*FBase);
    // The two licences differ in key and in status (2 for the teacher, 3 for the pupil), so a page
    // that mixed them up would fail the checks.
    proprietaires.Creer(
        TypeRelationIManuelProprietaire{0, FManuel, PIM_Professeur, FProfesseur, "CLE-PROF", 2, 0});
    proprietaires.Creer(
        TypeRelationIManuelProprietaire{0, FManuel, PIM_Eleve, FLea, "CLE-LEA", 3, 0});
    auto& ressources = TableDeBase<TXiRelationIManuelRessource>(*FBase);
    // The group is inserted last although the page is expected to list it first, so plain
    // insertion order would not pass.
    for (const auto& [genre, numero] : {std::pair{TypeGenreRessource::Classe, FClasseA},
                                        std::pair{TypeGenreRessource::Classe, FClasseB},
                                        std::pair{TypeGenreRessource::Groupe, FGroupe}})
      ressources.Creer(TypeRelationIManuelRessource{0, FManuel, genre, numero});
  }

  // A textbook of the teacher, last sent ASecondes ago.
  uint32_t Manuel(const std::string& ATitre, int32_t AStatut, double ASecondes) {
    // Creates the textbook and returns its number. The age is turned from seconds into days: 180
    // seconds is 180 / 86400, about 0.00208 day before the clock's present. The EAN is derived
    // from the title, "978-Maths" for "Maths".
    TypeIManuel manuel;
    manuel.NumeroProfesseur = FProfesseur;
    manuel.Titre = ATitre;
    manuel.EAN = "978-" + ATitre;
    manuel.UrlCouverture = "https://editeur.essai/couverture?ean=978&t=1";
    manuel.ExistePourEleves = true;
    manuel.Statut = AStatut;
    manuel.DateDernierEnvoi = FHorloge.Maintenant() - ASecondes / 86400;
    return TableDeBase<TXiIManuel>(*FBase).Creer(manuel);
  }
  // Gives the teacher the identifier that the page reports as ExisteIdNathan. It is kept out of
  // the constructor so that a test can also ask for the page without one.
  void AvecIdentifiant() {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
    professeur.IDNathan = "4711";
    professeurs.TCustomXi::Modifier(FProfesseur, &professeur);
  }

  // Opens a teacher's session with the textbook tab and grants FAutoriserNathan, without which the
  // page is refused. A test that needs the refusal clears the flag on the returned session.
  std::unique_ptr<TSessionUtilisateurXmlMrv> Session() {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_IManuels});
    session->ParametresMrv().FAutoriserNathan = true;
    return session;
  }
  TRegistreWebEssai::TAppelWeb Appel(TSessionUtilisateurXmlMrv& ASession,
                                     boost::json::object AParametres = {}) {
    return FRegistre.AppelWeb(ASession, "ManuelsEleves",
                              TRegistreWebEssai::SigneeWeb(O::Onglet_IManuels, AParametres));
  }
  // Sends the request again with the waiting signature of ADepart copied unchanged, as a waiting
  // client would. ADepart must contain that signature, otherwise at() throws.
  TRegistreWebEssai::TAppelWeb Relance(TSessionUtilisateurXmlMrv& ASession,
                                       const TRegistreWebEssai::TAppelWeb& ADepart) {
    boost::json::object racine = TRegistreWebEssai::SigneeWeb(O::Onglet_IManuels);
    racine["_SignatureAttente_"] = ADepart.Reponse.at("_SignatureAttente_");
    return FRegistre.AppelWeb(ASession, "ManuelsEleves", std::move(racine));
  }
  // Classes and groups are numbered apart: a row is found by its kind and number.
  static const boost::json::object* ParNumero(const boost::json::value& AListe, int AGenre,
                                              uint32_t ANumero) {
    // The number is written as text in the JSON and the kind as an integer, hence the conversion
    // of ANumero only. Class 3 and group 3 would share "3" and differ by G alone.
    for (const boost::json::value& element : AListe.as_array())
      if (element.at("G") == AGenre && element.at("N").as_string() == std::to_string(ANumero))
        return &element.as_object();
    return nullptr;
  }

  // Members are built in this order and destroyed in reverse: FPersonnes and FRegistre are given
  // the base, and FRegistre the clock, so both must stay declared above their users.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0, FClasseA = 0, FClasseB = 0, FGroupe = 0, FLea = 0, FManuel = 0;
};

TEST_F(RequeteHttpManuelsElevesTest, TheTextbooksWithTheirKeysClassesAndPupils) {
  // The identifier has to be stored before the call, since the class lists are written only for a
  // teacher who has one.
  AvecIdentifiant();
  auto session = Session();
  const auto appel = Appel(*session, {{"AvecClassesGroupes", true}});
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("ExisteIdNathan"), true);
  EXPECT_EQ(donnees.at("AutoriserConnexionIManuel"), true);
  EXPECT_FALSE(donnees.contains("apresActualisation"));
  // The textbook has status 2, so there is no sending to wait for: neither a waiting signature nor
  // the mark of a refreshed page appears.
  EXPECT_FALSE(appel.Reponse.contains("_SignatureAttente_"));

  // His own class, with its pupils of the day.
  const boost::json::array& siennes = donnees.at("listeClassesGroupes").as_array();
  // One entry only: being given his textbook does not make 4B or LAT his.
  ASSERT_EQ(siennes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(siennes.at(0).at("N").as_string(), std::to_string(FClasseA));
  EXPECT_EQ(siennes.at(0).at("G"), 1);
  ASSERT_EQ(siennes.at(0).at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(siennes.at(0).at("listeEleves").at(0).at("N").as_string(), std::to_string(FLea));

  const boost::json::array& manuels = donnees.at("listeManuels").as_array();
  ASSERT_EQ(manuels.size(), 1u);
  const boost::json::object& manuel = manuels.at(0).as_object();
  EXPECT_EQ(manuel.at("L"), "Maths");
  EXPECT_EQ(manuel.at("EAN"), "978-Maths");
  EXPECT_EQ(manuel.at("statut"), 2);
  EXPECT_EQ(manuel.at("existePourEleves"), true);
  // The expected value goes through CreerStringBrute as well, so the test compares with that
  // helper's form of the address and not with the bare text.
  EXPECT_EQ(manuel.at("url"),
            TJSONUtilitaire::CreerStringBrute("https://editeur.essai/couverture?ean=978&t=1"));
  EXPECT_EQ(manuel.at("envoiNonValide"), false);
  EXPECT_EQ(manuel.at("cle"), "CLE-PROF");
  EXPECT_EQ(manuel.at("statutProp"), 2);
  ASSERT_EQ(manuel.at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("N").as_string(), std::to_string(FLea));
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("cle"), "CLE-LEA");
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("statut"), 3);
  // Its group first, then its classes.
  const boost::json::array& donneesA = manuel.at("listeClassesGroupes").as_array();
  // The textbook's own list keeps all three recipients, his or not, unlike the page's list of his
  // classes.
  ASSERT_EQ(donneesA.size(), 3u) << boost::json::serialize(manuel);
  EXPECT_EQ(donneesA.at(0).at("G"), 2);
  EXPECT_EQ(donneesA.at(1).at("G"), 1);
  EXPECT_EQ(donneesA.at(2).at("G"), 1);
  // What is not his own teaching: 4B with its level, and LAT.
  const boost::json::value& hors = donnees.at("listeClassesGroupeHorsEnseignement");
  // The order of this list is not checked, so its rows are looked up by kind and number. 3A must
  // be missing from it, being already in his own list.
  EXPECT_EQ(hors.as_array().size(), 2u) << boost::json::serialize(hors);
  EXPECT_EQ(ParNumero(hors, 1, FClasseA), nullptr);
  ASSERT_NE(ParNumero(hors, 2, FGroupe), nullptr);
  const boost::json::object* quatrieme = ParNumero(hors, 1, FClasseB);
  ASSERT_NE(quatrieme, nullptr);
  EXPECT_EQ(quatrieme->at("niveau").at("L"), "4EME");
}

// Same request as the full page, but without AvecIdentifiant: asking for the classes is not
// enough, while the textbooks are still listed.
TEST_F(RequeteHttpManuelsElevesTest, WithoutAPublisherIdentifierNoClassesAreWritten) {
  auto session = Session();
  const auto appel = Appel(*session, {{"AvecClassesGroupes", true}});
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("ExisteIdNathan"), false);
  EXPECT_FALSE(donnees.contains("listeClassesGroupes"));
  EXPECT_FALSE(donnees.contains("listeClassesGroupeHorsEnseignement"));
  EXPECT_EQ(donnees.at("listeManuels").as_array().size(), 1u);
}

TEST_F(RequeteHttpManuelsElevesTest, ASendingIsAbandonedAfterThreeMinutes) {
  struct TCas {
    int32_t Statut;
    double Secondes;
    bool NonValide;
    bool Attend;
  };
  // The limit itself counts as too late: at 179 seconds a sending of status 1 is still valid and
  // waited for, at 180 it is invalid and no wait is offered. Statuses 2 and 4 give neither,
  // whatever the flag on the connection.
  const TCas cas[] = {
      {1, 179, false, true}, {1, 180, true, false}, {1, 200, true, false},
      {2, 10, false, false}, {4, 10, false, false},
  };
  // Its licences and classes go first: they name it.
  auto& proprietaires = TableDeBase<TXiRelationIManuelProprietaire>(*FBase);
  for (uint32_t lien : proprietaires.NumerosDIManuel(FManuel)) proprietaires.Supprimer(lien);
  auto& ressources = TableDeBase<TXiRelationIManuelRessource>(*FBase);
  for (uint32_t lien : ressources.NumerosDIManuel(FManuel)) ressources.Supprimer(lien);
  TableDeBase<TXiIManuel>(*FBase).Supprimer(FManuel);
  uint32_t precedent = 0;
  for (const TCas& attendu : cas) {
    SCOPED_TRACE(std::to_string(attendu.Statut) + " " + std::to_string(attendu.Secondes));
    // One textbook at a time: the previous case's row is removed first, so index 0 of the list is
    // the case under test.
    if (precedent) TableDeBase<TXiIManuel>(*FBase).Supprimer(precedent);
    precedent = Manuel("Lettres", attendu.Statut, attendu.Secondes);
    auto session = Session();
    const auto appel = Appel(*session);
    const boost::json::object donnees = appel.Donnees();
    ASSERT_EQ(donnees.at("listeManuels").as_array().size(), 1u);
    EXPECT_EQ(donnees.at("listeManuels").at(0).at("envoiNonValide"), attendu.NonValide);
    // Status 4 is the one in this table that withdraws the permission to connect.
    EXPECT_EQ(donnees.at("AutoriserConnexionIManuel"), attendu.Statut != 4);
    // An assertion rather than an expectation, because the block below reads the signature and
    // would throw if it were missing.
    ASSERT_EQ(appel.Reponse.contains("_SignatureAttente_"), attendu.Attend);
    if (attendu.Attend) {
      const auto& parametres = appel.Reponse.at("_SignatureAttente_").at("Parametres");
      EXPECT_EQ(parametres.at("delai"), 5);
      EXPECT_EQ(parametres.at("deserialisation"), true);
      EXPECT_EQ(parametres.at("sansBlocageInterface"), true);
    }
  }
}

// Ages along the test: 100 seconds at the first call, 130 after the first advance, still under the
// limit of 180, then 190 after the second, which ends the wait.
TEST_F(RequeteHttpManuelsElevesTest, APollWaitsWhileTheSendingIsRecentThenAnswersThePage) {
  Manuel("Lettres", 1, 100);
  auto session = Session();
  const auto depart = Appel(*session);
  ASSERT_TRUE(depart.Reponse.contains("_SignatureAttente_"))
      << boost::json::serialize(depart.Reponse);
  FHorloge.Avancer(30);
  auto poll = Relance(*session, depart);
  // The signature comes back identical, so the next poll can reuse the one from the first answer.
  EXPECT_EQ(poll.Reponse.at("_SignatureAttente_"), depart.Reponse.at("_SignatureAttente_"));
  EXPECT_FALSE(poll.Donnees().contains("listeManuels")) << boost::json::serialize(poll.Reponse);
  FHorloge.Avancer(60);
  poll = Relance(*session, depart);
  EXPECT_FALSE(poll.Reponse.contains("_SignatureAttente_")) << boost::json::serialize(poll.Reponse);
  const boost::json::object donnees = poll.Donnees();
  // Set on the page that ends a wait; a page answered at once does not contain the key.
  EXPECT_EQ(donnees.at("apresActualisation"), true);
  // "Maths" from the constructor and "Lettres" from this test.
  EXPECT_EQ(donnees.at("listeManuels").as_array().size(), 2u);
}

TEST_F(RequeteHttpManuelsElevesTest, ATeacherWithoutThePublishersRightGetsTheRightsMessage) {
  auto session = Session();
  // Takes back the right that Session() has just granted; the tab itself stays open to him, so the
  // refusal comes from this flag.
  session->ParametresMrv().FAutoriserNathan = false;
  const auto appel = Appel(*session);
  EXPECT_TRUE(appel.Erreur());
  EXPECT_FALSE(appel.Donnees().contains("listeManuels"));
}

}  // namespace
}  // namespace calvane
