/*
 * Declares the row that ties a teacher to a pole, without further data, and the table that
 * searches these rows from both sides.
 */
#pragma once

// The disciplinary poles each teacher belongs to.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiPoleDisciplinaire;

struct TypeRelationProfPoleDisciplinaire {
  // Number of the row itself, apart from the pair it links.
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroPole = 0;
};
// Boost.Describe works from this list, so it must follow the members of the struct.
BOOST_DESCRIBE_STRUCT(TypeRelationProfPoleDisciplinaire, (), (Ident, NumeroProf, NumeroPole))
TReferences<TReference<&TypeRelationProfPoleDisciplinaire::NumeroProf, TXiProfesseur>,
            TReference<&TypeRelationProfPoleDisciplinaire::NumeroPole, TXiPoleDisciplinaire>>
ReferencesArticle(const TypeRelationProfPoleDisciplinaire*);

class TXiRelationProfPoleDisciplinaire : public TXiMrv<TypeRelationProfPoleDisciplinaire> {
  CALVANE_CLASSE(TXiRelationProfPoleDisciplinaire, TXiMrv<TypeRelationProfPoleDisciplinaire>)

 public:
  static std::unique_ptr<TXiRelationProfPoleDisciplinaire> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfPoleDisciplinaire(TXiProfesseur& AProfesseurs,
                                   TXiPoleDisciplinaire& APoleDisciplinaires);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // By teacher number.
  std::vector<uint32_t> NumerosDePole(uint32_t ANumeroPole);
  // By pole number.
  std::vector<uint32_t> NumerosDeProf(uint32_t ANumeroProf);

 private:
  // Bound in the constructor and not changeable later: both tables must outlive this one.
  TXiProfesseur& FProfesseurs;
  TXiPoleDisciplinaire& FPoleDisciplinaires;
  // Set in the constructor, one index for each of the two lists.
  TIndex* FIndexPoleProf;
  TIndex* FIndexProfPole;
};

}  // namespace calvane
