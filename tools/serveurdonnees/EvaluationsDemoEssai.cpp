/*
 * Turns a teacher's entry of competence levels into created, changed or removed result rows. The
 * entry is first resolved into a flat list of link, pupil and level numbers, and one bad element
 * refuses it whole. That list is then applied through the result service in a single transaction,
 * while a watcher on the results table supplies the commands returned to the caller.
 */
#include "tools/serveurdonnees/EvaluationsDemoEssai.h"

#include <string>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServiceDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

struct TResultatSaisi {
  // Row of the evaluation's link, from LienDeCompetence; an entry whose link is 0 never reaches
  // the list.
  uint32_t Lien = 0;
  uint32_t Eleve = 0;
  // None: the pupil's result goes.
  uint32_t Niveau = 0;
};

// The evaluation's link that assesses the competence row, or 0.
uint32_t LienDeCompetence(TBaseXiMrv& ABase, uint32_t AEvaluation,
                          const boost::json::object* ACompetence, TCryptageXml* ACryptage) {
  int64_t genre = 0;
  if (!TJSONUtilitaire::GetInteger(ACompetence, "G", genre)) return 0;
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(ABase);
  // Stays 0 for a genre other than the two below, so an unknown genre ends like a row that cannot
  // be found.
  uint32_t numero = 0;
  if (genre == KGenreSousItemSaisie)
    numero = LigneDeSaisieEssai(ACompetence, TableDeBase<TXiSousItem>(ABase), ACryptage);
  else if (genre == KGenreCompetenceSaisie)
    numero = LigneDeSaisieEssai(ACompetence, TableDeBase<TXiCompetence>(ABase), ACryptage);
  if (numero == 0) return 0;
  for (uint32_t lien : liens.ListerRelationsDeLEvaluation(tGE_Evaluation, AEvaluation)) {
    const TypeRelationEvaluationSousItem& ligne = liens.Donnees(lien);
    // A competence matches only a link without a sub-item. A link with sub-item 7 and competence 3
    // is found by sub-item 7, not by competence 3, which needs a link of its own.
    if (genre == KGenreSousItemSaisie
            ? ligne.NumeroSousItem == numero
            : ligne.NumeroSousItem == 0 && ligne.NumeroCompetence == numero)
      return lien;
  }
  return 0;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerEvaluationsDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeDemo> entree =
      LireEntreeDemo(ARacine, "ListeEleves", KMaxElevesEvaluationsDemo);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  const boost::json::object* donnees = entree->Donnees;
  const boost::json::array* liste = entree->Liste;
  auto& evaluations = TableDeBase<TXiEvaluation>(*base);
  const uint32_t evaluation =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Evaluation"), evaluations, cryptage);
  // The connected user must resolve to a teacher's row; 0 is refused below together with an
  // unknown evaluation.
  const uint32_t professeur = UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant,
                                                       TableDeBase<TXiProfesseur>(*base), cryptage);
  // Only its author gives an evaluation's levels.
  if (evaluation == 0 || professeur == 0 ||
      !evaluations.EstAuteur(evaluation, GIA_Professeur, professeur))
    return std::nullopt;

  // Every result is read before anything changes.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*base);
  std::vector<TResultatSaisi> saisis;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    const uint32_t eleve = LigneDeSaisieEssai(element, eleves, cryptage);
    const boost::json::array* competences =
        TJSONUtilitaire::GetTableau(element, "ListeCompetences");
    if (eleve == 0 || !competences) return std::nullopt;
    for (const boost::json::object* competence : TJSONUtilitaire::GetItemsObject(competences)) {
      // The level starts at 0, which later means removal. It is therefore vital that a level which
      // is given but cannot be resolved refuses the entry, or it would erase the pupil's result.
      TResultatSaisi saisi{LienDeCompetence(*base, evaluation, competence, cryptage), eleve};
      if (saisi.Lien == 0) return std::nullopt;
      if (const boost::json::object* niveau =
              TJSONUtilitaire::GetObjet(competence, "NiveauDAcquisition")) {
        saisi.Niveau = LigneDeSaisieEssai(niveau, niveaux, cryptage);
        if (saisi.Niveau == 0) return std::nullopt;
      }
      // Tested before the addition, so 5000 results pass and the 5001st refuses the entry. The
      // count runs over all pupils together.
      if (saisis.size() == KMaxResultatsEvaluationsDemo) return std::nullopt;
      saisis.push_back(saisi);
    }
    // If fewer items were read than the array holds, the entry is refused instead of being applied
    // in part: 3 elements with 2 read gives nothing.
    if (TJSONUtilitaire::GetItemsObject(competences).size() != competences->size())
      return std::nullopt;
  }
  if (TJSONUtilitaire::GetItemsObject(liste).size() != liste->size()) return std::nullopt;

  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(*base);
  // The evaluation's validation date goes to the results created below; a changed level does not
  // pass it.
  const TDateTime date = evaluations.Donnees(evaluation).DateValidation;
  TChangementsLignesDemo changements({&resultats});
  DansTransactionDemo(*base, [&] {
    TServiceRelationEvaluationEleve* service =
        ServiceDemoGarde<TServiceRelationEvaluationEleve>(*base);
    // Thrown ahead of the loop, before any change has been asked for.
    if (!service) throw Exception("Service des résultats d'évaluation absent");
    for (const TResultatSaisi& saisi : saisis) {
      // Looked up at each turn rather than during the reading, so a link and pupil listed twice
      // are compared with what the first turn left.
      const uint32_t existant = resultats.ChercherRelation(saisi.Lien, saisi.Eleve);
      if (saisi.Niveau == 0) {
        // Removing a result that does not exist is no error: nothing is called.
        if (existant != 0) service->Supprimer(existant);
      } else if (existant != 0) {
        // An unchanged level makes no service call.
        if (resultats.Donnees(existant).NumeroNiveauDAcquisition != saisi.Niveau)
          service->ModifierNiveauDAcquisition(existant, saisi.Niveau);
      } else {
        uint32_t cree = 0;
        service->Creer(saisi.Lien, saisi.Eleve, saisi.Niveau, date, cree);
      }
    }
  });
  return changements.Commandes();
}

}  // namespace calvane
