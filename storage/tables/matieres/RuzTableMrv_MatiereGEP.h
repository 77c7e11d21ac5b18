/*
 * Pairs the national subjects table with its stored record and tells generic code which field
 * changes name between the two.
 */
#pragma once

// The stored form of the table "MATIEREGEP", the subjects of the national
// staffing application.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Same names as in the row except for the last field, which is why that one needs a declaration of
// its own below.
struct TypeRuzMatiereGEP {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  bool ETP = false;
  bool Traite = false;
  // Identifier of the establishment; its counterpart in the row is NumeroEtablissementBase.
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereGEP, (),
                      (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                       IdentEtablissement))
TChampsNommesAutrement<TChampNommeAutrement<&TypeRuzMatiereGEP::IdentEtablissement,
                                            &TypeMatiereGEP::NumeroEtablissementBase>>
ChampsNommesAutrement(const TypeRuzMatiereGEP*);

class TRuzMatiereGEP : public TRuzXiMrvGenerique<TXiMatiereGEP, TypeRuzMatiereGEP> {
  CALVANE_CLASSE(TRuzMatiereGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Declares by its return type which stored class belongs to TXiMatiereGEP.
TRuzMatiereGEP RuzDeTable(const TXiMatiereGEP*);

}  // namespace calvane
