#pragma once

// The stored form of the tables "SEQUENCE" (the sequences of the grid by code)
// and "SEQUENCEHORAIRE" (the label of each sequence of the day), whose empty
// table gets the default labels whatever the load allows.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TBaseXi;
struct IParametresGrille;

struct TypeRuzSequence {
  uint32_t Ident = 0;
  std::string CodeSequence;
  uint32_t PlaceDebut = 0;
  uint32_t DureeSequence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSequence, (), (Ident, CodeSequence, PlaceDebut, DureeSequence))

class TRuzSequence : public TRuzXiMrvGenerique<TXiSequence, TypeRuzSequence> {
  CALVANE_CLASSE(TRuzSequence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzSequenceHoraire {
  uint32_t Ident = 0;
  uint32_t Sequence = 0;
  std::string Code;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSequenceHoraire, (),
                      (Ident, Sequence, Code, AffichageEcran, AffichageImpression))

class TRuzSequenceHoraire : public TRuzXiMrvGenerique<TXiSequenceHoraire, TypeRuzSequenceHoraire> {
  CALVANE_CLASSE(TRuzSequenceHoraire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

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

TRuzSequence RuzDeTable(const TXiSequence*);

}  // namespace calvane
