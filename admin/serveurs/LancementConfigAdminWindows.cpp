#include "admin/serveurs/LancementConfigAdminWindows.h"

#include <chrono>
#include <string>

#include "platform/processus/Processus.h"
#include "platform/processus/ProgrammeLance.h"

namespace calvane {

namespace {

constexpr std::chrono::minutes KDelaiConfigAdminWindows{5};

}  // namespace

void LancerConfigAdminWindows(const TypeParamConfigAdminWindows& AParam) {
  TProgrammeLance programme({CheminExecutable(), std::string(KMotConfigAdminWindows),
                             TypeParamConfigAdminWindowsH::EnTexte(AParam)},
                            {});
  programme.AttendreFin(KDelaiConfigAdminWindows);
}

}  // namespace calvane
