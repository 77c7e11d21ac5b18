#pragma once

#include <memory>

#include "shared/application/InformationApplication.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"

namespace calvane {

// What the servers and the administration program of one product share to find each other:
// the administration program's component word and the country that name their pipes, and
// the list file of the machine's administered servers with its lock.
inline constexpr const char* KComposantAdministration = "ADMINSERVEURHTTP";
inline constexpr const char* KPaysAdministration = "FR";

// The list of the product's version that AInformation names (its folder created when missing).
std::unique_ptr<TPersistanceInfosServeursAdministres> OuvrirListeServeursAdministres(
    IInformationApplication& AInformation);

}  // namespace calvane
