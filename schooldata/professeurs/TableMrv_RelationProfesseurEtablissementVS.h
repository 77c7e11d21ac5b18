/*
 * Declares the row that ties one teacher to one establishment and the table that indexes such rows
 * both ways. The table keeps references to the teacher and establishment tables given at
 * construction, so both must outlive it. Searches take teacher or establishment numbers and give
 * back row numbers.
 */
#pragma once

// The establishments whose school life each teacher takes part in.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;
class TXiEtablissement;

// Searches build their keys by position, so swapping the two link numbers would still compile but
// search the wrong field.
struct TypeRelationProfesseurEtablissementVS {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurEtablissementVS, (),
                      (Ident, NumeroProfesseur, NumeroEtablissement))
TReferences<
    TReference<&TypeRelationProfesseurEtablissementVS::NumeroProfesseur, TXiProfesseur>,
    TReference<&TypeRelationProfesseurEtablissementVS::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationProfesseurEtablissementVS*);

class TXiRelationProfesseurEtablissementVS : public TXiMrv<TypeRelationProfesseurEtablissementVS> {
  CALVANE_CLASSE(TXiRelationProfesseurEtablissementVS,
                 TXiMrv<TypeRelationProfesseurEtablissementVS>)

 public:
  static std::unique_ptr<TXiRelationProfesseurEtablissementVS> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfesseurEtablissementVS(TXiProfesseur& AProfesseurs,
                                       TXiEtablissement& AEtablissements);

  void DeclarerReferencements() override;
  // Never the empty teacher.
  void DeclarerValeursInterdites() override;

  // 0 when none.
  uint32_t RelationProfesseurEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
  // Row numbers in order of establishment; the establishment itself is in each row's
  // NumeroEtablissement.
  std::vector<uint32_t> EtablissementsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ProfesseursDEtablissement(uint32_t AEtablissement);

 private:
  TXiProfesseur& FProfesseurs;
  TXiEtablissement& FEtablissements;
  // Ordered by teacher, then establishment, so it serves both the exact pair and one teacher's
  // rows.
  TIndex* FIndexProfesseur;
  TIndex* FIndexEtablissement;
};

}  // namespace calvane
