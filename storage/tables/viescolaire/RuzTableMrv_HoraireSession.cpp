#include "storage/tables/viescolaire/RuzTableMrv_HoraireSession.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* SessionsHoraireSession(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiSessionConseil::ClasseStatique());
}

}  // namespace

void TRuzHoraireSession::RuzVersArticle(const TypeRuzHoraireSession& ARuz,
                                        TypeHoraireSession& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSession =
      IdentVersNumero(SessionsHoraireSession(RuzBaseMrv()), ARuz.IdentSession, true, AErreur);
  AArticle.PlaceDansJour = ARuz.PlaceDansJour;
  AArticle.PositionPlage = ARuz.PositionPlage;
  AArticle.Horaire = ARuz.Horaire;
  AArticle.AffichageHeure = ARuz.AffichageHeure;
}

void TRuzHoraireSession::ArticleVersRuz(const TypeHoraireSession& AArticle,
                                        TypeRuzHoraireSession& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSession =
      NumeroVersIdent(SessionsHoraireSession(RuzBaseMrv()), AArticle.NumeroSession, true, AErreur);
  ARuz.PlaceDansJour = AArticle.PlaceDansJour;
  ARuz.PositionPlage = AArticle.PositionPlage;
  ARuz.Horaire = AArticle.Horaire;
  ARuz.AffichageHeure = AArticle.AffichageHeure;
}

}  // namespace calvane
