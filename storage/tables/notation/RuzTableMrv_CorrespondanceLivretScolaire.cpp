/*
 * Converts a school record booklet correspondence between stored record and article. The three
 * references, to the meta-subject, the service and the pupil, are mandatory in both directions;
 * the row's ident and the kind of teaching pass through untranslated.
 */
#include "storage/tables/notation/RuzTableMrv_CorrespondanceLivretScolaire.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

void TRuzCorrespondanceLivretScolaire::RuzVersArticle(
    const TypeRuzCorrespondanceLivretScolaire& ARuz, TypeCorrespondanceLivretScolaire& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMetaMatiere>(), ARuz.IdentMetaMatiere, true, AErreur);
  // An enumeration and not a reference, so it is assigned directly, with no check that the stored
  // value is a known one.
  AArticle.GenreEnseignement = ARuz.GenreEnseignement;
  AArticle.NumeroService =
      IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
}

void TRuzCorrespondanceLivretScolaire::ArticleVersRuz(
    const TypeCorrespondanceLivretScolaire& AArticle, TypeRuzCorrespondanceLivretScolaire& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Each reference is looked up in the same table as on reading; using another would give an ident
  // that reads back as a different row.
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableDeClasse<TXiMetaMatiere>(),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
  ARuz.GenreEnseignement = AArticle.GenreEnseignement;
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
}

}  // namespace calvane
