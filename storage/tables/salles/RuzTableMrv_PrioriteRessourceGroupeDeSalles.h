#pragma once

// The stored form of the table "PRIORITERESSOURCEGROUPEDESALLES": the
// priority of a resource within a group of rooms.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupeDeSalles = 0;
  uint32_t IdentRessource = 0;
  // Kept as read: a kind beyond the resources is reported, not refused.
  uint8_t GenreRessource = 0;
  uint32_t PrioriteRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPrioriteRessourceGroupeDeSalles, (),
                      (Ident, IdentGroupeDeSalles, IdentRessource, GenreRessource,
                       PrioriteRessource))

class TRuzPrioriteRessourceGroupeDeSalles
    : public TRuzXiMrvType<TXiPrioriteRessourceGroupeDeSalles,
                           TypeRuzPrioriteRessourceGroupeDeSalles> {
  CALVANE_CLASSE(TRuzPrioriteRessourceGroupeDeSalles, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPrioriteRessourceGroupeDeSalles& ARuz,
                      TypePrioriteRessourceGroupeDeSalles& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePrioriteRessourceGroupeDeSalles& AArticle,
                      TypeRuzPrioriteRessourceGroupeDeSalles& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzPrioriteRessourceGroupeDeSalles RuzDeTable(const TXiPrioriteRessourceGroupeDeSalles*);

void EnregistrerRuzTableMrv_PrioriteRessourceGroupeDeSalles();

}  // namespace calvane
