#pragma once

// The stored form of the table "MATIEREGEP", the subjects of the national
// staffing application.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMatiereGEP {
  uint32_t Ident = 0;
  std::string Matricule;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  bool ETP = false;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMatiereGEP, (),
                      (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                       IdentEtablissement))

class TRuzMatiereGEP : public TRuzXiMrvType<TXiMatiereGEP, TypeRuzMatiereGEP> {
  CALVANE_CLASSE(TRuzMatiereGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMatiereGEP& ARuz, TypeMatiereGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMatiereGEP& AArticle, TypeRuzMatiereGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzMatiereGEP RuzDeTable(const TXiMatiereGEP*);

}  // namespace calvane
