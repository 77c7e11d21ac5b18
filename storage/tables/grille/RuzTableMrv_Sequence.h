#pragma once

// The stored form of the tables "SEQUENCE" (the sequences of the grid by code)
// and "SEQUENCEHORAIRE" (the label of each sequence of the day), whose empty
// table gets the default labels whatever the load allows. Both store their
// rows as they stand.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TBaseXi;
struct IParametresGrille;

// The default labels come from the sequence-label service the base lists; a base without it
// (a bare image being read) gets them made on the table itself, the same way. Each call is
// recorded.
class TServicesSequenceHoraireLocaux {
 public:
  TServicesSequenceHoraireLocaux(TXiSequenceHoraire& ATable, const IParametresGrille* AGrille,
                                 const TBaseXi* ABase = nullptr)
      : FTable(ATable), FGrille(AGrille), FBase(ABase) {}

  // Every label goes; each sequence of the day gets one coded "1", "2"...,
  // shown on screen and in print.
  void RemplirSequencesParDefaut();

  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiSequenceHoraire& FTable;
  const IParametresGrille* FGrille;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// An empty table is filled even when creation is forbidden: the grid needs
// its labels.
class TGestionnaireArticlesInitiauxSequenceHoraire : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxSequenceHoraire(TXiSequenceHoraire& ATable,
                                               const IParametresGrille* AGrille,
                                               const TBaseXi* ABase = nullptr)
      : FTable(ATable), FServices(ATable, AGrille, ABase) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  const TServicesSequenceHoraireLocaux& Services() const { return FServices; }

 private:
  TXiSequenceHoraire& FTable;
  TServicesSequenceHoraireLocaux FServices;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiSequenceHoraire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
