#pragma once

// The stored form of the competence pillars ("PILIERDECOMPETENCE"); a base
// before 21 is completed from the national reference after its load.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPilierDeCompetence {
  uint32_t Ident = 0;
  TypeOrigineCreationPilier OrigineCreation = OCPIL_Utilisateur;
  std::string Code;
  std::string Libelle;
  std::string LibelleCourt;
  int32_t Ordre = 0;
  bool SousItemAutorise = false;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPilierDeCompetence, (),
                      (Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre, SousItemAutorise,
                       DepuisXML))

class TRuzPilierDeCompetence
    : public TRuzXiMrvGenerique<TXiPilierDeCompetence, TypeRuzPilierDeCompetence> {
  CALVANE_CLASSE(TRuzPilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzXi* InstancierTableStockee(const TXiPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
