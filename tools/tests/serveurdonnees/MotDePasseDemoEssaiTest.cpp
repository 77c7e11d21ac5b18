#include <gtest/gtest.h>

#include <string>

#include "sessions/cryptage/CryptageXml.h"
#include "tools/serveurdonnees/MotDePasseDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane {
namespace {

// A pupil's entry of her own new password, naming her row and kind.
boost::json::object Saisie(const std::string& ANumero, int64_t AGenre) {
  return boost::json::object{
      {"donnees", boost::json::object{{"nouveauMDP_CONTROLE", "Nouveau34"}}},
      {"InfosSaisie",
       boost::json::object{{"Utilisateur", boost::json::object{{"N", ANumero}, {"G", AGenre}}}}}};
}

// Léa, the pupil of row 1, changes her password; a number or kind that would only name her once
// cut to its width, or a number with more after it, changes no account.
TEST(MotDePasseDemo, OnlyTheUsersOwnRowAndKindNameHerAccount) {
  essai::ImageBaseDemoPreparee();
  EXPECT_TRUE(AppliquerMotDePasseDemo(Saisie("1", 4), 9));
  const struct {
    const char* Numero;
    int64_t Genre;
  } refus[] = {{"4294967297", 4}, {"1", 260}, {"1x", 4}, {"", 4}, {"-1", 4}};
  for (const auto& cas : refus)
    EXPECT_FALSE(AppliquerMotDePasseDemo(Saisie(cas.Numero, cas.Genre), 9))
        << cas.Numero << " " << cas.Genre;
}

// The web server sends the entry's user enciphered under the session's cipher, which the entry
// carries: the user's row reads back only under her kind's table and that cipher; a number in
// clear, one of another table, another session's or a cipher that does not hold together name
// no one.
TEST(MotDePasseDemo, AnEncipheredUserIsReadThroughTheEntrysCipher) {
  essai::ImageBaseDemoPreparee();
  const TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(7, true);
  const TRef<TCryptageXml> autre = Creer<TCryptageXml>(8, true);
  const auto chiffree = [&](const std::string& ANumero, int64_t AGenre,
                            const boost::json::object& ACryptage) {
    boost::json::object saisie = Saisie(ANumero, AGenre);
    saisie["InfosSaisie"].as_object()["Cryptage"] = ACryptage;
    return saisie;
  };
  const boost::json::object parametres = cryptage->GetJSONParametres();
  EXPECT_TRUE(
      AppliquerMotDePasseDemo(chiffree(cryptage->ChiffrerNumero(1, "TXiEleve"), 4, parametres), 9));
  boost::json::object casse = parametres;
  casse["Cle"] = "00";
  const struct {
    std::string Numero;
    int64_t Genre;
    boost::json::object Cryptage;
  } refus[] = {{"1", 4, parametres},
               {cryptage->ChiffrerNumero(1, "TXiResponsable"), 4, parametres},
               {cryptage->ChiffrerNumero(1, "TXiEleve"), 5, parametres},
               {autre->ChiffrerNumero(1, "TXiEleve"), 4, parametres},
               {cryptage->ChiffrerNumero(1, "TXiEleve"), 4, casse},
               {cryptage->ChiffrerNumero(1, "TXiEleve"), 60, parametres}};
  for (const auto& cas : refus)
    EXPECT_FALSE(AppliquerMotDePasseDemo(chiffree(cas.Numero, cas.Genre, cas.Cryptage), 9))
        << cas.Numero << " " << cas.Genre;
}

// A parent sets his child's password: the child is the signature's member, enciphered as the
// browser received her.
TEST(MotDePasseDemo, AChildsPasswordNamesTheEncipheredMember) {
  essai::ImageBaseDemoPreparee();
  const TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(7, true);
  const auto saisie = [&](const std::string& ANumero) {
    return boost::json::object{
        {"donnees", boost::json::object{{"nouveauMDP_CONTROLE", "Nouveau34"}}},
        {"_Signature_",
         boost::json::object{{"membre", boost::json::object{{"N", ANumero}, {"G", 4}}}}},
        {"InfosSaisie", boost::json::object{{"Cryptage", cryptage->GetJSONParametres()}}}};
  };
  EXPECT_TRUE(AppliquerMotDePasseDemo(saisie(cryptage->ChiffrerNumero(1, "TXiEleve")), 12));
  EXPECT_FALSE(AppliquerMotDePasseDemo(saisie("1"), 12));
}

// A forgotten password's new one names the account by the recovery's user; the same numbers
// that name no one in an entry name no one there, and a call without its password changes
// nothing.
TEST(MotDePasseDemo, ARecoveredPasswordNamesItsAccountByTheRecoverysUser) {
  essai::ImageBaseDemoPreparee();
  const auto recuperation = [](const std::string& ANumero, int64_t AGenre) {
    return boost::json::object{{"Utilisateur", boost::json::object{{"N", ANumero}, {"G", AGenre}}},
                               {"MotDePasse", "Nouveau34"}};
  };
  EXPECT_TRUE(AppliquerRecuperationMotDePasseDemo(recuperation("1", 4)));
  EXPECT_FALSE(AppliquerRecuperationMotDePasseDemo(recuperation("4294967297", 4)));
  EXPECT_FALSE(AppliquerRecuperationMotDePasseDemo(recuperation("1", 260)));
  boost::json::object sansMotDePasse = recuperation("1", 4);
  sansMotDePasse.erase("MotDePasse");
  EXPECT_FALSE(AppliquerRecuperationMotDePasseDemo(sansMotDePasse));
}

}  // namespace
}  // namespace calvane
