/*
 * Answers user lookups from the tables of a loaded base. Each method asks FBase for its tables at
 * the time of the call and gives an empty result when one is absent, so callers cannot tell a
 * missing table from an unknown user. Users come back as a record number with its Ident, and the
 * number of a responsible person can then be handed to NumerosNationauxEleves.
 */
#include "sessions/authentification/UtilisateursENTBase.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/ContexteRequetesAuthentification.h"
#include "sessions/authentification/RequeteHttpIdentification.h"

namespace calvane {

namespace {

// Turns record numbers into users for a table type that offers ArticleExiste and Donnees. The
// order of ANumeros is kept, and a number without a record is skipped before Donnees is read.
template <class X>
std::vector<TypeUtilisateurENT> UtilisateursENTDe(X& ATable,
                                                  const std::vector<uint32_t>& ANumeros) {
  std::vector<TypeUtilisateurENT> utilisateurs;
  for (const uint32_t numero : ANumeros)
    if (ATable.ArticleExiste(numero))
      utilisateurs.push_back({numero, ATable.Donnees(numero).Ident});
  return utilisateurs;
}

}  // namespace

std::vector<TypeUtilisateurENT> TUtilisateursENTBase::ProfesseursDeNumeroInsee(
    const std::string& ANumero) {
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(FBase);
  if (!professeurs || ANumero.empty()) return {};
  return UtilisateursENTDe(*professeurs, professeurs->ProfesseursDeNumeroInsee(ANumero));
}

std::optional<TypeUtilisateurENT> TUtilisateursENTBase::UtilisateurDeLogin(
    TypeUtilisateurInternet AGenre, const std::string& ALogin) {
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(FBase);
  const TypeGenreEspace espace = EspaceDeLUtilisateur(AGenre, false);
  // A kind of user that maps to Espace_Commun is not looked up, so the search below runs for a
  // precise space.
  if (!comptes || espace == TypeGenreEspace::Espace_Commun) return std::nullopt;
  TypeLoginChiffre login;
  login.Creer(ALogin);
  login.FModeComparaison = 1;
  const uint32_t compte = comptes->AuthentifiantDeLogin(
      login, GAut_Morvex, static_cast<TypeGenreConnexion>(GenreConnexionDeLEspace(espace)));
  // Two steps are needed: the login gives an account number, then the account gives the user of
  // that space. Zero means no user was found.
  const uint32_t numero = UtilisateurDeLAuthentifiant(FBase, espace, compte);
  if (numero == 0) return std::nullopt;
  return TypeUtilisateurENT{numero, IdentDeLUtilisateur(FBase, espace, numero)};
}

std::vector<TypeUtilisateurENT> TUtilisateursENTBase::Responsables(const std::string& ANom,
                                                                   const std::string& APrenom) {
  auto* responsables = TableDeBaseSiPresente<TXiResponsable>(FBase);
  if (!responsables) return {};
  return UtilisateursENTDe(*responsables,
                           responsables->ResponsablesDeNomPrenoms(ANom, APrenom, true));
}

std::vector<std::string> TUtilisateursENTBase::NumerosNationauxEleves(uint32_t AResponsable) {
  std::vector<std::string> numeros;
  auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(FBase);
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(FBase);
  if (!relations || !eleves || AResponsable == 0) return numeros;
  // Walks the whole relation table: two relations to the same pupil give the number twice, and a
  // relation to a missing pupil is passed over.
  for (const uint32_t numero : *relations) {
    const TypeRelationEleveResponsable& relation = relations->Donnees(numero);
    if (relation.NumeroResponsable == AResponsable && eleves->ArticleExiste(relation.NumeroEleve))
      numeros.push_back(eleves->Donnees(relation.NumeroEleve).NumeroNational);
  }
  return numeros;
}

std::vector<TypeUtilisateurENT> TUtilisateursENTBase::ElevesDeNumeroNational(
    const std::string& ANumero) {
  std::vector<TypeUtilisateurENT> trouves;
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(FBase);
  // An empty search would match the pupils whose NumeroNational is empty, hence the early return.
  if (!eleves || ANumero.empty()) return trouves;
  for (const uint32_t numero : *eleves)
    if (eleves->Donnees(numero).NumeroNational == ANumero)
      trouves.push_back({numero, eleves->Donnees(numero).Ident});
  return trouves;
}

}  // namespace calvane
