/*
 * Declares the row that ties a teacher to a subject, with a flag for the main one, and the table
 * that searches these rows.
 */
#pragma once

// The subjects each teacher teaches, the main one marked.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiMatiere;

struct TypeRelationProfMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroMatiere = 0;
  // Takes part in the sorting of NumerosDeProf: changing it moves the row within the teacher's
  // list.
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};
// A new field has to be listed here too, or Boost.Describe does not know of it.
BOOST_DESCRIBE_STRUCT(TypeRelationProfMatiere, (),
                      (Ident, NumeroProf, NumeroMatiere, MatierePrincipale, CreationManuelle))
TReferences<TReference<&TypeRelationProfMatiere::NumeroProf, TXiProfesseur>,
            TReference<&TypeRelationProfMatiere::NumeroMatiere, TXiMatiere>>
ReferencesArticle(const TypeRelationProfMatiere*);

class TXiRelationProfMatiere : public TXiMrv<TypeRelationProfMatiere> {
  CALVANE_CLASSE(TXiRelationProfMatiere, TXiMrv<TypeRelationProfMatiere>)

 public:
  static std::unique_ptr<TXiRelationProfMatiere> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfMatiere(TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // The teacher's main subjects first, then by subject number.
  std::vector<uint32_t> NumerosDeProf(uint32_t ANumeroProf);
  // By teacher number.
  std::vector<uint32_t> NumerosDeMatiere(uint32_t ANumeroMatiere);
  // The order of the arguments is free of the index order, as they are copied into the key by
  // field name.
  uint32_t ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere);

 private:
  // These references tie the table to the teachers and subjects, which must outlive it.
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
  TIndex* FIndexProf;
  TIndex* FIndexMatiereProf;
};

}  // namespace calvane
