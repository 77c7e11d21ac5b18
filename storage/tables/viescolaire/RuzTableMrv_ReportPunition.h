/*
 * Describes the stored record of a postponed punishment session and the table class that reads and
 * writes it. References are kept as identifiers, and the description lists the fields for generic
 * code.
 */
#pragma once

// The stored form of the table "REPORTPUNITION": the postponed sessions of
// punishments.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport = 0;
  uint32_t PlaceReport = 0;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentPersonnelSurveillant = 0;
  // Separate from the staff supervisor: each has its own table, and the conversions translate both
  // without choosing between them.
  uint32_t IdentProfesseurSurveillant = 0;
  Type3Etats Etat = TE_Inconnu;
};
// A field missing from this list still compiles but stays invisible to code that walks the
// description.
BOOST_DESCRIBE_STRUCT(TypeRuzReportPunition, (),
                      (Ident, DateReport, PlaceReport, IdentLieuDossier, IdentPersonnelSurveillant,
                       IdentProfesseurSurveillant, Etat))

class TRuzReportPunition : public TRuzXiMrvGenerique<TXiReportPunition, TypeRuzReportPunition> {
  CALVANE_CLASSE(TRuzReportPunition, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzReportPunition RuzDeTable(const TXiReportPunition*);

}  // namespace calvane
