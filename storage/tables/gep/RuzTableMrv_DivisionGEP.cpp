/*
 * Converts a division between its row in memory, which points to other rows by number, and its
 * stored form, which points to them by ident. Plain fields are copied in both directions. The
 * references go through IdentVersNumero or NumeroVersIdent with the table that holds the target,
 * and the boolean given there says whether the reference is required. AErreur is handed to each of
 * these lookups.
 */
#include "storage/tables/gep/RuzTableMrv_DivisionGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDivisionGEP::RuzVersArticle(const TypeRuzDivisionGEP& ARuz, TypeDivisionGEP& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Effectif = ARuz.Effectif;
  AArticle.Partie = ARuz.Partie;
  // The principal teacher is optional in both directions, so a division may have none.
  AArticle.NumeroProfPrincipal = IdentVersNumero(base.TableDeClasse<TXiProfesseurGEP>(),
                                                 ARuz.IdentProfPrincipal, false, AErreur);
  AArticle.Traite = ARuz.Traite;
  AArticle.ANFF = ARuz.ANFF;
  AArticle.NumeroEtablissementBase = IdentVersNumero(base.TableDeClasse<TXiEtablissementBase>(),
                                                     ARuz.IdentEtablissementBase, true, AErreur);
  // The contract is optional on reading, unlike on writing: a stored division with IdentContrat 0
  // can be loaded without the contract being demanded.
  AArticle.NumeroContrat =
      IdentVersNumero(base.TableDeClasse<TXiContrat>(), ARuz.IdentContrat, false, AErreur);
}

void TRuzDivisionGEP::ArticleVersRuz(const TypeDivisionGEP& AArticle, TypeRuzDivisionGEP& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  // A field added to the stored form has to be copied here and in RuzVersArticle, or its value is
  // lost in one direction.
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Effectif = AArticle.Effectif;
  ARuz.Partie = AArticle.Partie;
  ARuz.IdentProfPrincipal = NumeroVersIdent(base.TableDeClasse<TXiProfesseurGEP>(),
                                            AArticle.NumeroProfPrincipal, false, AErreur);
  ARuz.Traite = AArticle.Traite;
  ARuz.ANFF = AArticle.ANFF;
  ARuz.IdentEtablissementBase = NumeroVersIdent(base.TableDeClasse<TXiEtablissementBase>(),
                                                AArticle.NumeroEtablissementBase, true, AErreur);
  // Required on writing: a division without contract is still written, with
  // Ident 0 and an error.
  ARuz.IdentContrat =
      NumeroVersIdent(base.TableDeClasse<TXiContrat>(), AArticle.NumeroContrat, true, AErreur);
}

}  // namespace calvane
