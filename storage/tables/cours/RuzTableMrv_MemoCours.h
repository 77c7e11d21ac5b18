#pragma once

// The stored form of the table "MEMOCOURS": memos attached to a course for
// some weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMemoCours {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentCours = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMemoCours, (), (Ident, Libelle, IdentCours, Domaine))

// A memo read without its course keeps course 0; one written without course
// is reported.
class TRuzMemoCours : public TRuzXiMrvType<TXiMemoCours, TypeRuzMemoCours> {
  CALVANE_CLASSE(TRuzMemoCours, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMemoCours& ARuz, TypeMemoCours& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMemoCours& AArticle, TypeRuzMemoCours& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzMemoCours RuzDeTable(const TXiMemoCours*);

}  // namespace calvane
