#include "storage/tables/competences/RuzTableMrv_RelationElevePilierDeCompetence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationElevePilierDeCompetence::RuzVersArticle(
    const TypeRuzRelationElevePilierDeCompetence& ARuz,
    TypeRelationElevePilierDeCompetence& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(
      base.TableParNomClasse("TXiPilierDeCompetence"), ARuz.IdentPilierDeCompetence, true, AErreur);
  AArticle.NumeroPalier =
      IdentVersNumero(base.TableParNomClasse("TXiPalier"), ARuz.IdentPalier, true, AErreur);
  AArticle.NumeroService =
      IdentVersNumero(base.TableParNomClasse("TXiService"), ARuz.IdentService, false, AErreur);
  AArticle.NumeroNiveauDAcquisition =
      IdentVersNumero(base.TableParNomClasse("TXiNiveauDAcquisition"), ARuz.IdentNiveauDAcquisition,
                      false, AErreur);
  AArticle.Observation = ARuz.Observation;
  AArticle.Date = ARuz.Date;
}

void TRuzRelationElevePilierDeCompetence::ArticleVersRuz(
    const TypeRelationElevePilierDeCompetence& AArticle,
    TypeRuzRelationElevePilierDeCompetence& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentPilierDeCompetence = NumeroVersIdent(base.TableParNomClasse("TXiPilierDeCompetence"),
                                                 AArticle.NumeroPilierDeCompetence, true, AErreur);
  ARuz.IdentPalier =
      NumeroVersIdent(base.TableParNomClasse("TXiPalier"), AArticle.NumeroPalier, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableParNomClasse("TXiService"), AArticle.NumeroService, false, AErreur);
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableParNomClasse("TXiNiveauDAcquisition"),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.Observation = AArticle.Observation;
  ARuz.Date = AArticle.Date;
}

}  // namespace calvane
