#pragma once

// The forecast structures of the next year: for a level and a subject, the
// hours, weighting and numbers of classes and groups.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSousMatiere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t NumeroPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  TypeModaliteDElection Modalite = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeStructurePRV, (),
                      (Ident, NumeroNiveau, NumeroMatiere, NumeroSousMatiere, NumeroDiscipline,
                       NumeroPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes,
                       GenreDuree, Modalite))

class TXiStructurePRV : public TXiMrv<TypeStructurePRV> {
  CALVANE_CLASSE(TXiStructurePRV, TXiMrv<TypeStructurePRV>)
};

void EnregistrerTableMrv_StructurePRV(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
