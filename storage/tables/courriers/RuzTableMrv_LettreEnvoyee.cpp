/*
 * Converts sent-letter records between their stored form, which points to rows of other tables by
 * ident, and the in-memory row, which points to them by number. In both directions the base class
 * first calls a virtual hook for the recipient and the target, then copies the plain fields, then
 * translates the file, template and letterhead references. The derived class supplies the hooks
 * and picks the table of each person from the kind kept beside the reference. A person's ident or
 * number therefore has a meaning only together with its kind.
 */
#include "storage/tables/courriers/RuzTableMrv_LettreEnvoyee.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzLettreEnvoyeeCP::RuzVersArticle(const TypeRuzLettreEnvoyeeCP& ARuz,
                                         TypeLettreEnvoyeeCP& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  // The hook runs before the kinds are copied into AArticle, so an implementation must read them
  // from ARuz; in AArticle they still hold whatever the caller passed in.
  ConvertirCorrespondantsRuzVersArticle(ARuz, AArticle, AErreur);
  AArticle.Ident = ARuz.Ident;
  AArticle._GenreDestinataire = ARuz._GenreDestinataire;
  AArticle.NomDestinataire = ARuz.NomDestinataire;
  AArticle._GenreCible = ARuz._GenreCible;
  AArticle.NomCible = ARuz.NomCible;
  AArticle.NomClasseCible = ARuz.NomClasseCible;
  AArticle._Categorie = ARuz._Categorie;
  AArticle.DateEnvoi = ARuz.DateEnvoi;
  AArticle.LibelleLettreType = ARuz.LibelleLettreType;
  AArticle.ProduitEnvoyeur = ARuz.ProduitEnvoyeur;
  AArticle.Media = ARuz.Media;
  TBaseXi& base = BaseXiMrv();
  // The external file is looked up with true where the template and the letterhead pass false.
  // ArticleVersRuz uses the same flags for the same references, so a change to one belongs in
  // both.
  AArticle.NumeroFichierExterne =
      IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiFichierExterne::ClasseStatique()),
                      ARuz.IdentFichierExterne, true, AErreur);
  AArticle.NumeroLettreType =
      IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiLettreTypeCP::ClasseStatique()),
                      ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroEntete =
      IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiEnteteCP::ClasseStatique()),
                      ARuz.IdentEntete, false, AErreur);
}

void TRuzLettreEnvoyeeCP::ArticleVersRuz(const TypeLettreEnvoyeeCP& AArticle,
                                         TypeRuzLettreEnvoyeeCP& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  // The reset has to stay ahead of the hook: done later, it would wipe the two person idents the
  // hook has just written. It also clears what a reused ARuz held from a previous row.
  ARuz = TypeRuzLettreEnvoyeeCP{};
  ConvertirCorrespondantsArticleVersRuz(AArticle, ARuz, AErreur);
  ARuz.Ident = AArticle.Ident;
  ARuz._GenreDestinataire = AArticle._GenreDestinataire;
  ARuz.NomDestinataire = AArticle.NomDestinataire;
  ARuz._GenreCible = AArticle._GenreCible;
  ARuz.NomCible = AArticle.NomCible;
  ARuz.NomClasseCible = AArticle.NomClasseCible;
  ARuz._Categorie = AArticle._Categorie;
  ARuz.DateEnvoi = AArticle.DateEnvoi;
  ARuz.LibelleLettreType = AArticle.LibelleLettreType;
  ARuz.ProduitEnvoyeur = AArticle.ProduitEnvoyeur;
  ARuz.Media = AArticle.Media;
  TBaseXi& base = BaseXiMrv();
  // Each number goes back through the table class that RuzVersArticle used for it. Another class
  // here would store an ident that the next read looks up among the wrong rows.
  ARuz.IdentFichierExterne =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiFichierExterne::ClasseStatique()),
                      AArticle.NumeroFichierExterne, true, AErreur);
  ARuz.IdentLettreType =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiLettreTypeCP::ClasseStatique()),
                      AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentEntete =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiEnteteCP::ClasseStatique()),
                      AArticle.NumeroEntete, false, AErreur);
}

TXiClientServeur_* TRuzLettreEnvoyee::TableDeGenreIndividu(int32_t AGenre) const {
  // Only the low byte selects the table, so a kind of 0x0100 + GI_Eleve still leads to the pupils.
  switch (static_cast<uint8_t>(AGenre)) {
    case GI_Professeur:
      return RuzBaseMrv().TableDeClasse<TXiProfesseur>();
    case GI_Responsable:
      return RuzBaseMrv().TableDeClasse<TXiResponsable>();
    case GI_Eleve:
      return RuzBaseMrv().TableDeClasse<TXiEleve>();
    case GI_Personnel:
      return RuzBaseMrv().TableDeClasse<TXiPersonnel>();
    // Both kinds share one table, so their idents and numbers are drawn from the same rows, and
    // the kind alone tells the two apart.
    case GI_MaitreDeStage:
    case GI_PersonnelEntreprise:
      return RuzBaseMrv().TableDeClasse<TXiMaitreDeStage>();
    case GI_IPR:
      return RuzBaseMrv().TableDeClasse<TXiInspecteurPedagogique>();
    case GI_ResponsableEntreprise:
      return RuzBaseMrv().TableDeClasse<TXiEntreprise>();
    default:
      return nullptr;
  }
}

namespace {

// A kind past the companies' has no table of people: no number, no error.
bool GenreLettreEnvoyeeAvecTable(int32_t AGenre) {
  // Tests the low byte, as the switch above does, so both agree on kinds with higher bits set. A
  // kind within the bound that the switch doesn't list is still looked up, with a null table; a
  // kind beyond the bound skips the lookup altogether.
  return static_cast<uint8_t>(AGenre) <= GI_PersonnelEntreprise;
}

}  // namespace

void TRuzLettreEnvoyee::ConvertirCorrespondantsRuzVersArticle(const TypeRuzLettreEnvoyeeCP& ARuz,
                                                              TypeLettreEnvoyeeCP& AArticle,
                                                              TRef<IErreur>& AErreur) {
  // The recipient and the target are resolved apart, each through its own kind. For a letter sent
  // to a parent about a pupil, IdentDestinataire is looked up among the TXiResponsable rows and
  // IdentCible among the TXiEleve rows.
  AArticle.NumeroDestinataire = GenreLettreEnvoyeeAvecTable(ARuz._GenreDestinataire)
                                    ? IdentVersNumero(TableDeGenreIndividu(ARuz._GenreDestinataire),
                                                      ARuz.IdentDestinataire, false, AErreur)
                                    : 0;
  AArticle.NumeroCible =
      GenreLettreEnvoyeeAvecTable(ARuz._GenreCible)
          ? IdentVersNumero(TableDeGenreIndividu(ARuz._GenreCible), ARuz.IdentCible, false, AErreur)
          : 0;
}

// Mirror of the conversion above, with the kinds read from the row being saved. A kind beyond the
// bound stores ident 0, whatever number the row held, so that number doesn't survive a save and a
// reload.
void TRuzLettreEnvoyee::ConvertirCorrespondantsArticleVersRuz(const TypeLettreEnvoyeeCP& AArticle,
                                                              TypeRuzLettreEnvoyeeCP& ARuz,
                                                              TRef<IErreur>& AErreur) {
  ARuz.IdentDestinataire = GenreLettreEnvoyeeAvecTable(AArticle._GenreDestinataire)
                               ? NumeroVersIdent(TableDeGenreIndividu(AArticle._GenreDestinataire),
                                                 AArticle.NumeroDestinataire, false, AErreur)
                               : 0;
  ARuz.IdentCible = GenreLettreEnvoyeeAvecTable(AArticle._GenreCible)
                        ? NumeroVersIdent(TableDeGenreIndividu(AArticle._GenreCible),
                                          AArticle.NumeroCible, false, AErreur)
                        : 0;
}

}  // namespace calvane
