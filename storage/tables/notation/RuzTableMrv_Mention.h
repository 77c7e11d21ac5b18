#pragma once

// The stored form of the table "MENTION": the mentions of report cards; a
// base without any gets the four usual ones.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The stored record is the row as it stands.
using TypeRuzMention = TypeMention;

class TRuzMention : public TRuzXiMrvGenerique<TXiMention, TypeRuzMention> {
  CALVANE_CLASSE(TRuzMention, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiaux {
 public:
  // ABase's mention service makes the rows when the base lists one.
  explicit TGestionnaireArticlesInitiauxMention(TXiMention& ATable, const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  // Only in a table that had no row.
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMention& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiMention*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_Mention();

}  // namespace calvane
