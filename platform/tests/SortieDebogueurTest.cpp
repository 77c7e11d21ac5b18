/*
 * Checks that debugger output lands in the chosen file between the call that directs it there and
 * the one that cuts it off, and at no other time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/journalsysteme/SortieDebogueur.h"

namespace calvane {
namespace {

namespace fsd = std::filesystem;

std::string ContenuSortie(const fsd::path& AFichier) {
  std::ifstream flux(AFichier);
  std::stringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

TEST(SortieDebogueur, WritesLinesToItsFileOnlyWhileDirectedThere) {
  const fsd::path dossier =
      fsd::temp_directory_path() / ("sortie-debogueur-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same number may have left, and makes sure that the
  // nested folders do not exist beforehand.
  fsd::remove_all(dossier);
  const fsd::path fichier = dossier / "Calculateur" / "traces.log";
  EcrireSortieDebogueur("avant");
  DirigerSortieDebogueurVersFichier(fichier.string());
  EcrireSortieDebogueur("un");
  EcrireSortieDebogueur("deux");
  CouperSortieDebogueur();  // writes out what is queued
  EcrireSortieDebogueur("après");
  // Read after the cut, since lines may still be queued before it.
  EXPECT_EQ(ContenuSortie(fichier), "un\ndeux\n");
  std::error_code erreur;
  fsd::remove_all(dossier, erreur);
}

}  // namespace
}  // namespace calvane
