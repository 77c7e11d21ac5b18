/*
 * Stores rows that link an option within a speciality to an establishment. A row points at an
 * entry of TXiRelationSpecialiteOption and not at the option itself, so one option under two
 * specialities can have different establishments in each. A caller that holds a speciality and an
 * option first gets the number of that entry from TXiRelationSpecialiteOption::ChercherRelation,
 * then asks this table for the establishments.
 */
#pragma once

// The establishments offering an option of a speciality.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiRelationSpecialiteOption;
class TXiEtablissement;

struct TypeRelationOptionEtablissement {
  uint32_t Ident = 0;
  // Number of a row in TXiRelationSpecialiteOption: if row 12 there joins speciality 3 and option
  // 5, this field holds 12, not 5.
  uint32_t NumeroRelationSpecialiteOption = 0;
  uint32_t NumeroEtablissement = 0;
};
// A field added to the struct has to be named here too, or Boost.Describe does not see it.
BOOST_DESCRIBE_STRUCT(TypeRelationOptionEtablissement, (),
                      (Ident, NumeroRelationSpecialiteOption, NumeroEtablissement))
TReferences<TReference<&TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                       TXiRelationSpecialiteOption>,
            TReference<&TypeRelationOptionEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationOptionEtablissement*);

class TXiRelationOptionEtablissement : public TXiMrv<TypeRelationOptionEtablissement> {
  CALVANE_CLASSE(TXiRelationOptionEtablissement, TXiMrv<TypeRelationOptionEtablissement>)

 public:
  static std::unique_ptr<TXiRelationOptionEtablissement> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationOptionEtablissement(TXiRelationSpecialiteOption& ARelationSpecialiteOptions,
                                 TXiEtablissement& AEtablissements);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeRelationSpecialiteOption(uint32_t ARelationSpecialiteOption);
  std::vector<uint32_t> NumerosDEtablissement(uint32_t AEtablissement);
  // The establishments offering that option of the speciality, by number.
  std::vector<uint32_t> EtablissementsDeRelationSpecialiteOption(
      uint32_t ARelationSpecialiteOption);

 private:
  TXiRelationSpecialiteOption& FRelationSpecialiteOptions;
  TXiEtablissement& FEtablissements;
  TIndex* FIndexRelationSpecialiteOptionEtablissement;
  TIndex* FIndexEtablissement;
};

}  // namespace calvane
