#include "storage/verificateurs/DuplicateurAuthentifiant.h"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>

#include "foundation/base/ServiceDeBase.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/professeurs/ServiceInspecteurPedagogique.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

using TTable = TDuplicateurAuthentifiant::TypeTablePersonne;

TXiClientServeur_* TablePersonnes(TBaseXiMrv& ABase, TTable ATable) {
  switch (ATable) {
    case TTable::Inspecteur:
      return TableDeBaseSiPresente<TXiInspecteurPedagogique>(ABase);
    case TTable::Responsable:
      return TableDeBaseSiPresente<TXiResponsable>(ABase);
    case TTable::Professeur:
      return TableDeBaseSiPresente<TXiProfesseur>(ABase);
    case TTable::Personnel:
      return TableDeBaseSiPresente<TXiPersonnel>(ABase);
    case TTable::MaitreDeStage:
      return TableDeBaseSiPresente<TXiMaitreDeStage>(ABase);
    case TTable::Eleve:
      return TableDeBaseSiPresente<TXiEleve>(ABase);
  }
  return nullptr;
}

// The reference through which the person holds the account; a person holding
// it through another field counts as holding the product's own login.
template <class X>
TypeGenreAuthentifiant GenreDeTenue(TBaseXiMrv& ABase, uint32_t APersonne, uint32_t ACompte) {
  const auto& personne = TableDeBase<X>(ABase).Donnees(APersonne);
  if (personne.NumeroAuthentifiant == ACompte) return GAut_Morvex;
  if (personne.NumeroAuthentifiantCAS == ACompte) return GAut_CAS;
  if (personne.NumeroAuthentifiantENT == ACompte) return GAut_ENT;
  if constexpr (std::is_same_v<X, TXiProfesseur>)
    if (personne.NumeroAuthentifiantDalvarin == ACompte) return GAut_Dalvarin;
  return GAut_Morvex;
}

TypeGenreAuthentifiant GenreDeTenue(TBaseXiMrv& ABase, TTable ATable, uint32_t APersonne,
                                    uint32_t ACompte) {
  switch (ATable) {
    case TTable::Inspecteur:
      return GenreDeTenue<TXiInspecteurPedagogique>(ABase, APersonne, ACompte);
    case TTable::Responsable:
      return GenreDeTenue<TXiResponsable>(ABase, APersonne, ACompte);
    case TTable::Professeur:
      return GenreDeTenue<TXiProfesseur>(ABase, APersonne, ACompte);
    case TTable::Personnel:
      return GenreDeTenue<TXiPersonnel>(ABase, APersonne, ACompte);
    case TTable::MaitreDeStage:
      return GenreDeTenue<TXiMaitreDeStage>(ABase, APersonne, ACompte);
    case TTable::Eleve:
      return GenreDeTenue<TXiEleve>(ABase, APersonne, ACompte);
  }
  return GAut_Morvex;
}

template <class S>
TRef<S> ServicePersonne(TBaseXiMrv& ABase, const char* ANom) {
  TRef<S> service = ServiceDeBase<S>(&ABase);
  if (!service) throw Exception("Correction impossible : service " + std::string(ANom) + " absent");
  return service;
}

void AffecterInitial(TBaseXiMrv& ABase, TTable ATable, uint32_t APersonne,
                     TypeGenreAuthentifiant AGenre) {
  switch (ATable) {
    case TTable::Inspecteur:
      return ServicePersonne<IServiceInspecteurPedagogique>(ABase, "IServiceInspecteurPedagogique")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    case TTable::Responsable:
      return ServicePersonne<IServiceResponsable>(ABase, "IServiceResponsable")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    case TTable::Professeur:
      return ServicePersonne<IServiceProfesseur>(ABase, "IServiceProfesseur")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    case TTable::Personnel:
      return ServicePersonne<IServicePersonnel>(ABase, "IServicePersonnel")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    case TTable::MaitreDeStage:
      return ServicePersonne<IServiceMaitreDeStage>(ABase, "IServiceMaitreDeStage")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    case TTable::Eleve:
      return ServicePersonne<IServiceEleve>(ABase, "IServiceEleve")
          ->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
  }
}

// The product's own login: the whole account for the adults, the login alone
// for pupils and tutors (their password follows apart).
void ModifierLoginPropre(TBaseXiMrv& ABase, TTable ATable, uint32_t APersonne,
                         const TypeAuthentifiant& ACompte) {
  TypeAuthentifiant compte = ACompte;
  switch (ATable) {
    case TTable::Inspecteur:
      return ServicePersonne<IServiceInspecteurPedagogique>(ABase, "IServiceInspecteurPedagogique")
          ->ModifierAuthentifiant(APersonne, compte, false);
    case TTable::Responsable:
      return ServicePersonne<IServiceResponsable>(ABase, "IServiceResponsable")
          ->ModifierAuthentifiant(APersonne, compte, false);
    case TTable::Professeur:
      return ServicePersonne<IServiceProfesseur>(ABase, "IServiceProfesseur")
          ->ModifierAuthentifiant(APersonne, compte, false);
    case TTable::Personnel:
      return ServicePersonne<IServicePersonnel>(ABase, "IServicePersonnel")
          ->ModifierAuthentifiant(APersonne, compte, false);
    case TTable::MaitreDeStage:
      return ServicePersonne<IServiceMaitreDeStage>(ABase, "IServiceMaitreDeStage")
          ->ModifierLogin(APersonne, compte.Login);
    case TTable::Eleve:
      return ServicePersonne<IServiceEleve>(ABase, "IServiceEleve")
          ->ModifierLogin(APersonne, compte.Login);
  }
}

void ModifierMotDePassePersonne(TBaseXiMrv& ABase, TTable ATable, uint32_t APersonne,
                                const TypeAuthentifiant& ACompte) {
  if (ATable == TTable::MaitreDeStage)
    ServicePersonne<IServiceMaitreDeStage>(ABase, "IServiceMaitreDeStage")
        ->ModifierMotDePasse(APersonne, ACompte.MotDePasse, ACompte.MasquerMDP);
  else
    ServicePersonne<IServiceEleve>(ABase, "IServiceEleve")
        ->ModifierMotDePasse(APersonne, ACompte.MotDePasse, ACompte.MasquerMDP);
}

// A web-space, single sign-on or grade-book login, one call by kind of person.
void ModifierAutreLogin(TBaseXiMrv& ABase, TTable ATable, uint32_t APersonne,
                        const TypeAuthentifiant& ACompte) {
  TypeAuthentifiant compte = ACompte;
  const TypeGenreAuthentifiant genre = ACompte.GenreAuthentifiant;
  switch (ATable) {
    case TTable::Inspecteur: {
      const TRef<IServiceInspecteurPedagogique> service =
          ServicePersonne<IServiceInspecteurPedagogique>(ABase, "IServiceInspecteurPedagogique");
      if (genre == GAut_ENT) service->ModifierLoginENT(APersonne, compte.Login);
      if (genre == GAut_CAS) service->ModifierAuthentifiantCAS(APersonne, compte, false);
      return;
    }
    case TTable::Eleve: {
      const TRef<IServiceEleve> service = ServicePersonne<IServiceEleve>(ABase, "IServiceEleve");
      if (genre == GAut_ENT) service->ModifierLoginENT(APersonne, compte.Login);
      if (genre == GAut_CAS) service->ModifierLoginCAS(APersonne, compte.Login);
      return;
    }
    case TTable::MaitreDeStage: {
      const TRef<IServiceMaitreDeStage> service =
          ServicePersonne<IServiceMaitreDeStage>(ABase, "IServiceMaitreDeStage");
      if (genre == GAut_ENT) service->ModifierLoginENT(APersonne, compte.Login);
      if (genre == GAut_CAS) service->ModifierLoginCAS(APersonne, compte.Login);
      return;
    }
    case TTable::Personnel: {
      const TRef<IServicePersonnel> service =
          ServicePersonne<IServicePersonnel>(ABase, "IServicePersonnel");
      if (genre == GAut_ENT) service->ModifierLoginENT(APersonne, compte.Login);
      if (genre == GAut_CAS) service->ModifierAuthentifiantCAS(APersonne, compte, false);
      return;
    }
    case TTable::Professeur: {
      const TRef<IServiceProfesseur> service =
          ServicePersonne<IServiceProfesseur>(ABase, "IServiceProfesseur");
      if (genre == GAut_ENT) service->ModifierAuthentifiantENT(APersonne, compte, false);
      if (genre == GAut_CAS) service->ModifierAuthentifiantCAS(APersonne, compte, false);
      if (genre == GAut_Dalvarin) service->ModifierAuthentifiantDalvarin(APersonne, compte, false);
      return;
    }
    case TTable::Responsable: {
      const TRef<IServiceResponsable> service =
          ServicePersonne<IServiceResponsable>(ABase, "IServiceResponsable");
      if (genre == GAut_ENT) service->ModifierAuthentifiantENT(APersonne, compte, false);
      if (genre == GAut_CAS) service->ModifierAuthentifiantCAS(APersonne, compte, false);
      return;
    }
  }
}

}  // namespace

void TDuplicateurAuthentifiant::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                        TBaseXiMrv& ABaseXiMrv) {
  FBaseXiMrv = &ABaseXiMrv;
  FNumeroAuthentifiant = ANumeroAuthentifiant;
  auto& comptes = TableDeBase<TXiAuthentifiant>(ABaseXiMrv);
  FAuthentifiant = comptes.ArticleExiste(ANumeroAuthentifiant)
                       ? comptes.Donnees(ANumeroAuthentifiant)
                       : TypeAuthentifiant{};
  FDictionnaireReferencant.clear();
  FDictionnaireGenre.clear();
  for (TTable table : {TTable::Inspecteur, TTable::Responsable, TTable::Professeur,
                       TTable::Personnel, TTable::MaitreDeStage, TTable::Eleve})
    Recenser(table);
  try {
    ServicePersonne<IServiceAuthentifiant>(ABaseXiMrv, "IServiceAuthentifiant")
        ->Supprimer(ANumeroAuthentifiant);
  } catch (const std::exception&) {
  }
  for (TTable table : {TTable::Eleve, TTable::Inspecteur, TTable::MaitreDeStage, TTable::Personnel,
                       TTable::Professeur, TTable::Responsable})
    Reaffecter(table);
}

void TDuplicateurAuthentifiant::Recenser(TypeTablePersonne ATable) {
  TXiClientServeur_* table = TablePersonnes(*FBaseXiMrv, ATable);
  std::vector<uint32_t>& personnes = FDictionnaireReferencant[ATable];
  if (table)
    personnes = TableDeBase<TXiAuthentifiant>(*FBaseXiMrv)
                    .ArticlesReferencantDepuisTable(FNumeroAuthentifiant, table);
  if (personnes.empty()) return;
  std::map<uint32_t, TypeGenreAuthentifiant> genres;
  for (uint32_t personne : personnes) {
    try {
      const TypeGenreAuthentifiant genre =
          GenreDeTenue(*FBaseXiMrv, ATable, personne, FNumeroAuthentifiant);
      AffecterInitial(*FBaseXiMrv, ATable, personne, genre);
      genres[personne] = genre;
    } catch (const std::exception&) {
      // Left as it was: it keeps its reference and is not reassigned.
    }
  }
  FDictionnaireGenre[ATable] = std::move(genres);
}

bool TDuplicateurAuthentifiant::TientDeja(TypeTablePersonne ATable, uint32_t APersonne,
                                          const TypeAuthentifiant& ACompte) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBaseXiMrv);
  const uint32_t trouve = comptes.AuthentifiantDeLogin(ACompte.Login, ACompte.GenreAuthentifiant,
                                                       ACompte.GenreConnexion);
  if (trouve == 0) return false;
  const std::vector<uint32_t> tenants =
      comptes.ArticlesReferencantDepuisTable(trouve, TablePersonnes(*FBaseXiMrv, ATable));
  return std::find(tenants.begin(), tenants.end(), APersonne) != tenants.end();
}

void TDuplicateurAuthentifiant::AjouterSuffixe(TypeAuthentifiant& ACompte, int32_t& ACompteur) {
  const uint32_t mode = ACompte.Login.FModeComparaison;
  ++ACompteur;
  ACompte.Login.Creer(ACompte.Login.EnClair() + std::to_string(ACompteur));
  ACompte.Login.FModeComparaison = mode;
}

void TDuplicateurAuthentifiant::Reaffecter(TypeTablePersonne ATable) {
  const auto personnes = FDictionnaireReferencant.find(ATable);
  const auto genres = FDictionnaireGenre.find(ATable);
  if (personnes == FDictionnaireReferencant.end() || personnes->second.empty() ||
      genres == FDictionnaireGenre.end())
    return;
  TypeAuthentifiant compte = FAuthentifiant;
  if (ATable == TTable::Inspecteur) compte.GenreConnexion = GConnex_Academie;
  if (ATable == TTable::Personnel || ATable == TTable::Professeur)
    compte.GenreConnexion = GConnex_PersonnelProfs;
  if (ATable == TTable::Responsable) compte.GenreConnexion = GConnex_Resp;
  int32_t compteur = 0;
  const bool loginSeul = ATable == TTable::Eleve || ATable == TTable::MaitreDeStage;
  for (uint32_t personne : personnes->second) {
    const auto genre = genres->second.find(personne);
    if (genre == genres->second.end()) continue;
    compte.GenreAuthentifiant = genre->second;
    if (genre->second != GAut_Morvex) {
      try {
        ModifierAutreLogin(*FBaseXiMrv, ATable, personne, compte);
      } catch (const std::exception&) {
      }
      continue;
    }
    const bool tient = TientDeja(ATable, personne, compte);
    if (tient && !loginSeul) {
      const uint32_t trouve =
          TableDeBase<TXiAuthentifiant>(*FBaseXiMrv)
              .AuthentifiantDeLogin(compte.Login, compte.GenreAuthentifiant, compte.GenreConnexion);
      ServicePersonne<IServiceAuthentifiant>(*FBaseXiMrv, "IServiceAuthentifiant")
          ->ModifierMotDePasse(trouve, compte.MotDePasse);
      continue;
    }
    bool fait = tient;
    for (int32_t suffixes = 0; !fait; ++suffixes) {
      try {
        ModifierLoginPropre(*FBaseXiMrv, ATable, personne, compte);
        fait = true;
      } catch (const std::exception&) {
        if (suffixes == KNombreMaxSuffixes) break;
        AjouterSuffixe(compte, compteur);
      }
    }
    if (fait && loginSeul) ModifierMotDePassePersonne(*FBaseXiMrv, ATable, personne, compte);
  }
}

}  // namespace calvane
