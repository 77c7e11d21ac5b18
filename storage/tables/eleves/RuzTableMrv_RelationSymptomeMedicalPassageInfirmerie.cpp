/*
 * Translates one row linking a symptom to an infirmary visit between the base and memory. Idents
 * are resolved to row numbers on reading and numbers back to idents on writing, through the visit
 * and symptom tables of the same base, while the row's own ident passes unchanged.
 */
#include "storage/tables/eleves/RuzTableMrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"

namespace calvane {

void TRuzRelationSymptomeMedicalPassageInfirmerie::RuzVersArticle(
    const TypeRuzRelationSymptomeMedicalPassageInfirmerie& ARuz,
    TypeRelationSymptomeMedicalPassageInfirmerie& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPassageInfirmerie = IdentVersNumero(base.TableDeClasse<TXiPassageInfirmerie>(),
                                                     ARuz.NumeroPassageInfirmerie, true, AErreur);
  AArticle.NumeroSymptomeMedical = IdentVersNumero(base.TableDeClasse<TXiSymptomeMedical>(),
                                                   ARuz.NumeroSymptomeMedical, true, AErreur);
}

void TRuzRelationSymptomeMedicalPassageInfirmerie::ArticleVersRuz(
    const TypeRelationSymptomeMedicalPassageInfirmerie& AArticle,
    TypeRuzRelationSymptomeMedicalPassageInfirmerie& ARuz, uint8_t, uint32_t,
    TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Writing an in-memory number as it stands would store a value that the reader above then takes
  // for an ident and resolves to the wrong row or none.
  ARuz.NumeroPassageInfirmerie = NumeroVersIdent(base.TableDeClasse<TXiPassageInfirmerie>(),
                                                 AArticle.NumeroPassageInfirmerie, true, AErreur);
  ARuz.NumeroSymptomeMedical = NumeroVersIdent(base.TableDeClasse<TXiSymptomeMedical>(),
                                               AArticle.NumeroSymptomeMedical, true, AErreur);
}

}  // namespace calvane
