#pragma once

// The stored form of the teachers' grade-book base generations
// ("BASESPROFESSEURS").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzBasesProfesseurs {
  TypeRuzBasesProfesseurs() = default;
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  // Import first, then export.
  TypeTableauInfosRecuperees InfosRecuperees;
};
BOOST_DESCRIBE_STRUCT(TypeRuzBasesProfesseurs, (),
                      (Ident, IdentProfesseur, NoGeneration, Vecteur, InfosRecuperees))

class TRuzBasesProfesseurs : public TRuzXiMrvType<TXiBasesProfesseurs, TypeRuzBasesProfesseurs> {
  CALVANE_CLASSE(TRuzBasesProfesseurs, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzBasesProfesseurs& ARuz, TypeBasesProfesseurs& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeBasesProfesseurs& AArticle, TypeRuzBasesProfesseurs& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurBasesProfesseurs {
  static constexpr const char* kNomTable = "BASESPROFESSEURS";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
