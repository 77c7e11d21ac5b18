#pragma once

// The stored form of the table "FAMILLEGENERIQUE", the families of
// ready-made appraisal sentences. The stored record holds the teacher last.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = Comportement;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFamilleGenerique, (), (Ident, Genre, Libelle, IdentProfesseur))

class TRuzFamilleGenerique : public TRuzXiMrvType<TXiFamilleGenerique, TypeRuzFamilleGenerique> {
  CALVANE_CLASSE(TRuzFamilleGenerique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzFamilleGenerique& ARuz, TypeFamilleGenerique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeFamilleGenerique& AArticle, TypeRuzFamilleGenerique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurFamilleGenerique {
  static constexpr const char* kNomTable = "FAMILLEGENERIQUE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
