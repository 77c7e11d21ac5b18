#pragma once

// The stored form of the table "RELATIONVIOLATIONCOURS". Rows of bases
// before 24.0.0.0 are not read: they are rebuilt with the violations.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"

namespace calvane {

struct TypeRuzContributionViolation {
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContributionViolation, (),
                      (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeRuzRelationViolationCours {
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeRuzContributionViolation FRuzContribution;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationViolationCours, (),
                      (Ident, FIdentCours, FIdentViolation, FDomaineVioleSiCoursAbsent,
                       FRuzContribution))

struct TypeRuzContributionViolationAvant2400 {
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolationAvant2400 FQuantiteContribuee;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContributionViolationAvant2400, (),
                      (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeRuzRelationViolationCoursAvant2400 {
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeRuzContributionViolationAvant2400 FRuzContribution;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationViolationCoursAvant2400, (),
                      (Ident, FIdentCours, FIdentViolation, FDomaineVioleSiCoursAbsent,
                       FRuzContribution))

class TRuzRelationViolationCours
    : public TRuzXiMrvType<TXiRelationViolationCours, TypeRuzRelationViolationCours> {
  CALVANE_CLASSE(TRuzRelationViolationCours, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationViolationCours& ARuz,
                      TypeRelationViolationCours& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationViolationCours& AArticle,
                      TypeRuzRelationViolationCours& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;

 private:
  // The parent course of a course, or the course itself when it has none.
  uint32_t CoursPere(uint32_t ANumeroCours) const;
};

// Drops every row: the links are rebuilt with the violations.
class TRuzRelationViolationCoursAvant2400
    : public TRuzXiMrvTypeAncien<TXiRelationViolationCours,
                                 TypeRuzRelationViolationCoursAvant2400> {
  CALVANE_CLASSE(TRuzRelationViolationCoursAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationViolationCoursAvant2400& ARuz,
                      TypeRelationViolationCours& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationViolationCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the violation-course links' stored table.
void EnregistrerRuzTableMrv_RelationViolationCours();

}  // namespace calvane
