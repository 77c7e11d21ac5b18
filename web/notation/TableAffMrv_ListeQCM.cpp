/*
 * Turns a teacher's quizzes and their runs into a flat vector of rows, then works out the order
 * and visibility of those rows as a two-level tree. The fill appends each quiz directly followed
 * by its runs, which point back to it by index plus one, and ends with the recalculation that
 * numbers the tree and ranks the visible rows. The vector itself is never reordered, because
 * parent links and positions are both indexes into it.
 */
#include "web/notation/TableAffMrv_ListeQCM.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TAffichageListeQCM::RemplirPourProprietaire(uint32_t AProfesseur) {
  FLignes.clear();
  auto& questionnaires = TableDeBase<TXiQCM>(FBase);
  auto& executions = TableDeBase<TXiExecutionQCM>(FBase);
  auto& niveaux = TableDeBase<TXiNiveau>(FBase);
  auto* ordreNiveaux = niveaux.IndexOrdreLibelle();
  // Quizzes whose titles compare equal keep the order the owner query gave them. That order
  // becomes the vector order, which is the last criterion between siblings later on.
  std::vector<uint32_t> siens = questionnaires.QCMsDeProprietaire(GPQ_Professeur, AProfesseur);
  std::stable_sort(siens.begin(), siens.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return ComparerChainesSelon(questionnaires.Donnees(AGauche).Libelle,
                                questionnaires.Donnees(ADroite).Libelle,
                                kComparaisonIgnorerCasse) < 0;
  });
  for (uint32_t qcm : siens) {
    if (!questionnaires.ArticleExiste(qcm)) continue;
    const TypeQCM& ligneQCM = questionnaires.Donnees(qcm);
    const std::vector<uint32_t> siennes = executions.ExecutionsDeQCM(qcm);
    TypeAffQCM ligne;
    ligne.QCM = qcm;
    // A level that does not exist, or a missing label index, leaves the rank at -1.
    ligne.FRangNiveau = niveaux.ArticleExiste(ligneQCM.NumeroNiveau) && ordreNiveaux
                            ? ordreNiveaux->RangDeNumero(ligneQCM.NumeroNiveau)
                            : -1;
    ligne.FRangMatiere = TableDeBase<TXiMatiere>(FBase).RangVisu(ligneQCM.NumeroMatiere);
    ligne.FVisible = true;
    ligne.FDeploye = !siennes.empty();
    FLignes.push_back(ligne);
    // Read after the append, so the size is the quiz row's index plus one: the first quiz, at
    // index 0, gives 1, and 0 stays free to mean no parent.
    const auto pere = static_cast<uint32_t>(FLignes.size());
    for (uint32_t execution : siennes) {
      if (!executions.ArticleExiste(execution)) continue;
      // The run starts as a copy of its quiz row to inherit the quiz number and both ranks; only
      // the parent link, the run number and the expanded flag differ.
      TypeAffQCM run = ligne;
      run.FNumeroArticlePere = pere;
      run.ExecutionQCM = execution;
      run.FDeploye = false;
      FLignes.push_back(run);
    }
  }
  Recalculer();
}

bool TAffichageListeQCM::Avant(size_t AGauche, size_t ADroite) const {
  const TypeAffQCM& gauche = FLignes[AGauche];
  const TypeAffQCM& droite = FLignes[ADroite];
  auto& questionnaires = TableDeBase<TXiQCM>(FBase);
  const int ordre =
      ComparerChainesSelon(questionnaires.Donnees(gauche.QCM).Libelle,
                           questionnaires.Donnees(droite.QCM).Libelle, kComparaisonIgnorerCasse);
  if (ordre != 0) return ordre < 0;
  // Runs of one quiz share its title, so the title test ties and their dates decide, start first
  // and then end. Quiz rows carry run number 0 and skip this step.
  if (gauche.ExecutionQCM != 0 && droite.ExecutionQCM != 0) {
    auto& executions = TableDeBase<TXiExecutionQCM>(FBase);
    const TypeExecutionQCM& premiere = executions.Donnees(gauche.ExecutionQCM);
    const TypeExecutionQCM& seconde = executions.Donnees(droite.ExecutionQCM);
    if (premiere.DateDebutPublication != seconde.DateDebutPublication)
      return premiere.DateDebutPublication < seconde.DateDebutPublication;
    if (premiere.DateFinPublication != seconde.DateFinPublication)
      return premiere.DateFinPublication < seconde.DateFinPublication;
  }
  // The index settles remaining ties, so two different rows never compare equal and std::sort
  // gives the same result each time.
  return AGauche < ADroite;
}

void TAffichageListeQCM::Recalculer() {
  // Children by parent (0 for the quiz rows), each set of siblings in its order; a child
  // always follows its parent.
  std::map<uint32_t, std::vector<size_t>> enfants;
  for (size_t indice = 0; indice < FLignes.size(); ++indice)
    enfants[FLignes[indice].FNumeroArticlePere].push_back(indice);
  for (auto& [pere, liste] : enfants)
    std::sort(liste.begin(), liste.end(),
              [this](size_t AGauche, size_t ADroite) { return Avant(AGauche, ADroite); });
  int32_t rang = 0;
  // Depth-first numbering, parent before children: a quiz with two runs followed by a second quiz
  // gets 0, 1, 2 and 3. It is a std::function because the lambda has to call itself.
  std::function<void(uint32_t)> parcourir = [&](uint32_t APere) {
    const auto trouve = enfants.find(APere);
    if (trouve == enfants.end()) return;
    for (size_t indice : trouve->second) {
      FLignes[indice].FChampTri = rang++;
      // Index plus one is the key under which this row's children were filed above.
      parcourir(static_cast<uint32_t>(indice + 1));
    }
  };
  parcourir(0);
  // Looking one parent up is enough, since quiz rows are always shown and runs have no children.
  for (TypeAffQCM& ligne : FLignes)
    ligne.FVisible =
        ligne.FNumeroArticlePere == 0 || (ligne.FNumeroArticlePere <= FLignes.size() &&
                                          FLignes[ligne.FNumeroArticlePere - 1].FDeploye);
  std::vector<size_t> visibles;
  for (size_t indice = 0; indice < FLignes.size(); ++indice)
    if (FLignes[indice].FVisible) visibles.push_back(indice);
  std::sort(visibles.begin(), visibles.end(), [this](size_t AGauche, size_t ADroite) {
    return FLignes[AGauche].FChampTri < FLignes[ADroite].FChampTri;
  });
  // Hidden rows keep -1. With a folded quiz, its two runs and a second quiz, the positions are 0,
  // -1, -1 and 1.
  FPositions.assign(FLignes.size(), -1);
  for (size_t rangVisible = 0; rangVisible < visibles.size(); ++rangVisible)
    FPositions[visibles[rangVisible]] = static_cast<int32_t>(rangVisible);
  FNombreVisibles = static_cast<int32_t>(visibles.size());
}

}  // namespace calvane
