/*
 * Declares the link rows between courses and services, where a course may have several services
 * and a service several courses. Both tables are forward-declared, since the header only needs
 * references to them. The return type of ReferencesArticle records at compile time which table
 * each number points into, alongside the string-based DeclarerReferencements.
 */
#pragma once

// The national-database teaching services that each timetable course carries.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCours;
class TXiServiceGEP;

// Both numbers start at 0 and have to be filled before the row links anything.
struct TypeRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t NumeroCoursZav = 0;
  uint32_t NumeroServiceGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursServiceGEP, (), (Ident, NumeroCoursZav, NumeroServiceGEP))
TReferences<TReference<&TypeRelationCoursServiceGEP::NumeroCoursZav, TXiCours>,
            TReference<&TypeRelationCoursServiceGEP::NumeroServiceGEP, TXiServiceGEP>>
ReferencesArticle(const TypeRelationCoursServiceGEP*);

class TXiRelationCoursServiceGEP : public TXiMrv<TypeRelationCoursServiceGEP> {
  CALVANE_CLASSE(TXiRelationCoursServiceGEP, TXiMrv<TypeRelationCoursServiceGEP>)

 public:
  static std::unique_ptr<TXiRelationCoursServiceGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationCoursServiceGEP(TXiCours& ACours, TXiServiceGEP& AServices);

  void DeclarerReferencements() override;

  // Returns numbers of link rows, not of services; the caller reads NumeroServiceGEP from each
  // row.
  std::vector<uint32_t> RelationsDeCours(uint32_t ACours);
  std::vector<uint32_t> RelationsDeServiceGEP(uint32_t AService);

 private:
  TXiCours& FCours;
  TXiServiceGEP& FServices;
  TIndex* FIndexCours;
  TIndex* FIndexService;
};

}  // namespace calvane
