// The teaching services that the timetable's courses imply, created from the course cache.

#include <algorithm>
#include <set>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"

namespace calvane {

namespace {

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// Courses of one class at most, without group or part, come first, each part in the given order.
std::vector<uint32_t> CoursOrdonnes(TBaseXi& ABase, const std::vector<uint32_t>& ACours) {
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::vector<uint32_t> simples, autres;
  for (const uint32_t cours : ACours) {
    const TypeEnsemblesRessources ressources =
        liens.RessourcesDeCoursParGenre(cours, TypeDomaine::Plein());
    const bool simple = ressources[Groupe].Count() == 0 &&
                        ressources[PartieDivision].Count() == 0 && ressources[Classe].Count() < 2;
    (simple ? simples : autres).push_back(cours);
  }
  simples.insert(simples.end(), autres.begin(), autres.end());
  return simples;
}

bool RetenuParRessources(const TypeInfosServiceFictif& AInfos, TypeGenreRessourceEx AGenre,
                         const std::vector<uint32_t>& ARessources) {
  if (ARessources.empty()) return true;
  switch (AGenre) {
    case ProfesseurEx:
      return std::any_of(ARessources.begin(), ARessources.end(),
                         [&](uint32_t AProf) { return AInfos.Professeurs.Contains(AProf); });
    case ClasseEx:
      if (AInfos.NumeroClasse != 0) return Contient(ARessources, AInfos.NumeroClasse);
      return std::any_of(ARessources.begin(), ARessources.end(), [&](uint32_t AClasse) {
        return AInfos.ComposantesClasseDuGroupe.Contains(AClasse);
      });
    case MatiereEx:
      return Contient(ARessources, AInfos.NumeroMatiere);
    default:
      return false;
  }
}

}  // namespace

bool TServiceService::ServiceDeCoursCreable(TypeService& AService,
                                            std::vector<uint32_t>& ACoEnseignants) {
  const TTermesService termes = Termes();
  bool creable = termes.ParIdentite(AService) == 0;
  if (creable && !ACoEnseignants.empty()) {
    std::set<uint32_t> cumules;
    for (const uint32_t numero : Services().ListeNumeros()) {
      if (ACoEnseignants.empty()) break;
      const TypeService& autre = Services().Donnees(numero);
      if (autre.GenreService != AService.GenreService ||
          autre.NumeroMatiere != AService.NumeroMatiere ||
          autre.NumeroClasse != AService.NumeroClasse ||
          autre.NumeroGroupe != AService.NumeroGroupe)
        continue;
      for (const uint32_t prof : termes.Professeurs(numero)) cumules.insert(prof);
      std::erase_if(ACoEnseignants, [&](uint32_t AProf) { return cumules.contains(AProf); });
      if (cumules.contains(AService.NumeroProfesseur)) {
        if (ACoEnseignants.empty()) {
          AService.NumeroProfesseur = 0;
        } else {
          const auto plusPetit = std::min_element(ACoEnseignants.begin(), ACoEnseignants.end());
          AService.NumeroProfesseur = *plusPetit;
          ACoEnseignants.erase(plusPetit);
        }
      }
    }
    creable = AService.NumeroProfesseur != 0 && termes.ParIdentite(AService) == 0;
  }
  AService.EstEnCoEnseignement = !ACoEnseignants.empty();
  return creable;
}

TRef<IResultat> TServiceService::CreerServicesPourLesCours(
    const std::vector<uint32_t>& ANumerosCours, TypeGenreRessourceEx AGenreRessourceEx,
    const std::vector<uint32_t>& ATableauRessources, bool AAutoriseCreationGroupesManquants,
    bool AAutoriserSrvGrpeSiSrvClassePresent, std::vector<uint32_t>& AServicesCrees) {
  const std::vector<uint32_t> cours =
      AAutoriserSrvGrpeSiSrvClassePresent ? ANumerosCours : CoursOrdonnes(Base(), ANumerosCours);
  std::set<uint32_t> crees;
  EnTransaction([&]() -> TRef<IResultat> {
    TCacheCoursPourServicesInactifs cache(Base(), false, false, AAutoriseCreationGroupesManquants,
                                          !ATableauRessources.empty());
    TDictionnaireInfosCours infos;
    cache.GetInfosCoursDeCours(cours, infos);
    const TTermesService termes = Termes();
    for (const uint32_t numero : cours) {
      const auto trouve = infos.find(numero);
      if (trouve == infos.end()) continue;
      for (const TypeInfosServiceFictif& implique : *trouve->second) {
        if (implique.NumeroMatiere == 0 ||
            (implique.NumeroClasse == 0 && implique.NumeroGroupe == 0) ||
            implique.Professeurs.Count() == 0)
          continue;
        if (!RetenuParRessources(implique, AGenreRessourceEx, ATableauRessources)) continue;
        TypeService ligne = Services().NouvelArticle();
        ligne.NumeroMatiere = implique.NumeroMatiere;
        ligne.NumeroClasse = implique.NumeroClasse;
        ligne.NumeroGroupe = implique.NumeroGroupe;
        ligne.NumeroProfesseur = implique.Professeurs.GetVal(0);
        std::vector<uint32_t> coEnseignants = implique.Professeurs.Items();
        coEnseignants.erase(coEnseignants.begin());
        if (!ServiceDeCoursCreable(ligne, coEnseignants)) continue;
        if (!AAutoriserSrvGrpeSiSrvClassePresent && implique.NumeroClasse == 0) {
          // A class of the group, whole or through one of its parts, already graded in that
          // subject by these teachers alone.
          bool dejaParClasse = false;
          for (const uint32_t service : Services().ListeNumeros()) {
            const TypeService& autre = Services().Donnees(service);
            if (autre.GenreService != GS_Matiere || autre.NumeroGroupe != 0 ||
                autre.NumeroMatiere != implique.NumeroMatiere ||
                !implique.ComposantesClasseDuGroupe.Contains(autre.NumeroClasse))
              continue;
            const std::vector<uint32_t> siens = termes.Professeurs(service);
            if (std::all_of(siens.begin(), siens.end(),
                            [&](uint32_t AProf) { return implique.Professeurs.Contains(AProf); })) {
              dejaParClasse = true;
              break;
            }
          }
          if (dejaParClasse) continue;
        }
        uint32_t cree = 0;
        try {
          Creer(ligne, coEnseignants, cree);
          if (cree != 0) crees.insert(cree);
        } catch (...) {
          // That service is dropped, with what of it was already made (an enclosing
          // transaction keeps it otherwise); the others go on.
          if (cree != 0 && Services().ArticleExiste(cree)) Supprimer(cree, false);
        }
      }
    }
    for (const uint32_t service : crees)
      ModifierVolumeHoraire(service, VolumeHoraireDesCours(service));
    return {};
  });
  AServicesCrees.assign(crees.begin(), crees.end());
  return {};
}

TRef<IResultat> TServiceService::InitialiserLesServicesSuiteALImportDesCours(
    const std::vector<uint32_t>& ANumerosCours, std::vector<uint32_t>& AServicesCrees) {
  AServicesCrees.clear();
  CreerServicesPourLesCours(ANumerosCours, ProfesseurEx, {}, false, false, AServicesCrees);
  return {};
}

}  // namespace calvane
