/*
 * Checks which application object the factory builds from the words of a command line and from the
 * flag that allows a direct launch. A table of cases feeds one parameterised test, which
 * recognises the result by its dynamic type or, for a refused line, by the message of the
 * exception. The fixture points the program's data and configuration folders at a temporary place
 * before the factory is called. A separate test follows an installation parameter through the
 * factory and back to its text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "application/administration/ApplicationInstallationHebergee.h"
#include "application/administration/ApplicationMinAffichageMessage.h"
#include "application/programme/ApplicationClientPourMaJ.h"
#include "application/programme/FabriqueApplication.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The outcome a case expects: one of four application classes, or an exception instead of an
// object.
enum class TypeAttendu { Installation, ClientMaj, Message, Serveur, Erreur };

// One row of the table. Message is read only when Attendu is Erreur, so the other rows leave it at
// its default.
struct TCasFabrique {
  std::vector<std::string> Mots;
  bool LancementAutorise;
  TypeAttendu Attendu;
  const char* Message = "";
};

class FabriqueApplicationTest : public ::testing::TestWithParam<TCasFabrique> {
 protected:
  void SetUp() override {
    // A folder of its own: the cases run as parallel processes whose objects
    // may lie at the same addresses.
    std::string modele = (fs::temp_directory_path() / "fabrique-XXXXXX").string();
    // mkdtemp writes the final name into the string's own buffer. FDossier is set only once that
    // has succeeded, so TearDown never deletes a path that was not created here.
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
    ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", FDossier.c_str(), 1);
    ::setenv("CALVANE_DOSSIER_CONFIG", (FDossier / "config").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    ::unsetenv("CALVANE_DOSSIER_CONFIG");
    fs::remove_all(FDossier);
  }
  fs::path FDossier;
};

TEST_P(FabriqueApplicationTest, ChoosesTheApplicationOfTheCommandLine) {
  const TCasFabrique& cas = GetParam();
  // The first word stands for the program's path, as argv[0] does; the words of the case follow
  // it.
  std::vector<std::string> mots = {"/opt/calvane/ServeurHttpCalvane"};
  mots.insert(mots.end(), cas.Mots.begin(), cas.Mots.end());
  const TLigneDeCommande ligne(mots);
  // Refused lines are handled apart, since the factory throws and leaves no object to examine.
  if (cas.Attendu == TypeAttendu::Erreur) {
    try {
      CreerApplicationSelonLigne(ligne, nullptr, cas.LancementAutorise);
      FAIL() << "aucune erreur";
    } catch (const Exception& erreur) {
      EXPECT_EQ(erreur.Message(), cas.Message);
    }
    return;
  }
  const std::unique_ptr<TApplicationQuelm> application =
      CreerApplicationSelonLigne(ligne, nullptr, cas.LancementAutorise);
  ASSERT_TRUE(application);
  // dynamic_cast on a pointer gives null for any other class, so each branch fails if the factory
  // chose wrongly.
  switch (cas.Attendu) {
    case TypeAttendu::Installation:
      EXPECT_TRUE(dynamic_cast<TApplicationInstallationHebergee*>(application.get()));
      break;
    case TypeAttendu::ClientMaj:
      EXPECT_TRUE(dynamic_cast<TApplicationClientPourMaJ*>(application.get()));
      break;
    case TypeAttendu::Message: {
      auto* message = dynamic_cast<TApplicationMinAffichageMessage*>(application.get());
      ASSERT_TRUE(message);
      EXPECT_EQ(message->Titre(), "Lancement impossible");
      break;
    }
    case TypeAttendu::Serveur:
      EXPECT_TRUE(dynamic_cast<TApplicationServeurHttp*>(application.get()));
      break;
    // Cannot be reached, as error cases returned above; it is listed so that the switch names
    // every enumerator.
    case TypeAttendu::Erreur:
      break;
  }
}

// The flag decides when no command word is recognised: an empty line gives the message application
// with false and the server with true. "-Port" with a value does not count as permission, whereas
// "/SVC" and "-svc" lead to the server even with false, which also shows that either prefix and
// either case is accepted. The two INSTALLATION_HB error rows differ in cause: the first has no
// parameter at all, the second has one whose last item lacks its closing semicolon.
INSTANTIATE_TEST_SUITE_P(
    Cas, FabriqueApplicationTest,
    ::testing::Values(
        // The command words are compared case included: in lower case they are no command.
        TCasFabrique{{"installation_hb"}, false, TypeAttendu::Message},
        TCasFabrique{{"INSTALLATION_HB", "CIHB1;GAIH_Installation;{g};a;8080;", "-maj"},
                     false,
                     TypeAttendu::Installation},
        TCasFabrique{{"INSTALLATION_SERVICEWINDOWS"}, false, TypeAttendu::Installation},
        TCasFabrique{{"SIGNALEMENT_APPADMIN"}, false, TypeAttendu::Installation},
        TCasFabrique{{"INSTALLATION_HB"}, false, TypeAttendu::Erreur, "Paramètre incorrect"},
        TCasFabrique{{"INSTALLATION_HB", "CIHB1;GAIH_Installation;{g};a;8080"},
                     false,
                     TypeAttendu::Erreur,
                     "Chaîne de caractères tronquée"},
        TCasFabrique{{"-maj"}, false, TypeAttendu::ClientMaj},
        TCasFabrique{{"/testmaj"}, false, TypeAttendu::ClientMaj},
        TCasFabrique{{}, false, TypeAttendu::Message},
        TCasFabrique{{"-Port", "8090"}, false, TypeAttendu::Message},
        TCasFabrique{{"/SVC"}, false, TypeAttendu::Serveur},
        TCasFabrique{{"-svc"}, false, TypeAttendu::Serveur},
        TCasFabrique{{}, true, TypeAttendu::Serveur}));

// In the C++ literal "a\\;b" is the text a\;b, where the backslash keeps the semicolon from ending
// the item. The parsed address is therefore "a;b", and writing the parameter out must put the
// backslash back.
TEST(FabriqueApplicationInstallationTest, TheHostedInstallationCarriesTheParameterWrittenBack) {
  const fs::path dossier = fs::temp_directory_path() / "fabrique-installation";
  ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", dossier.c_str(), 1);
  ::setenv("CALVANE_DOSSIER_CONFIG", (dossier / "config").c_str(), 1);
  // The folder variables are set before this point because they have to be in place when the
  // factory builds the application.
  const TLigneDeCommande ligne(
      {"/opt/p", "INSTALLATION_HB", "CIHB1;GAIH_Installation;{g};a\\;b;8080;"});
  const auto application = CreerApplicationSelonLigne(ligne, nullptr, false);
  auto* installation = dynamic_cast<TApplicationInstallationHebergee*>(application.get());
  ASSERT_TRUE(installation);
  EXPECT_EQ(installation->Parametre().EnChaine(), "CIHB1;GAIH_Installation;{g};a\\;b;8080;");
  EXPECT_EQ(installation->Parametre().ConfigAdministrationDistance.AdresseEcoute, "a;b");
  ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  ::unsetenv("CALVANE_DOSSIER_CONFIG");
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
