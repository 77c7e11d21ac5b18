#pragma once

// The elements of the competence pillars and the competences under them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeElementPilierDeCompetence, (),
                      (Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre, CodeReference, Libelle,
                       DepuisXML))

struct TypeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  std::string CodeReference;
  std::string Libelle;
  std::string IdCompetence;
  bool DepuisXML = false;
  std::string IdLPC;
};
BOOST_DESCRIBE_STRUCT(TypeCompetence, (),
                      (Ident, NumeroElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML, IdLPC))

class TXiElementPilierDeCompetence : public TXiMrv<TypeElementPilierDeCompetence> {
  CALVANE_CLASSE(TXiElementPilierDeCompetence, TXiMrv<TypeElementPilierDeCompetence>)
};

class TXiCompetence : public TXiMrv<TypeCompetence> {
  CALVANE_CLASSE(TXiCompetence, TXiMrv<TypeCompetence>)
};

void EnregistrerTableMrv_Competence(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
