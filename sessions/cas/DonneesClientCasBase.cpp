#include "sessions/cas/DonneesClientCasBase.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/NomsApproches.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The account field of a person that holds accounts of that kind; 0 for another kind.
template <class L>
uint32_t CompteDePersonneCas(const L& ALigne, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Morvex:
      return ALigne.NumeroAuthentifiant;
    case GAut_ENT:
      return ALigne.NumeroAuthentifiantENT;
    case GAut_CAS:
      return ALigne.NumeroAuthentifiantCAS;
    default:
      return 0;
  }
}

template <class X>
std::vector<uint32_t> PersonnesDuCompteCas(TBaseXi& ABase, uint32_t ACompte,
                                           TypeGenreAuthentifiant AGenre) {
  std::vector<uint32_t> personnes;
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table || ACompte == 0) return personnes;
  for (const uint32_t numero : *table)
    if (CompteDePersonneCas(table->Donnees(numero), AGenre) == ACompte) personnes.push_back(numero);
  return personnes;
}

template <class X>
void AjouterCandidatsCas(X& ATable, const std::vector<uint32_t>& ANumeros,
                         TypeUtilisateurInternet AGenre, std::vector<TypeCandidatCas>& ACandidats) {
  for (const uint32_t numero : ANumeros) {
    if (!ATable.ArticleExiste(numero)) continue;
    const auto& ligne = ATable.Donnees(numero);
    ACandidats.push_back({AGenre, numero, ligne.NumeroAuthentifiantCAS, ligne.NumeroCoordonnees});
  }
}

// The tutors of that name and first name: exactly, else blanks and hyphens removed, case and
// accents ignored.
std::vector<uint32_t> MaitresDeStageDeNomCas(TXiMaitreDeStage& ATable, const std::string& ANom,
                                             const std::string& APrenom) {
  std::vector<uint32_t> exacts, approches;
  for (const uint32_t numero : ATable) {
    const TypeMaitreDeStage& ligne = ATable.Donnees(numero);
    if (SansBlancs(ligne.Nom) == ANom && SansBlancs(ligne.Prenoms) == APrenom)
      exacts.push_back(numero);
    else if (NomsApproches(ANom, ligne.Nom) && NomsApproches(APrenom, ligne.Prenoms))
      approches.push_back(numero);
  }
  return exacts.empty() ? approches : exacts;
}

}  // namespace

TDonneesClientCasBase::TDonneesClientCasBase(TBaseXi& ABase,
                                             TDependancesDonneesClientCas ADependances)
    : FBase(ABase), FDependances(std::move(ADependances)) {}

std::string TDonneesClientCasBase::CodeEtablissement() {
  auto* bases = TableDeBaseSiPresente<TXiEtablissementBase>(FBase);
  auto* etablissements = TableDeBaseSiPresente<TXiEtablissement>(FBase);
  TypeEtablissementBase base;
  TypeEtablissement etablissement;
  if (!bases || !etablissements ||
      !bases->LireArticleSiExistant(bases->EtablissementPrincipal(), base) ||
      !etablissements->LireArticleSiExistant(base.NumeroEtablissement, etablissement))
    return {};
  return etablissement.NumeroRNE;
}

std::vector<TypeAuthentifiantCas> TDonneesClientCasBase::Authentifiants(
    const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre) {
  std::vector<TypeAuthentifiantCas> lignes;
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(FBase);
  if (!comptes) return lignes;
  for (const uint32_t numero : comptes->AuthentifiantsDeLoginEtGenre(ALogin, AGenre))
    if (comptes->ArticleExiste(numero))
      lignes.push_back({numero, comptes->Donnees(numero).GenreConnexion});
  return lignes;
}

std::vector<uint32_t> TDonneesClientCasBase::PersonnesDeAuthentifiant(
    TypeTablePersonnesCas ATable, uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) {
  using T = TypeTablePersonnesCas;
  switch (ATable) {
    case T::Professeurs:
      return PersonnesDuCompteCas<TXiProfesseur>(FBase, ANumeroAuthentifiant, AGenre);
    case T::Personnels:
      return PersonnesDuCompteCas<TXiPersonnel>(FBase, ANumeroAuthentifiant, AGenre);
    case T::Responsables:
      return PersonnesDuCompteCas<TXiResponsable>(FBase, ANumeroAuthentifiant, AGenre);
    case T::Eleves:
      return PersonnesDuCompteCas<TXiEleve>(FBase, ANumeroAuthentifiant, AGenre);
    case T::MaitresDeStage:
      return PersonnesDuCompteCas<TXiMaitreDeStage>(FBase, ANumeroAuthentifiant, AGenre);
    case T::Inspecteurs:
      return PersonnesDuCompteCas<TXiInspecteurPedagogique>(FBase, ANumeroAuthentifiant, AGenre);
  }
  return {};
}

std::vector<TypeCandidatCas> TDonneesClientCasBase::CandidatsParIdentite(
    TypeTablePersonnesCas ATable, const std::string& ANom, const std::string& APrenom,
    TDateTime ADateNaissance) {
  using T = TypeTablePersonnesCas;
  std::vector<TypeCandidatCas> candidats;
  const std::string nom(SansBlancs(ANom));
  const std::string prenom(SansBlancs(APrenom));
  switch (ATable) {
    case T::Professeurs:
      if (auto* table = TableDeBaseSiPresente<TXiProfesseur>(FBase)) {
        std::vector<uint32_t> numeros = table->ProfesseursDeNomPrenom(nom, prenom);
        if (numeros.empty()) numeros = table->ProfesseursDeNomPrenomApproche(nom, prenom);
        AjouterCandidatsCas(*table, numeros, UI_Professeur, candidats);
      }
      break;
    case T::Personnels:
      if (auto* table = TableDeBaseSiPresente<TXiPersonnel>(FBase)) {
        std::vector<uint32_t> numeros = table->PersonnelsDeNomPrenom(nom, prenom);
        if (numeros.empty()) numeros = table->PersonnelsDeNomPrenomApproche(nom, prenom);
        AjouterCandidatsCas(*table, numeros, UI_Personnel, candidats);
      }
      break;
    case T::Responsables:
      if (auto* table = TableDeBaseSiPresente<TXiResponsable>(FBase)) {
        std::vector<uint32_t> numeros = table->ResponsablesDeNomPrenoms(nom, prenom, false);
        if (numeros.empty()) numeros = table->ResponsablesHomonymes(nom, prenom);
        AjouterCandidatsCas(*table, numeros, UI_Responsable, candidats);
      }
      break;
    case T::Eleves:
      if (auto* table = TableDeBaseSiPresente<TXiEleve>(FBase)) {
        std::vector<uint32_t> numeros;
        if (const uint32_t eleve = table->EleveDeNomPrenomNaissance(nom, prenom, ADateNaissance))
          numeros.push_back(eleve);
        else
          numeros = table->ElevesHomonymes(nom, prenom, ADateNaissance);
        AjouterCandidatsCas(*table, numeros, UI_Eleve, candidats);
      }
      break;
    case T::MaitresDeStage:
      if (auto* table = TableDeBaseSiPresente<TXiMaitreDeStage>(FBase))
        AjouterCandidatsCas(*table, MaitresDeStageDeNomCas(*table, nom, prenom), UI_MaitreDeStage,
                            candidats);
      break;
    case T::Inspecteurs:
      if (auto* table = TableDeBaseSiPresente<TXiInspecteurPedagogique>(FBase)) {
        std::vector<uint32_t> numeros = table->InspecteursDeNomPrenom(nom, prenom);
        if (numeros.empty()) numeros = table->InspecteursDeNomPrenomApproche(nom, prenom);
        AjouterCandidatsCas(*table, numeros, UI_Inspecteur, candidats);
      }
      break;
  }
  return candidats;
}

std::string TDonneesClientCasBase::LoginAuthentifiant(uint32_t ANumeroAuthentifiant) {
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(FBase);
  if (!comptes || ANumeroAuthentifiant == 0 || !comptes->ArticleExiste(ANumeroAuthentifiant))
    return {};
  return comptes->Donnees(ANumeroAuthentifiant).Login.EnClair();
}

std::string TDonneesClientCasBase::CodePostal(uint32_t ANoCoordonnees) {
  auto* coordonnees = TableDeBaseSiPresente<TXiCoordonnees>(FBase);
  if (!coordonnees || ANoCoordonnees == 0 || !coordonnees->ArticleExiste(ANoCoordonnees)) return {};
  return coordonnees->Donnees(ANoCoordonnees).CodePostal;
}

void TDonneesClientCasBase::ModifierLoginCAS(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                                             const std::string& AIdentifiantChiffre) {
  if (FDependances.Dialogue)
    FDependances.Dialogue->ModifierLoginCAS(APersonne, EspaceDeLUtilisateur(AGenre, false),
                                            AIdentifiantChiffre);
}

void TDonneesClientCasBase::CreerJetonEspace(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                                             TypeGenreEspace AEspace, bool AConnexionParJeton,
                                             const std::string& AIdentifiantCasEnAttente,
                                             std::string& AIdentifiant, std::string& ACle) {
  AIdentifiant.clear();
  ACle.clear();
  if (!FDependances.Jetons) return;
  TypeMrvJetonConnexionUtilisateur jeton;
  jeton.NumeroArticleUtilisateur = APersonne;
  jeton.GenreUtilisateur = AGenre;
  jeton.GenreEspace = static_cast<uint32_t>(AEspace);
  jeton.ModaliteAcces = AConnexionParJeton ? TypeHttpAcces::HttpAcces_ConnexionJetonEspace
                                           : TypeHttpAcces::HttpAcces_Espace;
  jeton.PageValide = true;
  jeton.IdentifiantCasEnAttente = AIdentifiantCasEnAttente;
  if (!FDependances.Jetons->CreerJetonEspace(jeton, AIdentifiant, ACle)) {
    AIdentifiant.clear();
    ACle.clear();
  }
}

std::string TDonneesClientCasBase::CreerJetonENT(const std::string& AIdentifiantCas,
                                                 uint32_t APersonne,
                                                 TypeUtilisateurInternet AGenre) {
  if (!FDependances.JetonsENT) return {};
  uint32_t numero = 0;
  bool cree = false;
  std::string texte = FDependances.JetonsENT->CreerUnJeton(
      AIdentifiantCas, APersonne, TMrvHttpEnt::InitialiserMarqueurXiti(), AGenre, numero, cree);
  return cree ? texte : std::string();
}

std::string TDonneesClientCasBase::AccueilENT(TypeGenreEspace AEspace, uint32_t APersonne) {
  return FDependances.AccueilENT ? FDependances.AccueilENT(AEspace, APersonne) : std::string();
}

}  // namespace calvane
