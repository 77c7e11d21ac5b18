#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Version.h"
#include "platform/fichiers/VerrouNomme.h"

namespace calvane {

struct TypeInfosServeurAdministre {
  std::string NomTubeNomme;
  std::string Nom;
  std::string Descriptif;
  // The key of an entry.
  std::string IdentifiantServiceWindows;
  std::string CheminCompletExe;
  TypeVersion Version;
  std::string GUID;
};

// The list of the servers that the administration programs of this machine administer, in
// "ListeServeursAdministrables.xml". Several processes touch the file: every operation holds
// a machine-wide lock from before loading the file until after saving it.
class TPersistanceInfosServeursAdministres {
 public:
  static constexpr std::string_view KNomFichier = "ListeServeursAdministrables.xml";

  // ADossier: the component's folder of the machine's common application data (created
  // when missing); ANomMutex: the machine-wide lock's name (NomMutex); AVersionParametres: the
  // VERSION the file's root carries.
  TPersistanceInfosServeursAdministres(const std::string& ADossier, std::string_view ANomMutex,
                                       std::string AVersionParametres);

  // "Global\" followed by the product word, the component, the first two version numbers
  // and the distribution country, without separators.
  static std::string NomMutex(std::string_view AMotProduit, std::string_view AIDComposant,
                              const TypeVersion& AVersion, std::string_view APays);

  // The entries in file order. An entry whose program file no longer exists is removed from
  // the file (saved then) and left out; a file that exists but cannot be examined counts as
  // present. Adding a server reads the entries the same way first.
  std::vector<TypeInfosServeurAdministre> GetInfosServeursAdministres();
  // Adds or replaces the entry of the identifier (ignoring case); false when an identical
  // entry is already there or the file could not be saved. AAncienneVersion receives the
  // version of a replaced entry whose version differs, else an empty version.
  bool AjouterInfosServeur(const TypeInfosServeurAdministre& AInfos, TypeVersion& AAncienneVersion);
  // True when an entry was removed and the file saved.
  bool SupprimerServeur(std::string_view AIdentifiantServiceWindows);
  // Writes the version into every entry of that program (exact path first, else ignoring
  // case).
  void MettreAJourVersionInstallation(std::string_view ACheminCompletExe,
                                      const TypeVersion& ANouvelleVersion);

  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  std::string FVersionParametres;
  TVerrouNomme FMutex;
};

}  // namespace calvane
