#pragma once

// The teachers a progression is shared with; one of them owns it.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;

struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  // A row of the progression table, which this program does not hold yet.
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
  bool Proprietaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProgressionProfesseur, (),
                      (Ident, NumeroProgression, NumeroProfesseur, Proprietaire))

class TXiRelationProgressionProfesseur : public TXiMrv<TypeRelationProgressionProfesseur> {
  CALVANE_CLASSE(TXiRelationProgressionProfesseur, TXiMrv<TypeRelationProgressionProfesseur>)

 public:
  explicit TXiRelationProgressionProfesseur(TXiProfesseur& AProfesseurs)
      : FProfesseurs(AProfesseurs) {}

  void DeclarerReferencements() override;
  // The teachers who own the progression, lowest row number first.
  std::vector<uint32_t> ProprietairesDeProgression(uint32_t ANumeroProgression) const;

 private:
  TXiProfesseur& FProfesseurs;
};

void EnregistrerTableMrv_RelationProgressionProfesseur(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
