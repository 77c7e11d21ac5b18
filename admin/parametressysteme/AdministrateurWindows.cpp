/*
 * Answers whether the process has the needed rights, stopping at the first test that settles it.
 */
#include "admin/parametressysteme/AdministrateurWindows.h"

#include <filesystem>

#include "foundation/chemins/QSFile.h"
#include "platform/processus/Processus.h"
#include "platform/services/TableServices.h"
#include "shared/systeme/AdminConfigHttp.h"

namespace calvane {

bool EstAdministrateurWindows() {
  if (EstAdministrateurSysteme()) return true;
  std::error_code erreur;
  const std::string services = TTableServices::DossierParDefaut();
  // The folder is created before its write test, so that a folder merely absent so far does not
  // count as a refusal; a failed creation does.
  std::filesystem::create_directories(services, erreur);
  return !erreur && TFile::DroitReelDEcrireDansRepertoire(services) &&
         !TAdminConfigHttp().AccesRefuse();
}

}  // namespace calvane
