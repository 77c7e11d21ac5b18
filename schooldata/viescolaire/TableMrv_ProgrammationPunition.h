#pragma once

// The sessions in which a punishment (a detention, for instance) is carried
// out: when, for how long, where, under whose supervision, whether it was
// done and whether it was postponed. A session's place is its slot of the
// day plus one, 0 meaning no place.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/Type3Etats.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

struct TypeProgrammationPunition {
  uint32_t Ident = 0;
  uint32_t NumeroPunition = 0;
  // 0: not yet scheduled.
  TDateTime DateExecution = 0;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution;
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  TDateTime DateRealisation = 0;
  Type3Etats Etat = TE_Inconnu;
  std::string Commentaire;
  // The postponement of the session; 0 when it is not postponed.
  uint32_t NumeroReportPunition = 0;
};
BOOST_DESCRIBE_STRUCT(TypeProgrammationPunition, (),
                      (Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution,
                       NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant,
                       DateRealisation, Etat, Commentaire, NumeroReportPunition))

class TXiProgrammationPunition : public TXiMrv<TypeProgrammationPunition> {
  CALVANE_CLASSE(TXiProgrammationPunition, TXiMrv<TypeProgrammationPunition>)

 public:
  static std::unique_ptr<TXiProgrammationPunition> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiProgrammationPunition(TXiLieuDossier& ALieux, TXiReportPunition& AReports,
                           TXiPunition& APunitions, TXiProfesseur& AProfesseurs,
                           TXiPersonnel& APersonnels);

  void DeclarerReferencements() override;

  // The sessions of a punishment, by date then place.
  std::vector<uint32_t> NumerosDePunition(uint32_t APunition);
  std::vector<uint32_t> NumerosDeLieuDossier(uint32_t ALieu);
  std::vector<uint32_t> NumerosDePersonnelSurveillant(uint32_t APersonnel);
  std::vector<uint32_t> NumerosDeProfesseurSurveillant(uint32_t AProfesseur);
  std::vector<uint32_t> NumerosDeReportPunition(uint32_t AReport);
  // The first session, in index order, postponed by AReport; 0 when none.
  uint32_t ProgrammationDeReport(uint32_t AReport);
  // True when the session exists and is postponed; AReport is then its
  // postponement, else 0.
  bool ReportDeProgrammation(uint32_t ASeance, uint32_t& AReport) const;
  bool EstReportee(uint32_t ASeance) const;
  bool EstDatee(uint32_t ASeance) const;
  // The slot of the day; -1 when none is set or the session does not exist.
  int32_t PlaceDExecution(uint32_t ASeance) const;
  TDateTime DateDExecution(uint32_t ASeance) const;
  TypeDuree DureeDExecution(uint32_t ASeance) const;
  uint32_t PunitionDeProgrammation(uint32_t ASeance) const;
  uint32_t LieuDExecution(uint32_t ASeance) const;
  // Something of the session is set: a date, a place, a room or a supervisor
  // (the duration alone does not count).
  bool EstRenseignee(uint32_t ASeance) const;
  bool EstRealisee(uint32_t ASeance) const;
  bool UneSeanceRealisee(const std::vector<uint32_t>& ASeances) const;
  // The first session of the punishment that is not filled in; 0 when all are.
  uint32_t PremiereSeanceNonRenseignee(uint32_t APunition);
  // A session of a detention that may be scheduled, already postponed or
  // given a date.
  bool EstRetenueReporteeOuDatee(uint32_t ASeance) const;
  // The supervisor and its kind: the teacher when there is one, else the
  // staff member (0 when nobody); (0, GIA_Administratif) for a missing session.
  std::pair<uint32_t, TypeGenreIndividuAuteur> Surveillant(uint32_t ASeance) const;

  TIndex* IndexDate() const { return FIndexDate; }

 private:
  const TypeProgrammationPunition* Seance(uint32_t ASeance) const {
    return ArticleExiste(ASeance) ? &Donnees(ASeance) : nullptr;
  }
  std::vector<uint32_t> NumerosSelon(TIndex* AIndex, uint32_t TypeProgrammationPunition::*AChamp,
                                     uint32_t AValeur);

  TXiLieuDossier& FLieux;
  TXiReportPunition& FReports;
  TXiPunition& FPunitions;
  TXiProfesseur& FProfesseurs;
  TXiPersonnel& FPersonnels;
  TIndex* FIndexPunition;
  TIndex* FIndexDate;
  TIndex* FIndexLieu;
  TIndex* FIndexPersonnel;
  TIndex* FIndexProfesseur;
  TIndex* FIndexReport;
};

}  // namespace calvane
