#pragma once

// What the loading code asks of the login-account service, found in the
// base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {

struct IServiceAuthentifiant : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{55E5BB6D-C633-470B-88A5-12F5411C2D1E}");
  // The record replaces the account, under the account's identifier;
  // AActualiserDate: its password's date becomes now. A missing account
  // raises.
  virtual void Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                        bool AActualiserDate) = 0;
};

}  // namespace calvane
