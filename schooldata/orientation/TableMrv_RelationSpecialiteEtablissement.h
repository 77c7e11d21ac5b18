/*
 * Declares the row that says a speciality is offered in an establishment, and the table that
 * searches such rows from both ends. It concerns the speciality as a whole; establishments for one
 * of its options are kept in TXiRelationOptionEtablissement. Callers who need the link rows use
 * the two searches that return row numbers, and those who need only the establishments use
 * EtablissementsDeSpecialite.
 */
#pragma once

// The establishments offering each speciality.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiSpecialite;
class TXiEtablissement;

struct TypeRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
};
// The declaration that follows carries its information in its return type, which pairs each number
// field with the table it points into.
BOOST_DESCRIBE_STRUCT(TypeRelationSpecialiteEtablissement, (),
                      (Ident, NumeroSpecialite, NumeroEtablissement))
TReferences<TReference<&TypeRelationSpecialiteEtablissement::NumeroSpecialite, TXiSpecialite>,
            TReference<&TypeRelationSpecialiteEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationSpecialiteEtablissement*);

class TXiRelationSpecialiteEtablissement : public TXiMrv<TypeRelationSpecialiteEtablissement> {
  CALVANE_CLASSE(TXiRelationSpecialiteEtablissement, TXiMrv<TypeRelationSpecialiteEtablissement>)

 public:
  static std::unique_ptr<TXiRelationSpecialiteEtablissement> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationSpecialiteEtablissement(TXiSpecialite& ASpecialites,
                                     TXiEtablissement& AEtablissements);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeSpecialite(uint32_t ASpecialite);
  std::vector<uint32_t> NumerosDEtablissement(uint32_t AEtablissement);
  // The establishments offering the speciality, by number.
  std::vector<uint32_t> EtablissementsDeSpecialite(uint32_t ASpecialite);

 private:
  TXiSpecialite& FSpecialites;
  TXiEtablissement& FEtablissements;
  TIndex* FIndexSpecialiteEtablissement;
  TIndex* FIndexEtablissement;
};

}  // namespace calvane
