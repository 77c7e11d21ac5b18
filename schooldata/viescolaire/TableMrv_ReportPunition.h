#pragma once

// The postponed sessions of punishments: when (day place plus one, 0 for none),
// where, who supervises and how it went.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/Type3Etats.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport = 0;
  uint32_t PlaceReport = 0;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  Type3Etats Etat = TE_Inconnu;
};
BOOST_DESCRIBE_STRUCT(TypeReportPunition, (),
                      (Ident, DateReport, PlaceReport, NumeroLieuDossier,
                       NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, Etat))

class TXiReportPunition : public TXiMrv<TypeReportPunition> {
  CALVANE_CLASSE(TXiReportPunition, TXiMrv<TypeReportPunition>)
};

void EnregistrerTableMrv_ReportPunition(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
