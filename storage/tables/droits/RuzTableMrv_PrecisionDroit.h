#pragma once

// The stored form of the right precisions ("PRECISIONDROIT"). The beneficiary
// and the object are idents of rows of the table their kind designates.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre = GPDP_GroupeUtilisateur;
  uint32_t IdentPour = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPrecisionDroitPour, (), (Genre, IdentPour))

struct TypeRuzPrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre = GPDS_Cours;
  uint32_t IdentSur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPrecisionDroitSur, (), (Genre, IdentSur))

struct TypeRuzPrecisionDroit {
  uint32_t Ident = 0;
  TypeGenrePrecisionDroit Genre = GPD_ReservationSalleHebdo;
  TypeRuzPrecisionDroitPour RuzPour;
  TypeRuzPrecisionDroitSur RuzSur;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPrecisionDroit, (), (Ident, Genre, RuzPour, RuzSur))

// A beneficiary missing from its table reads and writes as 0 without error;
// a beneficiary kind outside the known ones is reported and the row kept.
class TRuzPrecisionDroit : public TRuzXiMrvType<TXiPrecisionDroit, TypeRuzPrecisionDroit> {
  CALVANE_CLASSE(TRuzPrecisionDroit, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPrecisionDroit& ARuz, TypePrecisionDroit& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePrecisionDroit& AArticle, TypeRuzPrecisionDroit& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

void EnregistrerRuzTableMrv_PrecisionDroit();

TRuzPrecisionDroit RuzDeTable(const TXiPrecisionDroit*);

}  // namespace calvane
