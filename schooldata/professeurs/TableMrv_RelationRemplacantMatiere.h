/*
 * Declares the link row between a substitute and a subject, and the table that finds links by
 * pair, substitute or subject. The two other tables are passed in at construction and kept by
 * reference, so they must live longer than this one.
 */
#pragma once

// The subjects a substitute teacher can take over.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiMatiere;
class TXiProfesseur;

struct TypeRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRemplacant = 0;
  uint32_t NumeroMatiere = 0;
};
// A field missing from this list cannot be seen by code that reads the row through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeRelationRemplacantMatiere, (), (Ident, NumeroRemplacant, NumeroMatiere))
TReferences<TReference<&TypeRelationRemplacantMatiere::NumeroRemplacant, TXiProfesseur>,
            TReference<&TypeRelationRemplacantMatiere::NumeroMatiere, TXiMatiere>>
ReferencesArticle(const TypeRelationRemplacantMatiere*);

class TXiRelationRemplacantMatiere : public TXiMrv<TypeRelationRemplacantMatiere> {
  CALVANE_CLASSE(TXiRelationRemplacantMatiere, TXiMrv<TypeRelationRemplacantMatiere>)

 public:
  static std::unique_ptr<TXiRelationRemplacantMatiere> CreerDansBase(TBaseXi& ABase);
  TXiRelationRemplacantMatiere(TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // Gives the link's row number, not a subject or teacher number.
  uint32_t ChercherRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere);
  // By subject number.
  std::vector<uint32_t> NumerosDeRemplacant(uint32_t ANumeroRemplacant);
  // By substitute number.
  std::vector<uint32_t> NumerosDeMatiere(uint32_t ANumeroMatiere);

 private:
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
  // The two indexes hold the same fields in opposite order, one for each direction of search.
  TIndex* FIndexRemplacantMatiere;
  TIndex* FIndexMatiereRemplacant;
};

}  // namespace calvane
