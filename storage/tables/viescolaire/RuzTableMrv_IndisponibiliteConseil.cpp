#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteConseil.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* ConseilsIndisponibiliteConseil(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiConseilDeClasse::ClasseStatique());
}

}  // namespace

void TRuzIndisponibiliteConseil::RuzVersArticle(const TypeRuzIndisponibiliteConseil& ARuz,
                                                TypeIndisponibiliteConseil& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroConseil = IdentVersNumero(ConseilsIndisponibiliteConseil(RuzBaseMrv()),
                                           ARuz.IdentConseil, true, AErreur);
  AArticle.PlaceDebut = ARuz.PlaceDebut;
  AArticle.PlaceFin = ARuz.PlaceFin;
}

void TRuzIndisponibiliteConseil::ArticleVersRuz(const TypeIndisponibiliteConseil& AArticle,
                                                TypeRuzIndisponibiliteConseil& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentConseil = NumeroVersIdent(ConseilsIndisponibiliteConseil(RuzBaseMrv()),
                                      AArticle.NumeroConseil, true, AErreur);
  ARuz.PlaceDebut = AArticle.PlaceDebut;
  ARuz.PlaceFin = AArticle.PlaceFin;
}

}  // namespace calvane
