#pragma once

// The stored form of the table "PERIODEPERSONNALISEE": the users' named week
// selections, copied as they are.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPreselectionSemaine {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPreselectionSemaine, (), (Ident, Libelle, Domaine))

class TRuzPreselectionSemaine
    : public TRuzXiMrvType<TXiPreselectionSemaine, TypeRuzPreselectionSemaine> {
  CALVANE_CLASSE(TRuzPreselectionSemaine, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPreselectionSemaine& ARuz, TypePreselectionSemaine& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePreselectionSemaine& AArticle, TypeRuzPreselectionSemaine& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurPreselectionSemaine {
  static constexpr const char* kNomTable = "PERIODEPERSONNALISEE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
