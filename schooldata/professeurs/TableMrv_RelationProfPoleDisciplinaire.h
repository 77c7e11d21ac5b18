#pragma once

// The disciplinary poles each teacher belongs to.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiPoleDisciplinaire;

struct TypeRelationProfPoleDisciplinaire {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroPole = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfPoleDisciplinaire, (), (Ident, NumeroProf, NumeroPole))
TReferences<TReference<&TypeRelationProfPoleDisciplinaire::NumeroProf, TXiProfesseur>,
            TReference<&TypeRelationProfPoleDisciplinaire::NumeroPole, TXiPoleDisciplinaire>>
ReferencesArticle(const TypeRelationProfPoleDisciplinaire*);

class TXiRelationProfPoleDisciplinaire : public TXiMrv<TypeRelationProfPoleDisciplinaire> {
  CALVANE_CLASSE(TXiRelationProfPoleDisciplinaire, TXiMrv<TypeRelationProfPoleDisciplinaire>)

 public:
  TXiRelationProfPoleDisciplinaire(TXiProfesseur& AProfesseurs,
                                   TXiPoleDisciplinaire& APoleDisciplinaires)
      : FProfesseurs(AProfesseurs), FPoleDisciplinaires(APoleDisciplinaires) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiPoleDisciplinaire& FPoleDisciplinaires;
};

void EnregistrerTableMrv_RelationProfPoleDisciplinaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
