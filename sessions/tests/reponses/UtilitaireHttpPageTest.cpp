/*
 * Follows a page link through its two conversions: PageVersChaine turns a page record into the
 * link's parameter, enciphered or not, and PageVersJSON turns that parameter into the text given
 * to the client. The link holds plain row identifiers inside its own cipher, under the page key,
 * while the client's text names rows with the session's cipher whenever one is lent to the shared
 * TXmlDonnee. The tests also fix which parameters are refused and how the page key is stored
 * between starts.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>

#include "platform/fichiers/FichierPrive.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

constexpr const char* KClePageEssai = "ClePageEssai0123";

class UtilitaireHttpPageTest : public ::testing::Test {
 protected:
  // A link to a pupil's absences of a period, as the home-page widgets make them.
  TypeHttpPage PageAbsences() const {
    TypeHttpPage page;
    page.GenreEspace = TypeGenreEspace::Espace_Parent;
    page.GenreOnglet = TypeGenreOngletInternet::Onglet_Absences;
    page.GenreAffichage = 1;
    // Rows are named by their identifier and not by their row number, so the number of the base's
    // pupil is converted first in FIdentEleve.
    page.Membre.IdentArticle = FIdentEleve;
    page.Periode.IdentArticle = 7;
    page.Date = 46000.5;
    page.GenreAbsence = TypeHttpRessource::HttpRessource_Etablissement;
    // The message is not carried by the link: the texts expected from PageVersChaine have no such
    // member, and PageVersJSON takes it from the record passed beside the link.
    page.Message = "à voir";
    return page;
  }

  essai::TBaseEspacesEssai FBase;
  TXmlDonnee FXmlDonnee{*FBase.Base};
  TRef<TCryptageXml> FCryptage = Creer<TCryptageXml>(4242, true);
  // Computed from FBase during construction, so it must stay declared after it.
  const uint32_t FIdentEleve = FBase.Base->Table<TXiEleve>().IdentDeNumero(FBase.Eleve);
};

TEST_F(UtilitaireHttpPageTest, ALinksParameterHoldsTheTabAndOnlyTheFieldsThatAreSet) {
  const TUtilitaireHttpPage clair(FXmlDonnee, false, KClePageEssai);
  TypeHttpPage page;
  // The tab is written even when it is 0; the other fields appear only once they are set.
  page.Init();
  std::string texte;
  EXPECT_TRUE(clair.PageVersChaine(page, texte));
  EXPECT_EQ(texte, R"({"Onglet":0})");
  page = PageAbsences();
  page.Utilisateur.IdentArticle = 3;
  page.Service.IdentArticle = 9;
  EXPECT_TRUE(clair.PageVersChaine(page, texte));
  // Members come in a fixed order, whatever the order of assignment. The date 46000.5 is a JSON
  // number in the exponent form 4.60005E4, which the exact comparison depends on.
  EXPECT_EQ(texte, R"({"Onglet":19,"Utilisateur":3,"Membre":)" + std::to_string(FIdentEleve) +
                       R"(,"Affichage":1,"Periode":7,"Service":9,"Date":4.60005E4,"Absence":10})");
  // With the option the same text travels enciphered under the page key.
  const TUtilitaireHttpPage chiffre(FXmlDonnee, true, KClePageEssai);
  std::string lien;
  EXPECT_TRUE(chiffre.PageVersChaine(page, lien));
  EXPECT_NE(lien, texte);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(lien, KClePageEssai, {}, false), texte);
}

TEST_F(UtilitaireHttpPageTest, TheClientsFormNamesEachRowAsTheRepliesOfTheSessionDo) {
  const TUtilitaireHttpPage utilitaire(FXmlDonnee, true, KClePageEssai);
  std::string lien;
  utilitaire.PageVersChaine(PageAbsences(), lien);
  TypeHttpPage message;
  message.Message = "à voir";
  std::string texte;
  {
    // While the session's cipher is lent, the identifiers decoded from the link are enciphered
    // again for the client.
    TPretCryptageXml pret(FXmlDonnee, FCryptage.get());
    ASSERT_TRUE(utilitaire.PageVersJSON(lien, message, texte));
    const boost::json::object page = boost::json::parse(texte).as_object();
    // The pupil is named by the identifier its reply elements carry in this session.
    EXPECT_EQ(page.at("Membre").as_string(), FXmlDonnee.FEleve->CoderIdent(FIdentEleve));
    // Deciphering takes the table's name as well as the text, and gives back the 7 put in the
    // link.
    EXPECT_EQ(FCryptage->DechiffrerNumero(page.at("Periode").as_string(), "TXiPeriodeNotation"),
              7u);
  }
  // Outside a call the identifiers are plain; without a parameter the record is taken as
  // given, and rows left unset read "0".
  ASSERT_TRUE(utilitaire.PageVersJSON(lien, message, texte));
  EXPECT_EQ(texte, R"({"Onglet":19,"Affichage":1,"Membre":")" + std::to_string(FIdentEleve) +
                       R"(","Periode":"7","Palier":"0","Competence":"0","Service":"0",)"
                       R"("Date":4.60005E4,"Absence":10,"message":"à voir"})");
  TypeHttpPage vide;
  vide.Init();
  // An empty parameter is not treated as a failed decoding, even with the option on: the record
  // passed in is written out. Display, date and absence are left out when unset, unlike the rows.
  ASSERT_TRUE(utilitaire.PageVersJSON("", vide, texte));
  EXPECT_EQ(texte, R"({"Onglet":0,"Membre":"0","Periode":"0","Palier":"0","Competence":"0",)"
                   R"("Service":"0","message":""})");
}

// What a visitor may put in a page address: each is refused, nothing is read from it.
TEST_F(UtilitaireHttpPageTest, AParameterThatDoesNotDecodeOrHoldsAValueOutOfRangeIsRefused) {
  const TUtilitaireHttpPage chiffre(FXmlDonnee, true, KClePageEssai);
  const TUtilitaireHttpPage clair(FXmlDonnee, false, KClePageEssai);
  const std::string bon = R"({"Onglet":19,"Membre":5})";
  struct TCas {
    const char* Nom;
    std::string Parametre;
    bool Chiffre;
  };
  // The foreign key has the same sixteen characters in length, so its row does not fail on length
  // alone. With the option on, plain JSON is refused and not taken as a fallback. The numeric rows
  // sit just past or outside a range: 300 does not fit a byte, and 4294967296 is the first value
  // beyond 32 bits.
  const TCas cas[] = {
      {"autre clé", TCryptageInternet::FluxCrypteString(bon, "AutreCle01234567", {}, false), true},
      {"non hexadécimal", "ZZ" + TCryptageInternet::FluxCrypteString(bon, KClePageEssai, {}, false),
       true},
      {"en clair sous l'option", bon, true},
      {"pas du JSON", "Onglet=19", false},
      {"un tableau", "[19]", false},
      {"onglet hors des octets", R"({"Onglet":300})", false},
      {"onglet en texte", R"({"Onglet":"19"})", false},
      {"membre négatif", R"({"Onglet":19,"Membre":-1})", false},
      {"membre de 33 bits", R"({"Onglet":19,"Membre":4294967296})", false},
      {"date en texte", R"({"Onglet":19,"Date":"hier"})", false},
      {"genre d'absence inconnu", R"({"Onglet":19,"Absence":61})", false},
      {"trop long", R"({"Onglet":19,"message":")" + std::string(4096, 'x') + R"("})", false},
  };
  for (const TCas& un : cas) {
    // A refusal must leave the output as it was, so that no half-read page reaches the caller.
    std::string texte = "inchangé";
    EXPECT_FALSE((un.Chiffre ? chiffre : clair).PageVersJSON(un.Parametre, TypeHttpPage{}, texte))
        << un.Nom;
    EXPECT_EQ(texte, "inchangé") << un.Nom;
  }
  // The text most rows are derived from is accepted plain and enciphered, which ties the refusals
  // above to what each row changes.
  std::string texte;
  EXPECT_TRUE(clair.PageVersJSON(bon, TypeHttpPage{}, texte));
  EXPECT_TRUE(chiffre.PageVersJSON(
      TCryptageInternet::FluxCrypteString(bon, KClePageEssai, {}, false), TypeHttpPage{}, texte));
}

TEST(ClePageEspaces, DrawnAtTheFirstStartOwnerOnlyThenReadBack) {
  // The random suffix keeps runs that share the temporary directory apart.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("cle_page_" + TCryptageInternet::GenererAleas(8));
  std::filesystem::remove_all(dossier);
  // Neither the folder nor its "Cles" subfolder exists yet, so the first call has to create them
  // before writing the key.
  const std::string fichier = (dossier / "Cles" / "ClePageEspaces.cle").string();
  const std::string cle = TUtilitaireHttpPage::ChargerOuCreerClePage(fichier);
  EXPECT_EQ(cle.size(), TUtilitaireHttpPage::KLongueurClePage);
  // Octal 0600: read and write for the owner, nothing for the group or others.
  EXPECT_EQ(ModeFichier(fichier), 0600);
  EXPECT_EQ(TUtilitaireHttpPage::ChargerOuCreerClePage(fichier), cle);
  ASSERT_TRUE(EcrireFichierPrive(fichier, "courte\n"));
  // A stored key of the wrong length raises an exception and is not silently replaced by a new
  // one.
  EXPECT_THROW(TUtilitaireHttpPage::ChargerOuCreerClePage(fichier), Exception);
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
