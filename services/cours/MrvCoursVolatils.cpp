#include "services/cours/MrvCoursVolatils.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

bool TCousinage::SontCousinsParRessource(const TypeDateEffet& ADateEffet, uint32_t AFilsA,
                                         uint32_t AFilsB) const {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  if (!requetes) return false;
  auto& professeurs = TableDeBase<TXiProfesseur>(FBase);
  auto& salles = TableDeBase<TXiSalle>(FBase);
  for (uint32_t numero : relations.NumerosDeCours(AFilsA)) {
    const TypeRelationCoursRessource& relation = relations.Donnees(numero);
    // What may be in two courses at once makes no cousins.
    if (relation.GenreRessource == Groupe) continue;
    if (relation.GenreRessource == Professeur &&
        professeurs.ArticleExiste(relation.NumeroRessource) &&
        professeurs.Donnees(relation.NumeroRessource).NombreDOccurences > 1)
      continue;
    if (relation.GenreRessource == Salle && salles.ArticleExiste(relation.NumeroRessource) &&
        salles.Donnees(relation.NumeroRessource).NombreDOccurences > 1)
      continue;
    if (CoursUtiliseRessource(*requetes, ADateEffet, relation.GenreRessource,
                              relation.NumeroRessource, TypeDomaine::Plein(), AFilsB))
      return true;
  }
  return false;
}

void TCousinage::InitialiserCousinageFilsDuPereNumero(const TypeDateEffet& ADateEffet,
                                                      uint32_t ANumeroPere) {
  FPaires.clear();
  const std::vector<uint32_t> fils = TableDeBase<TXiCours>(FBase).NumerosCoursFils(ANumeroPere);
  for (size_t i = 0; i < fils.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (SontCousinsParRessource(ADateEffet, fils[i], fils[j])) {
        FPaires.insert({fils[i], fils[j]});
        FPaires.insert({fils[j], fils[i]});
      }
}

bool TCousinage::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
  return FPaires.count({std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2)}) != 0;
}

std::vector<uint32_t> TCousinage::ListeCousinsDuFils(uint32_t ANumero,
                                                     bool ASeulementsLesPlusGrands) const {
  std::vector<uint32_t> cousins;
  for (auto it = FPaires.lower_bound({ANumero, 0}); it != FPaires.end() && it->first == ANumero;
       ++it)
    if (!ASeulementsLesPlusGrands || it->second > ANumero) cousins.push_back(it->second);
  return cousins;
}

void TCousinage::ExplorerCliques(uint32_t ACours, const std::vector<uint32_t>& AClique,
                                 uint32_t ASomme, bool ADoublerSiEnSemaineAB,
                                 uint32_t& AMaximum) const {
  uint32_t duree = 0;
  if (!AClique.empty()) {
    const TypeCours& cours = TableDeBase<TXiCours>(FBase).Donnees(ACours);
    duree = cours.Duree * (ADoublerSiEnSemaineAB && cours.Periode == SemaineAB ? 2 : 1);
  }
  AMaximum = std::max(AMaximum, ASomme + duree);
  std::vector<uint32_t> clique = AClique;
  clique.push_back(ACours);
  for (uint32_t cousin : ListeCousinsDuFils(ACours, !AClique.empty())) {
    if (std::find(clique.begin(), clique.end(), cousin) != clique.end()) continue;
    const bool deTous = std::all_of(AClique.begin(), AClique.end(), [&](uint32_t AMembre) {
      return CousinageEntreFils(cousin, AMembre);
    });
    if (deTous) ExplorerCliques(cousin, clique, ASomme + duree, ADoublerSiEnSemaineAB, AMaximum);
  }
}

uint32_t TCousinage::DureeMaximumCliquesDeCours(uint32_t ANumeroCours,
                                                bool ADoublerSiEnSemaineAB) const {
  uint32_t maximum = 0;
  ExplorerCliques(ANumeroCours, {}, 0, ADoublerSiEnSemaineAB, maximum);
  return maximum;
}

uint32_t NombreAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                       uint32_t ANumeroPere, uint32_t AMaximum) {
  auto& table = TableDeBase<TXiCours>(ABase);
  TypeCours pere;
  if (!table.LireArticleSiExistant(ANumeroPere, pere) || pere.Parente != CoursPere) return 1;
  TCousinage cousinage(ABase);
  cousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, ANumeroPere);
  uint64_t produit = 1;
  for (uint32_t numero : table.NumerosCoursFils(ANumeroPere)) {
    const TypeCours& fils = table.Donnees(numero);
    const bool deuxQuinzaines = fils.Periode != SemaineAB;
    const uint32_t positions =
        (pere.Duree >= fils.Duree ? pere.Duree - fils.Duree + 1 : 0) * (deuxQuinzaines ? 2 : 1);
    const uint32_t clique = cousinage.DureeMaximumCliquesDeCours(numero, deuxQuinzaines);
    const uint32_t facteur = clique < positions ? positions - clique : (deuxQuinzaines ? 2 : 1);
    produit *= facteur;
    if (produit > AMaximum) break;
  }
  return static_cast<uint32_t>(std::min<uint64_t>(produit, UINT32_MAX));
}

bool TropDAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                  uint32_t ANumeroPere, uint32_t AMaximum) {
  return NombreAgencementsFilsVolatils(ABase, ADateEffet, ANumeroPere, AMaximum) > AMaximum;
}

TypeAgencementPere AgencementActuelDuPere(TBaseXiMrv& ABase, uint32_t ANumeroPere) {
  auto& table = TableDeBase<TXiCours>(ABase);
  TypeAgencementPere agencement;
  for (uint32_t numero : table.NumerosCoursFils(ANumeroPere)) {
    const TypeCours& fils = table.Donnees(numero);
    agencement.push_back({numero, fils.Place, fils.Periode});
  }
  return agencement;
}

namespace {

// Depth-first over the children; the rows hold the arrangement under construction.
class TEnumerationAgencements {
 public:
  TEnumerationAgencements(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, uint32_t APere,
                          uint32_t AMaximum)
      : FCours(TableDeBase<TXiCours>(ABase)),
        FCousinage(ABase),
        FPere(APere),
        FMaximum(AMaximum),
        FFils(FCours.NumerosCoursFils(APere)) {
    FCousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, APere);
    FCourant.resize(FFils.size());
  }

  std::vector<TypeAgencementPere> Enumerer() {
    const TypeCours pere = FCours.Donnees(FPere);
    Niveau(0, pere.Periode);
    return FResultat;
  }

 private:
  static bool SeRencontrent(TypeGenrePeriode AP1, TypeGenrePeriode AP2) {
    return AP1 == SemaineAB || AP2 == SemaineAB || AP1 == AP2;
  }

  void Niveau(size_t AProfondeur, TypeGenrePeriode APeriodePere) {
    if (FResultat.size() > FMaximum) return;
    if (AProfondeur == FFils.size()) {
      FResultat.push_back(FCourant);
      return;
    }
    const uint32_t numero = FFils[AProfondeur];
    const TypeCours origine = FCours.Donnees(numero);
    const TypeCours pere = FCours.Donnees(FPere);
    std::vector<TypeGenrePeriode> quinzaines;
    if (APeriodePere == SemaineQ || (APeriodePere == SemaineAB && origine.Periode != SemaineAB))
      quinzaines = {SemaineA, SemaineB};
    else
      quinzaines = {APeriodePere};
    if (origine.Duree > pere.Duree) return;
    const uint32_t derniere = pere.Duree - origine.Duree;
    for (TypeGenrePeriode quinzaine : quinzaines) {
      std::vector<std::pair<uint32_t, uint32_t>> occupes;
      for (size_t k = 0; k < AProfondeur; ++k)
        if (FCousinage.CousinageEntreFils(numero, FFils[k]) &&
            SeRencontrent(FCourant[k].Periode, quinzaine)) {
          const uint32_t place = FCourant[k].PlaceRelative;
          occupes.push_back({place, place + FCours.Donnees(FFils[k]).Duree});
        }
      for (uint32_t place = 0; place <= derniere; ++place) {
        for (bool avance = true; avance;) {
          avance = false;
          for (const auto& [debut, fin] : occupes)
            if (debut < place + origine.Duree && place < fin) {
              place = fin;
              avance = true;
            }
        }
        if (place > derniere) break;
        TypeCours essai = origine;
        essai.Place = place;
        essai.Periode = quinzaine;
        FCours.Modifier(numero, essai);
        FCourant[AProfondeur] = {numero, place, quinzaine};
        try {
          Niveau(AProfondeur + 1, APeriodePere == SemaineQ ? quinzaine : APeriodePere);
        } catch (...) {
          FCours.Modifier(numero, origine);
          throw;
        }
        FCours.Modifier(numero, origine);
        if (FResultat.size() > FMaximum) return;
      }
    }
  }

  TXiCours& FCours;
  TCousinage FCousinage;
  uint32_t FPere;
  uint32_t FMaximum;
  std::vector<uint32_t> FFils;
  TypeAgencementPere FCourant;
  std::vector<TypeAgencementPere> FResultat;
};

}  // namespace

std::vector<TypeAgencementPere> AgencementsValidesDuPere(TBaseXiMrv& ABase,
                                                         const TypeDateEffet& ADateEffet,
                                                         uint32_t ANumeroPere, uint32_t AMaximum) {
  TypeCours pere;
  if (!TableDeBase<TXiCours>(ABase).LireArticleSiExistant(ANumeroPere, pere) ||
      pere.Parente != CoursPere)
    return {};
  return TEnumerationAgencements(ABase, ADateEffet, ANumeroPere, AMaximum).Enumerer();
}

}  // namespace calvane
