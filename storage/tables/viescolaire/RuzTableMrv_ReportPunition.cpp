/*
 * Converts postponed punishment sessions between the stored record and the in-memory article, one
 * method for each direction. Plain values are copied as they are, while the place and the two
 * supervisors are stored as identifiers and held in memory as numbers, so each is translated
 * through the table it refers to. The two methods must stay mirror images, or a field would be
 * lost or changed on a round trip.
 */
#include "storage/tables/viescolaire/RuzTableMrv_ReportPunition.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The unnamed byte is not used: this record has one stored form and reads the same way in every
// mode.
void TRuzReportPunition::RuzVersArticle(const TypeRuzReportPunition& ARuz,
                                        TypeReportPunition& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.DateReport = ARuz.DateReport;
  AArticle.PlaceReport = ARuz.PlaceReport;
  // The table is found by the text of its class name, which the compiler cannot check, so a
  // renamed class must be changed here and in ArticleVersRuz.
  AArticle.NumeroLieuDossier = IdentVersNumero(base.TableParNomClasse("TXiLieuDossier"),
                                               ARuz.IdentLieuDossier, false, AErreur);
  AArticle.NumeroPersonnelSurveillant = IdentVersNumero(
      base.TableParNomClasse("TXiPersonnel"), ARuz.IdentPersonnelSurveillant, false, AErreur);
  AArticle.NumeroProfesseurSurveillant = IdentVersNumero(
      base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseurSurveillant, false, AErreur);
  AArticle.Etat = ARuz.Etat;
}

// Undoes RuzVersArticle with the same three tables and the same false flag for each reference.
void TRuzReportPunition::ArticleVersRuz(const TypeReportPunition& AArticle,
                                        TypeRuzReportPunition& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.DateReport = AArticle.DateReport;
  ARuz.PlaceReport = AArticle.PlaceReport;
  ARuz.IdentLieuDossier = NumeroVersIdent(base.TableParNomClasse("TXiLieuDossier"),
                                          AArticle.NumeroLieuDossier, false, AErreur);
  ARuz.IdentPersonnelSurveillant = NumeroVersIdent(
      base.TableParNomClasse("TXiPersonnel"), AArticle.NumeroPersonnelSurveillant, false, AErreur);
  ARuz.IdentProfesseurSurveillant =
      NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"), AArticle.NumeroProfesseurSurveillant,
                      false, AErreur);
  ARuz.Etat = AArticle.Etat;
}

}  // namespace calvane
