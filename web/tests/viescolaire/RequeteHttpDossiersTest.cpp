// The school-life files of a pupil in the teacher and family spaces.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <regex>
#include <string>

#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/viescolaire/RequeteHttpDossiers.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// PETIT has a published behaviour file and a published health file of 15 September 2025; the
// clock stands on 1 October 2026, over a year later.
class RequeteHttpDossiersTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpDossiersTest() {
    FPetit = Eleve("PETIT", "Léa");
    FMartin = Eleve("MARTIN", "Zoé");
    // Avancer takes seconds while the difference of two dates is in days, hence the factor 86400.
    // The clock is moved here, before a test opens its session.
    FHorloge.Avancer((EncoderDate(2026, 10, 1) - FHorloge.Maintenant()) * 86400);
    FProfesseur = Professeur("DUPONT", "Jean");
    // DUPONT is the principal teacher of PETIT's class; MARTIN is in no class of his.
    DansClasse(FPetit, FClasseA);
    TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, FClasseA, FProfesseur});
  }

  // Adds a file to PETIT. The comment follows from the category, "Asthme" for CD_Sante and
  // "Bagarre" for the others, and the tests look for these words in the reply. The number of the
  // new row is not returned, so tests that attach elements create their file themselves.
  void Dossier(TypeGenreCategorieDossier ACategorie, TDateTime ADate, bool APublie) {
    auto& dossiers = TableDeBase<TXiDossier>(*FBase);
    TypeDossier dossier = dossiers.NouvelArticle();
    dossier.NumeroEleve = FPetit;
    dossier.GenreCategorieDossier = ACategorie;
    dossier.DateDossier = ADate;
    dossier.PublicationWeb = APublie;
    dossier.Commentaire = ACategorie == CD_Sante ? "Asthme" : "Bagarre";
    dossier.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
    dossiers.Creer(dossier);
  }
  // DUPONT's web profile opens the school-life files.
  void OuvrirLesDossiersAuProfesseur() {
    // The new profile must exist before the teacher's row can point to it. That row is read back
    // whole and rewritten with one field changed, which keeps the rest of what Professeur()
    // stored.
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Dossiers";
    profil.AutInternet.AutDossierVieScolaire.AccesDossierVieScolaire = true;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur fiche = professeurs.Donnees(FProfesseur);
    fiche.NumeroAutorisation = profils.Creer(profil);
    // ASSERT_TRUE requires this helper to return void. On failure it leaves the helper, not the
    // test that called it.
    ASSERT_TRUE(professeurs.Modifier(FProfesseur, fiche));
  }
  // A detention of PETIT requested on ADate.
  uint32_t Punition(TDateTime ADate) {
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    // Zero means that the nature has not been created yet. A second call in the same test reuses
    // the first one, so two punishments share a single nature.
    if (FRetenue == 0) {
      TypeNaturePunition nature = natures.NouvelArticle();
      nature.Libelle = "Retenue";
      nature.GenrePunition = GP_Retenues;
      FRetenue = natures.Creer(nature);
    }
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FPetit;
    punition.NumeroNaturePunition = FRetenue;
    punition.DateDemande = ADate;
    punition.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
    return punitions.Creer(punition);
  }
  // Sends the files request from the family space. The signature names PETIT whatever the
  // argument, and AEleve goes into the XML body alone. Parent(FMartin) therefore sends a body that
  // disagrees with its signature, which is the case the refusal test needs.
  TRegistreWebEssai::TAppelWeb Parent(uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_Dossier});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Dossier, {}, {{"N", std::to_string(FPetit)}, {"G", 4}});
    donnees["xml"] =
        R"(<PageDossiers><Eleve N=")" + std::to_string(AEleve) + R"(" G="4"/></PageDossiers>)";
    return FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees));
  }
  // Gives the text under xml.V, or an empty string when a level is absent or of another type. An
  // empty result does not tell a refusal from an empty page, so tests that care also look at
  // Erreur() or Signature().
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // FRegistre is initialised from this clock, so the clock must remain declared first.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  // These zeros are set before the constructor's body runs, which then fills the first three.
  // FRetenue stays at 0 until Punition() needs it.
  uint32_t FPetit = 0, FMartin = 0, FProfesseur = 0, FRetenue = 0;
};

TEST_F(RequeteHttpDossiersTest, WithoutPublishedFilesAFamilyGetsOnlyTheMessage) {
  Dossier(CD_Sante, EncoderDate(2025, 9, 15), false);
  const auto appel = Parent(FPetit);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  // The whole reply is compared, XML declaration and final newline included, so an extra node
  // beside the message fails the test.
  EXPECT_EQ(Xml(appel),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PageDossiersReponse>"
            "<Message T=\"3\">Aucun dossier particulier publié</Message>"
            "</PageDossiersReponse>\n");
}

// A behaviour file a year old is no longer shown; a health file of the same day is.
TEST_F(RequeteHttpDossiersTest, ABehaviourFileOverAYearOldIsHidden) {
  // With the clock on 1 October 2026, the files of 15 September 2025 are 381 days old and the one
  // of 1 June 2026 is 122 days old. The first two share their date, which leaves the category as
  // their difference.
  Dossier(CD_Comportement, EncoderDate(2025, 9, 15), true);
  Dossier(CD_Sante, EncoderDate(2025, 9, 15), true);
  Dossier(CD_Comportement, EncoderDate(2026, 6, 1), true);
  const std::string xml = Xml(Parent(FPetit));
  EXPECT_NE(xml.find("Asthme"), std::string::npos) << xml;
  // Only the behaviour file of June 2026 is less than a year old.
  const size_t bagarre = xml.find("Bagarre");
  // Stops the test when nothing is found: npos + 1 wraps to 0, and the next search would start
  // again from the beginning.
  ASSERT_NE(bagarre, std::string::npos) << xml;
  EXPECT_EQ(xml.find("Bagarre", bagarre + 1), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Date T=\"7\">01/06/2026</Date>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Aucun dossier"), std::string::npos) << xml;
}

// A family names its own pupil only: another one is refused with the rights message.
TEST_F(RequeteHttpDossiersTest, AFamilyNamingAnotherPupilIsRefused) {
  // The file belongs to PETIT and is published, so its text would be there to find if the reply
  // fell back on the signed pupil.
  Dossier(CD_Sante, EncoderDate(2025, 9, 15), true);
  const auto refus = Parent(FMartin);
  // The pointer is dereferenced just below, so a missing signature has to end the test here.
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_EQ(Xml(refus).find("Asthme"), std::string::npos);
}

// Asks the same question twice in one session, before and after the right is given. The second
// answer must show the file, so a right granted after the session was opened has to take effect.
TEST_F(RequeteHttpDossiersTest, ATeacherWithoutTheFilesRightGetsNothing) {
  Dossier(CD_Sante, EncoderDate(2025, 9, 15), true);
  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const auto appel = FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  // Lacking the right is not an error: the reply is normal and its XML is empty.
  EXPECT_EQ(Xml(appel), "");

  // With it, his count of each kind follows the files.
  OuvrirLesDossiersAuProfesseur();
  // The first request object was moved into AppelWeb, so the second call builds a new one.
  boost::json::object encore = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  encore["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(encore)));
  EXPECT_NE(xml.find("Asthme"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeGenres><Genre G=\"0\">"), std::string::npos) << xml;
  // A pupil without class has no detail to average.
  EXPECT_EQ(xml.find("<Detail>"), std::string::npos) << xml;
}

// One case of the mean: the class's total, its number of pupils and the result expected.
struct TMoyenne {
  int64_t Total;
  int64_t Eleves;
  uint32_t Moyenne;
};

// Stands apart from the fixture above because MoyenneClasse is called on the class itself and
// needs neither database nor session.
class RequeteHttpDossiersMoyenneTest : public ::testing::TestWithParam<TMoyenne> {};

// A class's mean rounds halves to the even neighbour; a class without pupils averages 0.
TEST_P(RequeteHttpDossiersMoyenneTest, RoundsHalvesToEvenAndNeverDividesByZero) {
  EXPECT_EQ(TRequeteHttpDossiers::MoyenneClasse(GetParam().Total, GetParam().Eleves),
            GetParam().Moyenne);
}

INSTANTIATE_TEST_SUITE_P(Moyennes, RequeteHttpDossiersMoyenneTest,
                         ::testing::Values(TMoyenne{0, 0, 0}, TMoyenne{5, 0, 0}, TMoyenne{5, 2, 2},
                                           TMoyenne{7, 2, 4}, TMoyenne{10, 4, 2}, TMoyenne{3, 3, 1},
                                           TMoyenne{2, 3, 1}));

// An element of a file names its event's row and who entered it: the teacher who noted the
// lateness.
TEST_F(RequeteHttpDossiersTest, AnElementNamesItsEventAndWhoEnteredIt) {
  // Without this right the teacher's page comes back empty, as the test of the missing right
  // shows.
  OuvrirLesDossiersAuProfesseur();
  auto& dossiers = TableDeBase<TXiDossier>(*FBase);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.NumeroEleve = FPetit;
  dossier.GenreCategorieDossier = CD_Divers;
  dossier.DateDossier = EncoderDate(2025, 9, 15);
  dossier.PublicationWeb = true;
  dossier.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  const uint32_t numeroDossier = dossiers.Creer(dossier);
  auto& retards = TableDeBase<TXiRetard>(*FBase);
  TypeRetard retard = retards.NouvelArticle();
  retard.NumeroEleve = FPetit;
  retard.Place = 20;
  // This is the number that the RespAdmin node is expected to carry.
  retard.NumeroProfesseur = FProfesseur;
  const uint32_t numeroRetard = retards.Creer(retard);
  // The element joins the file to its event by kind and number, so both rows must have been
  // created before it.
  TableDeBase<TXiElementDossier>(*FBase).Creer(
      TypeElementDossier{0, numeroDossier, GE_Retard, numeroRetard, true});

  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees)));
  // The negative lookahead is tried before each character and stops at the closing tag, so
  // RespAdmin has to be inside the same element and not in a later one. The dot does not match a
  // line break, so the match also relies on the element being written on one line.
  EXPECT_TRUE(std::regex_search(
      xml, std::regex("<ElementDossier [^>]*>(?:(?!</ElementDossier>).)*<RespAdmin G=\"3\" N=\"" +
                      std::to_string(FProfesseur) + "\"")))
      << xml;
  // The quote after the number closes it: without it, row 1 would also match row 12.
  EXPECT_NE(xml.find("<Element G=\"14\" N=\"" + std::to_string(numeroRetard) + "\""),
            std::string::npos)
      << xml;
}

// A teacher sees the documents kept with a file and with its punishment, each under its own
// node; a family sees neither.
TEST_F(RequeteHttpDossiersTest, ATeacherSeesTheDocumentsOfAFileAndOfItsPunishment) {
  OuvrirLesDossiersAuProfesseur();
  auto& dossiers = TableDeBase<TXiDossier>(*FBase);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.NumeroEleve = FPetit;
  dossier.GenreCategorieDossier = CD_Divers;
  // Ten months before the fixture's clock, so the file is less than a year old when the family
  // reads it at the end.
  dossier.DateDossier = EncoderDate(2025, 12, 1);
  dossier.PublicationWeb = true;
  dossier.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  const uint32_t numeroDossier = dossiers.Creer(dossier);
  const uint32_t numeroPunition = Punition(EncoderDate(2025, 12, 1));
  TableDeBase<TXiElementDossier>(*FBase).Creer(
      TypeElementDossier{0, numeroDossier, GE_Punition, numeroPunition, true});
  auto& documents = TableDeBase<TXiDocJointEleve>(*FBase);
  auto& liens = TableDeBase<TXiRelationDocJointEleveEvenementVS>(*FBase);
  // Creates a document of PETIT, then the row that ties it to an event. The label is what the
  // reply is searched for, and the kind tells which sort of row the event number refers to.
  const auto document = [&](const char* ALibelle, TypeGenreEvenementVS AGenre,
                            uint32_t AEvenement) {
    TypeDocJointEleve ligne = documents.NouvelArticle();
    ligne.NumeroEleve = FPetit;
    ligne.LienExterne.NatureDocument = DJ_Fichier;
    ligne.LienExterne.LibellePublie = ALibelle;
    const uint32_t numero = documents.Creer(ligne);
    TypeRelationDocJointEleveEvenementVS lien;
    lien.NumeroDocJointEleve = numero;
    lien.GenreEvenementVS = AGenre;
    lien.NumeroEvenementVS = AEvenement;
    // The link takes its identifier from the table before it is stored. It then goes through
    // TCustomXi's own Creer, which receives a pointer to the row where the other tables here are
    // given the row itself.
    lien.Ident = liens.NouvelIdent();
    liens.TCustomXi::Creer(&lien);
  };
  document("Rapport", GEVS_DossierVS, numeroDossier);
  document("Lettre", GEVS_Punition, numeroPunition);

  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees)));
  // The file's document before its elements, the punishment's inside its element.
  EXPECT_TRUE(std::regex_search(
      xml, std::regex("<Dossier [^>]*>(?:(?!<ElementDossier).)*<PieceJointe [^>]*L=\"Rapport\"")))
      << xml;
  // The lookahead now stops at the closing tag of the element, which keeps "Lettre" within the
  // punishment's element.
  EXPECT_TRUE(std::regex_search(
      xml, std::regex("<ElementDossier [^>]*>(?:(?!</ElementDossier>).)*<PieceJointe "
                      "[^>]*L=\"Lettre\"")))
      << xml;
  const std::string famille = Xml(Parent(FPetit));
  // The file itself must be in the family's reply, otherwise the missing documents would prove
  // nothing.
  EXPECT_NE(famille.find("<Dossier "), std::string::npos) << famille;
  EXPECT_EQ(famille.find("<PieceJointe"), std::string::npos) << famille;
}

// An exchange with the family filed as an element names its row under its own web kind, and
// the medium it went through as its nature.
TEST_F(RequeteHttpDossiersTest, AnExchangeElementNamesItsRowAndItsMedium) {
  OuvrirLesDossiersAuProfesseur();
  auto& dossiers = TableDeBase<TXiDossier>(*FBase);
  TypeDossier dossier = dossiers.NouvelArticle();
  dossier.NumeroEleve = FPetit;
  dossier.GenreCategorieDossier = CD_Social;
  dossier.DateDossier = EncoderDate(2025, 11, 3);
  dossier.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  const uint32_t numeroDossier = dossiers.Creer(dossier);
  // The medium comes first because the exchange stores its number, and the reply has to give that
  // number back in the Nature node.
  const uint32_t lettre =
      TableDeBase<TXiMedia>(*FBase).Creer(TypeMedia{0, OCM_Pre_Lettre, "LET", "Lettre", true, 1});
  TypeCommunication communication;
  communication.NumeroEleve = FPetit;
  communication.NumeroMedia = lettre;
  communication.Date = EncoderDate(2025, 11, 3);
  const uint32_t numero = TableDeBase<TXiCommunication>(*FBase).Creer(communication);
  // The element refers to the exchange by its kind and row number. The medium is not named here
  // and has to be reached through the exchange.
  TableDeBase<TXiElementDossier>(*FBase).Creer(
      TypeElementDossier{0, numeroDossier, GE_Communication, numero, false});

  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees)));
  // Nature must follow the opening tag of Element directly, with nothing between them. The row
  // number and the medium's number are both closed by a quote, so a longer number does not match.
  EXPECT_TRUE(std::regex_search(
      xml, std::regex("<ElementDossier [^>]*>(?:(?!</ElementDossier>).)*<Element G=\"43\" N=\"" +
                      std::to_string(numero) + "\"[^>]*><Nature G=\"2\" N=\"" +
                      std::to_string(lettre) + "\" L=\"Lettre\"")))
      << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The teacher's count of the exchanges with PETIT's family details each with its medium.
// A teacher's files page of a pupil outside his teaching is refused, whatever his rights.
TEST_F(RequeteHttpDossiersTest, ATeacherReadsTheFilesOfHisPupilsOnly) {
  Dossier(CD_Sante, EncoderDate(2025, 9, 15), true);
  // The right is open for both reads, so the refusal can come only from the pupil asked for.
  // PETIT, whose class has DUPONT as principal teacher, serves as the accepted case.
  OuvrirLesDossiersAuProfesseur();
  const auto lire = [&](uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
    // The root carries a default namespace, unlike the other requests of these tests, and the read
    // of PETIT must still be answered without an error.
    donnees["xml"] = R"(<PageDossiers xmlns="urn:x"><Eleve N=")" + std::to_string(AEleve) +
                     R"(" G="4"/></PageDossiers>)";
    return FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees));
  };
  EXPECT_FALSE(lire(FPetit).Erreur());
  const auto autre = lire(FMartin);
  // This refusal is an error, whereas a teacher without the right gets a normal reply with empty
  // XML.
  EXPECT_TRUE(autre.Erreur()) << boost::json::serialize(autre.Reponse);
  EXPECT_EQ(Xml(autre), "");
}

// No file is created here: the detail has to come from the exchange's row alone.
TEST_F(RequeteHttpDossiersTest, ATeachersDetailOfTheFamilyExchanges) {
  OuvrirLesDossiersAuProfesseur();
  const uint32_t appel = TableDeBase<TXiMedia>(*FBase).Creer(
      TypeMedia{0, OCM_Pre_Telephone, "TEL", "Téléphone", false, 1});
  TypeCommunication communication;
  communication.NumeroEleve = FPetit;
  communication.NumeroMedia = appel;
  // Half a day after midnight, which the reply must write as 12:00:00.
  communication.Date = EncoderDate(2025, 11, 3) + 0.5;
  communication.Interlocuteur = "M. PETIT";
  const uint32_t numero = TableDeBase<TXiCommunication>(*FBase).Creer(communication);

  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees)));
  // The fragment is searched for as one literal string, so the order of the nodes and attributes
  // counts, as does the absence of spaces between them.
  EXPECT_NE(xml.find("<Detail><Communication N=\"" + std::to_string(numero) +
                     "\"><Nature G=\"1\" N=\"" + std::to_string(appel) +
                     "\" L=\"Téléphone\"><Code T=\"3\">TEL</Code><EstReponse "
                     "T=\"2\">true</EstReponse><Interlocuteur T=\"3\">M. PETIT</Interlocuteur>"
                     "<Date T=\"7\">03/11/2025 12:00:00</Date></Nature></Communication>"),
            std::string::npos)
      << xml;
}

// A punishment requested before the school year is counted in the pupil's number but neither
// listed in the detail nor counted in the class average, which hold the year's rows only.
TEST_F(RequeteHttpDossiersTest, ThePunishmentDetailHoldsTheSchoolYearOnly) {
  OuvrirLesDossiersAuProfesseur();
  // The two requests are a day short of a year apart. The clock reads October 2026, yet the row of
  // December 2025 is the one expected as the school year's.
  const uint32_t anneePassee = Punition(EncoderDate(2024, 12, 2));
  const uint32_t cetteAnnee = Punition(EncoderDate(2025, 12, 1));

  auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_Dossier});
  boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
  donnees["xml"] =
      R"(<PageDossiers><Eleve N=")" + std::to_string(FPetit) + R"(" G="4"/></PageDossiers>)";
  const std::string xml = Xml(FRegistre.AppelWeb(*session, "PageDossiers", std::move(donnees)));
  // The match holds iterators into xml and not a copy, so xml must be a named string that lives as
  // long as genre. The lazy quantifier ends at the first closing Genre tag, which keeps the other
  // kinds out of the checks below.
  const std::smatch genre = [&] {
    std::smatch trouve;
    std::regex_search(xml, trouve, std::regex(R"(<Genre G="3">.*?</Genre>)"));
    return trouve;
  }();
  // An empty match would give an empty string, on which the check that last year's row is not
  // listed would pass for nothing.
  ASSERT_FALSE(genre.empty()) << xml;
  const std::string punitionsXml = genre.str();
  // Searches the punishments' kind for a row with this number. The quotes on both sides make the
  // match exact.
  const auto listee = [&](uint32_t APunition) {
    return std::regex_search(punitionsXml,
                             std::regex("<Absence [^>]*N=\"" + std::to_string(APunition) + "\""));
  };
  // Both punishments count here, last year's included. The leading ">" keeps 12 from passing for
  // 2.
  EXPECT_NE(punitionsXml.find(">2</Nombre>"), std::string::npos) << punitionsXml;
  EXPECT_TRUE(listee(cetteAnnee)) << punitionsXml;
  EXPECT_FALSE(listee(anneePassee)) << punitionsXml;
  // PETIT is alone in his class: one punishment of the year, an average of one.
  EXPECT_NE(punitionsXml.find(">1</MoyenneClasse>"), std::string::npos) << punitionsXml;
}

}  // namespace
}  // namespace calvane
