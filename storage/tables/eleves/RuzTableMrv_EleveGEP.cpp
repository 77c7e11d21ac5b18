/*
 * Converts pupil records between their stored form, which points to other tables by ident, and the
 * in-memory article, which points to them by number. One templated reader serves both stored
 * layouts, while the writer exists for the current layout alone. Both directions go through the
 * table pointers held in FReferences, filled when the stored table is constructed, and both pass
 * the caller's AErreur to each reference conversion. The function at the end picks the layout from
 * the version of the base.
 */
#include "storage/tables/eleves/RuzTableMrv_EleveGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"

namespace calvane {

// The lookups happen once, at construction, and the pointers are kept from then on. A table added
// to ABase later is therefore not picked up here. The initialisers follow the declaration order of
// the members, which is the order C++ runs them in.
TTablesReferenceesEleveGEP::TTablesReferenceesEleveGEP(const TRuzBaseMrv& ABase)
    : Villes(ABase.TableDeClasse<TXiVille>()),
      Pays(ABase.TableDeClasse<TXiPays>()),
      MEFGEP(ABase.TableDeClasse<TXiMEFGEP>()),
      RegimesEleve(ABase.TableDeClasse<TXiRegimeEleve>()),
      RegimesSortie(ABase.TableDeClasse<TXiRegimeSortie>()),
      StatutsEleve(ABase.TableDeClasse<TXiStatutEleve>()),
      Etablissements(ABase.TableDeClasse<TXiEtablissement>()),
      Divisions(ABase.TableDeClasse<TXiDivisionGEP>()),
      Provenances(ABase.TableDeClasse<TXiProvenance>()),
      MotifsDeSortie(ABase.TableDeClasse<TXiMotifDeSortie>()),
      EtablissementsBase(ABase.TableDeClasse<TXiEtablissementBase>()) {}

// Fills an article from either stored layout: plain values are copied, and each Ident field is
// turned into the Numero of the matching row in its table. Both layouts share this body, so a
// field that exists in only one of them needs a compile-time test like the one for the entry date.
// The mode parameter is unnamed because the conversion doesn't depend on it.
template <class TRuz>
void TRuzEleveGEPAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeEleveGEP& AArticle,
                                                   uint8_t, TRef<IErreur>& AErreur) {
  const TTablesReferenceesEleveGEP& t = FReferences;
  // Shortens the calls below by carrying AErreur along and treating a reference as optional unless
  // told otherwise. The explicit this-> is required because IdentVersNumero comes from a base that
  // depends on TRuz, where a bare name would not be looked up.
  const auto numero = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
    return this->IdentVersNumero(ATable, AIdent, AObligatoire, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.Prenom2 = ARuz.Prenom2;
  AArticle.Prenom3 = ARuz.Prenom3;
  AArticle.NumeroDansEtablissement = ARuz.NumeroDansEtablissement;
  AArticle.NumeroNational = ARuz.NumeroNational;
  AArticle.InfoNaissance.Date = ARuz.InfoNaissance.Date;
  // The table passed here must be the one the ident was taken from. An ident means nothing in
  // another table, and the compiler can't catch a mix-up because all the pointers have the same
  // type.
  AArticle.InfoNaissance.NumeroVilleNaissance =
      numero(t.Villes, ARuz.InfoNaissance.IdentVilleNaissance);
  AArticle.InfoNaissance.NumeroPaysNat = numero(t.Pays, ARuz.InfoNaissance.IdentPaysNat);
  AArticle.InfoNaissance.NumeroPaysNaissance =
      numero(t.Pays, ARuz.InfoNaissance.IdentPaysNaissance);
  AArticle.InfoNaissance.Sexe = ARuz.InfoNaissance.Sexe;
  const TypeRuzInfoAnneeEnCoursGEP& enCours = ARuz.InfoAnneeEnCours;
  AArticle.InfoAnneeEnCours.NumeroMEFGEP = numero(t.MEFGEP, enCours.IdentMEFGEP);
  AArticle.InfoAnneeEnCours.Redoublant = enCours.Redoublant;
  AArticle.InfoAnneeEnCours.NumeroRegimeEleve = numero(t.RegimesEleve, enCours.IdentRegimeEleve);
  // The exit regime is one of two references converted as mandatory, the other being
  // EtablissementsBase below. ArticleVersRuz marks the same two, so keep both directions in step.
  AArticle.InfoAnneeEnCours.NumeroRegimeSortie =
      numero(t.RegimesSortie, enCours.IdentRegimeSortie, true);
  AArticle.InfoAnneeEnCours.NumeroStatutEleve = numero(t.StatutsEleve, enCours.IdentStatutEleve);
  AArticle.InfoAnneeEnCours.DateDebutScolarite = enCours.DateDebutScolarite;
  AArticle.InfoAnneeEnCours.DateFinScolarite = enCours.DateFinScolarite;
  // Uses the same MEFGEP table as the current year; only the field that holds the reference
  // differs.
  AArticle.InfoAnneePrecedente.NumeroMEFGEP =
      numero(t.MEFGEP, ARuz.InfoAnneePrecedente.IdentMEFGEP);
  AArticle.InfoAnneePrecedente.NomClasse = ARuz.InfoAnneePrecedente.NomClasse;
  AArticle.InfoAnneePrecedente.NumeroEtablissement =
      numero(t.Etablissements, ARuz.InfoAnneePrecedente.IdentEtablissement);
  AArticle.NumeroDivision = numero(t.Divisions, ARuz.IdentDivision);
  AArticle.NumeroProvenance = numero(t.Provenances, ARuz.IdentProvenance);
  AArticle.NumeroMotifDeSortie = numero(t.MotifsDeSortie, ARuz.IdentMotifDeSortie);
  // The test is resolved at compile time for each layout. With TypeRuzEleveGEP the date is copied;
  // with TypeRuzEleveGEPAvant22 the member doesn't exist, the assignment is discarded, and the
  // article keeps the entry date it had before the call. A plain if would not compile for the
  // older layout.
  if constexpr (requires { ARuz.DateEntreeEtablissement; })
    AArticle.DateEntreeEtablissement = ARuz.DateEntreeEtablissement;
  AArticle.DateSortieEtablissement = ARuz.DateSortieEtablissement;
  AArticle.AdhesionTransport = ARuz.AdhesionTransport;
  AArticle.IdPrv = ARuz.IdPrv;
  AArticle.NumeroEtablissementBase =
      numero(t.EtablissementsBase, ARuz.IdentEtablissementBase, true);
  AArticle.DateModifSconet = ARuz.DateModifSconet;
  // Never stored.
  AArticle.NumeroCoordonneesMemoire = 0;
  // Set explicitly so that nothing AArticle held before the read survives. ArticleVersRuz doesn't
  // write these fields either, so a value given to them in memory is lost after a save and a
  // reload.
  AArticle.ATraiter = false;
  AArticle.IdentSconet = 0;
}

// The reader's body lives in this source file, so it must be instantiated here for each layout. A
// further layout needs its own line, placed after the definition, or the program will not link.
template class TRuzEleveGEPAncien_Base<TypeRuzEleveGEP>;
template class TRuzEleveGEPAncien_Base<TypeRuzEleveGEPAvant22>;

// Mirror of RuzVersArticle for the current layout: each Numero becomes an Ident again through the
// same table. A field added to the record has to be handled in both methods, otherwise it is lost
// on one of the two trips. Here the entry date needs no test, since TypeRuzEleveGEP has it.
void TRuzEleveGEP::ArticleVersRuz(const TypeEleveGEP& AArticle, TypeRuzEleveGEP& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  const TTablesReferenceesEleveGEP& t = FReferences;
  // Counterpart of the numero helper in the reader, with the same optional default. No this-> is
  // needed because TRuzEleveGEP is an ordinary class, not a template.
  const auto ident = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.Prenom2 = AArticle.Prenom2;
  ARuz.Prenom3 = AArticle.Prenom3;
  ARuz.NumeroDansEtablissement = AArticle.NumeroDansEtablissement;
  ARuz.NumeroNational = AArticle.NumeroNational;
  ARuz.InfoNaissance.Date = AArticle.InfoNaissance.Date;
  ARuz.InfoNaissance.IdentVilleNaissance =
      ident(t.Villes, AArticle.InfoNaissance.NumeroVilleNaissance);
  ARuz.InfoNaissance.IdentPaysNat = ident(t.Pays, AArticle.InfoNaissance.NumeroPaysNat);
  ARuz.InfoNaissance.IdentPaysNaissance = ident(t.Pays, AArticle.InfoNaissance.NumeroPaysNaissance);
  ARuz.InfoNaissance.Sexe = AArticle.InfoNaissance.Sexe;
  const TypeInfoAnneeEnCoursGEP& enCours = AArticle.InfoAnneeEnCours;
  ARuz.InfoAnneeEnCours.IdentMEFGEP = ident(t.MEFGEP, enCours.NumeroMEFGEP);
  ARuz.InfoAnneeEnCours.Redoublant = enCours.Redoublant;
  ARuz.InfoAnneeEnCours.IdentRegimeEleve = ident(t.RegimesEleve, enCours.NumeroRegimeEleve);
  // Mandatory here as in the reader, like the base establishment further down.
  ARuz.InfoAnneeEnCours.IdentRegimeSortie =
      ident(t.RegimesSortie, enCours.NumeroRegimeSortie, true);
  ARuz.InfoAnneeEnCours.IdentStatutEleve = ident(t.StatutsEleve, enCours.NumeroStatutEleve);
  ARuz.InfoAnneeEnCours.DateDebutScolarite = enCours.DateDebutScolarite;
  ARuz.InfoAnneeEnCours.DateFinScolarite = enCours.DateFinScolarite;
  ARuz.InfoAnneePrecedente.IdentMEFGEP = ident(t.MEFGEP, AArticle.InfoAnneePrecedente.NumeroMEFGEP);
  ARuz.InfoAnneePrecedente.NomClasse = AArticle.InfoAnneePrecedente.NomClasse;
  ARuz.InfoAnneePrecedente.IdentEtablissement =
      ident(t.Etablissements, AArticle.InfoAnneePrecedente.NumeroEtablissement);
  ARuz.IdentDivision = ident(t.Divisions, AArticle.NumeroDivision);
  ARuz.IdentProvenance = ident(t.Provenances, AArticle.NumeroProvenance);
  ARuz.IdentMotifDeSortie = ident(t.MotifsDeSortie, AArticle.NumeroMotifDeSortie);
  ARuz.DateEntreeEtablissement = AArticle.DateEntreeEtablissement;
  ARuz.DateSortieEtablissement = AArticle.DateSortieEtablissement;
  ARuz.AdhesionTransport = AArticle.AdhesionTransport;
  ARuz.IdPrv = AArticle.IdPrv;
  ARuz.IdentEtablissementBase = ident(t.EtablissementsBase, AArticle.NumeroEtablissementBase, true);
  ARuz.DateModifSconet = AArticle.DateModifSconet;
}

// The first parameter is unnamed: its type alone selects this overload among the functions of the
// same name. Both branches register a table for TXiEleveGEP, so callers get the same article type
// whichever layout is read.
TRuzXi* InstancierTableStockee(const TXiEleveGEP*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // The choice rests on the version of the base, not on APremiereVersion, which is only handed on.
  // A base at 21 gets the reader without the entry date; a base at 22 gets the current class.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzEleveGEPAvant22, TXiEleveGEP>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzEleveGEP, TXiEleveGEP>(APremiereVersion, ANom);
}

}  // namespace calvane
