/*
 * Lays out the stored row of a partition and declares the two conversions between it and the
 * in-memory article: RuzVersArticle on the way in, ArticleVersRuz on the way out.
 */
#pragma once

// The stored form of the table "PARTITION": the partitions that group the
// parts of a class.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/classes/TableMrv_Partition.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPartition {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentClasse = 0;
  TColor CouleurParties = 0;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  bool GAEV = false;
};
// A field left out of this list is invisible to code that walks the members by reflection, so a
// new field has to be added in both places.
BOOST_DESCRIBE_STRUCT(TypeRuzPartition, (),
                      (Ident, Nom, IdentClasse, CouleurParties, GenerationAutomatique, GAEV))

class TRuzPartition : public TRuzXiMrvType<TXiPartition, TypeRuzPartition> {
  CALVANE_CLASSE(TRuzPartition, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPartition& ARuz, TypePartition& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePartition& AArticle, TypeRuzPartition& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzPartition RuzDeTable(const TXiPartition*);

}  // namespace calvane
