/*
 * Carries the web spaces' security settings between server and administration program.
 * GetParametres returns the whole record, while each setter sends a single value, so one setting
 * changes without the others being sent back. The privileged addresses have no setter for the
 * list: they are added, removed or replaced one at a time.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The security settings of the web spaces as the administration program shows them.
struct TypeParametresSecuriteHttp {
  int32_t DureeExpirationSession = 0;
  bool QuarantaineIPSuspecte = false;
  int32_t DureeQuarantaineIPSuspecte = 0;
  int32_t NombreDeTentativesAvantBlacklistage = 0;
  // An entry is identified by its text: ModifierIPAdressePrivilegiees takes the old address and
  // the new one, not a position.
  std::vector<std::string> ListeIPAdressesPrivilegiees;
};
// A field added to the record must be listed here too, since code that walks the description sees
// only the listed members.
BOOST_DESCRIBE_STRUCT(TypeParametresSecuriteHttp, (),
                      (DureeExpirationSession, QuarantaineIPSuspecte, DureeQuarantaineIPSuspecte,
                       NombreDeTentativesAvantBlacklistage, ListeIPAdressesPrivilegiees))

// The blacklist's settings over the administration pipe; only GetParametres may be called
// before the session key.
#define CALVANE_METHODES_IServiceASSecuriteHttp(M)                          \
  M(TypeParametresSecuriteHttp, GetParametres)                              \
  M(void, SetDureeExpirationSession, (int32_t, AValue))                     \
  M(void, SetQuarantaineIPSuspecte, (bool, AValue))                         \
  M(void, SetDureeQuarantaineIPSuspecte, (int32_t, AValue))                 \
  M(void, SetNombreDeTentativesAvantBlacklistage, (int32_t, AValue))        \
  M(void, AjouterIPAdressePrivilegiees, (const std::string&, AAdresse))     \
  M(void, SupprimerIPAdressePrivilegiees, (const std::string&, AAdresse))   \
  M(void, ModifierIPAdressePrivilegiees, (const std::string&, AAdresseOrg), \
    (const std::string&, AAdresse))                                         \
  M(void, EffacerBlackList)
CALVANE_INTERFACE_INVOCABLE(IServiceASSecuriteHttp, ::calvane::IInterface,
                            "{1BBC9DEE-20E5-4BFF-A1C2-2A84951ECB55}",
                            CALVANE_METHODES_IServiceASSecuriteHttp);

void EnregistrerServiceASSecuriteHttp();

}  // namespace calvane
