/*
 * Converts a punishment session between its stored record and its row in memory. The record names
 * other rows by ident and the row names them by number, so the read goes through IdentVersNumero
 * and the write through NumeroVersIdent, each given the table that the reference points into.
 * Dates, place, duration and comment are copied unchanged. The two methods mirror each other field
 * by field: a field added to only one of them is lost on the load or on the save.
 */
#include "storage/tables/viescolaire/RuzTableMrv_ProgrammationPunition.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzProgrammationPunition::RuzVersArticle(const TypeRuzProgrammationPunition& ARuz,
                                               TypeProgrammationPunition& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The punishment passes true here and the other references pass false. The write uses the same
  // flag for each reference, so a change on one side has to be made on the other.
  AArticle.NumeroPunition =
      IdentVersNumero(base.TableDeClasse<TXiPunition>(), ARuz.IdentPunition, true, AErreur);
  AArticle.DateExecution = ARuz.DateExecution;
  AArticle.PlaceExecution = ARuz.PlaceExecution;
  AArticle.DureeExecution = ARuz.DureeExecution;
  AArticle.NumeroLieuDossier =
      IdentVersNumero(base.TableDeClasse<TXiLieuDossier>(), ARuz.IdentLieuDossier, false, AErreur);
  // A staff supervisor and a teacher supervisor are separate references, each resolved in its own
  // table. Nothing here makes one exclude the other.
  AArticle.NumeroPersonnelSurveillant = IdentVersNumero(
      base.TableDeClasse<TXiPersonnel>(), ARuz.IdentPersonnelSurveillant, false, AErreur);
  AArticle.NumeroProfesseurSurveillant = IdentVersNumero(
      base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseurSurveillant, false, AErreur);
  AArticle.DateRealisation = ARuz.DateRealisation;
  // The mask comes before the cast, so a stored 0x00000102 gives state 2 and not 258.
  AArticle.Etat = static_cast<Type3Etats>(ARuz.Etat & 0xFF);
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.NumeroReportPunition = IdentVersNumero(base.TableDeClasse<TXiReportPunition>(),
                                                  ARuz.IdentReportPunition, false, AErreur);
}

void TRuzProgrammationPunition::ArticleVersRuz(const TypeProgrammationPunition& AArticle,
                                               TypeRuzProgrammationPunition& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPunition =
      NumeroVersIdent(base.TableDeClasse<TXiPunition>(), AArticle.NumeroPunition, true, AErreur);
  ARuz.DateExecution = AArticle.DateExecution;
  ARuz.PlaceExecution = AArticle.PlaceExecution;
  ARuz.DureeExecution = AArticle.DureeExecution;
  ARuz.IdentLieuDossier = NumeroVersIdent(base.TableDeClasse<TXiLieuDossier>(),
                                          AArticle.NumeroLieuDossier, false, AErreur);
  ARuz.IdentPersonnelSurveillant = NumeroVersIdent(
      base.TableDeClasse<TXiPersonnel>(), AArticle.NumeroPersonnelSurveillant, false, AErreur);
  ARuz.IdentProfesseurSurveillant = NumeroVersIdent(
      base.TableDeClasse<TXiProfesseur>(), AArticle.NumeroProfesseurSurveillant, false, AErreur);
  ARuz.DateRealisation = AArticle.DateRealisation;
  // Widens the state to four bytes again. Upper bytes dropped by the read do not come back:
  // 0x00000102 loaded and saved is written as 2.
  ARuz.Etat = static_cast<uint32_t>(AArticle.Etat);
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.IdentReportPunition = NumeroVersIdent(base.TableDeClasse<TXiReportPunition>(),
                                             AArticle.NumeroReportPunition, false, AErreur);
}

}  // namespace calvane
