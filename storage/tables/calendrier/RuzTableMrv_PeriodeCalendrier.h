#pragma once

// The stored form of the table "PERIODECALENDRIER": calendar periods copied
// as they are, and the full-year period every base holds.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPeriodeCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = OCPC_Utilisateur;
  std::string Libelle;
  TypeDomaine DomainePeriode;
  std::string Abreviation;
  std::string LibelleRacine;
  uint32_t Couleur = 0;
  bool EstCloturee = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPeriodeCalendrier, (),
                      (Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation, LibelleRacine,
                       Couleur, EstCloturee))

class TRuzPeriodeCalendrier
    : public TRuzXiMrvGenerique<TXiPeriodeCalendrier, TypeRuzPeriodeCalendrier> {
  CALVANE_CLASSE(TRuzPeriodeCalendrier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The calendar-period services are not in this program yet: a missing
// full-year period is created on the table itself.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiaux {
 public:
  static constexpr const char* kLibelleAnneeComplete = "  Année Complète";

  explicit TGestionnaireArticlesInitiauxPeriodeCalendrier(TXiPeriodeCalendrier& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  TXiPeriodeCalendrier& FTable;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPeriodeCalendrier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
