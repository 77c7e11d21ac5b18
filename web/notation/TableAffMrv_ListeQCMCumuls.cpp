/*
 * Groups quizzes into a tree of subjects, levels and quizzes held in one flat vector, and ranks
 * the rows that show. The fill picks quiz numbers from one of three sources, creates each subject
 * and level row when a quiz first needs it, then recalculates. Expanding or folding everything
 * changes only flags and runs the same recalculation. Rows name their parent by index plus one, so
 * they may be appended but not moved or removed one by one without rebuilding the links.
 */
#include "web/notation/TableAffMrv_ListeQCMCumuls.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TAffichageListeQCMCumuls::Remplir(const std::vector<uint32_t>& AUtilisateurs,
                                       uint32_t AOptions, uint32_t APreselectionNiveau,
                                       uint32_t APreselectionMatiere, uint32_t AEditeur) {
  FLignes.clear();
  auto& questionnaires = TableDeBase<TXiQCM>(FBase);
  auto& matieres = TableDeBase<TXiMatiere>(FBase);
  auto& niveaux = TableDeBase<TXiNiveau>(FBase);
  auto* requetes = FBase.Requetes<TRequetesExecutionQCM>();
  const auto sansQuestion = [&](uint32_t AQCM) {
    return questionnaires.Donnees(AQCM).NombreQuestionsTotal == 0;
  };
  // The set keeps a quiz once even if several users bring it, and hands the numbers out in
  // ascending order, which becomes the creation order of the rows.
  std::set<uint32_t> ensemble;
  // The sources exclude each other: a publisher wins over the school option, and the user list is
  // read only when neither applies.
  if (AEditeur != 0) {
    for (uint32_t qcm : questionnaires.QCMsDeProprietaire(GPQ_Editeur, AEditeur))
      if (!(AOptions & KSansQuestionExclus) || !sansQuestion(qcm)) ensemble.insert(qcm);
  } else if (AOptions & KQCMsEtablissement) {
    // The school's list leaves out private quizzes and those without questions, whatever the other
    // options say.
    for (uint32_t qcm : questionnaires.QCMsDeGenreProprietaire(GPQ_Professeur))
      if (!sansQuestion(qcm) && !questionnaires.Donnees(qcm).StatutPrive) ensemble.insert(qcm);
  } else {
    for (uint32_t utilisateur : AUtilisateurs)
      for (uint32_t qcm : questionnaires.QCMsDeProprietaire(GPQ_Professeur, utilisateur)) {
        if (AOptions & KSansQuestionExclus) {
          if (sansQuestion(qcm)) continue;
        } else if ((AOptions & KVerrouillesExclus) && requetes && requetes->QCMVerrouille(qcm)) {
          continue;
        }
        ensemble.insert(qcm);
      }
  }
  // This row goes in before the others and is not entered in the maps below, so no quiz can be
  // attached to it. Parent numbers stay right because they are taken from the current size of the
  // vector.
  if (AOptions & KAvecLigneAucun) {
    TypeAffQCMCumul aucun;
    aucun.FLigneAucun = true;
    aucun.FNiveauCumul = ncMatiere;
    aucun.FNumeroMatiere = std::numeric_limits<uint32_t>::max();
    aucun.FRangMatiere = std::numeric_limits<int32_t>::max();
    aucun.FVisible = true;
    FLignes.push_back(aucun);
  }
  // The subject and level rows met so far, by subject and (subject, level).
  std::map<uint32_t, uint32_t> lignesMatieres;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> lignesNiveaux;
  auto* ordreNiveaux = niveaux.IndexOrdreLibelle();
  for (uint32_t qcm : ensemble) {
    if (!questionnaires.ArticleExiste(qcm)) continue;
    const TypeQCM& ligneQCM = questionnaires.Donnees(qcm);
    const uint32_t matiere = ligneQCM.NumeroMatiere;
    const uint32_t niveau = ligneQCM.NumeroNiveau;
    // The number offered is the one the row will have if it is appended now, and the map keeps it
    // only for a new subject. The append must therefore follow at once. From an empty table, a
    // first quiz creates subject 1, level 2 and quiz 3; a second quiz of the same subject at
    // another level creates level 4 under parent 1, then quiz 5 under parent 4.
    auto [positionMatiere, nouvelleMatiere] =
        lignesMatieres.try_emplace(matiere, static_cast<uint32_t>(FLignes.size() + 1));
    if (nouvelleMatiere) {
      TypeAffQCMCumul ligne;
      ligne.FNiveauCumul = ncMatiere;
      ligne.FNumeroMatiere = matiere;
      ligne.FRangMatiere = matieres.RangVisu(matiere);
      ligne.FVisible = true;
      // With no preselection every subject starts expanded; otherwise only the preselected one
      // does. Levels follow the same rule with their own preselection.
      ligne.FDeploye = APreselectionMatiere == 0 || APreselectionMatiere == matiere;
      FLignes.push_back(ligne);
    }
    // The key holds the subject as well, so the same level met under two subjects gets two rows.
    auto [positionNiveau, nouveauNiveau] = lignesNiveaux.try_emplace(
        std::pair{matiere, niveau}, static_cast<uint32_t>(FLignes.size() + 1));
    if (nouveauNiveau) {
      TypeAffQCMCumul ligne;
      ligne.FNiveauCumul = ncNiveau;
      ligne.FNumeroMatiere = matiere;
      ligne.FNumeroNiveau = niveau;
      // A level that does not exist gets -1 and so sorts ahead of levels ranked from zero up.
      ligne.FRangNiveau =
          niveaux.ArticleExiste(niveau) && ordreNiveaux ? ordreNiveaux->RangDeNumero(niveau) : -1;
      ligne.FNumeroArticlePere = positionMatiere->second;
      ligne.FDeploye = APreselectionNiveau == 0 || APreselectionNiveau == niveau;
      FLignes.push_back(ligne);
    }
    TypeAffQCMCumul ligne;
    ligne.FNiveauCumul = ncQCM;
    ligne.FNumeroMatiere = matiere;
    ligne.FNumeroNiveau = niveau;
    ligne.FNumeroArticlePere = positionNiveau->second;
    // Provisional: the recalculation decides again from the expanded flags of the level and the
    // subject.
    ligne.FVisible = true;
    ligne.QCM = qcm;
    FLignes.push_back(ligne);
  }
  Recalculer();
}

// Quiz rows are leaves and have nothing to expand. The flags alone change no position, hence the
// recalculation.
void TAffichageListeQCMCumuls::DeployerTout(bool AValeur) {
  for (TypeAffQCMCumul& ligne : FLignes)
    if (ligne.FNiveauCumul != ncQCM) ligne.FDeploye = AValeur;
  Recalculer();
}

bool TAffichageListeQCMCumuls::Avant(size_t AGauche, size_t ADroite) const {
  const TypeAffQCMCumul& gauche = FLignes[AGauche];
  const TypeAffQCMCumul& droite = FLignes[ADroite];
  // Siblings made by the fill share the same depth, so this only keeps the comparison defined for
  // rows of different depths.
  if (gauche.FNiveauCumul != droite.FNiveauCumul) return gauche.FNiveauCumul > droite.FNiveauCumul;
  switch (gauche.FNiveauCumul) {
    case ncMatiere:
      // The row for no choice comes before every subject, although its rank is the largest
      // possible; its flag is tested before the rank.
      if (gauche.FLigneAucun != droite.FLigneAucun) return gauche.FLigneAucun;
      if (gauche.FRangMatiere != droite.FRangMatiere)
        return gauche.FRangMatiere < droite.FRangMatiere;
      break;
    case ncNiveau:
      if (gauche.FRangNiveau != droite.FRangNiveau) return gauche.FRangNiveau < droite.FRangNiveau;
      break;
    case ncQCM: {
      auto& questionnaires = TableDeBase<TXiQCM>(FBase);
      const int ordre = ComparerChainesSelon(questionnaires.Donnees(gauche.QCM).Libelle,
                                             questionnaires.Donnees(droite.QCM).Libelle,
                                             kComparaisonIgnorerCasse);
      if (ordre != 0) return ordre < 0;
      break;
    }
  }
  // Equal ranks or titles fall back to creation order, which gives std::sort a strict order
  // without ties between different rows.
  return AGauche < ADroite;
}

void TAffichageListeQCMCumuls::Recalculer() {
  // Children by parent (0 for the subject rows), each set of siblings in its order.
  std::map<uint32_t, std::vector<size_t>> enfants;
  // Three passes that depend on each other: number the whole tree, folded branches included, then
  // set visibility, then rank the visible rows by those numbers.
  for (size_t indice = 0; indice < FLignes.size(); ++indice)
    enfants[FLignes[indice].FNumeroArticlePere].push_back(indice);
  for (auto& [pere, liste] : enfants)
    std::sort(liste.begin(), liste.end(),
              [this](size_t AGauche, size_t ADroite) { return Avant(AGauche, ADroite); });
  // Rejects 0 as well as numbers past the end, since the callers subtract one before indexing.
  const auto existe = [this](uint32_t APere) { return APere != 0 && APere <= FLignes.size(); };
  int32_t rang = 0;
  std::function<void(uint32_t)> parcourir = [&](uint32_t APere) {
    const auto trouve = enfants.find(APere);
    if (trouve == enfants.end()) return;
    for (size_t indice : trouve->second) {
      FLignes[indice].FChampTri = rang++;
      // The children were filed under index plus one, so the walk goes down with that value.
      parcourir(static_cast<uint32_t>(indice + 1));
    }
  };
  parcourir(0);
  // Visibility is read from the ancestors' expanded flags, not from their visible flags, so the
  // result does not depend on the order in which rows are visited.
  for (TypeAffQCMCumul& ligne : FLignes) {
    if (ligne.FNiveauCumul == ncMatiere) {
      ligne.FVisible = true;
    } else if (ligne.FNiveauCumul == ncNiveau) {
      ligne.FVisible =
          existe(ligne.FNumeroArticlePere) && FLignes[ligne.FNumeroArticlePere - 1].FDeploye;
    } else {
      // A quiz shows only if both its level and its subject are expanded. Folding the subject
      // hides the quiz even while the level's own flag stays on, so unfolding it brings the
      // earlier state back.
      const bool niveau = existe(ligne.FNumeroArticlePere);
      const TypeAffQCMCumul* pere = niveau ? &FLignes[ligne.FNumeroArticlePere - 1] : nullptr;
      ligne.FVisible = pere && pere->FDeploye && existe(pere->FNumeroArticlePere) &&
                       FLignes[pere->FNumeroArticlePere - 1].FDeploye;
    }
  }
  std::vector<size_t> visibles;
  for (size_t indice = 0; indice < FLignes.size(); ++indice)
    if (FLignes[indice].FVisible) visibles.push_back(indice);
  // The tree numbers are distinct after the walk; the depth would only matter between equal
  // numbers.
  std::sort(visibles.begin(), visibles.end(), [this](size_t AGauche, size_t ADroite) {
    return std::tie(FLignes[AGauche].FChampTri, FLignes[AGauche].FNiveauCumul) <
           std::tie(FLignes[ADroite].FChampTri, FLignes[ADroite].FNiveauCumul);
  });
  // Rows left at -1 are hidden. With an expanded subject, a folded level and its one quiz, the
  // positions are 0, 1 and -1 and the visible count is 2.
  FPositions.assign(FLignes.size(), -1);
  for (size_t rangVisible = 0; rangVisible < visibles.size(); ++rangVisible)
    FPositions[visibles[rangVisible]] = static_cast<int32_t>(rangVisible);
  FNombreVisibles = static_cast<int32_t>(visibles.size());
}

}  // namespace calvane
