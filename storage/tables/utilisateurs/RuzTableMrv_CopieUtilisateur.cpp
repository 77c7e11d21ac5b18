/*
 * Converts the copies of users and groups between stored rows, which point at other rows by ident,
 * and articles in memory, which point at them by number. Both row formats of a user copy go
 * through one template on reading. The source of a copy is looked up in the tables of the users
 * base, while the group of a user copy is looked up in this base's own table. The factory at the
 * end picks the row format from the base's version.
 */
#include "storage/tables/utilisateurs/RuzTableMrv_CopieUtilisateur.h"

#include "foundation/utilisateurs/BaseXiUTI.h"

namespace calvane {

namespace {

// The source of a user copy, kept when read from a file only while its names
// are those of the copy (exactly).
uint32_t OriginalCopieUtilisateur(uint32_t AIdentOriginal, const std::string& ANom,
                                  const std::string& APrenom, uint8_t AMode) {
  // Without a users table the link is 0, the same value as for a source that is not found.
  TXiUtilisateur* utilisateurs = TableUtilisateurs();
  if (!utilisateurs) return 0;
  const uint32_t numero = utilisateurs->NumeroDIdent(AIdentOriginal);
  // The names are compared in reading mode alone. If the ident leads to number 7 but the first
  // names differ, a read gives 0 and any other mode gives 7.
  if (numero == 0 || AMode != TRuzXiMrv::kModeLecture) return numero;
  const TypeUtilisateur& source = utilisateurs->Donnees(numero);
  return source.Nom == ANom && source.Prenom == APrenom ? numero : 0;
}

// Reads only the fields that both row formats have; the first name comes as an argument because
// the older row has no such field.
template <class TRuz>
void CopieUtilisateurDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz,
                               const std::string& APrenom, TypeCopieUtilisateur& AArticle,
                               uint8_t AMode, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = APrenom;
  AArticle.NumeroOriginal = OriginalCopieUtilisateur(ARuz.IdentOriginal, ARuz.Nom, APrenom, AMode);
  AArticle.NumeroCopieGroupe =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().TableDeClasse<TXiCopieGroupeUtilisateur>(),
                             ARuz.IdentCopieGroupe, false, AErreur);
}

// Gives ident 0 for a missing table, for number 0 and for a number whose row no longer exists; the
// existence test must come before the ident is asked for.
uint32_t IdentOriginalCopie(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero != 0 && ATable->ArticleExiste(ANumero) ? ATable->IdentDeNumero(ANumero)
                                                                  : 0;
}

}  // namespace

void TRuzCopieGroupeUtilisateur::RuzVersArticle(const TypeRuzCopieGroupeUtilisateur& ARuz,
                                                TypeCopieGroupeUtilisateur& AArticle, uint8_t AMode,
                                                TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  // Set before the early returns below, so that a missing table or a group with another name
  // leaves the copy without a source.
  AArticle.NumeroOriginal = 0;
  TXiGroupeUtilisateurs* groupes = TableGroupesUtilisateurs();
  if (!groupes) return;
  const uint32_t numero = groupes->NumeroDIdent(ARuz.IdentOriginal);
  // The test on 0 comes first, because a row can be read only under a number that was found.
  if (numero != 0 && AMode == kModeLecture && groupes->Donnees(numero).Nom != ARuz.Nom) return;
  AArticle.NumeroOriginal = numero;
}

void TRuzCopieGroupeUtilisateur::ArticleVersRuz(const TypeCopieGroupeUtilisateur& AArticle,
                                                TypeRuzCopieGroupeUtilisateur& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentOriginal = IdentOriginalCopie(TableGroupesUtilisateurs(), AArticle.NumeroOriginal);
}

void TRuzCopieUtilisateur::RuzVersArticle(const TypeRuzCopieUtilisateur& ARuz,
                                          TypeCopieUtilisateur& AArticle, uint8_t AMode,
                                          TRef<IErreur>& AErreur) {
  CopieUtilisateurDepuisRuz(*this, ARuz, ARuz.Prenom, AArticle, AMode, AErreur);
}

void TRuzCopieUtilisateurAvant22_0_0::RuzVersArticle(const TypeRuzCopieUtilisateurAvant22_0_0& ARuz,
                                                     TypeCopieUtilisateur& AArticle, uint8_t AMode,
                                                     TRef<IErreur>& AErreur) {
  CopieUtilisateurDepuisRuz(*this, ARuz, std::string(), AArticle, AMode, AErreur);
}

void TRuzCopieUtilisateur::ArticleVersRuz(const TypeCopieUtilisateur& AArticle,
                                          TypeRuzCopieUtilisateur& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.IdentOriginal = IdentOriginalCopie(TableUtilisateurs(), AArticle.NumeroOriginal);
  ARuz.IdentCopieGroupe = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiCopieGroupeUtilisateur>(),
                                          AArticle.NumeroCopieGroupe, false, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiCopieUtilisateur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // The comparison is strict: a base at 21.9.9 gets the older row without a first name, one at
  // exactly 22.0.0 the current row.
  if (TypeVersion(ARuzBase.GetVersionBase(), 3) < TypeVersion{22, 0, 0})
    return ARuzBase.AjouterTable<TRuzCopieUtilisateurAvant22_0_0, TXiCopieUtilisateur>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzCopieUtilisateur, TXiCopieUtilisateur>(APremiereVersion, ANom);
}

}  // namespace calvane
