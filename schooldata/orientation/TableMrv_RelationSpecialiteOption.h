/*
 * Declares the row that attaches an option to a speciality, and the table that holds such rows. A
 * row here is more than a join, since TXiRelationOptionEtablissement refers to it by number to say
 * where that option is offered. The searches return the numbers of these rows, except
 * OptionsDeSpecialite, which returns option numbers.
 */
#pragma once

// The options of each speciality.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiSpecialite;
class TXiOption;

struct TypeRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroOption = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSpecialiteOption, (), (Ident, NumeroSpecialite, NumeroOption))
TReferences<TReference<&TypeRelationSpecialiteOption::NumeroSpecialite, TXiSpecialite>,
            TReference<&TypeRelationSpecialiteOption::NumeroOption, TXiOption>>
ReferencesArticle(const TypeRelationSpecialiteOption*);

class TXiRelationSpecialiteOption : public TXiMrv<TypeRelationSpecialiteOption> {
  CALVANE_CLASSE(TXiRelationSpecialiteOption, TXiMrv<TypeRelationSpecialiteOption>)

 public:
  static std::unique_ptr<TXiRelationSpecialiteOption> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationSpecialiteOption(TXiSpecialite& ASpecialites, TXiOption& AOptions);

  void DeclarerReferencements() override;

  // The result is a row number of this table, the value to pass to
  // EtablissementsDeRelationSpecialiteOption.
  uint32_t ChercherRelation(uint32_t ASpecialite, uint32_t AOption);
  std::vector<uint32_t> NumerosDeSpecialite(uint32_t ASpecialite);
  std::vector<uint32_t> NumerosDOption(uint32_t AOption);
  // The speciality's options, by ascending number.
  std::vector<uint32_t> OptionsDeSpecialite(uint32_t ASpecialite);

 private:
  TXiSpecialite& FSpecialites;
  TXiOption& FOptions;
  TIndex* FIndexSpecialiteOption;
  TIndex* FIndexOption;
};

}  // namespace calvane
