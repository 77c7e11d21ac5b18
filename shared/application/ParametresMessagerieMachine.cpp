/*
 * Points the mail settings' storage at one file in the common data, or detaches it again. The path
 * comes from a single helper, so the name handed to callers and the file selected stay the same.
 * Selecting builds the persistence objects, which load their file on construction, and then hands
 * them to the storage.
 */
#include "shared/application/ParametresMessagerieMachine.h"

#include <filesystem>

#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/internet/StockageParametresInternet.h"

namespace calvane {

namespace {

std::string DossierParametresMessagerieMachine(IInformationApplication& AInformation) {
  return RepertoireApplication(AInformation, LireRacinesDonnees(), RR_DonneesCommunes, 1, 0,
                               "Commun");
}

}  // namespace

std::string FichierParametresMessagerieMachine(IInformationApplication& AInformation) {
  return DossierParametresMessagerieMachine(AInformation) + "Config.xcfg";
}

void SelectionnerParametresMessagerieMachine(IInformationApplication& AInformation,
                                             const std::string& AAncienFichier) {
  namespace fs = std::filesystem;
  const std::string dossier = DossierParametresMessagerieMachine(AInformation);
  // A folder that cannot be made is told by the first save, with its name.
  std::error_code erreur;
  // The permissions are narrowed only when create_directories reports a new folder; one that was
  // already there keeps the rights it has.
  if (!fs::exists(dossier, erreur) && fs::create_directories(dossier, erreur))
    fs::permissions(dossier, fs::perms::owner_all, erreur);
  // Only ever read: a missing old file reads as empty.
  TRef<IPersistanceParametresApplicatif> ancien;
  if (!AAncienFichier.empty())
    ancien = Creer<TPersistanceParametresApplicatif>(AAncienFichier, nullptr);
  // Both persistence objects are built with a null recuperator, so neither can supply default
  // sections.
  TStockageParametresInternet::SelectionnerFichierParametres(
      Creer<TPersistanceParametresApplicatif>(dossier + "Config.xcfg", nullptr), dossier,
      std::move(ancien));
}

void LibererParametresMessagerieMachine() {
  TStockageParametresInternet::SelectionnerFichierParametres(nullptr, std::string());
}

}  // namespace calvane
