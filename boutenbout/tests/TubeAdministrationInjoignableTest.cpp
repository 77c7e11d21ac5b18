// The administration pipe that cannot be set up: the real web server and the administration
// program's manager each say which step failed and on which path, not only the system's text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "platform/tubes/PointDAttacheTubes.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class TubeAdministrationInjoignable : public essai::FenetreAdministrationEssai {
 protected:
  // Everything the server wrote: its output and its journals.
  std::string JournauxServeur() {
    std::string texte = FServeur->Sortie();
    std::error_code erreur;
    for (const fs::directory_entry& entree :
         fs::recursive_directory_iterator(FDossier / "donnees" / "Serveurs" / "Essai", erreur))
      if (entree.is_regular_file() &&
          (entree.path().extension() == ".log" || entree.path().extension() == ".xml")) {
        std::ostringstream contenu;
        contenu << std::ifstream(entree.path()).rdbuf();
        texte += contenu.str();
      }
    return texte;
  }
};

// Something other than a socket where the server's administration pipe goes: the server runs
// its spaces unadministrable and journals the step and the path; the program's manager of that
// server names the same path.
TEST_F(TubeAdministrationInjoignable, AFileInThePlaceOfThePipeIsNamedByBothPrograms) {
  // The pipe's name, as the server lists itself on a first run.
  const std::string port = PortLibre();
  DemarrerPublication(port);
  ASSERT_FALSE(HasFatalFailure());
  ChargerServeurs();
  ASSERT_FALSE(HasFatalFailure());
  const std::string socket = CheminSocketTube(FGestion->NomTubeNomme());
  FServeurs->Vider();
  ArreterServeur();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(fs::exists(socket));
  std::ofstream(socket) << "pas une socket";

  LancerServeur();
  ASSERT_FALSE(HasFatalFailure());
  const std::string chemin = "« " + socket + " »";
  // The server goes on with its spaces and journals why it cannot be administered.
  EXPECT_TRUE(AttendreReponse(port)) << FServeur->Sortie();
  EXPECT_TRUE(Pomper([&] {
    const std::string journaux = JournauxServeur();
    return journaux.find("(un fichier autre qu'une socket occupe " + chemin + ")") !=
           std::string::npos;
  })) << JournauxServeur();

  ChargerServeurs();
  ASSERT_FALSE(HasFatalFailure());
  FGestion->TenterConnexionSiNecessaire();
  EXPECT_EQ(FGestion->GetEtat(), ESA_Eteint);
  const std::string erreur = FGestion->ErreurConnexion();
  EXPECT_EQ(erreur.rfind("Communication impossible (0x", 0), 0u) << erreur;
  EXPECT_NE(erreur.find("(connexion à la socket " + chemin + ")"), std::string::npos) << erreur;
  FServeurs->Vider();
  ArreterServeur();
}

}  // namespace
}  // namespace calvane
