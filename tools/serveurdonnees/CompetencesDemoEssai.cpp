/*
 * Reads a teacher's list of competence levels for one pupil and brings the stored validations in
 * line with it. A first pass resolves the rows, checks that they belong together and gathers the
 * items without touching the base; a second, in one transaction, removes, changes or creates a
 * validation for each item. The commands come from comparing the validations' table before and
 * after.
 */
#include "tools/serveurdonnees/CompetencesDemoEssai.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServiceDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// One item of the list once its rows are resolved; Competence is not 0 in an item that is kept.
struct TValidationSaisie {
  uint32_t Competence = 0;
  // None: the pupil's validation goes.
  uint32_t Niveau = 0;
};

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCompetencesDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeDemo> entree =
      LireEntreeDemo(ARacine, "ListeCompetences", KMaxCompetencesDemo);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  const boost::json::object* donnees = entree->Donnees;
  const boost::json::array* liste = entree->Liste;
  // Reads a row named in the entry's data; 0, for a row that does not resolve, is refused below
  // for all four at once.
  auto ligne = [&](const char* ANom, TXiClientServeur_& ATable) {
    return LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, ANom), ATable, cryptage);
  };
  const uint32_t eleve = ligne("Eleve", TableDeBase<TXiEleve>(*base));
  const uint32_t pilier = ligne("Pilier", TableDeBase<TXiPilierDeCompetence>(*base));
  const uint32_t palier = ligne("Palier", TableDeBase<TXiPalier>(*base));
  const uint32_t service = ligne("Service", TableDeBase<TXiService>(*base));
  const uint32_t professeur = UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant,
                                                       TableDeBase<TXiProfesseur>(*base), cryptage);
  // Resolving the rows is not enough: the connected teacher must also be one of this service's, or
  // he could validate for a colleague's.
  if (eleve == 0 || pilier == 0 || palier == 0 || service == 0 || professeur == 0 ||
      !TableDeBase<TXiService>(*base).EstProfesseurDuService(service, professeur))
    return std::nullopt;
  // The validations hang on the pupil's relation to the pillar for the service.
  const uint32_t relationPilier =
      TableDeBase<TXiRelationElevePilierDeCompetence>(*base).ChercherRelation(eleve, pilier, palier,
                                                                              service);
  // The relation is looked up and not made here: a pupil without one for this pillar, stage and
  // service is refused.
  if (relationPilier == 0) return std::nullopt;

  // Every validation is read before anything changes.
  auto& competences = TableDeBase<TXiCompetence>(*base);
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*base);
  std::vector<TValidationSaisie> saisies;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    int64_t genre = 0;
    // The item's genre must match before its number is looked up among the competences, as a
    // number alone does not tell which table it belongs to.
    if (!TJSONUtilitaire::GetInteger(element, "G", genre) || genre != KGenreCompetenceSaisie)
      return std::nullopt;
    TValidationSaisie saisie{LigneDeSaisieEssai(element, competences, cryptage)};
    if (saisie.Competence == 0) return std::nullopt;
    const uint32_t elementPilier =
        competences.Donnees(saisie.Competence).NumeroElementPilierDeCompetence;
    // A competence reaches its pillar and stage through its element, whose existence is tested
    // before its data are read. Both must be those of the entry: with the right pillar but another
    // stage, the whole entry is refused, not just the item.
    if (!elements.ArticleExiste(elementPilier) ||
        elements.Donnees(elementPilier).NumeroPilierDeCompetence != pilier ||
        elements.Donnees(elementPilier).NumeroPalier != palier)
      return std::nullopt;
    if (const boost::json::object* niveau =
            TJSONUtilitaire::GetObjet(element, "NiveauDAcquisition")) {
      saisie.Niveau = LigneDeSaisieEssai(niveau, niveaux, cryptage);
      // A level that is given but does not resolve must refuse the entry: kept as 0, it would read
      // as no level and remove the validation.
      if (saisie.Niveau == 0) return std::nullopt;
    }
    saisies.push_back(saisie);
  }
  // Guards against items the loop did not hand over: a list of three that gave two readings is
  // refused instead of being applied in part.
  if (saisies.size() != liste->size()) return std::nullopt;

  auto& validations = TableDeBase<TXiRelationEleveCompetence>(*base);
  // The whole part of a date-time is its day, so 45000.75 becomes 45000 and the validation carries
  // no time.
  const TDateTime jour = std::floor(TUtilitaireDateTime::Maintenant());
  // Taken ahead of the transaction, as the state the commands are measured against.
  TChangementsLignesDemo changements({&validations});
  DansTransactionDemo(*base, [&] {
    TServiceRelationEleveCompetence* serviceValidations =
        ServiceDemoGarde<TServiceRelationEleveCompetence>(*base);
    // Thrown before the loop, so no validation has been touched yet.
    if (!serviceValidations) throw Exception("Service des validations de compétences absent");
    for (const TValidationSaisie& saisie : saisies) {
      // Looked up at the item's turn, not beforehand, so a competence listed twice has its second
      // item work on what the first left.
      const uint32_t existante =
          validations.ChercherRelation(eleve, saisie.Competence, relationPilier);
      if (saisie.Niveau == 0) {
        // Removing a validation the pupil does not have is not an error: the item simply does
        // nothing.
        if (existante != 0) serviceValidations->Supprimer(existante, false);
      } else if (existante != 0) {
        // The same level again leaves the row alone, so it yields no command. A changed level goes
        // through the service on the existing row, to which this code gives neither a new date nor
        // a new author.
        if (validations.Donnees(existante).NumeroNiveauDAcquisition != saisie.Niveau)
          serviceValidations->ModifierNiveauDAcquisition(existante, saisie.Niveau);
      } else {
        uint32_t creee = 0;
        serviceValidations->Creer(eleve, saisie.Competence, relationPilier, jour, saisie.Niveau,
                                  false, GIA_Professeur, professeur, creee);
      }
    }
  });
  return changements.Commandes();
}

}  // namespace calvane
