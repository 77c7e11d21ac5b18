/*
 * Sets up the tables of a user base and merges other bases of the same kind into it. A merge takes
 * three steps in order: DebuterSynchronisation clears the Synchronise flag of the rows,
 * SynchroniserDepuis copies a source's rows and sets it, and TerminerSynchronisation deletes the
 * rows still without it. Rows are matched by Ident, since a row's number may differ from one base
 * to the other. The functions at the end reach the tables through a registered extension.
 */
#include "foundation/utilisateurs/BaseXiUTI.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

namespace {

// The number in ACible of the row that has the Ident of row ANumero of ASource.
uint32_t Traduire(uint32_t ANumero, const TXiClientServeur_& ASource, TXiClientServeur_& ACible) {
  // Number 0 means no reference and stays 0. Otherwise the Ident links the two tables: if row 7 of
  // the source has Ident 42 and row 3 of the target has it too, 7 becomes 3.
  if (ANumero == 0) return 0;
  const uint32_t ident = ASource.IdentDeNumero(ANumero);
  return ident == 0 ? 0 : ACible.NumeroDIdent(ident);
}

// Changes of the merge go to the table alone, with its hooks, around any
// modification delegate: they are the copy of changes already made elsewhere.
template <class T>
void ModifierLocal(TXiClientServeur<T>& ATable, uint32_t ANumero, const T& ALigne) {
  // Naming the class in the call turns off virtual dispatch, so an override of Modifier in the
  // table is not run.
  if (!ATable.TXiCourant::Modifier(ANumero, &ALigne)) throw EExceptionModificationImpossible();
}

template <class T>
void CreerLocal(TXiClientServeur<T>& ATable, const T& ALigne) {
  if (ATable.TXiCourant::Creer(&ALigne) == 0) throw EExceptionCreationImpossible(&ATable);
  // A created row keeps the Ident of its source, so the last Ident has to follow: from 10, a row
  // with Ident 15 raises it to 15, while one with Ident 8 leaves it at 10.
  if (ALigne.Ident > ATable.DernierIdent()) ATable.SetDernierIdent(ALigne.Ident);
}

template <class T>
void SupprimerLocal(TXiClientServeur<T>& ATable, uint32_t ANumero) {
  // A row that others still refer to is refused, which is why TerminerSynchronisation empties the
  // referring tables first.
  if (ATable.EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(&ATable, ANumero);
  if (!ATable.TXiCourant::Supprimer(ANumero)) throw EExceptionArticleInexistant(&ATable, ANumero);
}

template <class T>
void MarquerNonSynchronises(TXiClientServeur<T>& ATable) {
  for (uint32_t numero : ATable.ListeNumeros()) {
    T ligne;
    ATable.LireArticle(numero, ligne);
    ligne.Synchronise = false;
    ModifierLocal(ATable, numero, ligne);
  }
}

template <class T>
void SupprimerNonSynchronises(TXiClientServeur<T>& ATable) {
  for (uint32_t numero : ATable.ListeNumeros()) {
    T ligne;
    ATable.LireArticle(numero, ligne);
    if (!ligne.Synchronise) SupprimerLocal(ATable, numero);
  }
}

template <class T, class F>
void CopierDepuis(TXiClientServeur<T>& ATable, TXiClientServeur<T>& ASource, F&& ATraduire) {
  for (uint32_t numero : ASource.ListeNumeros()) {
    T ligne;
    ASource.LireArticle(numero, ligne);
    // Must come before the row is written: until then its reference fields hold row numbers of the
    // source base.
    ATraduire(ligne);
    ligne.Synchronise = true;
    // A row already known by its Ident is changed in place and keeps its number here, so
    // references to it stay good. When several sources hold the same Ident, the last one copied
    // wins.
    if (const uint32_t existant = ATable.NumeroDIdent(ligne.Ident))
      ModifierLocal(ATable, existant, ligne);
    else
      CreerLocal(ATable, ligne);
  }
}

}  // namespace

TBaseXiUTI::TBaseXiUTI(uint8_t AAvecGroupesParDefaut, int32_t AParametre)
    : TBaseXi(AParametre), FAvecGroupesParDefaut(AAvecGroupesParDefaut) {}

void TBaseXiUTI::CreerTables() {
  auto liveEdu = CreerPossede<TXiLiveEdu>();
  // The plain pointer is taken before ownership passes to AjouterTable. Tables built later receive
  // references to earlier ones, so this order of creation matters.
  LiveEdu = liveEdu.get();
  AjouterTable(std::move(liveEdu));
  auto groupes = CreerPossede<TXiGroupeUtilisateurs>(*LiveEdu);
  GroupesUtilisateurs = groupes.get();
  AjouterTable(std::move(groupes));
  auto serveurs = CreerPossede<TXiServeurDonnees>();
  ServeursDonnees = serveurs.get();
  AjouterTable(std::move(serveurs));
  auto secondaires = CreerPossede<TXiServeurSecondaire>(*ServeursDonnees);
  ServeursSecondaires = secondaires.get();
  AjouterTable(std::move(secondaires));
  auto utilisateurs = CreerPossede<TXiUtilisateur>(*LiveEdu);
  Utilisateurs = utilisateurs.get();
  AjouterTable(std::move(utilisateurs));
  auto affectations = CreerPossede<TXiAffectationUtilisateur>(*GroupesUtilisateurs, *Utilisateurs,
                                                              *ServeursDonnees);
  AffectationsUtilisateurs = affectations.get();
  AjouterTable(std::move(affectations));
}

void TBaseXiUTI::CreerRequetesVisu() {
  TBaseXi::CreerRequetesVisu();
  // The queries take references to tables, so CreerTables must have run before.
  AjouterRequetes(CreerPossede<TRequetesVisuServeurDonnees>(*ServeursDonnees));
  AjouterRequetes(
      CreerPossede<TRequetesVisuServeurSecondaire>(*ServeursDonnees, *ServeursSecondaires));
}

void TBaseXiUTI::DebuterSynchronisation() {
  // Without this pass, rows marked by an earlier merge would keep their flag and outlive their
  // removal from the source.
  MarquerNonSynchronises(*LiveEdu);
  MarquerNonSynchronises(*Utilisateurs);
  MarquerNonSynchronises(*GroupesUtilisateurs);
  MarquerNonSynchronises(*ServeursDonnees);
  MarquerNonSynchronises(*ServeursSecondaires);
  MarquerNonSynchronises(*AffectationsUtilisateurs);
}

void TBaseXiUTI::SynchroniserDepuis(TBaseXiUTI& ASource) {
  // Tables referred to are copied before those that refer to them, because Traduire looks the rows
  // up in this base. An assignment copied before its new user would get NumeroUtilisateur 0.
  CopierDepuis(*LiveEdu, *ASource.LiveEdu, [](TypeLiveEdu&) {});
  CopierDepuis(*Utilisateurs, *ASource.Utilisateurs, [&](TypeUtilisateur& AUtilisateur) {
    AUtilisateur.NumeroLiveEdu = Traduire(AUtilisateur.NumeroLiveEdu, *ASource.LiveEdu, *LiveEdu);
  });
  CopierDepuis(
      *GroupesUtilisateurs, *ASource.GroupesUtilisateurs, [&](TypeGroupeUtilisateurs& AGroupe) {
        AGroupe.NumeroLiveEdu = Traduire(AGroupe.NumeroLiveEdu, *ASource.LiveEdu, *LiveEdu);
      });
  CopierDepuis(*ServeursDonnees, *ASource.ServeursDonnees, [](TypeServeurDonnees&) {});
  CopierDepuis(
      *ServeursSecondaires, *ASource.ServeursSecondaires, [&](TypeServeurSecondaire& AServeur) {
        AServeur.NumeroServeurDonnees =
            Traduire(AServeur.NumeroServeurDonnees, *ASource.ServeursDonnees, *ServeursDonnees);
      });
  CopierDepuis(*AffectationsUtilisateurs, *ASource.AffectationsUtilisateurs,
               [&](TypeAffectationUtilisateur& AAffectation) {
                 AAffectation.NumeroServeurDonnees = Traduire(
                     AAffectation.NumeroServeurDonnees, *ASource.ServeursDonnees, *ServeursDonnees);
                 AAffectation.NumeroUtilisateur =
                     Traduire(AAffectation.NumeroUtilisateur, *ASource.Utilisateurs, *Utilisateurs);
                 AAffectation.NumeroGroupeUtilisateurs =
                     Traduire(AAffectation.NumeroGroupeUtilisateurs, *ASource.GroupesUtilisateurs,
                              *GroupesUtilisateurs);
               });
}

void TBaseXiUTI::TerminerSynchronisation() {
  // The reverse of the copy's dependencies: assignments go before users, groups and servers,
  // secondary servers before servers, and LiveEdu last. Deleting a LiveEdu row while an outdated
  // user still refers to it would throw.
  SupprimerNonSynchronises(*AffectationsUtilisateurs);
  SupprimerNonSynchronises(*ServeursSecondaires);
  SupprimerNonSynchronises(*Utilisateurs);
  SupprimerNonSynchronises(*GroupesUtilisateurs);
  SupprimerNonSynchronises(*ServeursDonnees);
  SupprimerNonSynchronises(*LiveEdu);
}

TRef<IGestionBaseUtilisateurs> GestionBaseUtilisateurs() {
  return Interroger<IGestionBaseUtilisateurs>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
}

TBaseXiUTI* BaseUtilisateurs() {
  // The reference to the extension is released on return, so the plain pointer given back does
  // nothing to keep the base alive.
  TRef<IGestionBaseUtilisateurs> gestion = GestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseUtilisateurs() : nullptr;
}

// Like the table functions below, it looks the base up again at each call and gives null when
// there is none, so callers must test the result.
TXiLiveEdu* TableLiveEdu() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->LiveEdu : nullptr;
}
TXiGroupeUtilisateurs* TableGroupesUtilisateurs() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->GroupesUtilisateurs : nullptr;
}
TXiServeurDonnees* TableServeursDonnees() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->ServeursDonnees : nullptr;
}
TXiServeurSecondaire* TableServeursSecondaires() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->ServeursSecondaires : nullptr;
}
TXiUtilisateur* TableUtilisateurs() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->Utilisateurs : nullptr;
}
TXiAffectationUtilisateur* TableAffectationsUtilisateurs() {
  TBaseXiUTI* base = BaseUtilisateurs();
  return base ? base->AffectationsUtilisateurs : nullptr;
}

}  // namespace calvane
