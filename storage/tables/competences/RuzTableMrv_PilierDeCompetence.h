#pragma once

// The stored form of the competence pillars ("PILIERDECOMPETENCE"); a base
// before 21 is completed from the national reference after its load. The
// stored record is the row as it stands.

#include <string>

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

TRuzXi* InstancierTableStockee(const TXiPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
