/*
 * Lists the pupils of a class or group who follow one discipline, and pairs their lines with their
 * competence items. Remplir chooses and sorts the pupils, then Construire passes the new ones to
 * FLignes, which owns the lines and averages, and rebuilds the items of every pupil it was given.
 * Items live apart in FEvaluations, keyed by pupil number, so they can be refreshed without
 * touching the lines.
 */
#include "web/livret/TableAffCvlCompetenceLivretScolaire.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAffichageCompetenceLivret::TXiAffichageCompetenceLivret(TBaseXiMrv& ABase, bool AModeClasse,
                                                           uint32_t AClasseOuGroupe,
                                                           uint32_t AService, uint32_t AMetaMatiere,
                                                           TypeGenreEnseignement AGenre)
    : FBase(ABase),
      FService(AService),
      FMetaMatiere(AMetaMatiere),
      FGenre(AGenre),
      FLignes(ABase, AModeClasse, AClasseOuGroupe, AService) {}

std::vector<uint32_t> TXiAffichageCompetenceLivret::Remplir(bool AAvecDonneesClasse) {
  const bool modeClasse = FLignes.ModeClasse();
  TypeEnsembleCardinal membres;
  if (TRequetesEleve* requetes = FBase.RequetesEleve())
    membres = requetes->ElevesDeRessourceSurAnnee(
        modeClasse ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe,
        FLignes.ClasseOuGroupe(), 0);
  auto& tableEleves = TableDeBase<TXiEleve>(FBase);
  std::vector<uint32_t> eleves;
  bool avecDonneesClasse = AAvecDonneesClasse;
  if (FService != 0) {
    // A class with a service but meta-subject 0 yields no pupils; a group goes through the search
    // even then.
    if (FMetaMatiere != 0 || !modeClasse) {
      auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(FBase);
      TypeEnsembleCardinal retenus;
      for (uint32_t correspondance : correspondances.ListerParService(FService)) {
        const TypeCorrespondanceLivretScolaire& ligne = correspondances.Donnees(correspondance);
        if (ligne.NumeroMetaMatiere == FMetaMatiere && ligne.GenreEnseignement == FGenre &&
            membres.Contains(ligne.NumeroEleve))
          retenus.Add(ligne.NumeroEleve);
      }
      // Walking the pupils table leaves out numbers it does not list, and the set keeps a pupil
      // with several correspondences from appearing twice.
      for (uint32_t eleve : tableEleves.ListeNumeros())
        if (retenus.Contains(eleve)) eleves.push_back(eleve);
    }
  } else if (TableDeBase<TXiMetaMatiere>(FBase).EstAtelierOuActivitesInterdisciplinaires(
                 FMetaMatiere)) {
    for (uint32_t eleve : tableEleves.ListeNumeros())
      if (membres.Contains(eleve)) eleves.push_back(eleve);
    // No service means nothing to average for the class.
    avecDonneesClasse = false;
  }
  // Listed by name, as the pupils table sorts them, not in the order they were entered.
  eleves = tableEleves.DansLOrdreDuTri(std::move(eleves));
  Construire(eleves, avecDonneesClasse);
  return eleves;
}

void TXiAffichageCompetenceLivret::Construire(const std::vector<uint32_t>& AEleves,
                                              bool AAvecDonneesClasse) {
  // Drops pupils already laid out and repeats within AEleves, because FLignes.Construire appends a
  // block for each number it gets.
  std::vector<uint32_t> nouveaux;
  for (uint32_t eleve : AEleves) {
    const bool connu = std::any_of(FLignes.Lignes().begin(), FLignes.Lignes().end(),
                                   [&](const TypeAffichageAppreciationLivret& ALigne) {
                                     return ALigne.Eleve == eleve;
                                   }) ||
                       std::find(nouveaux.begin(), nouveaux.end(), eleve) != nouveaux.end();
    if (!connu) nouveaux.push_back(eleve);
  }
  FLignes.Construire(nouveaux, AAvecDonneesClasse);
  // All of AEleves, not just the new ones: this is how the levels of a pupil already listed are
  // read again.
  for (uint32_t eleve : AEleves) ConstruireEvaluations(eleve);
}

// Replaces a pupil's items whole. The entry is created before the early return, so a listed pupil
// without a teaching has an empty list, while Evaluations gives null for one never built.
void TXiAffichageCompetenceLivret::ConstruireEvaluations(uint32_t AEleve) {
  auto trouve = std::find_if(FEvaluations.begin(), FEvaluations.end(),
                             [&](const auto& APaire) { return APaire.first == AEleve; });
  if (trouve == FEvaluations.end()) {
    FEvaluations.emplace_back(AEleve, TypesInfosEvaluations{});
    trouve = std::prev(FEvaluations.end());
  }
  TypesInfosEvaluations& evaluations = trouve->second;
  evaluations.clear();
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(FBase);
  auto& items = TableDeBase<TXiItemLivretScolaire>(FBase);
  auto& niveaux = TableDeBase<TXiEvaluationLivretScolaire>(FBase);
  const uint32_t enseignement = enseignements.ChercherEnseignement(
      TableDeBase<TXiEleve>(FBase).NumeroFiliere(AEleve), FMetaMatiere, FGenre);
  if (enseignement == 0) return;
  for (uint32_t item : items.ListerItemsDeLEnseignement(enseignement)) {
    // An item that cannot be read leaves its position empty.
    if (!items.ArticleExiste(item)) {
      // A null entry keeps the following items at their place in the list, so readers must test
      // each pointer.
      evaluations.emplace_back();
      continue;
    }
    // A negative display rank becomes 0 before the unsigned cast, which would otherwise turn -1
    // into a huge number.
    const TypeItemLivretScolaire& ligne = items.Donnees(item);
    evaluations.push_back(std::make_unique<TypeInfosEvaluation>(
        enseignement, niveaux.GetEvaluation(AEleve, item), ligne.Libelle,
        static_cast<uint32_t>(std::max(ligne.RangAffichage, 0))));
  }
}

// The pointer leads into a vector that grows with each new pupil: do not keep it across Construire
// or Remplir.
const TypesInfosEvaluations* TXiAffichageCompetenceLivret::Evaluations(uint32_t AEleve) const {
  const auto trouve = std::find_if(FEvaluations.begin(), FEvaluations.end(),
                                   [&](const auto& APaire) { return APaire.first == AEleve; });
  return trouve != FEvaluations.end() ? &trouve->second : nullptr;
}

// For pupil 0, values come in the order the members are met and are not filtered, so a 0 from
// NumeroFiliere is listed like any other. The linear search keeps each value once: courses 5, 7, 5
// give 5, 7.
std::vector<uint32_t> TXiAffichageCompetenceLivret::GetNumerosFiliere(uint32_t AEleve) const {
  auto& eleves = TableDeBase<TXiEleve>(FBase);
  if (AEleve != 0) return {eleves.NumeroFiliere(AEleve)};
  std::vector<uint32_t> filieres;
  TypeEnsembleCardinal membres;
  if (TRequetesEleve* requetes = FBase.RequetesEleve())
    membres = requetes->ElevesDeRessourceSurAnnee(
        FLignes.ModeClasse() ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe,
        FLignes.ClasseOuGroupe(), 0);
  for (uint32_t eleve : membres.Items()) {
    const uint32_t filiere = eleves.NumeroFiliere(eleve);
    if (std::find(filieres.begin(), filieres.end(), filiere) == filieres.end())
      filieres.push_back(filiere);
  }
  return filieres;
}

}  // namespace calvane
