#pragma once

// The natures of orientation decisions (apprenticeship, moving up,
// repeating a year...), in the order the user gave them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Scoped: the levels use the same prefix.
enum class TypeOrigineCreationNature : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNature, OCN_Utilisateur, OCN_Pre_Apprentissage,
                    OCN_Pre_Passage, OCN_Pre_Redoublement, OCN_Pre_ReOrientation, OCN_Pre_VieActive)

struct TypeNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  std::string Libelle;
  // Held in memory only.
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNature, (), (Ident, OrigineCreation, Libelle, Ordre))

// The predefined natures are found by their origin and neither change nor go.
class TXiNature : public TXiMrv<TypeNature> {
  CALVANE_CLASSE(TXiNature, TXiMrv<TypeNature>)

 public:
  TXiNature();

  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override { return ArticleModifiable(ANumero); }

  // The nature of exactly that label; 0 when none.
  uint32_t NatureDeLibelle(const std::string& ALibelle) const;
  // 0 when none, and for the user origin.
  uint32_t NatureDOrigine(TypeOrigineCreationNature AOrigine) const;

 private:
  int32_t PredicatOrigineNature(const TypeNature& ANature) const;

  TIndex* FIndexLibelle;
  TIndex* FIndexOrdre;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
