/*
 * Checks several option wrappers against fixed names, counts and default texts. Options()
 * initialises a wrapper and flattens it into a map, which both tests then query. One test looks at
 * the dotted names that a nested record produces; the other is parameterised and runs once per
 * TCasWrapper row, building a fresh wrapper through the row's factory. No state passes from one
 * case to the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/options/OptionsWrapperImpressionCALVANE.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "application/options/OptionsWrapperServeurHttp.h"

namespace calvane {
namespace {

// Every option of a wrapper, by its dotted name, with its value text.
std::map<std::string, std::string> Options(TOptionsWrapper& AWrapper) {
  AWrapper.Initialiser();
  std::map<std::string, std::string> options;
  // The map holds one entry per name, so two options sharing a name would collapse into one and
  // the size checks would fall short of NbOptions().
  for (int32_t i = 0; i < AWrapper.NbOptions(); ++i)
    options[AWrapper.GetStrIdentifiant(i)] = AWrapper.GetStrValeur(i);
  return options;
}

TEST(OptionsWrappersServeurTest, NestedRecordsGiveDottedKeys) {
  TOptionsWrapperCommunProduitsFichiersInternet wrapper;
  const auto options = Options(wrapper);
  EXPECT_EQ(options.size(), 13u);
  EXPECT_TRUE(options.count("Offuscateur.SupprimerAssert"));
  EXPECT_TRUE(options.count("Offuscateur.MaxCaracteresLigne"));
  // The nested record itself is no option.
  EXPECT_FALSE(options.count("Offuscateur"));
  EXPECT_EQ(wrapper.NomOptions(), "Options CommunProduits Fichiers Internet");
}

// One row of the parameterised test. Creer is a factory and not a ready wrapper, because gtest
// copies its parameters and a std::unique_ptr cannot be copied. Nombre counts all the options
// while Valeurs names just a few of them, so an option added to a wrapper changes Nombre even when
// Valeurs stays as it is.
struct TCasWrapper {
  const char* Nom;
  std::function<std::unique_ptr<TOptionsWrapper>()> Creer;
  size_t Nombre;
  std::vector<std::pair<std::string, std::string>> Valeurs;
};

class OptionsWrappersServeurCasTest : public ::testing::TestWithParam<TCasWrapper> {};

TEST_P(OptionsWrappersServeurCasTest, DeclaresItsOptionsWithTheirDefaults) {
  const std::unique_ptr<TOptionsWrapper> wrapper = GetParam().Creer();
  EXPECT_EQ(wrapper->NomOptions(), GetParam().Nom);
  const auto options = Options(*wrapper);
  EXPECT_EQ(options.size(), GetParam().Nombre);
  for (const auto& [nom, valeur] : GetParam().Valeurs) {
    // The assertion ends the case on a missing name, before at() would throw std::out_of_range.
    ASSERT_TRUE(options.count(nom)) << nom;
    EXPECT_EQ(options.at(nom), valeur) << nom;
  }
}

template <class W>
std::function<std::unique_ptr<TOptionsWrapper>()> Fabrique() {
  // Each call makes a new W whose pointer converts to the base type, so W needs a default
  // constructor and TOptionsWrapper as an accessible base.
  return [] { return std::make_unique<W>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OptionsWrappersServeurCasTest,
    ::testing::Values(
        TCasWrapper{"Options CommunProduits .TRV",
                    Fabrique<TOptionsWrapperCommunProduitsServeurHttp>(),
                    13,
                    {{"ActiverChiffrementAES", "TRUE"},
                     {"ActiverPolling", "FALSE"},
                     {"TelechargementClientPreconfigure.UrlSimulationActive", "FALSE"}}},
        TCasWrapper{"Options CALVANE Impression",
                    Fabrique<TOptionsWrapperImpressionCALVANE>(),
                    8,
                    {{"Parametres.Reinitialisation", "FALSE"}, {"ActiverExportLSL", "TRUE"}}},
        TCasWrapper{"Options .TRV",
                    Fabrique<TOptionsWrapperServeurHttp>(),
                    5,
                    {{"Debug", "FALSE"}, {"imanuelsnathan.simuluerTimeOut", "FALSE"}}},
        TCasWrapper{"Options CALVANE",
                    Fabrique<TOptionsWrapperCALVANE>(),
                    45,
                    {{"TaillePaquetPourHebergement", "0"},
                     {"AdmissionPostBac", "TRUE"},
                     {"VerificationSynchroRequete.actif", "FALSE"}}},
        TCasWrapper{"Options MORVEX",
                    Fabrique<TOptionsWrapperMorvex>(),
                    53,
                    {{"evaluateur.max_agencements_pere_désancres", "240"},
                     {"LatenceImportAutomatique", "200"},
                     {"STSSconetCommun.ImportSTSMaj", "TRUE"},
                     {"RuzSynchro.CheminSupp", "/netsync/api/flux"},
                     {"evaluateur.avec_cache_parties_liees", "[cCacheEnsemble]"}}}));

}  // namespace
}  // namespace calvane
