/*
 * Converts national subjects between stored record and table row. Everything is copied as it
 * stands except the establishment, which the record names by identifier and the row by number;
 * each direction resolves it through the base's establishments table.
 */
#include "storage/tables/matieres/RuzTableMrv_MatiereGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzMatiereGEP::RuzVersArticle(const TypeRuzMatiereGEP& ARuz, TypeMatiereGEP& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Matricule = ARuz.Matricule;
  AArticle.Code = ARuz.Code;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.ETP = ARuz.ETP;
  AArticle.Traite = ARuz.Traite;
  // The establishment is required (true), and a failed lookup has AErreur to report through.
  AArticle.NumeroEtablissementBase = IdentVersNumero(
      RuzBaseMrv().TableDeClasse<TXiEtablissementBase>(), ARuz.IdentEtablissement, true, AErreur);
}

void TRuzMatiereGEP::ArticleVersRuz(const TypeMatiereGEP& AArticle, TypeRuzMatiereGEP& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Matricule = AArticle.Matricule;
  ARuz.Code = AArticle.Code;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.LibelleLong = AArticle.LibelleLong;
  ARuz.ETP = AArticle.ETP;
  ARuz.Traite = AArticle.Traite;
  // Exact reverse of the lookup in RuzVersArticle: the row's number becomes an identifier again,
  // under the same requirement.
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEtablissementBase>(),
                                            AArticle.NumeroEtablissementBase, true, AErreur);
}

}  // namespace calvane
