#pragma once

#include <cstdint>
#include <string>

#include "application/modele/ApplicationQuelm.h"
#include "application/programme/CodeSortieApplication.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {

// Modes of the hosted-installation application.
enum TypeModeInstallationHebergee : uint8_t {
  MIH_InstallationHebergee,  // the "CIHB1" parameter of a hosting
  MIH_InstallationService,   // installation of this server's service
  MIH_SignalementAppAdmin,   // a signal to the administration program
};

// The program run for an installation word of the command line. It hands the request over to
// the installer of the system's services; until one is present in this program its start says
// so and ends with a failure, so that no caller takes the installation as done.
class TApplicationInstallationHebergee : public TApplicationQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationInstallationHebergee, TApplicationQuelm)

 public:
  TApplicationInstallationHebergee(TBouclePrincipale* ABoucle, std::string AParametres,
                                   TypeModeInstallationHebergee AMode, std::string ANomGenre,
                                   TRef<IContexteExecution> AContexte, std::string ADossierContexte,
                                   TRef<IParametresServicesNT> AParametresServiceNT,
                                   TRef<IInformationApplication> AInformation);

  TRef<IInformationApplication> GetInformationApplication() override { return FInformation; }
  void Demarrer() override;

  const std::string& Parametres() const { return FParametres; }
  TypeModeInstallationHebergee Mode() const { return FMode; }
  const std::string& NomGenre() const { return FNomGenre; }
  const TRef<IContexteExecution>& Contexte() const { return FContexte; }
  const std::string& DossierContexte() const { return FDossierContexte; }

 private:
  std::string FParametres;
  TypeModeInstallationHebergee FMode;
  std::string FNomGenre;
  TRef<IContexteExecution> FContexte;
  std::string FDossierContexte;
  TRef<IParametresServicesNT> FParametresServiceNT;
  TRef<IInformationApplication> FInformation;
};

}  // namespace calvane
