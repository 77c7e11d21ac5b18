#include "web/livret/ImpCVL_LivretScolaireGene.h"

#include <algorithm>
#include <limits>

#include "foundation/texte/Chaine.h"
#include "printing/engine/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"
#include "web/livret/TableAffCvlLivretFiliere.h"

namespace calvane {

namespace {

// The series a general course of study prepares, from its origin; S when none is readable.
std::string SerieDeFiliere(TypeOrigineCreationFiliere AOrigine) {
  switch (AOrigine) {
    case OCF_Pre_Lycee_1ereL:
    case OCF_Pre_Lycee_TerL:
      return "L";
    case OCF_Pre_Lycee_1ereES:
    case OCF_Pre_Lycee_TerES:
      return "ES";
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_TerSTI2D:
      return "STI2D";
    case OCF_Pre_Lycee_1ereSTL:
    case OCF_Pre_Lycee_TerSTL:
      return "STL";
    case OCF_Pre_Lycee_1ereST2S:
    case OCF_Pre_Lycee_TerST2S:
      return "ST2S";
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerST2DA:
      return "STD2A";
    case OCF_Pre_Lycee_1ereSTMG:
    case OCF_Pre_Lycee_TermSTMG:
      return "STMG";
    default:
      return "S";
  }
}

constexpr int32_t KRangeesAvantCouvertureGenerale = 8;

}  // namespace

std::vector<std::string> TextesCouvertureGenerale(TBaseXiMrv& ABase, uint32_t AFiliere) {
  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  const TypeOrigineCreationFiliere origine = filieres.ArticleExiste(AFiliere)
                                                 ? filieres.Donnees(AFiliere).OrigineCreation
                                                 : OCF_Utilisateur;
  const std::string serie = SerieDeFiliere(origine);
  const bool texte2012 = serie == "ST2S" || serie == "STMG";
  return {"Livret",         "scolaire",
          "pour l'examen",  "du baccalauréat",
          "série " + serie, texte2012 ? "arrêté du 6 décembre 2012" : "arrêté du 5 mars 2014"};
}

TypeCouleursCouverture CouleursCouverture(bool ASansCouleur) {
  if (ASansCouleur) return {clWhite, 0xE0E0E0, clBlack};
  return {clWhite, 0x8B4513, clWhite};
}

TLivretPageCouverture::TLivretPageCouverture(TImprimableLivretScolaire& AImprimable,
                                             uint32_t AEleve, uint32_t AClasse,
                                             std::vector<std::string> ATextes,
                                             int32_t ARangeesAvant)
    : TListeLivretScolaireMrv(AImprimable, AEleve, AClasse),
      FTextes(std::move(ATextes)),
      FRangeesAvant(ARangeesAvant) {}

void TLivretPageCouverture::InitialiserColonnes(TBlocImpression& ABloc) {
  Colonnes().SupprimerColonnes();
  Colonnes().AjouterColonne(0, ABloc.FTaille.cx, 0);
}

int32_t TLivretPageCouverture::HauteurLigneCourante(TBlocImpression&, int32_t) {
  const auto rangees = static_cast<int32_t>(FRangeesAvant + 2 * FTextes.size() + 6);
  return rangees * FOptions.HauteurLigneStd();
}

void TLivretPageCouverture::ImprimerLigne(TBlocImpression& ABloc) {
  const int32_t standard = FOptions.HauteurLigneStd();
  ABloc.SetHauteurCellule(standard);
  ABloc.AvancerLigneRef(FRangeesAvant, true);
  const TypeCouleursCouverture couleurs = CouleursCouverture(FOptions.FSansCouleur);
  const int32_t hauteurTexte = 2 * standard;
  const TRect bandeau{
      ABloc.FRect.Left, ABloc.PremierPixelYLibre(), ABloc.FRect.Right,
      ABloc.PremierPixelYLibre() + static_cast<int32_t>(FTextes.size()) * hauteurTexte};
  TCanvas& canvas = ABloc.Canvas();
  TDessinImp::PeindreRect(canvas, bandeau, couleurs.Bandeau);
  AppliquerPoliceParDefaut(ABloc);
  canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(10);
  canvas.Font.Style = fsBold;
  canvas.Font.Couleur = couleurs.Texte;
  int32_t haut = bandeau.Top;
  for (const std::string& texte : FTextes) {
    TDessinImp::EcrireTexte(canvas, {bandeau.Left, haut, bandeau.Right, haut + hauteurTexte}, texte,
                            taCenter, KAlignCentre, true, ".");
    haut += hauteurTexte;
  }
  canvas.Font.Couleur = clBlack;
  ABloc.AvancerLigneRef(static_cast<int32_t>(2 * FTextes.size()) + 1, true);
  TDonneesEnteteLivret& donnees = Livret().DonneesEntete();
  const std::vector<std::string> pied = {donnees.NomEleve(FLEleve), donnees.NomEtablissement(),
                                         "Année scolaire " + ChaineAnnee(false)};
  const TRect zone{ABloc.FRect.Left, ABloc.PremierPixelYLibre(), ABloc.FRect.Right,
                   ABloc.PremierPixelYLibre() + 3 * standard};
  EcrireTextesDansRect(ABloc, pied, zone, 2, fsBold, taCenter, KAlignCentre, false, 0, true);
  ABloc.SetHauteurCellule(standard);
  ABloc.AvancerLigneRef(3, true);
}

TLivretGenePageEntete::TLivretGenePageEntete(TImprimableLivretScolaire& AImprimable,
                                             uint32_t AEleve, uint32_t AClasse)
    : TLivretPageCouverture(
          AImprimable, AEleve, AClasse,
          TextesCouvertureGenerale(
              AImprimable.GetBaseXiMrv(),
              TableDeBase<TXiEleve>(AImprimable.GetBaseXiMrv()).NumeroFiliere(AEleve)),
          KRangeesAvantCouvertureGenerale) {}

bool GenreSurNouvellePage(TypeGenreEnseignement AGenre) {
  return AGenre == EnsLV || AGenre == EnsLvSpecifique || AGenre == EnsLVFacultative ||
         AGenre == EnsAutres;
}

std::vector<TypeLigneLivretFiliere> ConstruireBlocsLivretFiliere(
    const std::vector<TypeLigneLivretFiliere>& ALignes, bool AAvecDisciplineSansService) {
  std::vector<TypeLigneLivretFiliere> blocs;
  for (const TypeLigneLivretFiliere& ligne : ALignes) {
    if (ligne.EstTitre) {
      if (!blocs.empty() && blocs.back().EstTitre)
        blocs.back() = ligne;
      else
        blocs.push_back(ligne);
      continue;
    }
    if (ligne.Services.empty()) {
      if (AAvecDisciplineSansService) blocs.push_back(ligne);
      continue;
    }
    for (size_t debut = 0; debut < ligne.Services.size(); debut += KServicesParBloc) {
      TypeLigneLivretFiliere bloc = ligne;
      const size_t fin = std::min(ligne.Services.size(), debut + KServicesParBloc);
      bloc.Services.assign(ligne.Services.begin() + static_cast<std::ptrdiff_t>(debut),
                           ligne.Services.begin() + static_cast<std::ptrdiff_t>(fin));
      blocs.push_back(std::move(bloc));
    }
  }
  if (!blocs.empty() && blocs.back().EstTitre) blocs.pop_back();
  return blocs;
}

TLivretGenePageInterieure::TLivretGenePageInterieure(TImprimableLivretScolaire& AImprimable,
                                                     uint32_t AEleve, uint32_t AClasse)
    : TListeLivretScolaireMrv(AImprimable, AEleve, AClasse) {
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(FXi);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FXi);
  auto* livret = FXi.Requetes<TRequetesLivretScolaire>();
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  std::vector<uint32_t> liste;
  if (livret != nullptr) livret->EnseignementsDeFiliere(filiere, liste);
  std::vector<TypeLigneLivretFiliere> lignes;
  bool premier = true;
  TypeGenreEnseignement genre = EnsCommun;
  for (const uint32_t numero : liste) {
    if (!enseignements.ArticleExiste(numero)) continue;
    const TypeEnseignementLivretScolaire& enseignement = enseignements.Donnees(numero);
    if (premier || genre != enseignement.GenreEnseignement) {
      premier = false;
      genre = enseignement.GenreEnseignement;
      TypeLigneLivretFiliere titre;
      titre.EstTitre = true;
      titre.Genre = genre;
      titre.Libelle = TUtilitaireAffichageLivretScolaire::LibelleGeneriqueDeTypeEnseignement(genre);
      lignes.push_back(std::move(titre));
    }
    TypeLigneLivretFiliere ligne;
    ligne.Genre = genre;
    ligne.Libelle = metaMatieres.Libelle(enseignement.NumeroMetaMatiere);
    if (livret != nullptr)
      livret->ServicesDeLEleveOrdonnes(enseignement.NumeroMetaMatiere, genre, AEleve,
                                       ligne.Services);
    lignes.push_back(std::move(ligne));
  }
  FLignes = ConstruireBlocsLivretFiliere(lignes, FOptions.FAvecDisciplineSansService);
  FPeriodes = IndicesPeriodesDuGenre(TableDeBase<TXiClasse>(FXi).GenreNotation(AClasse), false);
  FNombreElementsVertical = static_cast<int32_t>(FLignes.size());
  FPositionnementBloc = impActionSautPageForcer;
}

void TLivretGenePageInterieure::InitialiserColonnes(TBlocImpression&) {
  // Done at the start of each block, before its first line is measured.
  FDebutDeBloc = true;
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  colonnes.AjouterColonneMM(0, impLargeurAdaptative, 450);
  for (size_t rang = 0; rang < FPeriodes.size(); ++rang)
    colonnes.AjouterColonneMM(static_cast<int32_t>(rang + 1), 0, 140);
  colonnes.AjouterColonneMM(100, 0, 160);
  colonnes.AjouterColonneMM(101, impLargeurAdaptative, 600);
  colonnes.AdapterColonnesSurLargeur();
}

int32_t TLivretGenePageInterieure::HauteurTitreListe(TBlocImpression&) {
  return 2 * FOptions.HauteurLigneStd();
}

bool TLivretGenePageInterieure::ImprimerTitreListe(TBlocImpression& ABloc) {
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  const std::vector<std::string> rappel = LignesRappelEleve();
  if (FOptions.FAvecRappelNomPrenom && !rappel.empty()) {
    const TRect zone = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
    EcrireTexteDansRect(ABloc, rappel.front() + " - " + ChaineAnnee(false), zone, 0, fsBold,
                        taLeftJustify, KAlignCentre);
    ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  }
  ABloc.AvancerLigneRef(1, false);
  for (int32_t numero = 0; numero < Colonnes().GetNbColonnes(); ++numero) {
    const int32_t identifiant = Colonnes().GetColonneParNum(numero).FIdentifiant;
    std::string titre;
    if (identifiant == 0)
      titre = "Disciplines";
    else if (identifiant == 100)
      titre = "Moyenne classe";
    else if (identifiant == 101)
      titre = "Appréciation annuelle";
    else
      titre = LibellePeriodeLivret(FPeriodes[static_cast<size_t>(identifiant - 1)]);
    EcrireTitreDansRect(ABloc, {titre},
                        ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, numero, 1, 1), 0);
    ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  }
  ABloc.AvancerLigneRef(1, false);
  return true;
}

int32_t TLivretGenePageInterieure::HauteurLigneCourante(TBlocImpression&, int32_t) {
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  if (indice >= FLignes.size()) return 0;
  const TypeLigneLivretFiliere& ligne = FLignes[indice];
  // The languages and the other teachings begin on a new page: their heading asks for more
  // than the page has left.
  if (ligne.EstTitre && GenreSurNouvellePage(ligne.Genre) && !FDebutDeBloc && indice > 0)
    return std::numeric_limits<int32_t>::max() / 4;
  const int32_t rangees =
      ligne.EstTitre ? 1 : std::max<int32_t>(2, static_cast<int32_t>(ligne.Services.size()));
  return rangees * FOptions.HauteurLigneStd();
}

void TLivretGenePageInterieure::ImprimerLigne(TBlocImpression& ABloc) {
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  if (indice >= FLignes.size()) return;
  const TypeLigneLivretFiliere& ligne = FLignes[indice];
  FDebutDeBloc = false;
  const int32_t standard = FOptions.HauteurLigneStd();
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
  TCanvas& canvas = ABloc.Canvas();
  if (ligne.EstTitre) {
    const TRect rangee = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
    EcrireTextesDansRect(ABloc, {ligne.Libelle}, rangee, 0, fsBold, taLeftJustify, KAlignCentre,
                         true, impTraitCadre, true);
    ABloc.SetHauteurCellule(standard);
    ABloc.AvancerLigneRef(1, true);
    return;
  }
  const int32_t rangees = std::max<int32_t>(2, static_cast<int32_t>(ligne.Services.size()));
  const auto* visu = FXi.Requetes<TRequetesVisuServiceNotation>();
  const auto* notes = FXi.Requetes<TRequetesVisuCalculMoyenne>();
  const TRect discipline = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 0, rangees, 1);
  canvas.Font.Style = fsBold;
  TDessinImp::EcrireTexte(
      canvas,
      FImprimable.RectReduitDesMarges(
          {discipline.Left, discipline.Top, discipline.Right, discipline.Top + standard}, true,
          true),
      ligne.Libelle, taLeftJustify, KAlignHaut, true, ".");
  canvas.Font.Style = 0;
  if (AvecNomsProfesseurs() && visu != nullptr && !ligne.Services.empty()) {
    std::string noms;
    for (const uint32_t service : ligne.Services) {
      const std::string professeurs = visu->ProfesseursService(service, true, 0, ", ");
      if (!professeurs.empty()) noms += (noms.empty() ? "" : ", ") + professeurs;
    }
    TDessinImp::EcrireTexte(
        canvas,
        FImprimable.RectReduitDesMarges({discipline.Left, discipline.Top + standard,
                                         discipline.Right, discipline.Top + 2 * standard},
                                        true, true),
        noms, taLeftJustify, KAlignHaut, true, ".");
  }
  TDessinImp::EncadrerRect(canvas, discipline, impTraitCadre);
  for (size_t rang = 0; rang < ligne.Services.size(); ++rang) {
    const uint32_t service = ligne.Services[rang];
    const TInfosElevesClasses infos = TInfosElevesClasses::DepuisCache(
        FXi, Livret().TableCache(), true, FLEleve, FLaClasse, service);
    const int32_t rangee = ABloc.FNumLigneRef + static_cast<int32_t>(rang);
    for (size_t periode = 0; periode < FPeriodes.size(); ++periode) {
      const TypeInfosEleveLivret& eleve = infos.FTabInfosEleve[FPeriodes[periode]];
      const TRect cellule =
          ABloc.GetCellulesParNombre(rangee, static_cast<int32_t>(periode + 1), 1, 1);
      if (eleve.FEffectif >= 0 && notes != nullptr)
        TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(cellule, true, true),
                                notes->NoteEnChaine(eleve.FMoyenneEleve), taRightJustify,
                                KAlignCentre, true, ".");
    }
    const TypeInfosRessource& classe = infos.FTabInfosClasse[kIndiceAnneeLivret];
    if (notes != nullptr)
      TDessinImp::EcrireTexte(
          canvas,
          FImprimable.RectReduitDesMarges(
              ABloc.GetCellulesParNombre(rangee, Colonnes().GetNumColonneParIdent(100), 1, 1), true,
              true),
          notes->NoteEnChaine(classe.FMoyenne), taRightJustify, KAlignCentre, true, ".");
    const std::string annuelle =
        AppreciationLisible(service, infos.FTabInfosEleve[kIndiceAnneeLivret].FAppreciation);
    TDessinImp::EcrireTexte(
        canvas,
        FImprimable.RectReduitDesMarges(
            ABloc.GetCellulesParNombre(rangee, Colonnes().GetNumColonneParIdent(101), 1, 1), true,
            true),
        annuelle.empty() ? std::string("__________") : annuelle, taLeftJustify, KAlignCentre, true,
        ".");
  }
  for (int32_t numero = 1; numero < Colonnes().GetNbColonnes(); ++numero)
    TDessinImp::EncadrerRect(
        canvas, ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, numero, rangees, 1), impTraitCadre);
  ABloc.AvancerLigneRef(rangees, true);
}

}  // namespace calvane
