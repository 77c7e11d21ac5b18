#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "application/administration/Type_ParamInstallationHebergee.h"
#include "application/modele/ApplicationQuelm.h"
#include "application/administration/CodeSortieApplication.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {

// Flags of the installation application.
inline constexpr uint32_t KInstallationDemarrerService = 1;
inline constexpr uint32_t KInstallationMettreAJourVersion = 2;
// Exit code of a run without the administrator's rights.
inline constexpr int32_t KCodeSortieNonAdministrateur = 50000;

// The program started to install or remove its own service (INSTALLATION_HB,
// INSTALLATION_SERVICEWINDOWS, SIGNALEMENT_APPADMIN): it registers the service in the service
// table, stores the web administration's port, updates the installation version in the list of
// administered servers, then ends.
class TApplicationInstallationHebergee : public TApplicationQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationInstallationHebergee, TApplicationQuelm)

 public:
  // Updates the installation version of the running program in the list of administered
  // servers (the remote-administration manager's operation).
  using TypeMiseAJourVersion = std::function<void()>;

  // AParametre: the text form of the record (an empty one installs with GUID "GUID",
  // "localhost" and "8081"); raises "Paramètre incorrect" when it cannot be read.
  // AParametresApplicatifs: the application parameters registered by the create step.
  TApplicationInstallationHebergee(TBouclePrincipale* ABoucle, const std::string& AParametre,
                                   uint32_t AOptions, TRef<IParametresServicesNT> AServiceNT,
                                   TRef<IInformationApplication> AInformation,
                                   TRef<IPersistanceParametresApplicatif> AParametresApplicatifs,
                                   TypeMiseAJourVersion AMiseAJourVersion);

  TRef<IInformationApplication> GetInformationApplication() override { return FInformation; }
  void CreerObjets() override;
  void Demarrer() override;
  void LibererObjets() override;

  const TypeParamInstallationHebergee& Parametre() const { return FParametre; }

 protected:
  virtual bool EstAdministrateur();
  // How a start of the service waits between two looks at its state; empty: the thread sleeps.
  virtual std::function<void(uint32_t AMillisecondes)> AttenteServiceNT() { return {}; }

 private:
  TypeParamInstallationHebergee FParametre;
  uint32_t FOptions;
  TRef<IParametresServicesNT> FServiceNT;
  TRef<IInformationApplication> FInformation;
  TRef<IPersistanceParametresApplicatif> FParametresApplicatifs;
  TypeMiseAJourVersion FMiseAJourVersion;
};

void EnregistrerApplicationInstallationHebergee();

}  // namespace calvane
