#pragma once

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

// The products that use a template: PQS_MORVEX to PQS_OV.
using TypeProduitsMessage = TEnsemble<TypeProduitQuelmSorbalint, PQS_MORVEX, PQS_OV>;

}  // namespace calvane
