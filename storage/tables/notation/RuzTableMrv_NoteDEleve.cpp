#include "storage/tables/notation/RuzTableMrv_NoteDEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzNoteExamen::RuzVersArticle(const TypeRuzNoteExamen& ARuz, TypeNoteExamen& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMetaMatiere = IdentVersNumero(base.TableParNomClasse("TXiMetaMatiere"),
                                               ARuz.IdentMetaMatiere, true, AErreur);
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base.TableParNomClasse("TXiPeriodeNotation"),
                                                   ARuz.IdentPeriodeNotation, false, AErreur);
  AArticle.Note = ARuz.Note;
}

void TRuzNoteExamen::ArticleVersRuz(const TypeNoteExamen& AArticle, TypeRuzNoteExamen& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
  ARuz.IdentPeriodeNotation = NumeroVersIdent(base.TableParNomClasse("TXiPeriodeNotation"),
                                              AArticle.NumeroPeriodeNotation, false, AErreur);
  ARuz.Note = AArticle.Note;
}

}  // namespace calvane
