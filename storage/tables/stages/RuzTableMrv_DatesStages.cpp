#include "storage/tables/stages/RuzTableMrv_DatesStages.h"

namespace calvane {

void TRuzDatesSession::RuzVersArticle(const TypeRuzDatesSession& ARuz, TypeDatesSession& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSession = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSessionDeStage"),
                                           ARuz.IdentSession, true, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
}

void TRuzDatesSession::ArticleVersRuz(const TypeDatesSession& AArticle, TypeRuzDatesSession& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSession = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSessionDeStage"),
                                      AArticle.NumeroSession, true, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
}

void TRuzDatesStage::RuzVersArticle(const TypeRuzDatesStage& ARuz, TypeDatesStage& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroStage =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiStage"), ARuz.IdentStage, true, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
}

void TRuzDatesStage::ArticleVersRuz(const TypeDatesStage& AArticle, TypeRuzDatesStage& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiStage"),
                                    AArticle.NumeroStage, true, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
}

TRuzXi* TInstanciateurDatesSession::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzDatesSession, TXiDatesSession>(TypeVersion{20, 0, 0, 0},
                                                                  kNomTable);
}

TRuzXi* TInstanciateurDatesStage::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzDatesStage, TXiDatesStage>(TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
