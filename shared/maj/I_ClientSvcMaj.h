#pragma once

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/Version.h"
#include "shared/administration/Type_ParamClientSvcMaj.h"
#include "shared/application/InformationApplication.h"
#include "shared/maj/I_SourceJournalEvenements.h"

namespace calvane {

// The update client as the rest of the program sees it, found in the interface registry.
struct IClientSvcMaj : virtual ISourceJournalEvenements {
  static constexpr TGUID IID = TGUID::Depuis("{58DA1C67-183D-4814-A268-A8C518F3A919}");
  virtual bool EstConnecte() = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  virtual TRef<IInformationApplication> GetInformationApplication() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void Demarrer() = 0;
  virtual void Connecter() = 0;
  // The install decision that the settings choose, errors raised to the caller.
  virtual void MettreAJourSelonOptions() = 0;
};

// The entry used when the data server announces its version.
struct IClientSvcMajSecondaire : virtual IClientSvcMaj {
  static constexpr TGUID IID = TGUID::Depuis("{C082FC95-59FE-437C-8CD9-1DE78707117F}");
  // Installs AVersion when it is newer, as InstallerSiNecessaire decides; true when the service
  // stopped the program for the installation during the call.
  virtual bool InstallerVersionServeur(const TypeVersion& AVersion, bool ASiDejaTelechargee,
                                       bool AAutomatique) = 0;
};

// The registered update client; null when none.
inline TRef<IClientSvcMaj> ClientSvcMaj() {
  return TSingletonDictionnaireExtensions::Extension<IClientSvcMaj>();
}

}  // namespace calvane
