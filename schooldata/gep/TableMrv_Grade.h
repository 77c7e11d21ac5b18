/*
 * Declares the teachers' grades and keeps the predefined ones from being changed or deleted.
 * Everything rests on OrigineCreation: it decides both the place in the filtered index and the
 * answer of EstGradePredefini, so no separate list has to be kept.
 */
#pragma once

// Grades (civil-service ranks) of teachers; the predefined ones stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationGrade : uint8_t {
  OCG_Utilisateur,
  OCG_Pre_PEGC,
  OCG_Pre_AGREGE,
  OCG_Pre_AE
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE,
                    OCG_Pre_AE)

struct TypeGrade {
  uint32_t Ident = 0;
  // Must be set to another origin for a grade to be protected.
  TypeOrigineCreationGrade OrigineCreation = OCG_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeGrade, (), (Ident, OrigineCreation, Libelle))

class TXiGrade : public TXiMrv<TypeGrade> {
  CALVANE_CLASSE(TXiGrade, TXiMrv<TypeGrade>)

 public:
  TXiGrade();

  // At most one grade per predefined origin, and no limit on user grades, which stay out of the
  // index.
  int32_t PredicatIndex(const TypeGrade& AGrade) const {
    return AGrade.OrigineCreation == OCG_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool EstGradePredefini(uint32_t ANumero) const {
    // Existence is tested first, so Donnees is not called for a missing row. A missing number
    // gives false and thus counts as modifiable and deletable.
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCG_Utilisateur;
  }
  bool ArticleModifiable(uint32_t ANumero) override { return !EstGradePredefini(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstGradePredefini(ANumero); }

  TIndex* IndexLibelle() const { return FIndexLibelle; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
