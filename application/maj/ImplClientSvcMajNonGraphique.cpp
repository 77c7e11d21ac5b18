#include "application/maj/ImplClientSvcMajNonGraphique.h"

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

TypeVersion TClientSvcMajNonGraphique::VersionProgramme() {
  TRef<IInformationApplication> information = Client().GetInformationApplication();
  return information ? information->Version() : TypeVersion{};
}

void TClientSvcMajNonGraphique::Installer(const TypeVersion& AVersion, bool ADisponible) {
  if (!ADisponible) Client().TelechargerVersion(AVersion);
  Client().InstallerVersion(AVersion);
}

void TClientSvcMajNonGraphique::ChercherEtInstaller(bool AAutomatique) {
  try {
    const TypeVersion programme = VersionProgramme();
    const TypeVersion version = Client().ChercherDerniereVersion(!AAutomatique);
    Client().SetMeilleureVersion(version);
    if (!(version > programme)) return;
    if (Client().EstLancePourMaj() || !AAutomatique) {
      Installer(version, Client().VersionDisponible(version));
      return;
    }
    if (Client().GetParam().MajDemarrage &&
        !Client().InstallerVersionAEchoue(version, KIntervalleEchecInstallation))
      Installer(version, Client().VersionDisponible(version));
  } catch (...) {
    if (!AAutomatique) throw;
  }
}

void TClientSvcMajNonGraphique::InstallerSiNecessaire(const TypeVersion& AVersion,
                                                      bool ASiDejaTelechargee, bool AAutomatique) {
  Client().SetMeilleureVersion(AVersion);
  if (!(AVersion > VersionProgramme())) return;
  try {
    const bool disponible = Client().VersionDisponible(AVersion);
    if (Client().EstLancePourMaj() || !AAutomatique) {
      Installer(AVersion, disponible);
      return;
    }
    if (Client().GetParam().MajDemarrage && (disponible || !ASiDejaTelechargee) &&
        !Client().InstallerVersionAEchoue(AVersion, KIntervalleEchecInstallation))
      Installer(AVersion, disponible);
  } catch (...) {
    if (!AAutomatique) throw;
  }
}

bool TClientSvcMajNonGraphiqueSecondaire::InstallerVersionServeur(const TypeVersion& AVersion,
                                                                  bool ASiDejaTelechargee,
                                                                  bool AAutomatique) {
  InstallerSiNecessaire(AVersion, ASiDejaTelechargee, AAutomatique);
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  return boucle && boucle->Termine();
}

}  // namespace calvane
