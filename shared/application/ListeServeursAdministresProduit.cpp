/*
 * Builds the store of administered servers from the application's information: the level 1 folder
 * of the common data, created on the way, holds the list, the lock name combines product word,
 * component, version and country, and "1" becomes the root's VERSION.
 */
#include "shared/application/ListeServeursAdministresProduit.h"

#include "shared/application/RepertoiresApplication.h"

namespace calvane {

std::unique_ptr<TPersistanceInfosServeursAdministres> OuvrirListeServeursAdministres(
    IInformationApplication& AInformation) {
  return std::make_unique<TPersistanceInfosServeursAdministres>(
      RepertoireApplication(AInformation, LireRacinesDonnees(), RR_DonneesCommunes, 1,
                            KRepertoireCree, KComposantAdministration),
      TPersistanceInfosServeursAdministres::NomMutex(AInformation.MotProduit(),
                                                     KComposantAdministration,
                                                     AInformation.Version(), KPaysAdministration),
      "1");
}

}  // namespace calvane
