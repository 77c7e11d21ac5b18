#pragma once

// The stored form of the table "TRAVAILAFAIRE": homework entries. The kind
// is stored on four bytes and read from its low byte.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  std::string Libelle;
  uint32_t GenreTAF = 0;
  std::string Titre;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTravailAFaire, (), (Ident, Date, Libelle, GenreTAF, Titre))

class TRuzTravailAFaire : public TRuzXiMrvType<TXiTravailAFaire, TypeRuzTravailAFaire> {
  CALVANE_CLASSE(TRuzTravailAFaire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzTravailAFaire& ARuz, TypeTravailAFaire& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeTravailAFaire& AArticle, TypeRuzTravailAFaire& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzTravailAFaire RuzDeTable(const TXiTravailAFaire*);

}  // namespace calvane
