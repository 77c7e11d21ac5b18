#pragma once

#include <string>

#include "application/bases/RacinesFichiersExternes.h"
#include "schooldata/fichiers/I_ConfigurationFichierExterne.h"

namespace calvane {

// The server's external-file configuration of a school base: each initialisation rebuilds the
// kinds with their folders (a folder configured for a published kind, else the server's cache
// kept in step with the data server) under the base's identifier, and the transaction folder.
class TConfigurationFichierExterneServeurHttp : public TConfigurationFichierExterne {
  CALVANE_CLASSE(TConfigurationFichierExterneServeurHttp, TConfigurationFichierExterne)

 public:
  TConfigurationFichierExterneServeurHttp(TBaseXi* ABase, TDossiersFichiersExternes ADossiers)
      : TConfigurationFichierExterne(ABase), FDossiers(std::move(ADossiers)) {}

  // The text (the base's path) does not change the folders: they follow the base's identifier.
  void Initialiser(const std::string& ATexte) override;

 private:
  TDossiersFichiersExternes FDossiers;
};

// Gives the server's school bases their configuration.
class TInstanciateurConfigurationFichierExterneServeurHttp
    : public TInstanciateurConfigurationFichierExterne {
  CALVANE_CLASSE(TInstanciateurConfigurationFichierExterneServeurHttp,
                 TInstanciateurConfigurationFichierExterne)

 public:
  TInstanciateurConfigurationFichierExterneServeurHttp(TBaseXi* ABase,
                                                       TDossiersFichiersExternes ADossiers)
      : TInstanciateurConfigurationFichierExterne(ABase), FDossiers(std::move(ADossiers)) {}
  TRef<IConfigurationFichierExterne> CreerConfiguration() override;

 private:
  TDossiersFichiersExternes FDossiers;
};

}  // namespace calvane
