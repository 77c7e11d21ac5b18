#pragma once

#include "application/maj/ImplClientSvcMaj.h"

namespace calvane {

// The two install decisions, without any user interface.
class TClientSvcMajNonGraphique : public TClientSvcMaj {
  CALVANE_CLASSE(TClientSvcMajNonGraphique, TClientSvcMaj)

 public:
  // An installation of a version that failed within this interval is not tried again.
  static constexpr int32_t KIntervalleEchecInstallation = 5;

  using TClientSvcMaj::TClientSvcMaj;
  void ChercherEtInstaller(bool AAutomatique) override;
  void InstallerSiNecessaire(const TypeVersion& AVersion, bool ASiDejaTelechargee,
                             bool AAutomatique) override;

 private:
  TypeVersion VersionProgramme();
  // Downloads AVersion first unless the service holds it.
  void Installer(const TypeVersion& AVersion, bool ADisponible);
};

class TClientSvcMajNonGraphiqueSecondaire : public TClientSvcMajNonGraphique,
                                            public virtual IClientSvcMajSecondaire {
  CALVANE_CLASSE(TClientSvcMajNonGraphiqueSecondaire, TClientSvcMajNonGraphique)
  CALVANE_INTERFACES(TClientSvcMajNonGraphique, IClientSvcMajSecondaire)

 public:
  using TClientSvcMajNonGraphique::TClientSvcMajNonGraphique;
  bool InstallerVersionServeur(const TypeVersion& AVersion, bool ASiDejaTelechargee,
                               bool AAutomatique) override;
};

}  // namespace calvane
