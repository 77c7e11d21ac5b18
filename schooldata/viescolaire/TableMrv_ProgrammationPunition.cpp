/*
 * Answers questions about the sessions of a punishment: which ones belong to a punishment, room,
 * supervisor or postponement, and what state a given session is in. The list queries go through
 * NumerosSelon on one of the indexes, and the questions on one session go through Seance, which
 * gives null for a missing row. Each reader turns that null into 0, false, -1 or an empty
 * duration, so callers need not test existence first.
 */
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {

TXiProgrammationPunition::TXiProgrammationPunition(TXiLieuDossier& ALieux,
                                                   TXiReportPunition& AReports,
                                                   TXiPunition& APunitions,
                                                   TXiProfesseur& AProfesseurs,
                                                   TXiPersonnel& APersonnels)
    : FLieux(ALieux),
      FReports(AReports),
      FPunitions(APunitions),
      FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels) {
  // Date and place follow the punishment so that its sessions come out in time order. NumerosSelon
  // searches on the first column alone, which makes the other two a sort order only.
  FIndexPunition = CreerIndex(false, {"NumeroPunition", "DateExecution", "PlaceExecution"});
  FIndexDate = CreerIndex(false, {"DateExecution", "PlaceExecution"});
  FIndexLieu = CreerIndex(false, {"NumeroLieuDossier"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnelSurveillant"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseurSurveillant"});
  FIndexReport = CreerIndex(false, {"NumeroReportPunition"});
}

// The flag is true for the room, the supervisors and the postponement, columns where this code
// reads 0 as none, and false for the punishment that the session belongs to.
void TXiProgrammationPunition::DeclarerReferencements() {
  DeclarerReferencement("NumeroPunition", &FPunitions, false);
  DeclarerReferencement("NumeroLieuDossier", &FLieux, true);
  DeclarerReferencement("NumeroPersonnelSurveillant", &FPersonnels, true);
  DeclarerReferencement("NumeroProfesseurSurveillant", &FProfesseurs, true);
  DeclarerReferencement("NumeroReportPunition", &FReports, true);
}

// AChamp must be the first column of AIndex, because the key is compared on one column. Pairing an
// index with another field would search for the default value 0 instead of AValeur.
std::vector<uint32_t> TXiProgrammationPunition::NumerosSelon(
    TIndex* AIndex, uint32_t TypeProgrammationPunition::*AChamp, uint32_t AValeur) {
  TypeProgrammationPunition cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProgrammationPunition::NumerosDePunition(uint32_t APunition) {
  return NumerosSelon(FIndexPunition, &TypeProgrammationPunition::NumeroPunition, APunition);
}

std::vector<uint32_t> TXiProgrammationPunition::NumerosDeLieuDossier(uint32_t ALieu) {
  return NumerosSelon(FIndexLieu, &TypeProgrammationPunition::NumeroLieuDossier, ALieu);
}

std::vector<uint32_t> TXiProgrammationPunition::NumerosDePersonnelSurveillant(uint32_t APersonnel) {
  return NumerosSelon(FIndexPersonnel, &TypeProgrammationPunition::NumeroPersonnelSurveillant,
                      APersonnel);
}

std::vector<uint32_t> TXiProgrammationPunition::NumerosDeProfesseurSurveillant(
    uint32_t AProfesseur) {
  return NumerosSelon(FIndexProfesseur, &TypeProgrammationPunition::NumeroProfesseurSurveillant,
                      AProfesseur);
}

std::vector<uint32_t> TXiProgrammationPunition::NumerosDeReportPunition(uint32_t AReport) {
  return NumerosSelon(FIndexReport, &TypeProgrammationPunition::NumeroReportPunition, AReport);
}

// Several sessions may carry the same postponement, since the index on it is not limited to one
// row; only the front one is returned.
uint32_t TXiProgrammationPunition::ProgrammationDeReport(uint32_t AReport) {
  const std::vector<uint32_t> seances = NumerosDeReportPunition(AReport);
  return seances.empty() ? 0 : seances.front();
}

// AReport is written in both cases, so a value left from an earlier call does not survive a false
// result.
bool TXiProgrammationPunition::ReportDeProgrammation(uint32_t ASeance, uint32_t& AReport) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  AReport = seance ? seance->NumeroReportPunition : 0;
  return AReport != 0;
}

bool TXiProgrammationPunition::EstReportee(uint32_t ASeance) const {
  uint32_t report = 0;
  return ReportDeProgrammation(ASeance, report);
}

bool TXiProgrammationPunition::EstDatee(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance && seance->DateExecution > 0;
}

int32_t TXiProgrammationPunition::PlaceDExecution(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  // The stored place is the slot plus one: 1 gives slot 0 and 5 gives slot 4. Place 0 has to be
  // caught here to give the same -1 as a missing session.
  if (!seance || seance->PlaceExecution == 0) return -1;
  return static_cast<int32_t>(seance->PlaceExecution) - 1;
}

TDateTime TXiProgrammationPunition::DateDExecution(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance ? seance->DateExecution : 0;
}

TypeDuree TXiProgrammationPunition::DureeDExecution(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance ? seance->DureeExecution : TypeDuree();
}

uint32_t TXiProgrammationPunition::PunitionDeProgrammation(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance ? seance->NumeroPunition : 0;
}

uint32_t TXiProgrammationPunition::LieuDExecution(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance ? seance->NumeroLieuDossier : 0;
}

// A postponement, a state or a comment does not count either, so a postponed session with none of
// the tested fields set is still seen as not filled in.
bool TXiProgrammationPunition::EstRenseignee(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance && (seance->DateExecution > 0 || seance->PlaceExecution != 0 ||
                    seance->NumeroLieuDossier != 0 || seance->NumeroPersonnelSurveillant != 0 ||
                    seance->NumeroProfesseurSurveillant != 0);
}

// Only TE_Oui counts as done: the initial TE_Inconnu gives false, and DateRealisation is not
// looked at.
bool TXiProgrammationPunition::EstRealisee(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance && seance->Etat == TE_Oui;
}

// Stops at the first session done; an empty list gives false, and numbers without a row are passed
// over.
bool TXiProgrammationPunition::UneSeanceRealisee(const std::vector<uint32_t>& ASeances) const {
  for (uint32_t seance : ASeances)
    if (EstRealisee(seance)) return true;
  return false;
}

// Follows the date and place order of the index, where undated sessions, at date 0, come before
// the dated ones. A punishment without sessions also gives 0, so that result does not prove that
// any session exists.
uint32_t TXiProgrammationPunition::PremiereSeanceNonRenseignee(uint32_t APunition) {
  for (uint32_t seance : NumerosDePunition(APunition))
    if (!EstRenseignee(seance)) return seance;
  return 0;
}

// The session holds no kind of punishment, so the punishment table is asked first; being postponed
// or dated is enough after that.
bool TXiProgrammationPunition::EstRetenueReporteeOuDatee(uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  return seance && FPunitions.EstRetenueProgrammable(seance->NumeroPunition) &&
         (seance->NumeroReportPunition != 0 || seance->DateExecution > 0);
}

// When both supervisor fields are set, the teacher hides the staff member. With neither set the
// result is (0, GIA_Personnel), so test the number, not the kind, to know whether somebody
// supervises.
std::pair<uint32_t, TypeGenreIndividuAuteur> TXiProgrammationPunition::Surveillant(
    uint32_t ASeance) const {
  const TypeProgrammationPunition* seance = Seance(ASeance);
  if (!seance) return {0, GIA_Administratif};
  if (seance->NumeroProfesseurSurveillant != 0)
    return {seance->NumeroProfesseurSurveillant, GIA_Professeur};
  return {seance->NumeroPersonnelSurveillant, GIA_Personnel};
}

// The five tables are taken from the base and kept by reference, so they must live longer than the
// table created here.
std::unique_ptr<TXiProgrammationPunition> TXiProgrammationPunition::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiProgrammationPunition>(
      TableDeBase<TXiLieuDossier>(ABase), TableDeBase<TXiReportPunition>(ABase),
      TableDeBase<TXiPunition>(ABase), TableDeBase<TXiProfesseur>(ABase),
      TableDeBase<TXiPersonnel>(ABase));
}

}  // namespace calvane
