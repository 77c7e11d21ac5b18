#include "storage/tables/previsionnel/RuzTableMrv_StructurePRV.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzStructurePRV::RuzVersArticle(const TypeRuzStructurePRV& ARuz, TypeStructurePRV& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, false, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroSousMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentSousMatiere, true, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(base.TableParNomClasse("TXiDiscipline"),
                                              ARuz.IdentDiscipline, false, AErreur);
  AArticle.NumeroPonderation = IdentVersNumero(base.TableParNomClasse("TXiPonderation"),
                                               ARuz.IdentPonderation, true, AErreur);
  AArticle.DureeMEF = ARuz.DureeMEF;
  AArticle.EffectifReel = ARuz.EffectifReel;
  AArticle.NombreClasses = ARuz.NombreClasses;
  AArticle.NombreGroupes = ARuz.NombreGroupes;
  AArticle.GenreDuree = ARuz.GenreDuree;
  AArticle.Modalite = ARuz.Modalite;
}

void TRuzStructurePRV::ArticleVersRuz(const TypeStructurePRV& AArticle, TypeRuzStructurePRV& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, false, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentSousMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMatiere"),
                                          AArticle.NumeroSousMatiere, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.IdentPonderation = NumeroVersIdent(base.TableParNomClasse("TXiPonderation"),
                                          AArticle.NumeroPonderation, true, AErreur);
  ARuz.DureeMEF = AArticle.DureeMEF;
  ARuz.EffectifReel = AArticle.EffectifReel;
  ARuz.NombreClasses = AArticle.NombreClasses;
  ARuz.NombreGroupes = AArticle.NombreGroupes;
  ARuz.GenreDuree = AArticle.GenreDuree;
  ARuz.Modalite = AArticle.Modalite;
}

}  // namespace calvane
