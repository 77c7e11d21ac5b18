/*
 * Converts the links between teachers and levels by hand, where the other teacher links use the
 * generic conversion. Both ends of a link are translated between stored identifiers and row
 * numbers, and the order and the class count change signedness on the way.
 */
#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The order and the class count are signed in the row; their 32 bits are
// stored as they stand.
void TRuzRelationProfNiveau::RuzVersArticle(const TypeRuzRelationProfNiveau& ARuz,
                                            TypeRelationProfNiveau& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // Both ends are passed with the flag true, here and when writing, since a link means something
  // only with its teacher and its level.
  AArticle.NumeroProf =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(), ARuz.IdentProf, true, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, true, AErreur);
  // A stored 4294967295 comes back as -1; values up to 2147483647 are the same on both sides.
  AArticle.Ordre = static_cast<int32_t>(ARuz.Ordre);
  AArticle.NombreMaxClasses = static_cast<int32_t>(ARuz.NombreMaxClasses);
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

void TRuzRelationProfNiveau::ArticleVersRuz(const TypeRelationProfNiveau& AArticle,
                                            TypeRuzRelationProfNiveau& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProf = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiProfesseur>(), AArticle.NumeroProf,
                                   true, AErreur);
  ARuz.IdentNiveau = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau,
                                     true, AErreur);
  // The reverse cast is modular: -1 is stored as 4294967295, which the reading turns back into -1,
  // so a round trip loses nothing.
  ARuz.Ordre = static_cast<uint32_t>(AArticle.Ordre);
  ARuz.NombreMaxClasses = static_cast<uint32_t>(AArticle.NombreMaxClasses);
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

}  // namespace calvane
