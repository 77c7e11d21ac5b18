#include "storage/tables/responsables/RuzTableMrv_RelationEleveResponsable.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEleveResponsable::RuzVersArticle(const TypeRuzRelationEleveResponsable& ARuz,
                                                  TypeRelationEleveResponsable& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroResponsable = IdentVersNumero(base.TableParNomClasse("TXiResponsable"),
                                               ARuz.IdentResponsable, true, AErreur);
  AArticle.NumeroLienParente = IdentVersNumero(base.TableParNomClasse("TXiLienParente"),
                                               ARuz.IdentLienParente, false, AErreur);
  AArticle.DestinataireBulletin = ARuz.DestinataireBulletin;
  AArticle.DestinataireInfosEleve = ARuz.DestinataireInfosEleve;
  AArticle.DestinataireInfosProfesseur = ARuz.DestinataireInfosProfesseur;
  AArticle.DestinataireInfosRencontre = ARuz.DestinataireInfosRencontre;
  AArticle.ResponsableLegal = ARuz.ResponsableLegal;
  AArticle.AccesEspaceParents = ARuz.AccesEspaceParents;
}

void TRuzRelationEleveResponsable::ArticleVersRuz(const TypeRelationEleveResponsable& AArticle,
                                                  TypeRuzRelationEleveResponsable& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentResponsable = NumeroVersIdent(base.TableParNomClasse("TXiResponsable"),
                                          AArticle.NumeroResponsable, true, AErreur);
  ARuz.IdentLienParente = NumeroVersIdent(base.TableParNomClasse("TXiLienParente"),
                                          AArticle.NumeroLienParente, false, AErreur);
  ARuz.DestinataireBulletin = AArticle.DestinataireBulletin;
  ARuz.DestinataireInfosEleve = AArticle.DestinataireInfosEleve;
  ARuz.DestinataireInfosProfesseur = AArticle.DestinataireInfosProfesseur;
  ARuz.DestinataireInfosRencontre = AArticle.DestinataireInfosRencontre;
  ARuz.ResponsableLegal = AArticle.ResponsableLegal;
  ARuz.AccesEspaceParents = AArticle.AccesEspaceParents;
}

}  // namespace calvane
