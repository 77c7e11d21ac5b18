/*
 * Reads and writes the pedagogical inspectors, turning the stored identifiers of their title,
 * accounts and contact details into row numbers and back. One template reads the fields that both
 * stored forms share, then each reader sets the import account in its own way.
 * InstancierTableStockee chooses the reader from the base's version, and the writing method here
 * belongs to the current form.
 */
#include "storage/tables/professeurs/RuzTableMrv_InspecteurPedagogique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Every stored form; the import account only in the current one.
template <class Record>
void LireInspecteurPedagogique(const TRuzXiMrv& ATable, const Record& ARuz,
                               TypeInspecteurPedagogique& AArticle, TRef<IErreur>& AErreur) {
  // The two record types share no base class, only field names. Renaming a field in one of them
  // stops this template from compiling for that record.
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCivilite =
      ATable.IdentVersNumero(base.TableDeClasse<TXiCivilite>(), ARuz.IdentCivilite, false, AErreur);
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  // The main and ENT accounts pass true as their flag; the title, the CAS account and the contact
  // details pass false. ArticleVersRuz uses the same flags for the same links, and a change on one
  // side needs the same change on the other.
  AArticle.NumeroAuthentifiant =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiant, true, AErreur);
  AArticle.NumeroAuthentifiantENT =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantENT, true, AErreur);
  AArticle.NumeroAuthentifiantCAS =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantCAS, false, AErreur);
  AArticle.NumeroCoordonnees = ATable.IdentVersNumero(base.TableDeClasse<TXiCoordonnees>(),
                                                      ARuz.IdentCoordonnees, false, AErreur);
}

}  // namespace

void TRuzInspecteurPedagogique::RuzVersArticle(const TypeRuzInspecteurPedagogique& ARuz,
                                               TypeInspecteurPedagogique& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  LireInspecteurPedagogique(*this, ARuz, AArticle, AErreur);
  // Read outside the template because the older record has no such field, and naming it there
  // would not compile for that record.
  AArticle.NumeroAuthentifiantImportENT =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiAuthentifiant>(),
                      ARuz.IdentAuthentifiantImportENT, false, AErreur);
}

// Mirrors the reading field by field. Row numbers belong to the tables in memory, so each link is
// turned back into an identifier before it is stored.
void TRuzInspecteurPedagogique::ArticleVersRuz(const TypeInspecteurPedagogique& AArticle,
                                               TypeRuzInspecteurPedagogique& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCivilite =
      NumeroVersIdent(base.TableDeClasse<TXiCivilite>(), AArticle.NumeroCivilite, false, AErreur);
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.IdentAuthentifiant =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiant, true, AErreur);
  ARuz.IdentAuthentifiantENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantENT, true, AErreur);
  ARuz.IdentAuthentifiantCAS =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantCAS, false, AErreur);
  ARuz.IdentAuthentifiantImportENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantImportENT, false, AErreur);
  ARuz.IdentCoordonnees = NumeroVersIdent(base.TableDeClasse<TXiCoordonnees>(),
                                          AArticle.NumeroCoordonnees, false, AErreur);
}

void TRuzInspecteurPedagogiqueAvant23::RuzVersArticle(
    const TypeRuzInspecteurPedagogiqueAvant23& ARuz, TypeInspecteurPedagogique& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LireInspecteurPedagogique(*this, ARuz, AArticle, AErreur);
  // Set explicitly to zero, meaning no account, so that nothing already in the article passes for
  // a value read from storage.
  AArticle.NumeroAuthentifiantImportENT = 0;
}

// The unnamed first parameter only selects this overload for the inspectors' table.
TRuzXi* InstancierTableStockee(const TXiInspecteurPedagogique*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiInspecteurPedagogique;
  // A base at version 22 gets the older reader, and a base at 23 gets the current one. Both
  // readers are added for the same table class and under the same name.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzInspecteurPedagogiqueAvant23, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzInspecteurPedagogique, X>(APremiereVersion, ANom);
}

}  // namespace calvane
