/*
 * Lays out one pupil's internships as a table of five framed columns under a title. The
 * constructor loads the lines into FTable, and FIndiceParcoursVertical then picks the line to
 * measure or print. Height and printing both go through NombreDeRangees, which measures the text
 * built by TexteDeColonne in the room given by ZoneTexte, so the room asked for a row matches the
 * room it takes. This holds only while the columns and the font stay the same between the two
 * steps, so the columns must be set up first.
 */
#include "web/livret/ImpCVL_LivretScolaireProStages.h"

#include <algorithm>

#include "printing/livret/TexteRiche.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

constexpr int32_t KColonnesStages = 5;
constexpr int32_t KInterligneStages = 3;

}  // namespace

TLivretProPageStages::TLivretProPageStages(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                           uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse),
      FTable(FXi, AImprimable.DonneesEntete().Aujourdhui()) {
  FTable.RemplirPourEleve(AEleve);
  // Without internship the page still shows its title: one element that prints nothing.
  FNombreElementsVertical = std::max(1, FTable.NombreDeLignesVisibles());
}

void TLivretProPageStages::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 8, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  // The list is emptied before it is filled, so a second call does not double the columns.
  colonnes.SupprimerColonnes();
  static constexpr int32_t KLargeurs[KColonnesStages] = {250, 350, 500, 200, 550};
  // Identifiers run from 1 to 5, while the measuring and printing methods address the columns by
  // position, from 0 to 4.
  for (int32_t identifiant = 0; identifiant < KColonnesStages; ++identifiant)
    colonnes.AjouterColonneMM(identifiant + 1, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

int32_t TLivretProPageStages::HauteurTitreListe(TBlocImpression&) {
  return 6 * FOptions.HauteurLigneStd();
}

bool TLivretProPageStages::ImprimerTitreListe(TBlocImpression& ABloc) {
  const int32_t standard = FOptions.HauteurLigneStd();
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
  if (FOptions.FAvecRappelElevePro)
    ImprimerRappelEleve(ABloc, ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 0, 2, 1), 8);
  ABloc.SetHauteurCellule(standard);
  // These three rows are passed whether or not the pupil's reminder was printed, so the title
  // keeps its place below the top of the list.
  ABloc.AvancerLigneRef(3, true);
  AppliquerPoliceParDefaut(ABloc);
  EcrireTextesDansRect(
      ABloc, {"Fiche récapitulative des périodes de formation en milieu professionnel"},
      ABloc.GetLignes(ABloc.FNumLigneRef, 1), 2, 0, taLeftJustify, KAlignCentre, false, 0, true);
  ABloc.SetHauteurCellule(standard);
  ABloc.AvancerLigneRef(2, true);
  const std::vector<std::string> titres[KColonnesStages] = {
      {},
      {"NOM ET ADRESSE", "DE L'ENTREPRISE", "OU ORGANISME"},
      {"CONTENU"},
      {"DATES"},
      {"APPRÉCIATION DES", "PROFESSEURS ET/OU TUTEURS"}};
  // All five title cells start from the same reference line, which moves by their four rows only
  // after the loop. The first column has no title but still gets its frame.
  for (int32_t colonne = 0; colonne < KColonnesStages; ++colonne) {
    ABloc.SetHauteurCellule(standard);
    const TRect cellule = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, colonne, 4, 1);
    EcrireTextesDansRect(ABloc, titres[colonne], cellule, 0, 0, taCenter, KAlignCentre, false,
                         impTraitCadre, true);
  }
  ABloc.SetHauteurCellule(standard);
  ABloc.AvancerLigneRef(4, true);
  return true;
}

// Measuring and printing both take their text from here, so a change to a column's text changes
// its height too. A request object that is not available gives an empty text, as does a column
// outside 0 to 4.
std::string TLivretProPageStages::TexteDeColonne(
    int32_t AColonne, const TypeAffichageRecapitulatifStage& ALigne) const {
  switch (AColonne) {
    case 0: {
      const auto* eleves = FXi.Requetes<TRequetesVisuEleve>();
      return eleves != nullptr ? eleves->ClasseDeLAnnee(ALigne.FNumeroEleve, ALigne.FAnnee)
                               : std::string();
    }
    case 1:
      return ALigne.FNomEntreprise;
    case 2:
      return ALigne.FSujetStage;
    case 3:
      return ALigne.StrDates;
    case 4: {
      const auto* visuStages = FXi.Requetes<TRequetesVisuStage>();
      const auto* professeurs = FXi.Requetes<TRequetesVisuProfesseur>();
      const auto* maitres = FXi.Requetes<TRequetesVisuMaitreDeStage>();
      // One paragraph per teacher, then one per tutor: the name in bold, the appraisal, and a line
      // break that also follows the last paragraph. An internship with neither gives an empty
      // text.
      std::string texte;
      for (uint32_t professeur :
           TableDeBase<TXiRelationStageProfesseur>(FXi).ProfesseursDeStage(ALigne.FNumeroStage))
        texte += TXiAffichageRecapitulatifStage::NomEnGras(
                     professeurs != nullptr ? professeurs->Nom(professeur, MNP_Nom_Prenom) : "") +
                 (visuStages != nullptr
                      ? visuStages->AppreciationProfesseur(ALigne.FNumeroStage, professeur, false)
                      : std::string()) +
                 "\r\n";
      for (uint32_t maitre : TableDeBase<TXiRelationStageMaitreDeStage>(FXi).MaitresDeStageDeStage(
               ALigne.FNumeroStage))
        texte += TXiAffichageRecapitulatifStage::NomEnGras(
                     maitres != nullptr ? maitres->Nom(maitre, MNP_Nom_Prenom) : "") +
                 (visuStages != nullptr
                      ? visuStages->AppreciationMaitreDeStage(ALigne.FNumeroStage, maitre, true)
                      : std::string()) +
                 "\r\n";
      return texte;
    }
    default:
      return {};
  }
}

// Takes the text margins off the four sides of the cell. The standard cell height is set first
// because the rows asked for are meant as standard rows, whatever height an earlier step left in
// the block.
TRect TLivretProPageStages::ZoneTexte(TBlocImpression& ABloc, int32_t AColonne,
                                      int32_t ARangees) const {
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  TRect zone = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, AColonne, ARangees, 1);
  zone.Left += FOptions.FMargesTexte.GaucheEnPixels();
  zone.Top += FOptions.FMargesTexte.HautEnPixels();
  zone.Right -= FOptions.FMargesTexte.DroiteEnPixels();
  zone.Bottom -= FOptions.FMargesTexte.BasEnPixels();
  return zone;
}

int32_t TLivretProPageStages::NombreDeRangees(TBlocImpression& ABloc) {
  uint32_t numero = 0;
  TypeAffichageRecapitulatifStage ligne;
  // The table counts its lines from 1 and the list from 0, hence the + 1. The single element kept
  // for a pupil without internships finds no line here and so takes no row.
  if (!FTable.LigneAffichee(FIndiceParcoursVertical + 1, numero, ligne) || ligne.FNumeroPere == 0 ||
      ligne.FEstSoustitre)
    return 0;
  AppliquerPoliceParDefaut(ABloc);
  int32_t hauteur = 0;
  for (int32_t colonne = 0; colonne < KColonnesStages; ++colonne)
    hauteur = std::max(
        hauteur, EcrireTexteRiche(ABloc.Canvas(), ZoneTexte(ABloc, colonne, 1), KInterligneStages,
                                  ".", true, TexteDeColonne(colonne, ligne)));
  // The division rounds down and one row is added: with a standard height of 12, a text 45 high
  // gives 3 + 1 = 4 rows, and one 48 high gives 5. The lower bound of 1 avoids a division by zero.
  return hauteur / std::max(1, FOptions.HauteurLigneStd()) + 1;
}

int32_t TLivretProPageStages::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  return NombreDeRangees(ABloc) * FOptions.HauteurLigneStd();
}

void TLivretProPageStages::ImprimerLigne(TBlocImpression& ABloc) {
  const int32_t rangees = NombreDeRangees(ABloc);
  if (rangees == 0) return;
  uint32_t numero = 0;
  TypeAffichageRecapitulatifStage ligne;
  // The result needs no test: NombreDeRangees has just found this same line, or it would have
  // returned 0.
  FTable.LigneAffichee(FIndiceParcoursVertical + 1, numero, ligne);
  AppliquerPoliceParDefaut(ABloc);
  for (int32_t colonne = 0; colonne < KColonnesStages; ++colonne) {
    EcrireTexteRiche(ABloc.Canvas(), ZoneTexte(ABloc, colonne, rangees), KInterligneStages, ".",
                     false, TexteDeColonne(colonne, ligne));
    ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
    // The frame follows the whole cell, not the text zone, so it ignores the margins and has the
    // same height in all five columns.
    TDessinImp::EncadrerRect(ABloc.Canvas(),
                             ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, colonne, rangees, 1),
                             impTraitCadre);
  }
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  ABloc.AvancerLigneRef(rangees, true);
}

}  // namespace calvane
