#pragma once

// The stored form of the table "REPORTPUNITION": the postponed sessions of
// punishments.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport = 0;
  uint32_t PlaceReport = 0;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentPersonnelSurveillant = 0;
  uint32_t IdentProfesseurSurveillant = 0;
  Type3Etats Etat = TE_Inconnu;
};
BOOST_DESCRIBE_STRUCT(TypeRuzReportPunition, (),
                      (Ident, DateReport, PlaceReport, IdentLieuDossier, IdentPersonnelSurveillant,
                       IdentProfesseurSurveillant, Etat))

class TRuzReportPunition : public TRuzXiMrvType<TXiReportPunition, TypeRuzReportPunition> {
  CALVANE_CLASSE(TRuzReportPunition, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzReportPunition& ARuz, TypeReportPunition& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeReportPunition& AArticle, TypeRuzReportPunition& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzReportPunition RuzDeTable(const TXiReportPunition*);

}  // namespace calvane
