#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace calvane {

// One kind of file of a filter: its title and its extension with the dot (".pdf").
struct TypeDefinitionFiltre {
  std::string Titre;
  std::string Extension;
};

// The program's folder and file choices, its save-as sequence for a generated file and the
// small file helpers around them. Filters are pairs "title|pattern|title|pattern". The
// dialogs are modal; every text left empty counts as not given.
class TQSDialogueFichiers {
 public:
  TQSDialogueFichiers() = delete;

  static bool ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre,
                                const std::string& ALabelButton, QWidget* AOwner,
                                bool AActualiseCurrentDir);
  static bool ChoisirFichier(std::string& ANomFile, const std::string& AFilter,
                             const std::string& AExtension, const std::string& AInitialRep,
                             const std::string& ATitre, const std::string& ALabelButton,
                             QWidget* AOwner);
  static bool ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter,
                              const std::string& AExtension, const std::string& AInitialRep,
                              const std::string& ATitre, const std::string& ALabelButton,
                              QWidget* AOwner);
  // AConfirmationEcrasement asks before a file is replaced.
  static bool ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter,
                                           const std::string& AExtension,
                                           const std::string& AInitialRep,
                                           const std::string& ATitre,
                                           const std::string& ALabelButton, QWidget* AOwner,
                                           bool AConfirmationEcrasement = true);
  // Up to six boxes take the titles and states given; their states come back on acceptance.
  static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(
      std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
      const std::string& AGBTitre, const std::vector<std::string>& ATitres,
      std::vector<bool>& AChecked, const std::string& AInitialRep, const std::string& ATitre,
      QWidget* AOwner);
  // The name made safe, the folder made when missing and removed again when nothing went
  // into it; on acceptance ANomFichier is the path chosen without its extension and
  // ANomRepertoire its folder; after a cancel ANomRepertoire is empty.
  static bool EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier,
                                       bool AConfirmationEcrasement,
                                       const std::string& ATypeFichier,
                                       const std::string& AExtension);
  static bool EnregistrerLesFichiersDans(std::string& ANomRepertoire,
                                         const std::string& ATypeFichier,
                                         bool AActualiseCurrentDir);
  // True when the file existed and is gone.
  static bool SupprimerFichierExistant(const std::string& ANomFichier);
  static void OuvertureExplorateur(const std::string& ARepertoire);
  static std::string ConstruireChaineFiltre(const std::vector<TypeDefinitionFiltre>& AFiltres);
};

// A filter of pairs "title|pattern" in the toolkit's form "title (pattern);;...".
QString FiltreQt(const std::string& AFiltre);

}  // namespace calvane
