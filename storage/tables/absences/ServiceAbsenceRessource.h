#pragma once

// What the repair code asks of the service of the resources' absences, found
// in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceAbsenceRessource : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}");
  // Creates, for every absence of the table, the course cancellations that
  // it requires and that are missing; one transaction.
  virtual void CreerLesAnnulationsCoursManquantesDues() = 0;
};

}  // namespace calvane
