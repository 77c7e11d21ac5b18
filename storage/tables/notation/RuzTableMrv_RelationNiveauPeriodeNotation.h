#pragma once

// The stored form of the table "RELATIONNIVEAUPERIODENOTATION": which grading
// periods concern which levels. A table found empty gets the two system
// links of the mock exams (third year with the mock diploma, final year with
// the mock baccalaureate) when the levels and periods exist.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

class TXiNiveau;
class TXiPeriodeNotation;

struct TypeRuzRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation = OCRNPN_Utilisateur;
  uint32_t IdentNiveau = 0;
  uint32_t IdentPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationNiveauPeriodeNotation, (),
                      (Ident, OrigineCreation, IdentNiveau, IdentPeriodeNotation))

class TRuzRelationNiveauPeriodeNotation
    : public TRuzXiMrvGenerique<TXiRelationNiveauPeriodeNotation,
                                TypeRuzRelationNiveauPeriodeNotation> {
  CALVANE_CLASSE(TRuzRelationNiveauPeriodeNotation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Only a table that held no row gets the links. A link that already exists
// between the level and the period takes the system origin; otherwise it is
// created on the table itself (the links' service is not in this program); a
// refused creation leaves the link out.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation
    : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation(
      TXiRelationNiveauPeriodeNotation& ATable, TXiNiveau& ANiveaux, TXiPeriodeNotation& APeriodes)
      : FTable(ATable), FNiveaux(ANiveaux), FPeriodes(APeriodes) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  void AssurerLien(TypeOrigineCreationRelationNiveauperiodeNotation AOrigine, uint32_t ANiveau,
                   uint32_t APeriode);

  TXiRelationNiveauPeriodeNotation& FTable;
  TXiNiveau& FNiveaux;
  TXiPeriodeNotation& FPeriodes;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiRelationNiveauPeriodeNotation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
