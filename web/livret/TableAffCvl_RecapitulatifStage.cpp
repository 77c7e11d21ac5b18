#include "web/livret/TableAffCvl_RecapitulatifStage.h"

#include <algorithm>
#include <tuple>

#include "foundation/texte/Chaine.h"
#include "printing/livret/TexteRiche.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

constexpr const char* KRetourLigne = "\r\n";

}  // namespace

std::string TXiAffichageRecapitulatifStage::NomEnGras(const std::string& ATexte) {
  const std::string texte(SansBlancs(ATexte));
  if (texte.empty()) return {};
  return BaliseStyle(fsBold, true) + texte + BaliseStyle(fsBold, false) + KRetourLigne;
}

void TXiAffichageRecapitulatifStage::RemplirPourEleve(uint32_t AEleve) {
  FEleve = AEleve;
  MasquerTout();
  AjouterStages(TableDeBase<TXiStage>(FBase).StagesDEleve(AEleve));
}

void TXiAffichageRecapitulatifStage::MasquerTout() {
  for (TypeAffichageRecapitulatifStage& ligne : FLignes) ligne.FEstVisible = false;
}

bool TXiAffichageRecapitulatifStage::EstDeployee(uint32_t ALigne) const {
  return ALigne >= 1 && ALigne <= FLignes.size() && FLignes[ALigne - 1].FEstDeploye;
}

uint32_t TXiAffichageRecapitulatifStage::Chercher(uint32_t AStage, TDateTime ADateDebut,
                                                  bool ASoustitre) const {
  for (size_t rang = 0; rang < FLignes.size(); ++rang) {
    const TypeAffichageRecapitulatifStage& ligne = FLignes[rang];
    if (ligne.FNumeroPere != 0 && ligne.FNumeroStage == AStage && ligne.FDateDebut == ADateDebut &&
        ligne.FEstSoustitre == ASoustitre)
      return static_cast<uint32_t>(rang + 1);
  }
  return 0;
}

uint32_t TXiAffichageRecapitulatifStage::LigneDeStage(uint32_t AStage, TDateTime ADateDebut) const {
  return Chercher(AStage, ADateDebut, false);
}

uint32_t TXiAffichageRecapitulatifStage::LigneSousTitre(uint32_t AStage,
                                                        TDateTime ADateDebut) const {
  return Chercher(AStage, ADateDebut, true);
}

uint32_t TXiAffichageRecapitulatifStage::LigneDAnnee(int32_t AAnnee) {
  for (size_t rang = 0; rang < FLignes.size(); ++rang) {
    TypeAffichageRecapitulatifStage& ligne = FLignes[rang];
    if (ligne.FNumeroPere == 0 && ligne.FAnnee == AAnnee) {
      ligne.FEstVisible = true;
      return static_cast<uint32_t>(rang + 1);
    }
  }
  TypeAffichageRecapitulatifStage annee;
  annee.FNumeroEleve = FEleve;
  annee.FAnnee = AAnnee;
  annee.FEstVisible = true;
  annee.FEstDeploye = true;
  FLignes.push_back(std::move(annee));
  return static_cast<uint32_t>(FLignes.size());
}

int32_t TXiAffichageRecapitulatifStage::AnneeDeLigne(const TypeStage& AStage,
                                                     TDateTime ADateDebut) const {
  auto* requetes = FBase.Requetes<TRequetesStage>();
  if (requetes == nullptr) return 0;
  if (ADateDebut != 0) return requetes->AnneeScolaireDeDate(ADateDebut);
  if (AStage.NumeroSessionDeStage != 0)
    return requetes->AnneeScolaireDeDate(
        ParametresDeBase<TParametresAnnee>(FBase).GetPremiereDate());
  return TableDeBase<TXiSessionDeStageHistorique>(FBase).AnneeDeSession(
      AStage.NumeroSessionStageHistorique);
}

void TXiAffichageRecapitulatifStage::RafraichirLigne(TypeAffichageRecapitulatifStage& ALigne,
                                                     const TypeIntervalDateTime& APeriode) {
  auto& stages = TableDeBase<TXiStage>(FBase);
  if (!stages.ArticleExiste(ALigne.FNumeroStage)) return;
  const TypeStage stage = stages.Donnees(ALigne.FNumeroStage);
  auto* requetes = FBase.Requetes<TRequetesStage>();
  const auto* visuStages = FBase.Requetes<TRequetesVisuStage>();
  ALigne.FNumeroSujet = stage.NumeroSujetDeStage;
  ALigne.FNumeroEntreprise = stage.NumeroEntreprise;
  ALigne.FDateDebut = APeriode.DateDebut;
  ALigne.FAnnee = AnneeDeLigne(stage, ALigne.FDateDebut);
  // A period keeps its own start, so that each period of a year stays a row of its own; only
  // an internship without period takes the year's dates.
  if (requetes != nullptr && (ALigne.FDateDebut == 0 || ALigne.FDateFin == 0)) {
    const TypeIntervalDateTime annee =
        requetes->PeriodeValiditeGlobaleStageDansLAnneeScolaire(ALigne.FNumeroStage, ALigne.FAnnee);
    if (ALigne.FDateDebut == 0) ALigne.FDateDebut = annee.DateDebut;
    ALigne.FDateFin = annee.DateFin;
  }
  if (requetes != nullptr) ALigne.EtatStage = requetes->EtatStage(ALigne.FNumeroStage, FAujourdhui);
  ALigne.StrDates = visuStages != nullptr ? visuStages->PeriodesDansAnnee(ALigne.FNumeroStage,
                                                                          ALigne.FAnnee, true, true)
                                          : std::string();
  if (ALigne.FNumeroPere == 0) return;
  FLignes[ALigne.FNumeroPere - 1].FEstVisible = true;
  ALigne.FEstVisible = EstDeployee(ALigne.FNumeroPere);
  if (ALigne.FEstSoustitre) return;
  const auto* visuEntreprises = FBase.Requetes<TRequetesVisuEntreprise>();
  const auto* visuProfesseurs = FBase.Requetes<TRequetesVisuProfesseur>();
  const auto* visuMaitres = FBase.Requetes<TRequetesVisuMaitreDeStage>();
  const std::string raison =
      visuStages != nullptr ? visuStages->RaisonSocialeEntreprise(ALigne.FNumeroStage) : "";
  const std::string adresse =
      visuEntreprises != nullptr ? visuEntreprises->AdresseComplete(stage.NumeroEntreprise) : "";
  const std::string metiers =
      visuEntreprises != nullptr ? visuEntreprises->Metiers(stage.NumeroEntreprise) : "";
  ALigne.FNomEntreprise = NomEnGras(raison) + adresse + KRetourLigne + NomEnGras(metiers);
  auto& sujets = TableDeBase<TXiSujetDeStage>(FBase);
  ALigne.FSujetStage =
      NomEnGras(sujets.LibelleSujet(stage.NumeroSujetDeStage)) + stage.SujetDetaille;
  const auto appreciations = [](const std::vector<std::pair<std::string, std::string>>& AListe) {
    std::string texte;
    for (size_t rang = 0; rang < AListe.size(); ++rang)
      texte = rang == 0 ? NomEnGras(AListe[rang].first) + AListe[rang].second
                        : texte + KRetourLigne + KRetourLigne + NomEnGras(AListe[rang].first) +
                              KRetourLigne + AListe[rang].second;
    return texte;
  };
  std::vector<std::pair<std::string, std::string>> professeurs;
  for (uint32_t professeur :
       TableDeBase<TXiRelationStageProfesseur>(FBase).ProfesseursDeStage(ALigne.FNumeroStage))
    professeurs.emplace_back(
        visuProfesseurs != nullptr ? visuProfesseurs->Nom(professeur, MNP_Nom_Prenom) : "",
        visuStages != nullptr
            ? visuStages->AppreciationProfesseur(ALigne.FNumeroStage, professeur, false)
            : "");
  ALigne.StrProfesseursAppreciations = appreciations(professeurs);
  std::vector<std::pair<std::string, std::string>> maitres;
  for (uint32_t maitre :
       TableDeBase<TXiRelationStageMaitreDeStage>(FBase).MaitresDeStageDeStage(ALigne.FNumeroStage))
    maitres.emplace_back(visuMaitres != nullptr ? visuMaitres->Nom(maitre, MNP_Nom_Prenom) : "",
                         visuStages != nullptr ? visuStages->AppreciationMaitreDeStage(
                                                     ALigne.FNumeroStage, maitre, true)
                                               : "");
  ALigne.StrMDSAppreciations = appreciations(maitres);
}

bool TXiAffichageRecapitulatifStage::InitialiserLigne(uint32_t AStage,
                                                      const TypeIntervalDateTime& APeriode,
                                                      bool AEstSoustitre,
                                                      TypeAffichageRecapitulatifStage& ALigne) {
  ALigne = {};
  auto& stages = TableDeBase<TXiStage>(FBase);
  if (!stages.ArticleExiste(AStage)) return false;
  const TypeStage stage = stages.Donnees(AStage);
  ALigne.FNumeroEleve = FEleve;
  ALigne.FNumeroStage = AStage;
  ALigne.FNumeroSession = stage.NumeroSessionDeStage;
  ALigne.FNumeroEntreprise = stage.NumeroEntreprise;
  ALigne.FDateDebut = APeriode.DateDebut;
  ALigne.FAnnee = AnneeDeLigne(stage, ALigne.FDateDebut);
  const auto* eleves = FBase.Requetes<TRequetesVisuEleve>();
  const auto* visuStages = FBase.Requetes<TRequetesVisuStage>();
  ALigne.FNomPrenomEleve = eleves != nullptr ? eleves->Nom(FEleve, MNP_Nom_Prenom) : "";
  ALigne.FNomClasse = eleves != nullptr ? eleves->ClasseDeLAnnee(FEleve, ALigne.FAnnee) : "";
  ALigne.StrSession =
      visuStages != nullptr ? visuStages->LibelleSessionSelonAnnee(AStage, ALigne.FAnnee) : "";
  ALigne.FEstDeploye = true;
  ALigne.FEstSoustitre = AEstSoustitre;
  ALigne.FNumeroPere = LigneDAnnee(ALigne.FAnnee);
  return true;
}

void TXiAffichageRecapitulatifStage::AjouterStages(const std::vector<uint32_t>& AStages) {
  auto& stages = TableDeBase<TXiStage>(FBase);
  auto* requetes = FBase.Requetes<TRequetesStage>();
  for (uint32_t stage : AStages) {
    if (!stages.ArticleExiste(stage) || requetes == nullptr) continue;
    TTableauIntervalDateTime periodes = requetes->PeriodeValiditeStage(stage);
    // An internship without period takes one row of start 0.
    if (periodes.empty()) periodes.push_back({});
    for (const TypeIntervalDateTime& periode : periodes) {
      if (const uint32_t numero = LigneDeStage(stage, periode.DateDebut)) {
        TypeAffichageRecapitulatifStage ligne = FLignes[numero - 1];
        RafraichirLigne(ligne, periode);
        FLignes[numero - 1] = ligne;
        if (const uint32_t soustitre = LigneSousTitre(stage, ligne.FDateDebut);
            soustitre != 0 && !FLignes[soustitre - 1].FEstVisible)
          FLignes[soustitre - 1].FEstVisible = EstDeployee(ligne.FNumeroPere);
        continue;
      }
      for (const bool soustitre : {true, false}) {
        TypeAffichageRecapitulatifStage ligne;
        if (!InitialiserLigne(stage, periode, soustitre, ligne)) continue;
        RafraichirLigne(ligne, periode);
        FLignes.push_back(std::move(ligne));
      }
    }
  }
}

std::vector<uint32_t> TXiAffichageRecapitulatifStage::OrdreAffichage() const {
  std::vector<uint32_t> ordre;
  for (size_t rang = 0; rang < FLignes.size(); ++rang)
    if (FLignes[rang].FEstVisible) ordre.push_back(static_cast<uint32_t>(rang + 1));
  // The latest year first; in a year its heading, then the periods by start, each sub-title
  // before its internship's row.
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    const TypeAffichageRecapitulatifStage& gauche = FLignes[AGauche - 1];
    const TypeAffichageRecapitulatifStage& droite = FLignes[ADroite - 1];
    return std::make_tuple(-gauche.FAnnee, gauche.FNumeroPere, gauche.FDateDebut,
                           gauche.FNumeroStage, !gauche.FEstSoustitre) <
           std::make_tuple(-droite.FAnnee, droite.FNumeroPere, droite.FDateDebut,
                           droite.FNumeroStage, !droite.FEstSoustitre);
  });
  return ordre;
}

int32_t TXiAffichageRecapitulatifStage::NombreDeLignesVisibles() const {
  return static_cast<int32_t>(std::count_if(
      FLignes.begin(), FLignes.end(),
      [](const TypeAffichageRecapitulatifStage& ALigne) { return ALigne.FEstVisible; }));
}

bool TXiAffichageRecapitulatifStage::LigneAffichee(
    int32_t ALigne, uint32_t& ANumero, TypeAffichageRecapitulatifStage& ALigneLue) const {
  const std::vector<uint32_t> ordre = OrdreAffichage();
  ANumero = 0;
  ALigneLue = {};
  if (ALigne < 1 || static_cast<size_t>(ALigne) > ordre.size()) return false;
  ANumero = ordre[static_cast<size_t>(ALigne - 1)];
  ALigneLue = FLignes[ANumero - 1];
  return true;
}

}  // namespace calvane
