#include "application/programme/ApplicationInstallationHebergee.h"

#include <iostream>

#include "foundation/erreurs/Exception.h"

namespace calvane {

TApplicationInstallationHebergee::TApplicationInstallationHebergee(
    TBouclePrincipale* ABoucle, std::string AParametres, TypeModeInstallationHebergee AMode,
    std::string ANomGenre, TRef<IContexteExecution> AContexte, std::string ADossierContexte,
    TRef<IParametresServicesNT> AParametresServiceNT, TRef<IInformationApplication> AInformation)
    : TApplicationQuelm(ABoucle),
      FParametres(std::move(AParametres)),
      FMode(AMode),
      FNomGenre(std::move(ANomGenre)),
      FContexte(std::move(AContexte)),
      FDossierContexte(std::move(ADossierContexte)),
      FParametresServiceNT(std::move(AParametresServiceNT)),
      FInformation(std::move(AInformation)) {}

void TApplicationInstallationHebergee::Demarrer() {
  TApplicationQuelm::Demarrer();
  std::cerr << "L'installation des services n'est pas disponible dans ce programme." << std::endl;
  SetCodeSortie(KSortieEchec);
  throw EAbort();
}

}  // namespace calvane
