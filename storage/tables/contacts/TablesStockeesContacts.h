#pragma once

#include <vector>

#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {

// The instantiators of the stored tables of the contact details' lists, from their domain's table.
void AjouterInstanciateursContacts(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
