/*
 * Ties a login account to the user row it stands for, and reads what a login needs of both from
 * the loaded base. The space selects a user table, the account number is searched there, and the
 * row number found can then be turned into a permanent identifier. The key text comes from the
 * account row alone. Nothing is kept between calls, and a missing table, row or space gives 0 or
 * false.
 */
#include "sessions/authentification/ContexteRequetesAuthentification.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

namespace {

// A failed decipherment is recognised by this very text, so it must match to the letter, accents
// included; otherwise the message would be keyed as if it were a login or a password.
constexpr std::string_view KErreurDechiffrementAuthentification = "Erreur de déchiffrement.";

// The clear text keyed into the challenge: lower case when the mode asks it, accents kept.
bool ClairPourCle(const TypeValeurChiffree& AValeur, std::string& ATexte) {
  // Written even on failure: the caller must test the result before using the text.
  ATexte = AValeur.EnClairSensibleAuxAccents();
  return ATexte != KErreurDechiffrementAuthentification;
}

// Scans the rows in the table's own order and keeps the first match when several share the
// account. The caller must refuse account 0 beforehand, since it would match a row whose account
// field is 0.
template <class X>
uint32_t PremierAvecAuthentifiant(X& ATable, uint32_t ANumeroAuthentifiant) {
  for (uint32_t numero : ATable)
    if (ATable.Donnees(numero).NumeroAuthentifiant == ANumeroAuthentifiant) return numero;
  return 0;
}

}  // namespace

bool CleDeLAuthentifiant(TBaseXi& ABase, uint32_t ANumeroAuthentifiant, std::string& ACle) {
  // Emptied first, so that each false return leaves no former key behind.
  ACle.clear();
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(ABase);
  if (!comptes || ANumeroAuthentifiant == 0 || !comptes->ArticleExiste(ANumeroAuthentifiant))
    return false;
  const TypeAuthentifiant& compte = comptes->Donnees(ANumeroAuthentifiant);
  std::string login;
  std::string motDePasse;
  if (!ClairPourCle(compte.Login, login) || !ClairPourCle(compte.MotDePasse, motDePasse))
    return false;
  // Joined without separator, and only once both texts are read: "dupont" and "abc" give
  // "dupontabc".
  ACle = login + motDePasse;
  return true;
}

// Pupils and guardians are found through their tables' own search by account, the other kinds by
// scanning the rows. When several rows share the account, the first one is returned.
uint32_t UtilisateurDeLAuthentifiant(TBaseXi& ABase, TypeGenreEspace AGenreEspace,
                                     uint32_t ANumeroAuthentifiant) {
  if (ANumeroAuthentifiant == 0) return 0;
  TypeTableUtilisateursEspace table{};
  int32_t forme = 0;
  // The call also fills a form, which is not needed here but must be given a place.
  if (!TableUtilisateursDeLEspace(AGenreEspace, table, forme)) return 0;
  switch (table) {
    case TypeTableUtilisateursEspace::Eleves:
      if (auto* eleves = TableDeBaseSiPresente<TXiEleve>(ABase)) {
        std::vector<uint32_t> liste = eleves->ElevesDeAuthentifiant(ANumeroAuthentifiant);
        // An account tied to no row gives an empty list, on which front() would be undefined.
        return liste.empty() ? 0 : liste.front();
      }
      return 0;
    case TypeTableUtilisateursEspace::Responsables:
      if (auto* responsables = TableDeBaseSiPresente<TXiResponsable>(ABase)) {
        std::vector<uint32_t> liste =
            responsables->ResponsablesDeAuthentifiant(ANumeroAuthentifiant);
        return liste.empty() ? 0 : liste.front();
      }
      return 0;
    case TypeTableUtilisateursEspace::Professeurs:
      if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(ABase))
        return PremierAvecAuthentifiant(*professeurs, ANumeroAuthentifiant);
      return 0;
    case TypeTableUtilisateursEspace::InspecteursPedagogiques:
      if (auto* inspecteurs = TableDeBaseSiPresente<TXiInspecteurPedagogique>(ABase))
        return PremierAvecAuthentifiant(*inspecteurs, ANumeroAuthentifiant);
      return 0;
    case TypeTableUtilisateursEspace::MaitresDeStage:
      if (auto* maitres = TableDeBaseSiPresente<TXiMaitreDeStage>(ABase))
        return PremierAvecAuthentifiant(*maitres, ANumeroAuthentifiant);
      return 0;
    case TypeTableUtilisateursEspace::Personnels:
      if (auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(ABase))
        return PremierAvecAuthentifiant(*personnels, ANumeroAuthentifiant);
      return 0;
    // A table kind not listed above has no users to search.
    default:
      return 0;
  }
}

uint32_t IdentDeLUtilisateur(TBaseXi& ABase, TypeGenreEspace AGenreEspace, uint32_t ANumero) {
  TypeTableUtilisateursEspace table{};
  int32_t forme = 0;
  if (ANumero == 0 || !TableUtilisateursDeLEspace(AGenreEspace, table, forme)) return 0;
  // The tables differ in type but share this base class, so the switch only picks one and a single
  // check at the end serves them all.
  TXiClientServeur_* xi = nullptr;
  switch (table) {
    case TypeTableUtilisateursEspace::Eleves:
      xi = TableDeBaseSiPresente<TXiEleve>(ABase);
      break;
    case TypeTableUtilisateursEspace::Responsables:
      xi = TableDeBaseSiPresente<TXiResponsable>(ABase);
      break;
    case TypeTableUtilisateursEspace::Professeurs:
      xi = TableDeBaseSiPresente<TXiProfesseur>(ABase);
      break;
    case TypeTableUtilisateursEspace::InspecteursPedagogiques:
      xi = TableDeBaseSiPresente<TXiInspecteurPedagogique>(ABase);
      break;
    case TypeTableUtilisateursEspace::MaitresDeStage:
      xi = TableDeBaseSiPresente<TXiMaitreDeStage>(ABase);
      break;
    case TypeTableUtilisateursEspace::Personnels:
      xi = TableDeBaseSiPresente<TXiPersonnel>(ABase);
      break;
    default:
      break;
  }
  // Null when the table is absent or its kind is not listed; the row's existence is checked before
  // its identifier is read.
  return xi && xi->ArticleExiste(ANumero) ? xi->IdentDeNumero(ANumero) : 0;
}

}  // namespace calvane
