#pragma once

// The stored form of the table "SOUSITEM": sub-items of competences. The file
// holds the teacher's and the staff member's row numbers themselves.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSousItem {
  uint32_t Ident = 0;
  uint32_t IdentCompetence = 0;
  std::string Libelle;
  std::string Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  std::string IdSousItem;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousItem, (),
                      (Ident, IdentCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML))

class TRuzSousItem : public TRuzXiMrvGenerique<TXiSousItem, TypeRuzSousItem> {
  CALVANE_CLASSE(TRuzSousItem, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSousItem RuzDeTable(const TXiSousItem*);

}  // namespace calvane
