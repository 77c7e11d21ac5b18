#include "web/competences/UtilitaireHttpCompetences.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSAucuneEvaluationCompetences{
    "UtilitaireHttpCompetences_SAucuneEvaluation", 85000, "Aucune évaluation"};

constexpr uint32_t KGenrePilierEtablissement = 8;

TypeEnsembleCardinal EnsembleDeValidationsCompetences(const TypeChoixValidationCompetence& AChoix) {
  TypeEnsembleCardinal ensemble;
  for (TypeGenreValidationCompetence genre : {tGVC_Evaluation, tGVC_Item, tGVC_Competence})
    if (AChoix.Contient(genre)) ensemble.Add(static_cast<uint32_t>(genre));
  return ensemble;
}

}  // namespace

uint32_t TUtilitaireHttpCompetences::GenrePilier(uint32_t APilier) const {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  if (APilier == 0 || !piliers.ArticleExiste(APilier)) return 0;
  // The table's own lookups by code, so that a code is recognised here as everywhere else.
  if (piliers.EstPilierLANGFRANC(APilier)) return 1;
  if (piliers.EstPilierLVEA2(APilier)) return 2;
  if (piliers.EstPilierMATH(APilier) || piliers.EstPilierCSCT(APilier)) return 3;
  if (piliers.EstPilierINFCOM(APilier)) return 4;
  if (piliers.EstPilierHUMAN(APilier)) return 5;
  if (piliers.EstPilierCIVIQ(APilier)) return 6;
  if (piliers.EstPilierAUTOINI(APilier)) return 7;
  return piliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur ? KGenrePilierEtablissement
                                                                       : 0;
}

bool TUtilitaireHttpCompetences::EstDateVerrouillee(TDateTime ADate) const {
  const auto& notation = ParametresDeBase<TParametresNotation>(FBaseXi);
  if (notation.GetVerrouValidationsAnneesPrecedentes() &&
      ADate < ParametresDeBase<TParametresAnnee>(FBaseXi).GetPremiereDate())
    return true;
  if (notation.GetVerrouValidationsAnneesEnCours())
    return FHorloge.Maintenant() > ADate + notation.GetVerrouApresNbJours();
  return false;
}

void TUtilitaireHttpCompetences::AjouterListeNiveauxDAcquisitions(
    boost::json::object& AParent) const {
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  TXmlUtilitaireXi utilitaire(niveaux, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  boost::json::array liste;
  int64_t position = 0;
  {
    boost::json::object aucune =
        TJSONUtilitaire::CreerObjet(0, ChaineRessource(kSAucuneEvaluationCompetences), position++);
    TXmlUtilitaireProduit::CreerEnsembleCardinal(
        aucune, "ActifPour",
        EnsembleDeValidationsCompetences(
            TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence}));
    TXmlUtilitaireProduit::CreerString(aucune, "Abbreviation", "");
    liste.push_back(std::move(aucune));
  }
  for (uint32_t numero : niveaux) {
    const TypeNiveauDAcquisition& niveau = niveaux.Donnees(numero);
    boost::json::object element =
        utilitaire.ArticleToJSON(numero, niveau.Libelle, niveau.OrigineCreation, position++, true);
    TXmlUtilitaireProduit::CreerEnsembleCardinal(
        element, "ActifPour", EnsembleDeValidationsCompetences(niveau.ActifPour));
    TXmlUtilitaireProduit::CreerString(element, "Abbreviation", niveau.Abreviation);
    liste.push_back(std::move(element));
  }
  AParent["ListeNiveauxDAcquisitions"] = std::move(liste);
}

void EnregistrerUtilitaireHttpCompetences() {
  static constexpr std::array<TChaineRessource, 1> chaines{kSAucuneEvaluationCompetences};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
