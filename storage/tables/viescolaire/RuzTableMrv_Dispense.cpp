#include "storage/tables/viescolaire/RuzTableMrv_Dispense.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDispense::RuzVersArticle(const TypeRuzDispense& ARuz, TypeDispense& AArticle,
                                  uint8_t AMode, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  AArticle.Commentaire = ARuz.Commentaire;
}

void TRuzDispense::ArticleVersRuz(const TypeDispense& AArticle, TypeRuzDispense& ARuz,
                                  uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  ARuz.Commentaire = AArticle.Commentaire;
}

}  // namespace calvane
