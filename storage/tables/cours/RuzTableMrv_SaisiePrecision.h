/*
 * Declares two record layouts for one table and a converter class for each. Field macros give both
 * layouts the same leading fields in the same order, followed by NomGroupePrecise in its own type,
 * and are undefined once used. TRuzSaisiePrecision converts in both directions, while the class
 * for older bases overrides reading alone. InstancierTableStockee chooses between them.
 */
#pragma once

// The stored form of the table "SAISIEPRECISION": the precisions of course
// resources. Only the course resource is a required reference on writing;
// the other references are written as the ident of their row or 0. Bases
// before 24 stored the group name as a short string of 255 characters.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/texte/ChaineCourte.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// A field added here enters both layouts, including the one that describes bases before 24. A
// field that only newer bases hold belongs directly in TypeRuzSaisiePrecision, outside the macro.
#define CALVANE_CHAMPS_RUZ_SAISIE_PRECISION                \
  uint32_t Ident = 0;                                      \
  uint32_t IdentRelationCoursRessource = 0;                \
  int32_t IndiceGroupePrecision = 0;                       \
  TypeFormePrecision FormePrecision = fpRessourcePrimaire; \
  uint32_t IdentPartitionImposee = 0;                      \
  int32_t PartitionPredefinie = 0;                         \
  uint32_t IdentMatierePrecisee = 0;                       \
  uint32_t IdentAlternancePrecisee = 0;                    \
  uint32_t IdentPonderationPrecisee = 0;                   \
  TypeDomaine DomainePrecise;

// Must stay in step with the field macro: a field left out here is absent from both descriptions,
// and a name that the structs lack does not compile.
#define CALVANE_NOMS_RUZ_SAISIE_PRECISION                                                        \
  Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,                     \
      IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee, IdentAlternancePrecisee, \
      IdentPonderationPrecisee, DomainePrecise

struct TypeRuzSaisiePrecision {
  CALVANE_CHAMPS_RUZ_SAISIE_PRECISION
  std::string NomGroupePrecise;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSaisiePrecision, (),
                      (CALVANE_NOMS_RUZ_SAISIE_PRECISION, NomGroupePrecise))

struct TypeRuzSaisiePrecisionAvant2400 {
  CALVANE_CHAMPS_RUZ_SAISIE_PRECISION
  TypeChaineCourte255 NomGroupePrecise{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzSaisiePrecisionAvant2400, (),
                      (CALVANE_NOMS_RUZ_SAISIE_PRECISION, NomGroupePrecise))

#undef CALVANE_CHAMPS_RUZ_SAISIE_PRECISION
#undef CALVANE_NOMS_RUZ_SAISIE_PRECISION

class TRuzSaisiePrecision : public TRuzXiMrvType<TXiSaisiePrecision, TypeRuzSaisiePrecision> {
  CALVANE_CLASSE(TRuzSaisiePrecision, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSaisiePrecision& ARuz, TypeSaisiePrecision& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSaisiePrecision& AArticle, TypeRuzSaisiePrecision& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Declares no ArticleVersRuz: this form serves to read older rows, which become the same
// TypeSaisiePrecision as those of a current base.
class TRuzSaisiePrecisionAvant2400
    : public TRuzXiMrvTypeAncien<TXiSaisiePrecision, TypeRuzSaisiePrecisionAvant2400> {
  CALVANE_CLASSE(TRuzSaisiePrecisionAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSaisiePrecisionAvant2400& ARuz, TypeSaisiePrecision& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiSaisiePrecision*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
