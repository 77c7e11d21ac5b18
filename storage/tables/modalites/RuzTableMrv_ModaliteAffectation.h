#pragma once

// The stored form of the assignment modalities of staff ("MODALITEAFFECTATION"): permanent post and
// replacement, with their fixed rows. Current format only.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzModaliteAffectation {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = OCMA_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzModaliteAffectation, (), (Ident, OrigineCreation, Libelle))

class TRuzModaliteAffectation
    : public TRuzXiMrvGenerique<TXiModaliteAffectation, TypeRuzModaliteAffectation> {
  CALVANE_CLASSE(TRuzModaliteAffectation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Ensures the fixed rows, a user's row of the fixed label becoming the fixed
// one (also when creation is forbidden).
class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModaliteAffectation(TXiModaliteAffectation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiModaliteAffectation& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiModaliteAffectation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
