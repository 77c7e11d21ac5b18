#pragma once

// The postponed sessions of punishments: when (day place plus one, 0 for none),
// where, who supervises and how it went.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/Type3Etats.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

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
TReferences<TReference<&TypeReportPunition::NumeroLieuDossier, TXiLieuDossier, false>,
            TReference<&TypeReportPunition::NumeroPersonnelSurveillant, TXiPersonnel, false>,
            TReference<&TypeReportPunition::NumeroProfesseurSurveillant, TXiProfesseur, false>>
ReferencesArticle(const TypeReportPunition*);

class TXiReportPunition : public TXiMrv<TypeReportPunition> {
  CALVANE_CLASSE(TXiReportPunition, TXiMrv<TypeReportPunition>)

 public:
  static std::unique_ptr<TXiReportPunition> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiReportPunition(TXiLieuDossier& ALieux, TXiProfesseur& AProfesseurs, TXiPersonnel& APersonnels);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDeLieuDossier(uint32_t ALieu);
  std::vector<uint32_t> NumerosDePersonnelSurveillant(uint32_t APersonnel);
  std::vector<uint32_t> NumerosDeProfesseurSurveillant(uint32_t AProfesseur);
  // The slot of the day; -1 when none is set or the postponement does not exist.
  int32_t PlaceDeReport(uint32_t AReport) const;

  // By date then place, for walking the postponements of a period.
  TIndex* IndexDate() const { return FIndexDate; }

 private:
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeReportPunition::*AChamp,
                                     uint32_t AValeur);

  TXiLieuDossier& FLieux;
  TXiProfesseur& FProfesseurs;
  TXiPersonnel& FPersonnels;
  TIndex* FIndexDate;
  TIndex* FIndexLieu;
  TIndex* FIndexPersonnel;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
