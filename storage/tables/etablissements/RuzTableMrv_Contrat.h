#pragma once

// The stored form of the table "CONTRAT", with its fixed row: the empty
// contract, the one whose code is empty. The stored record is the row as it
// stands.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Finds the empty contract, creates it when missing and creation is allowed
// (a failed creation leaves none), and records it in the table. The contract
// service of ABase creates it when the base has one; otherwise the row is
// created in the table, through its modification delegate when it has one.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxContrat(TXiContrat& ATable, TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);

  // "Creer n" lines (in the table) and "Service n" lines (by the service), in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiContrat& FTable;
  TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiContrat*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
