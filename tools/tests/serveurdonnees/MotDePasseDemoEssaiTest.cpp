#include <gtest/gtest.h>

#include <string>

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
