#pragma once

// Ready-made appraisal sentences, grouped in families, of the whole school
// (teacher 0) or of one teacher.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;

struct TypeAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t NumeroFamilleGenerique = 0;
  std::string Libelle;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciationGenerique, (),
                      (Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur))

class TXiAppreciationGenerique : public TXiMrv<TypeAppreciationGenerique> {
  CALVANE_CLASSE(TXiAppreciationGenerique, TXiMrv<TypeAppreciationGenerique>)

 public:
  // Keeps the tables for its whole life; the families' table may be missing
  // from the base, and the sentences then point to no checked family.
  TXiAppreciationGenerique(TXiClientServeur_* AFamilles, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  TIndex* IndexCle() const { return FIndexCle; }

 private:
  TXiClientServeur_* FFamilles;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexCle;
  TIndex* FIndexProfesseur;
};

void EnregistrerTableMrv_AppreciationGenerique(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
