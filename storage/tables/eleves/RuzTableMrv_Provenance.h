#pragma once

// The stored form of the pupils' provenances ("PROVENANCE"), every field copied unchanged.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Provenance.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzProvenance {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProvenance, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzProvenance : public TRuzXiMrvType<TXiProvenance, TypeRuzProvenance> {
  CALVANE_CLASSE(TRuzProvenance, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzProvenance& ARuz, TypeProvenance& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProvenance& AArticle, TypeRuzProvenance& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurProvenance {
  static constexpr const char* kNomTable = "PROVENANCE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
