/*
 * Lays out and draws the pages of the general stream's booklet: a cover, the pages of grades and
 * skills, the schooling table, the opinions for the examination and the pupil's commitments. The
 * grade pages prepare their blocks in the constructor, then walk them one by one: measuring a
 * block may cut it in two, so the measure has to come before the drawing. The other pages draw
 * everything in one row as tall as what the page has left, counting their own positions inside it.
 * The pages share the colours and texts derived from the origin of the pupil's course of study,
 * and read the school base and the options through the list they derive from. The drawing code
 * addresses columns by rank from 0, whatever identifiers they were created with.
 */
#include "web/livret/ImpCVL_LivretScolaireGene.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"
#include "web/livret/TableAffCvlLivretFiliere.h"

namespace calvane {

namespace {

// The series a general course of study prepares, from its origin; S when none is readable.
std::string SerieDeFiliere(TypeOrigineCreationFiliere AOrigine) {
  // The origins of the two years of a series give the same answer. The default covers the two S
  // origins as well as user-made or unknown ones, so "S" alone does not prove that the course is a
  // known one; CouleursFiliereGenerale tests the origin again for that reason.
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

}  // namespace

// Gives sixteen texts read by position: 0 to 5 name the examination, 6 to 11 the series, 12 to 15
// are the captions under the cover's bands. TLivretGenePageEntete indexes them directly, so adding
// or removing one shifts all those after it.
std::vector<std::string> TextesCouvertureGenerale(TBaseXiMrv& ABase, uint32_t AFiliere) {
  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  // A course of study without a record counts as user-made, which SerieDeFiliere turns into S: the
  // cover then carries the texts of the S series.
  const TypeOrigineCreationFiliere origine = filieres.ArticleExiste(AFiliere)
                                                 ? filieres.Donnees(AFiliere).OrigineCreation
                                                 : OCF_Utilisateur;
  const std::string serie = SerieDeFiliere(origine);
  const bool generale = serie == "S" || serie == "L" || serie == "ES";
  const bool texte2012 = serie == "ST2S" || serie == "STMG";
  std::vector<std::string> textes = {
      "Livret",
      "scolaire",
      "pour l'examen",
      "du baccalauréat",
      generale ? "général" : "technologique",
      texte2012 ? "arrêté du 6 décembre 2012" : "arrêté du 5 mars 2014"};
  using V = std::vector<std::string>;
  // Each series fills exactly six entries, padded with empty strings when its name is shorter. L
  // has three words and three blanks; without the blanks the captions would no longer start at
  // position 12.
  const V serieTextes =
      serie == "L"       ? V{"série", "littéraire", "L", "", "", ""}
      : serie == "ES"    ? V{"série", "économique", "et sociale", "ES", "", ""}
      : serie == "STI2D" ? V{"série sciences", "et technologies", "de l'industrie",
                             "et du dévelop-", "pement durable",  "STI2D"}
      : serie == "STL"   ? V{"série", "sciences et", "technologies", "de laboratoire", "STL", ""}
      : serie == "ST2S"
          ? V{"sciences", "et technologies", "de la santé et", "du social", "ST2S", ""}
      : serie == "STD2A"
          ? V{"série sciences", "et technologies", "du design", "et des arts", "appliqués", "STD2A"}
      : serie == "STMG"
          ? V{"série", "sciences et", "technologies", "du management", "et de la gestion", "STMG"}
          : V{"série",    "scientifique S", "sciences de la", "vie et de la terre",
              "sciences", "de l'ingénieur"};
  textes.insert(textes.end(), serieTextes.begin(), serieTextes.end());
  // These land at positions 12 to 15, the numbers that the bands of the cover hold as their
  // caption.
  for (const char* legende :
       {"nom de l'élève", "prénoms", "date de naissance", "nom et adresse de l'établissement"})
    textes.push_back(legende);
  return textes;
}

// One fixed palette for each case, without regard to the series, unlike CouleursFiliereGenerale.
// The last colour turns from white to black when the print is without colour.
TypeCouleursCouverture CouleursCouverture(bool ASansCouleur) {
  if (ASansCouleur) return {clWhite, 0xE0E0E0, clBlack};
  return {clWhite, 0x8B4513, clWhite};
}

// The course is resolved once here, and the texts and the S flag are kept for drawing. FSerieS is
// also true for a pupil whose course has no record, which agrees with the S texts he then gets.
TLivretGenePageEntete::TLivretGenePageEntete(TImprimableLivretScolaire& AImprimable,
                                             uint32_t AEleve, uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  FTextes = TextesCouvertureGenerale(FXi, filiere);
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  FSerieS =
      SerieDeFiliere(filieres.ArticleExiste(filiere) ? filieres.Donnees(filiere).OrigineCreation
                                                     : OCF_Utilisateur) == "S";
}

// The columns are emptied before they are added, so that a second call does not pile them up. Two
// equal widths give the cover its two halves, and the bands under them span both.
void TLivretGenePageEntete::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 6, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  colonnes.AjouterColonneMM(1, impLargeurAdaptative, 100);
  colonnes.AjouterColonneMM(2, impLargeurAdaptative, 100);
  colonnes.AdapterColonnesSurLargeur();
}

// The single row takes all the height between the reference line and the page's reserve, so
// nothing else fits on the page after it.
int32_t TLivretGenePageEntete::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

// Works with pixel heights kept in a running top rather than with grid rows, because the cover
// mixes several font sizes. The wanted font size is raised to 8 for the drawing and put back at
// the end, since the options outlive this row.
void TLivretGenePageEntete::ImprimerLigne(TBlocImpression& ABloc) {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = 8;
  // Here a missing course falls back to an S origin, not to the user-made one used for the texts:
  // the user-made origin would give the grey palette, while this one gives the colours of S to
  // match the S texts.
  const TypeCouleursFiliere couleurs = CouleursFiliereGenerale(
      [&] {
        auto& filieres = TableDeBase<TXiFiliere>(FXi);
        const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(FLEleve);
        return filieres.ArticleExiste(filiere) ? filieres.Donnees(filiere).OrigineCreation
                                               : OCF_Pre_Lycee_1ereS;
      }(),
      FOptions.FSansCouleur);
  const TColor texteSurCouleur = FOptions.FSansCouleur ? clBlack : clWhite;
  TCanvas& canvas = ABloc.Canvas();
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  const int32_t grande = FOptions.HauteurLigneStd(20);
  int32_t haut = ABloc.PremierPixelYLibre();
  // Takes the left and right edges from the grid and the top and bottom from the caller. The cell
  // height is set on each call, so the result does not depend on what the block was left with.
  const auto colonnes = [&](int32_t AColonne, int32_t ANombre, int32_t AHaut, int32_t ABas) {
    ABloc.SetHauteurCellule(standard);
    const TRect rect = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, AColonne, 1, ANombre);
    return TRect{rect.Left, AHaut, rect.Right, ABas};
  };
  // The two halves: the examination, then the series.
  for (int32_t moitie = 0; moitie < 2; ++moitie) {
    // Eight large rows hold six texts: each text goes to the row after its rank, which leaves the
    // first and the last row of the coloured area blank.
    TRect zone = colonnes(moitie, 1, haut, haut + 8 * grande);
    const int32_t marge = FOptions.FMargesTexte.EnPixels(0);
    zone.Left += marge;
    zone.Right -= marge;
    TDessinImp::PeindreRect(canvas, zone, couleurs.Moyen);
    for (int32_t rang = 0; rang < 6; ++rang) {
      // The left half reads texts 0 to 5 and the right half 6 to 11; for example the third text on
      // the right is 6 * 1 + 2 = 8.
      const size_t indice = static_cast<size_t>(6 * moitie + rang);
      const bool italique = moitie == 0 && rang == 5;
      // On the left the first two texts are bold, the next ones plain and the decree italic in the
      // small font. On the right all are bold, except for S, whose texts from the third on list
      // the subjects of the series instead of going on with its name.
      TFontStyles style = fsBold;
      if (moitie == 0 && rang >= 2) style = italique ? fsItalic : 0;
      if (moitie == 1 && FSerieS && rang >= 2) style = 0;
      AppliquerPoliceParDefaut(ABloc);
      canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(italique ? 0 : 20);
      canvas.Font.Style = style;
      canvas.Font.Couleur = texteSurCouleur;
      const int32_t y = haut + (rang + 1) * grande;
      TDessinImp::EcrireTexte(canvas, {zone.Left + 300, y, zone.Right, y + grande}, FTextes[indice],
                              taLeftJustify, KAlignCentre, true, ".");
    }
  }
  canvas.Font.Couleur = clBlack;
  // The pupil's bands start twelve rows of the halves' large font below their top.
  haut += 12 * grande;
  // The pupil and the school, each in a band over its caption.
  const auto* eleves = FXi.Requetes<TRequetesVisuEleve>();
  TDonneesEnteteLivret& donnees = Livret().DonneesEntete();
  // A band and its caption. Delta enlarges the font and sets the row height with it, Rangees is
  // the band's height in such rows, and Legende is the position of the caption in FTextes.
  struct TypeBande {
    std::string Texte;
    int32_t Delta;
    int32_t Rangees;
    size_t Legende;
  };
  // The school's band shows the administrative header of the options' name, when it exists.
  auto& entetes = TableDeBase<TXiEntete>(FXi);
  // The header is looked up by its label, so renaming it in the base without changing the option
  // leaves the school's band empty and the logo undrawn.
  const uint32_t entete = entetes.EnteteDeLibelle(FOptions.FLibelleEnteteFiliereGene);
  const bool avecEntete = entetes.ArticleExiste(entete);
  const TypeBande bandes[] = {
      {eleves != nullptr ? eleves->Nom(FLEleve, 0) : std::string(), 8, 2, 12},
      {eleves != nullptr ? eleves->Nom(FLEleve, 15) : std::string(), 8, 2, 13},
      {donnees.DateNaissance(FLEleve), 5, 2, 14},
      {avecEntete ? std::string(SansBlancs(entetes.Donnees(entete).Texte[0])) : std::string(), 5, 5,
       15}};
  // Each turn leaves the running top under the band, its caption and one blank row. The caption is
  // drawn one standard row high, then the top moves by two.
  for (const TypeBande& bande : bandes) {
    const int32_t rangee = FOptions.HauteurLigneStd(bande.Delta);
    const TRect zone = colonnes(0, 2, haut, haut + bande.Rangees * rangee);
    TDessinImp::PeindreRect(canvas, zone, couleurs.Legere);
    EcrireTextesDansRect(ABloc, {bande.Texte}, {zone.Left, zone.Top, zone.Right, zone.Top + rangee},
                         bande.Delta, fsBold, taLeftJustify, KAlignCentre, false, 0, true);
    if (bande.Legende == 15 && avecEntete) {
      // The header's four other lines, one a row under its first.
      const int32_t petite = FOptions.HauteurLigneStd(2);
      for (size_t rang = 1; rang < kNombreLignesLogo; ++rang) {
        const int32_t y = zone.Top + rangee + static_cast<int32_t>(rang - 1) * petite;
        EcrireTextesDansRect(ABloc, {std::string(SansBlancs(entetes.Donnees(entete).Texte[rang]))},
                             {zone.Left, y, zone.Right, y + petite}, 2, 0, taLeftJustify,
                             KAlignCentre, false, 0, true);
      }
    }
    haut = zone.Bottom;
    EcrireTextesDansRect(ABloc, {FTextes[bande.Legende]}, colonnes(0, 2, haut, haut + standard), 0,
                         fsItalic, taLeftJustify, KAlignCentre, false, 0, true);
    haut += 2 * standard;
  }
  // Its logo, without frame, under the school's band.
  if (avecEntete)
    Livret().ImprimerLogo(ABloc, colonnes(0, 2, haut, haut + 8 * standard), entete, false);
  // Puts back the size that was saved on entry, so that later measures made with the same options
  // are not taken at size 8.
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
}

// The language kinds and the other teachings. TLivretGenePageInterieure::HauteurLigneCourante uses
// the answer to push their heading to the next page.
bool GenreSurNouvellePage(TypeGenreEnseignement AGenre) {
  return AGenre == EnsLV || AGenre == EnsLvSpecifique || AGenre == EnsLVFacultative ||
         AGenre == EnsAutres;
}

// Turns the display rows into printable blocks: it drops headings that have nothing under them,
// drops or keeps disciplines without service, and cuts a discipline with many services. The order
// of the rows is kept.
std::vector<TypeLigneLivretFiliere> ConstruireBlocsLivretFiliere(
    const std::vector<TypeLigneLivretFiliere>& ALignes, bool AAvecDisciplineSansService) {
  std::vector<TypeLigneLivretFiliere> blocs;
  for (const TypeLigneLivretFiliere& ligne : ALignes) {
    if (ligne.EstTitre) {
      // Two headings in a row mean that the first kind ended up with no block, so the second takes
      // its place. This also covers a kind whose disciplines were all dropped below.
      if (!blocs.empty() && blocs.back().EstTitre)
        blocs.back() = ligne;
      else
        blocs.push_back(ligne);
      continue;
    }
    if (ligne.Services.empty()) {
      // An evaluation above 0 counts as given. An ungraded activity with some data is kept even
      // when the option leaves out disciplines without service; a graded discipline without
      // service needs the option.
      const bool evalue = ligne.AvecDonnees || std::any_of(ligne.Items.begin(), ligne.Items.end(),
                                                           [](const TypeItemLivretImprime& AItem) {
                                                             return AItem.Evaluation > 0;
                                                           });
      if (AAvecDisciplineSansService || (ligne.SansNotation && evalue)) blocs.push_back(ligne);
      continue;
    }
    // Cuts the services into groups of at most KServicesParBloc. With a limit of 3, for instance,
    // seven services would give blocks of 3, 3 and 1, each a copy of the line with its own share
    // of services.
    for (size_t debut = 0; debut < ligne.Services.size(); debut += KServicesParBloc) {
      TypeLigneLivretFiliere bloc = ligne;
      const size_t fin = std::min(ligne.Services.size(), debut + KServicesParBloc);
      bloc.Services.assign(ligne.Services.begin() + static_cast<std::ptrdiff_t>(debut),
                           ligne.Services.begin() + static_cast<std::ptrdiff_t>(fin));
      // The skills belong to the discipline, not to a group of services, so the first block alone
      // keeps them; otherwise they would be printed once per block.
      if (debut > 0) bloc.Items.clear();
      blocs.push_back(std::move(bloc));
    }
  }
  // The loop replaces a heading when another follows it, which cannot happen to the last one: an
  // empty kind at the end is removed here.
  if (!blocs.empty() && blocs.back().EstTitre) blocs.pop_back();
  return blocs;
}

namespace {

// Rows of the header under the page's titles, outside and on a language page.
constexpr int32_t KRangeesEntete = 8;
// Four rows for the titles, five for the descriptions of the levels and one for their labels, A1
// to C2.
constexpr int32_t KRangeesEnteteLangue = 10;
// Walk lines of one service: its averages' heading and periods, and the group's figures.
constexpr int32_t KLignesParService = 5;

// A rectangle over columns of the block between two pixel heights.
TRect Zone(const TBlocImpression& ABloc, int32_t AColonne, int32_t ANombre, int32_t AHaut,
           int32_t ABas) {
  // The row asked for does not matter: only the horizontal edges are kept, which lets a caller
  // place a cell at any pixel height.
  const TRect colonnes = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, AColonne, 1, ANombre);
  return {colonnes.Left, AHaut, colonnes.Right, ABas};
}

// Moves the reference line down by pixels, the row numbers kept.
void AvancerDePixels(TBlocImpression& ABloc, int32_t APixels, int32_t AHauteurCellule) {
  // With cells one pixel high, advancing by a number of rows is advancing by that number of
  // pixels. The cell height must be set back afterwards, or the next grid rectangles would be one
  // pixel tall.
  ABloc.SetHauteurCellule(1);
  ABloc.AvancerLigneRef(APixels, false);
  ABloc.SetHauteurCellule(AHauteurCellule);
}

// A share of zero prints as an empty cell, like a share that was never computed. 33.333 gives
// "33.3 %".
std::string PartEnTexte(double AValeur) {
  if (AValeur <= 0) return {};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%3.1f %%", AValeur);
  return texte;
}

}  // namespace

// Picks the palette of the series. Printing without colour is tested first and wins over
// everything else; the last return is reached by STMG alone, the other series having been answered
// before it.
TypeCouleursFiliere CouleursFiliereGenerale(TypeOrigineCreationFiliere AOrigine,
                                            bool ASansCouleur) {
  constexpr TColor KRien = 0xF0F0F0;
  if (ASansCouleur) return {clWhite, 0xF0F0F0, 0xF0F0F0, 0xFFFFFF, KRien};
  const std::string serie = SerieDeFiliere(AOrigine);
  // SerieDeFiliere answers S for origins it does not know, so S is accepted only from the two real
  // S origins. An unknown origin therefore gets the grey palette, which STD2A shares.
  const bool connue =
      AOrigine != OCF_Utilisateur &&
      (serie != "S" || AOrigine == OCF_Pre_Lycee_1ereS || AOrigine == OCF_Pre_Lycee_TerS);
  if (!connue || serie == "STD2A") return {0xC7C7C7, 0x999999, 0xF0F0F0, 0xE5E5E5, KRien};
  if (serie == "S") return {0xDFA1DE, 0xBF60BE, 0xFFE6FF, 0xEFCDEF, KRien};
  if (serie == "L") return {0xE6C1A1, 0xD4853F, 0xF3E3D6, 0xF3D8C2, KRien};
  if (serie == "ES") return {0xA1C7FB, 0x4392FD, 0xE5F1FF, 0xC8DEFC, KRien};
  if (serie == "STI2D") return {0x8CD88C, 0x36A836, 0xD9FFD9, 0xC8EFC8, KRien};
  if (serie == "STL") return {0xE5DAAC, 0xBFAA56, 0xFFF9E5, 0xF2EACE, KRien};
  if (serie == "ST2S") return {0xAAAAF2, 0x5555E7, 0xE6E6FF, 0xDADAF2, KRien};
  return {0x8DD9D6, 0x3EB3AF, 0xD9FFFE, 0xC2F2F1, KRien};
}

// The eight final-year origins are listed one by one; any other origin, user-made included, is
// titled as a première. A user-made course thus reads "Classe de première série S".
std::string TitreFiliereGenerale(TypeOrigineCreationFiliere AOrigine) {
  const std::string serie = SerieDeFiliere(AOrigine);
  const bool terminale = AOrigine == OCF_Pre_Lycee_TerS || AOrigine == OCF_Pre_Lycee_TerL ||
                         AOrigine == OCF_Pre_Lycee_TerES || AOrigine == OCF_Pre_Lycee_TerSTI2D ||
                         AOrigine == OCF_Pre_Lycee_TerSTL || AOrigine == OCF_Pre_Lycee_TerST2S ||
                         AOrigine == OCF_Pre_Lycee_TerST2DA || AOrigine == OCF_Pre_Lycee_TermSTMG;
  return (terminale ? "Classe terminale série " : "Classe de première série ") + serie;
}

// One heading and four levels, five lines for the five header rows left under the title. The level
// numbers match the column labels 1 to 4 and the evaluations crossed in them.
const std::vector<std::string>& DetailCompetencesStd() {
  static const std::vector<std::string> KDetail = {"Compétences attendues :", "1 - non maîtrisées",
                                                   "2 - insuffisamment maîtrisées",
                                                   "3 - maîtrisées", "4 - bien maîtrisées"};
  return KDetail;
}

// The levels in ascending order, in the same order as the labels below and as the evaluations,
// where 1 stands for A1 and 6 for C2.
const std::vector<std::string>& DetailCompetencesLV() {
  static const std::vector<std::string> KDetail = {
      "A1 - utilisateur élémentaire, niveau introductif",
      "A2 - utilisateur élémentaire, niveau intermédiaire",
      "B1 - utilisateur indépendant, niveau seuil",
      "B2 - utilisateur indépendant, niveau avancé",
      "C1 - utilisateur expérimenté, autonome",
      "C2 - utilisateur expérimenté, maîtrise"};
  return KDetail;
}

// The position plus one is the evaluation that gets its cross under the label: "C1" is at position
// 4, stands for evaluation 5 and heads column 11.
const std::vector<std::string>& LabelsCompetencesLV() {
  static const std::vector<std::string> KLabels = {"A1", "A2", "B1", "B2", "C1", "C2"};
  return KLabels;
}

// Decides the layout of a page: a language has six level columns and a single wide appraisal
// column, any other kind has four level columns and an appraisal over three.
bool EstGenreLangue(TypeGenreEnseignement AGenre) {
  return AGenre == EnsLV || AGenre == EnsLvSpecifique || AGenre == EnsLVFacultative;
}

// Counts walk lines, not text rows. A block with two services and twelve items needs max(5 * 2,
// 12) = 12 lines; a graded discipline without service still counts as one service, so its empty
// figures have their five lines.
int32_t NombreLignesBloc(const TypeLigneLivretFiliere& ABloc) {
  if (ABloc.EstTitre) return 1;
  if (ABloc.SansNotation) return std::max<int32_t>(1, static_cast<int32_t>(ABloc.Items.size()));
  const auto services = static_cast<int32_t>(std::max<size_t>(1, ABloc.Services.size()));
  return std::max(KLignesParService * services, static_cast<int32_t>(ABloc.Items.size()));
}

int32_t ServiceDeLigne(const TypeLigneLivretFiliere& ABloc, int32_t ALigne) {
  const auto services = static_cast<int32_t>(std::max<size_t>(1, ABloc.Services.size()));
  if (ABloc.EstTitre || ALigne < 0 || ALigne >= KLignesParService * services) return -1;
  return ALigne / KLignesParService;
}

// Prepares every block before printing starts, so that drawing only has to walk FLignes.
// FIndiceParcoursVertical is an index into that list, and FNombreElementsVertical has to stay
// equal to its size.
TLivretGenePageInterieure::TLivretGenePageInterieure(TImprimableLivretScolaire& AImprimable,
                                                     uint32_t AEleve, uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FXi);
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  // Without a course record the pages take the origin of a première S, which sets the palette, the
  // page title and the headings of the kinds together.
  FOrigine = filieres.ArticleExiste(filiere) ? filieres.Donnees(filiere).OrigineCreation
                                             : OCF_Pre_Lycee_1ereS;
  FCouleurs = CouleursFiliereGenerale(FOrigine, FOptions.FSansCouleur);
  FTitreFiliere = TitreFiliereGenerale(FOrigine);
  // The rows are the stream booklet's display table's, every one shown; its figures go to the
  // printable's cache, where the services' cells find them.
  TXiAffichageLivretFiliere table(FXi);
  table.Remplir(AClasse, AEleve, true, true, TContexteNotation::Instance().NumeroProfesseurCourant,
                &Livret().TableCache());
  table.AfficherTout(true);
  std::vector<TypeLigneLivretFiliere> lignes;
  auto& classes = TableDeBase<TXiClasse>(FXi);
  const uint32_t niveau =
      classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0;
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(FXi);
  // The display table numbers its rows from 1. A row whose meta subject is 0 is the heading of a
  // kind and carries nothing but that kind.
  for (int32_t numero = 1; numero <= table.NombreArticles(); ++numero) {
    const TypeAffichageLivretFiliere& article = *table.Article(static_cast<uint32_t>(numero));
    TypeLigneLivretFiliere ligne;
    ligne.Genre = article.FGenreEnseignement;
    if (article.FNumeroMetaMatiere == 0) {
      ligne.EstTitre = true;
      ligne.Libelle = TitreGenre(ligne.Genre);
      lignes.push_back(std::move(ligne));
      continue;
    }
    ligne.Libelle = article.FMetaMatiere;
    ligne.SansNotation =
        metaMatieres.EstAtelierOuActivitesInterdisciplinaires(article.FNumeroMetaMatiere);
    // A workshop's yearly appraisal counts as its data, as an evaluated item does.
    ligne.AvecDonnees = table.ArticleAvecDonnees(static_cast<uint32_t>(numero));
    // The table of evaluations may have empty slots; they are passed over, so the items of a line
    // are contiguous and their rank is also their walk line.
    for (const auto& item : article.FTabInfosEvaluations)
      if (item) ligne.Items.push_back({item->FLibelle, item->FEvaluation});
    ligne.Services = article.FListeInfosEleveClasse->Services();
    // With services, each one brings its own yearly appraisal when it is drawn. The appraisal of
    // the discipline is looked up only for a line that has none.
    if (ligne.Services.empty())
      ligne.AppreciationDiscipline = annuelles.GetLibelle(
          annuelles.ChercherAppreciationAnnuelle(AEleve, niveau, article.FNumeroMetaMatiere, 0));
    lignes.push_back(std::move(ligne));
  }
  // The number of elements is taken after the blocks are built, since headings and disciplines may
  // have been dropped and long ones cut; the count of display rows would be wrong here.
  FLignes = ConstruireBlocsLivretFiliere(lignes, FOptions.FAvecDisciplineSansService);
  FPeriodes = IndicesPeriodesDuGenre(TableDeBase<TXiClasse>(FXi).GenreNotation(AClasse), false);
  FNombreElementsVertical = static_cast<int32_t>(FLignes.size());
  FPositionnementBloc = impActionSautPageForcer;
}

std::string TLivretGenePageInterieure::TitreGenre(TypeGenreEnseignement AGenre) const {
  return TGestionnaireDicoDestitres::TitreDOrigineEtGenre(FOrigine, AGenre);
}

void TLivretGenePageInterieure::InitialiserColonnes(TBlocImpression&) {
  // Done at the start of each block, before its first line is measured.
  FDebutDeBloc = true;
  // The general stream's pages print in one small font.
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 6, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  // In order: the discipline, two columns for the pupil's averages, three for the group, the
  // skill, six for the levels, the appraisal and the signature. Outside the languages the last two
  // level columns are joined to the appraisal.
  static constexpr int32_t KLargeurs[] = {300, 80, 105, 115, 115, 115, 440, 45,
                                          45,  45, 45,  45,  45,  920, 260};
  for (int32_t identifiant = 0; identifiant < 15; ++identifiant)
    colonnes.AjouterColonneMM(identifiant, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

// Looks at the block the walk has reached, so the answer changes from page to page. The index is
// raised to 0 in case the walk has not begun, and past the last block the page is an ordinary one.
bool TLivretGenePageInterieure::EstPageDeLangue() const {
  const auto indice = static_cast<size_t>(std::max(0, FIndiceParcoursVertical));
  return indice < FLignes.size() && EstGenreLangue(FLignes[indice].Genre);
}

// Has to add up to exactly what ImprimerTitreListe advances: two large rows, the languages' banner
// if there is one, the header rows and the heading of the kind. HauteurLigneCourante also
// subtracts it to know the room left for a block.
int32_t TLivretGenePageInterieure::HauteurTitreListe(TBlocImpression&) {
  const bool langue = EstPageDeLangue();
  return 2 * FOptions.HauteurLigneStd(10) + (langue ? 2 : 1) * FOptions.HauteurLigneStd(2) +
         (langue ? KRangeesEnteteLangue : KRangeesEntete) * FOptions.HauteurLigneStd();
}

// Draws the page titles, the column header in one of its two layouts, and the heading of the kind
// of the next block. Everything is placed from a running pixel top, and the reference line is
// moved once at the end.
bool TLivretGenePageInterieure::ImprimerTitreListe(TBlocImpression& ABloc) {
  const int32_t standard = FOptions.HauteurLigneStd();
  const int32_t grande = FOptions.HauteurLigneStd(10);
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
  int32_t haut = ABloc.PremierPixelYLibre();
  if (FOptions.FAvecRappelNomPrenom)
    ImprimerRappelEleve(ABloc, Zone(ABloc, 0, 1, haut, haut + 2 * standard), 6);
  EcrireTextesDansRect(ABloc, {FTitreFiliere}, Zone(ABloc, 1, 11, haut, haut + grande), 10, fsBold,
                       taRightJustify, KAlignCentre, false, 0, true);
  EcrireTextesDansRect(ABloc, {"année scolaire " + ChaineAnnee(false)},
                       Zone(ABloc, 13, 2, haut, haut + grande), 10, 0, taLeftJustify, KAlignCentre,
                       false, 0, true);
  haut += 2 * grande;
  const bool langue = EstPageDeLangue();
  // The footnote on levels belongs to the language pages. The flag is set here for the whole page,
  // because HauteurPiedDeListe reads it to reserve the room.
  FAvecPiedDeListe = langue;
  const int32_t titre = FOptions.HauteurLigneStd(2);
  TCanvas& canvas = ABloc.Canvas();
  if (langue) {
    AppliquerPoliceParDefaut(ABloc);
    canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(2);
    canvas.Font.Style = fsBold | fsItalic;
    canvas.Font.Couleur = CouleurTexteSurCouleur();
    FImprimable.EcrireCelluleTitre(canvas, Zone(ABloc, 0, 15, haut, haut + titre), true,
                                   FCouleurs.Moyen, "LANGUES VIVANTES");
    canvas.Font.Couleur = clBlack;
    haut += titre;
  }
  // The same row counts as in HauteurTitreListe. The bottom is computed first because the cells
  // that run the full height of the header, such as the discipline and the signature, need it at
  // once.
  const int32_t rangees = langue ? KRangeesEnteteLangue : KRangeesEntete;
  const int32_t bas = haut + rangees * standard;
  const auto rangee = [&](int32_t ARang) { return haut + ARang * standard; };
  EcrireTitreDansRect(ABloc, {langue ? std::string() : std::string("Disciplines")},
                      Zone(ABloc, 0, 1, haut, bas), 2);
  const int32_t hautChiffree = langue ? 4 : 3;
  EcrireTitreDansRect(ABloc,
                      langue ? std::vector<std::string>{"Évaluation", "chiffrée", ""}
                             : std::vector<std::string>{"Évaluation", "chiffrée"},
                      Zone(ABloc, 1, 5, haut, rangee(hautChiffree)), 2);
  EcrireTitreDansRect(ABloc, {"Élève"}, Zone(ABloc, 1, 2, rangee(hautChiffree), bas), 2);
  EcrireTitreDansRect(ABloc, {"Groupe"}, Zone(ABloc, 3, 3, rangee(hautChiffree), bas), 2);
  if (langue) {
    EcrireTitreDansRect(ABloc,
                        {"Évaluation des compétences en référence",
                         "au cadre européen commun de référence", "pour les langues (CECRL)"},
                        Zone(ABloc, 6, 7, haut, rangee(4)), 2);
    EcrireTextesDansRect(ABloc, DetailCompetencesLV(), Zone(ABloc, 6, 7, rangee(4), rangee(9)), 0,
                         0, taLeftJustify, KAlignCentre, true, impTraitCadre, true);
    // Columns 7 to 12, one per level, in the order in which ImprimerCompetences places its
    // crosses.
    for (int32_t rang = 0; rang < 6; ++rang)
      EcrireTitreDansRect(ABloc, {LabelsCompetencesLV()[static_cast<size_t>(rang)]},
                          Zone(ABloc, 7 + rang, 1, rangee(9), bas), 2);
    EcrireTitreDansRect(
        ABloc,
        {"Appréciation générale", "sur le niveau d'implication et les progrès de l'élève",
         "et sur l'appropriation du contenu des programmes"},
        Zone(ABloc, 13, 1, haut, bas), 2);
  } else {
    EcrireTitreDansRect(
        ABloc, {"Évaluation des compétences en référence", "aux programmes d'enseignement"},
        Zone(ABloc, 6, 5, haut, rangee(3)), 2);
    EcrireTextesDansRect(ABloc, DetailCompetencesStd(), Zone(ABloc, 6, 1, rangee(3), bas), 0, 0,
                         taLeftJustify, KAlignCentre, true, impTraitCadre, true);
    for (int32_t rang = 0; rang < 4; ++rang)
      EcrireTitreDansRect(ABloc, {std::to_string(rang + 1)},
                          Zone(ABloc, 7 + rang, 1, rangee(3), bas), 2);
    EcrireTitreDansRect(
        ABloc, {"Appréciation générale", "sur le niveau d'implication et les progrès de l'élève"},
        Zone(ABloc, 11, 3, haut, bas), 2);
  }
  EcrireTitreDansRect(ABloc, {"Nom et", "signature", "du ou des", "professeur(s)"},
                      Zone(ABloc, 14, 1, haut, bas), 2);
  // The heading of the kind the page goes on with.
  const auto indice = static_cast<size_t>(std::max(0, FIndiceParcoursVertical));
  haut = bas;
  // When no block is left the heading is skipped, but its height is still counted, so that the
  // title keeps the height that was announced.
  if (indice < FLignes.size()) {
    AppliquerPoliceParDefaut(ABloc);
    canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(2);
    canvas.Font.Style = fsBold | fsItalic;
    canvas.Font.Couleur = CouleurTexteSurCouleur();
    FImprimable.EcrireCelluleTitre(canvas, Zone(ABloc, 0, 15, haut, haut + titre), true,
                                   FCouleurs.Moyen, TitreGenre(FLignes[indice].Genre));
    canvas.Font.Couleur = clBlack;
  }
  haut += titre;
  AppliquerPoliceParDefaut(ABloc);
  // The move is computed from the block's own first free pixel, so it covers all that was drawn
  // above whatever the rounding of the rows.
  AvancerDePixels(ABloc, haut - ABloc.PremierPixelYLibre(), standard);
  // Tells the walk that the kind is already named: a heading that comes first on this page is not
  // printed a second time, and is not sent to yet another page.
  FEstDebutPage = true;
  return true;
}

// Gives the number of text rows of each walk line: two at least, more when a skill's label wraps
// further. A label cut into three pieces gives 3. The measure and the drawing both call it, so
// their heights agree.
std::vector<int32_t> TLivretGenePageInterieure::RangeesDesLignes(
    TBlocImpression& ABloc, const TypeLigneLivretFiliere& ALigne) const {
  // NombreLignesBloc is never below the number of items of a block that is not a heading, which is
  // what makes writing at the rank of each item valid.
  std::vector<int32_t> rangees(static_cast<size_t>(NombreLignesBloc(ALigne)), 2);
  if (ALigne.EstTitre) return {1};
  TCanvas& canvas = ABloc.Canvas();
  // The wrapping depends on the canvas font, so the default font is applied before the labels are
  // measured; a font left by an earlier title would give other line breaks.
  AppliquerPoliceParDefaut(ABloc);
  const TRect colonne = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 6, 1, 1);
  const int32_t largeur = FImprimable.RectReduitDesMarges(colonne, true, true).Width();
  for (size_t rang = 0; rang < ALigne.Items.size(); ++rang) {
    std::vector<std::string> morceaux;
    TDessinImp::DecomposerTexte(canvas, ALigne.Items[rang].Libelle, morceaux, " ",
                                std::max(1, largeur));
    rangees[rang] = std::max<int32_t>(2, static_cast<int32_t>(morceaux.size()));
  }
  return rangees;
}

// Gives the height of the block at the given walk position, and changes the list when the block is
// taller than a page: its surplus items become a new block right after it. Calling it again is
// harmless to the list, because a shortened block meets one of the early returns.
int32_t TLivretGenePageInterieure::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  if (indice >= FLignes.size()) return 0;
  const TypeLigneLivretFiliere& ligne = FLignes[indice];
  // The languages and the other teachings begin on a new page: their heading asks for more
  // than the page has left.
  if (ligne.EstTitre && GenreSurNouvellePage(ligne.Genre) && !FDebutDeBloc && !FEstDebutPage &&
      indice > 0)
    return std::numeric_limits<int32_t>::max() / 4;
  if (ligne.EstTitre) return FOptions.HauteurLigneStd(2);
  const int32_t standard = std::max(1, FOptions.HauteurLigneStd());
  const std::vector<int32_t> lignes = RangeesDesLignes(ABloc, ligne);
  int32_t rangees = 0;
  for (const int32_t nombre : lignes) rangees += nombre;
  // A block taller than a page of its own keeps the items that fit there; the others go on in a
  // block of the same discipline after it, items only.
  const int32_t page =
      ABloc.FRect.Height() - ABloc.FReserve - HauteurTitreListe(ABloc) - HauteurPiedDeListe(ABloc);
  // Lines that the figures take whatever the number of items. Cutting below them would gain
  // nothing, so a block is cut only if it has more items than that.
  const size_t services =
      ligne.SansNotation ? 0 : KLignesParService * std::max<size_t>(1, ligne.Services.size());
  if (rangees * standard <= page || ligne.Items.size() <= std::max<size_t>(services, 1))
    return rangees * standard;
  size_t gardees = 0;
  int32_t hauteur = 0;
  // Counts whole items as long as they fit. With 40 rows of room, one service and 25 items of two
  // rows, the block needs 50 rows: 20 items stay and 5 go on.
  while (gardees < ligne.Items.size() && (hauteur + lignes[gardees]) * standard <= page) {
    hauteur += lignes[gardees];
    ++gardees;
  }
  // At least the lines of the services stay, and at least one item, so each cut shortens what
  // remains even when a single item is taller than the page. The splitting therefore comes to an
  // end.
  gardees = std::max({gardees, services, size_t{1}});
  if (gardees >= ligne.Items.size()) return rangees * standard;
  TypeLigneLivretFiliere suite;
  suite.Genre = ligne.Genre;
  suite.Libelle = ligne.Libelle;
  // Marked as ungraded so that the rest prints no averages a second time. Its appraisal stays
  // empty, the first part having the discipline's text.
  suite.SansNotation = true;
  suite.AvecDonnees = true;
  // The items are copied before the block is shortened, and nothing reads the local reference
  // after the insertion: inserting may move the whole list in memory, which is why the block is
  // then read again by its index.
  suite.Items.assign(ligne.Items.begin() + static_cast<std::ptrdiff_t>(gardees), ligne.Items.end());
  FLignes[indice].Items.resize(gardees);
  FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(indice) + 1, std::move(suite));
  // The walk stops at this count; without the increment the last block of the list would not be
  // printed.
  ++FNombreElementsVertical;
  rangees = 0;
  // The shortened block is measured again, since its own height, not that of the whole, must be
  // reserved. In the example above it is 20 * 2 = 40 rows.
  for (const int32_t nombre : RangeesDesLignes(ABloc, FLignes[indice])) rangees += nombre;
  return rangees * standard;
}

// Draws the heading or the block at the walk position, then moves the reference line by its
// height. It expects HauteurLigneCourante to have cut an oversized block already.
void TLivretGenePageInterieure::ImprimerLigne(TBlocImpression& ABloc) {
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  if (indice >= FLignes.size()) return;
  const TypeLigneLivretFiliere& ligne = FLignes[indice];
  // From the first line drawn on, headings that want a new page may ask for one again.
  FDebutDeBloc = false;
  const int32_t standard = FOptions.HauteurLigneStd();
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
  TCanvas& canvas = ABloc.Canvas();
  const int32_t haut = ABloc.PremierPixelYLibre();
  if (ligne.EstTitre) {
    const bool debutPage = FEstDebutPage;
    FEstDebutPage = false;
    // At the top of a page the page's title already named the kind.
    if (debutPage) return;
    if (ligne.Genre == EnsAutres && FAvecPiedDeListe) {
      ImprimerPiedDeListe(ABloc);
      FAvecPiedDeListe = false;
    }
    const int32_t titre = FOptions.HauteurLigneStd(2);
    canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(2);
    canvas.Font.Style = fsBold | fsItalic;
    canvas.Font.Couleur = CouleurTexteSurCouleur();
    FImprimable.EcrireCelluleTitre(canvas, Zone(ABloc, 0, 15, haut, haut + titre), true,
                                   FCouleurs.Moyen, ligne.Libelle);
    canvas.Font.Couleur = clBlack;
    AppliquerPoliceParDefaut(ABloc);
    AvancerDePixels(ABloc, titre, standard);
    return;
  }
  FEstDebutPage = false;
  const std::vector<int32_t> rangees = RangeesDesLignes(ABloc, ligne);
  // The top of each walk line, and the bottom of the block last.
  std::vector<int32_t> hauts{haut};
  // Holds one entry more than there are lines, so line n lies between entries n and n + 1. Rows
  // {2, 2, 3} at 10 pixels from a top of 100 give {100, 120, 140, 170}.
  for (const int32_t nombre : rangees) hauts.push_back(hauts.back() + nombre * standard);
  const int32_t bas = hauts.back();
  // The discipline, or for the languages and the other teachings the first service's subject.
  std::string discipline = ligne.Libelle;
  const auto* visu = FXi.Requetes<TRequetesVisuServiceNotation>();
  if ((EstGenreLangue(ligne.Genre) || ligne.Genre == EnsAutres) && visu != nullptr &&
      !ligne.Services.empty()) {
    // An empty subject name leaves the discipline's own label in place, so the cell is not
    // blanked.
    const std::string matiere = visu->LibelleMatiereService(ligne.Services.front());
    if (!matiere.empty()) discipline = matiere;
  }
  EcrireTitreDansRect(ABloc, {discipline}, Zone(ABloc, 0, 1, haut, bas), 2);
  // A graded discipline without service still goes through ImprimerService once, with service 0,
  // to get its frames and its appraisal. An ungraded one has no figures at all.
  const size_t services = ligne.SansNotation ? 0 : std::max<size_t>(1, ligne.Services.size());
  for (size_t rang = 0; rang < services; ++rang)
    ImprimerService(ABloc, ligne, rang, hauts[rang * KLignesParService], hauts);
  // Lines past the services (more items than lines of services, or no grades) leave the
  // figures empty.
  const size_t finServices = services * KLignesParService;
  // The five figure columns are painted as one empty area. Service 0 is passed with the appraisal
  // because the text belongs to the discipline and to no service.
  if (ligne.SansNotation) {
    TDessinImp::PeindreRect(canvas, Zone(ABloc, 1, 5, haut, bas), FCouleurs.Rien);
    TDessinImp::EncadrerRect(canvas, Zone(ABloc, 1, 5, haut, bas), impTraitCadre);
    ImprimerAppreciation(ABloc, ligne, AppreciationLisible(0, ligne.AppreciationDiscipline), haut,
                         bas);
    TDessinImp::EncadrerRect(canvas, Zone(ABloc, 14, 1, haut, bas), impTraitCadre);
  } else if (finServices < rangees.size())
    TDessinImp::PeindreRect(canvas, Zone(ABloc, 1, 5, hauts[finServices], bas), FCouleurs.Rien);
  ImprimerCompetences(ABloc, ligne, hauts);
  AppliquerPoliceParDefaut(ABloc);
  AvancerDePixels(ABloc, bas - haut, standard);
}

// Draws the five walk lines of one service: averages on the left, the group's figures beside them,
// then the appraisal and the signature. AHauts must reach five entries past the service's first
// line, which the line count of a graded block ensures.
void TLivretGenePageInterieure::ImprimerService(TBlocImpression& ABloc,
                                                const TypeLigneLivretFiliere& ALigne, size_t ARang,
                                                int32_t AHaut, const std::vector<int32_t>& AHauts) {
  TCanvas& canvas = ABloc.Canvas();
  const int32_t standard = FOptions.HauteurLigneStd();
  const size_t premiere = ARang * KLignesParService;
  const auto ligneHaut = [&](size_t ADecalage) { return AHauts[premiere + ADecalage]; };
  const int32_t basService = AHauts[premiere + KLignesParService];
  const bool plusieurs = ALigne.Services.size() > 1;
  const uint32_t service = ARang < ALigne.Services.size() ? ALigne.Services[ARang] : 0;
  const auto* visu = FXi.Requetes<TRequetesVisuServiceNotation>();
  const auto* notes = FXi.Requetes<TRequetesVisuCalculMoyenne>();
  // The figures were put into the printable's cache by the constructor of this page and are only
  // read back here. Without a service an empty set of figures is used, so the code below needs no
  // separate path.
  TInfosElevesClasses infos =
      service != 0 ? TInfosElevesClasses::DepuisCache(FXi, Livret().TableCache(), true, FLEleve,
                                                      FLaClasse, service)
                   : TInfosElevesClasses(FXi, {}, {}, FLaClasse, 0);
  const TypeInfosEleveLivret& annee = infos.FTabInfosEleve[kIndiceAnneeLivret];
  const TypeInfosRessource& classe = infos.FTabInfosClasse[kIndiceAnneeLivret];
  // Without a service an empty text is given instead of a formatted note, so the cells stay blank.
  const auto note = [&](TypeNote ANote) {
    return notes != nullptr && service != 0 ? notes->NoteEnChaine(ANote) : std::string();
  };
  // Line 1: the service's name when the block holds several, the averages' heading, the size.
  const int32_t bas1 = ligneHaut(1);
  // With several services the first line is shared: its last standard row keeps the headings and
  // the rest above goes to the service's name. With a single service the headings take the whole
  // line.
  const int32_t dernier1 = plusieurs ? bas1 - standard : AHaut;
  if (plusieurs && visu != nullptr) {
    std::string nom = visu->LibelleMatiereService(service);
    const std::string destinataires = visu->ClasseOuGroupe(service);
    if (!destinataires.empty()) nom += " - " + destinataires;
    EcrireTextesDansRect(ABloc, {nom}, Zone(ABloc, 1, 4, AHaut, dernier1), 0, fsBold, taLeftJustify,
                         KAlignHaut, false, impTraitCadre, true);
  }
  EcrireTitreDansRect(ABloc, {"Moyennes"}, Zone(ABloc, 1, 2, dernier1, bas1), 0);
  EcrireTextesDansRect(ABloc, {"Effectif du groupe :"}, Zone(ABloc, 3, 2, dernier1, bas1), 0, 0,
                       taRightJustify, KAlignCentre, true, impTraitCadre, true);
  EcrireTextesDansRect(ABloc, {annee.FEffectif > 0 ? std::to_string(annee.FEffectif) : ""},
                       Zone(ABloc, 5, 1, dernier1, bas1), 0, 0, taCenter, KAlignCentre, false,
                       impTraitCadre, true);
  // Lines 2 to 5: the periods of the class's rhythm, the year last.
  for (size_t ligne = 1; ligne < KLignesParService; ++ligne) {
    const TRect periode = Zone(ABloc, 1, 1, ligneHaut(ligne), ligneHaut(ligne + 1));
    const TRect moyenne = Zone(ABloc, 2, 1, ligneHaut(ligne), ligneHaut(ligne + 1));
    if (ligne - 1 < FPeriodes.size()) {
      const int32_t indice = FPeriodes[ligne - 1];
      EcrireTitreDansRect(ABloc, {LibellePeriodeLivret(indice)}, periode, 0);
      const TypeInfosEleveLivret& eleve = infos.FTabInfosEleve[static_cast<size_t>(indice)];
      // A size of 0 still lets the average through; only a negative one blanks it. The group's
      // size above follows another rule and is printed only when greater than 0.
      EcrireTextesDansRect(ABloc, {eleve.FEffectif >= 0 ? note(eleve.FMoyenneEleve) : ""}, moyenne,
                           1, fsBold, taRightJustify, KAlignCentre, false, impTraitCadre, true);
    } else {
      TDessinImp::PeindreRect(canvas, {periode.Left, periode.Top, moyenne.Right, moyenne.Bottom},
                              FCouleurs.Rien);
      TDessinImp::EncadrerRect(canvas, {periode.Left, periode.Top, moyenne.Right, moyenne.Bottom},
                               impTraitCadre);
    }
  }
  // The group's yearly figures.
  EcrireTitreDansRect(ABloc, {"Répartition des moyennes", "annuelles individuelles (%)"},
                      Zone(ABloc, 3, 3, ligneHaut(1), ligneHaut(2)), 0);
  EcrireTitreDansRect(ABloc, {"<8"}, Zone(ABloc, 3, 1, ligneHaut(2), ligneHaut(3)), 0);
  EcrireTitreDansRect(ABloc, {"≥ 8", "et < 12"}, Zone(ABloc, 4, 1, ligneHaut(2), ligneHaut(3)), 0);
  EcrireTitreDansRect(ABloc, {"≥ 12"}, Zone(ABloc, 5, 1, ligneHaut(2), ligneHaut(3)), 0);
  // In the order of the three headings above, under columns 3, 4 and 5. A share of 0 leaves its
  // cell empty.
  const double parts[] = {classe.FINF8, classe.FDE8A12, classe.FSUPA12};
  for (int32_t rang = 0; rang < 3; ++rang)
    EcrireTextesDansRect(ABloc, {PartEnTexte(parts[rang])},
                         Zone(ABloc, 3 + rang, 1, ligneHaut(3), ligneHaut(4)), 1, 0, taRightJustify,
                         KAlignCentre, false, impTraitCadre, true);
  EcrireTitreDansRect(ABloc, {"Moyenne annuellle", "du groupe :"},
                      Zone(ABloc, 3, 2, ligneHaut(4), basService), 0);
  EcrireTextesDansRect(ABloc, {note(classe.FMoyenne)}, Zone(ABloc, 5, 1, ligneHaut(4), basService),
                       1, 0, taRightJustify, KAlignCentre, false, impTraitCadre, true);
  // The yearly appraisal over the service's lines, then the signature.
  const int32_t basAppreciation = plusieurs ? basService : AHauts.back();
  // A discipline kept without service has the appraisal given to the discipline itself.
  const std::string appreciation = service != 0
                                       ? AppreciationLisible(service, annee.FAppreciation)
                                       : AppreciationLisible(0, ALigne.AppreciationDiscipline);
  ImprimerAppreciation(ABloc, ALigne, appreciation, AHaut, basAppreciation);
  const TRect signature = Zone(ABloc, 14, 1, AHaut, basAppreciation);
  TDessinImp::EncadrerRect(canvas, signature, impTraitCadre);
  // The names appear when the option asks for them and a service exists; the frame of the
  // signature is drawn in every case.
  if (AvecNomsProfesseurs() && visu != nullptr && service != 0) {
    const std::string noms = visu->ProfesseursService(service, true, 1, "\n");
    std::vector<std::string> professeurs;
    size_t debut = 0;
    // Splits the names at line breaks and drops empty ones: "A\n\nB" gives two names. The start
    // may equal the length, after a final break; the search then finds nothing and the loop ends
    // on an empty piece.
    while (debut <= noms.size()) {
      const size_t fin = noms.find('\n', debut);
      const std::string nom = noms.substr(debut, fin == std::string::npos ? fin : fin - debut);
      if (!nom.empty()) professeurs.push_back(nom);
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
    const auto nombre = static_cast<int32_t>(professeurs.size());
    for (int32_t rang = 0; rang < nombre; ++rang) {
      // The cell is shared out equally and each name stands at the top of its share, with room
      // under it. Two names in a cell 60 pixels high start at 0 and 30.
      const int32_t tranche = signature.Height() / std::max(1, nombre);
      const TRect zone{signature.Left, signature.Top + rang * tranche, signature.Right,
                       signature.Top + rang * tranche + standard};
      TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(zone, true, true),
                              professeurs[static_cast<size_t>(rang)], taCenter, KAlignHaut, true,
                              ".");
    }
  }
  AppliquerPoliceParDefaut(ABloc);
}

// Writes the text over several lines in the appraisal area of the layout, which has to match the
// header: column 13 for a language, columns 11 to 13 otherwise. The frame comes after the text, so
// it stays whole.
void TLivretGenePageInterieure::ImprimerAppreciation(TBlocImpression& ABloc,
                                                     const TypeLigneLivretFiliere& ALigne,
                                                     const std::string& ATexte, int32_t AHaut,
                                                     int32_t ABas) {
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = EstGenreLangue(ALigne.Genre) ? Zone(ABloc, 13, 1, AHaut, ABas)
                                                  : Zone(ABloc, 11, 3, AHaut, ABas);
  AppliquerPoliceParDefaut(ABloc);
  canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(1);
  TDessinImp::EcrireTexteMultiligne(canvas, FImprimable.RectReduitDesMarges(zone, true, true),
                                    ATexte, taLeftJustify, KAlignHaut,
                                    FOptions.FMargesTexte.EnPixels(1), " -.", "-");
  TDessinImp::EncadrerRect(canvas, zone, impTraitCadre);
  AppliquerPoliceParDefaut(ABloc);
}

// Draws one walk line per item: its label and a cell per level. AHauts needs one entry more than
// there are items, to give the bottom of the last one.
void TLivretGenePageInterieure::ImprimerCompetences(TBlocImpression& ABloc,
                                                    const TypeLigneLivretFiliere& ALigne,
                                                    const std::vector<int32_t>& AHauts) {
  TCanvas& canvas = ABloc.Canvas();
  const bool langue = EstGenreLangue(ALigne.Genre);
  const int32_t niveaux = langue ? 6 : 4;
  for (size_t rang = 0; rang < ALigne.Items.size(); ++rang) {
    const TypeItemLivretImprime& item = ALigne.Items[rang];
    const int32_t haut = AHauts[rang];
    const int32_t bas = AHauts[rang + 1];
    const TRect libelle = Zone(ABloc, 6, 1, haut, bas);
    TDessinImp::PeindreRect(canvas, libelle, CouleurDeFond());
    AppliquerPoliceParDefaut(ABloc);
    TDessinImp::EcrireTexteMultiligne(canvas, FImprimable.RectReduitDesMarges(libelle, true, true),
                                      item.Libelle, taLeftJustify, KAlignHaut,
                                      FOptions.FMargesTexte.EnPixels(1), " ", "-");
    TDessinImp::EncadrerRect(canvas, libelle, impTraitCadre);
    // The cross goes where the evaluation equals the level: 3 falls in column 9, headed "3" or,
    // for a language, "B1". With 0, or a value above the number of levels, all the cells stay
    // empty.
    for (int32_t niveau = 1; niveau <= niveaux; ++niveau)
      EcrireTextesDansRect(ABloc, {item.Evaluation == niveau ? "X" : ""},
                           Zone(ABloc, 6 + niveau, 1, haut, bas), 2, 0, taCenter, KAlignCentre,
                           false, impTraitCadre, true);
  }
  // Lines without an item are painted as one area. Two items on five lines leave the area from the
  // third top to the bottom; with as many items as lines nothing is left and the test fails.
  if (ALigne.Items.size() + 1 < AHauts.size()) {
    const TRect reste = Zone(ABloc, 6, 1 + niveaux, AHauts[ALigne.Items.size()], AHauts.back());
    TDessinImp::PeindreRect(canvas, reste, FCouleurs.Rien);
    TDessinImp::EncadrerRect(canvas, reste, impTraitCadre);
  }
}

// Reads the flag set with the page's title, so on ordinary pages the blocks may use the whole
// height down to the reserve.
int32_t TLivretGenePageInterieure::HauteurPiedDeListe(TBlocImpression&) {
  return FAvecPiedDeListe ? FOptions.HauteurLigneStd() : 0;
}

bool TLivretGenePageInterieure::ImprimerPiedDeListe(TBlocImpression& ABloc) {
  // Nothing to draw counts as success, so an ordinary page ends normally.
  if (!FAvecPiedDeListe) return true;
  EcrireTextesDansRect(ABloc,
                       {"NB: pour le lycée d'enseignement général et technologique, en fonction "
                        "des langues étudiées, seuls les niveaux A2, B1, B2 et C1 sont exigibles "
                        "conformément aux indications contenues dans les programmes"},
                       ABloc.GetLignes(ABloc.FNumLigneRef, 1), 2, fsItalic, taLeftJustify,
                       KAlignCentre, false, 0, true);
  AvancerDePixels(ABloc, FOptions.HauteurLigneStd(), FOptions.HauteurLigneStd());
  return true;
}

namespace {

// Rows of the schooling table: seven classes of two rows.
constexpr int32_t KRangeesScolarite = 14;

}  // namespace

// The colours are all this page prepares in advance; the pupil's rows are read when it is drawn. A
// missing course gives the palette of S.
TLivretGenePageScolarite::TLivretGenePageScolarite(TImprimableLivretScolaire& AImprimable,
                                                   uint32_t AEleve, uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  FCouleurs = CouleursFiliereGenerale(filieres.ArticleExiste(filiere)
                                          ? filieres.Donnees(filiere).OrigineCreation
                                          : OCF_Pre_Lycee_1ereS,
                                      FOptions.FSansCouleur);
}

// Each class has two rows, the second for a repeated year. The classes run from "6e", so "1ère",
// the sixth, starts at row 10 and "Terminale" at 12; a pupil repeating the final year is on row
// 13. Other levels give -1.
int32_t TLivretGenePageScolarite::RangeeAnneeCourante(TypeOrigineCreationNiveau ANiveau,
                                                      bool ARedoublant) {
  const int32_t rangee = ANiveau == OCN_Pre_1ERE ? 10 : ANiveau == OCN_Pre_TERMINALE ? 12 : -1;
  return rangee < 0 ? -1 : rangee + (ARedoublant ? 1 : 0);
}

// Gives at most two rows, the year before and the current one. The list is empty when the pupil
// has no record or when his class is at another level than the two that the table can place.
std::vector<TLivretGenePageScolarite::TypeRangeeScolarite>
TLivretGenePageScolarite::RangeesRemplies() const {
  auto& classes = TableDeBase<TXiClasse>(FXi);
  auto& niveaux = TableDeBase<TXiNiveau>(FXi);
  auto& eleves = TableDeBase<TXiEleve>(FXi);
  if (!eleves.ArticleExiste(FLEleve)) return {};
  const uint32_t niveau = classes.ArticleExiste(FLaClasse) ? classes.NumeroNiveau(FLaClasse) : 0;
  const TypeEleve& eleve = eleves.Donnees(FLEleve);
  const int32_t courante = RangeeAnneeCourante(
      niveaux.ArticleExiste(niveau) ? niveaux.Donnees(niveau).OrigineCreation : OCN_Utilisateur,
      eleve.ScolariteActive.Redoublant);
  if (courante < 0) return {};
  const auto* visu = FXi.Requetes<TRequetesVisuEtablissement>();
  const auto* base = FXi.Requetes<TRequetesEtablissementBase>();
  std::vector<TypeRangeeScolarite> rangees;
  const uint32_t propre = base != nullptr
                              ? base->NumeroEtablissement(
                                    TableDeBase<TXiEtablissementBase>(FXi).EtablissementPrincipal())
                              : 0;
  const uint32_t precedent = eleve.ScolaritePrecedente.NumeroEtablissement;
  const std::string nomPrecedent = visu != nullptr ? visu->Nom(precedent) : std::string();
  // The year before on the first row of its pair.
  if (!nomPrecedent.empty())
    rangees.push_back(
        {(courante - 1) / 2 * 2, ChaineAnnee(true), nomPrecedent, visu->Ville(precedent)});
  // The current year is listed even when the school's name or town cannot be read; those cells are
  // then empty.
  rangees.push_back({courante, ChaineAnnee(false),
                     base != nullptr ? base->NomEtablissement() : std::string(),
                     visu != nullptr ? visu->Ville(propre) : std::string()});
  return rangees;
}

void TLivretGenePageScolarite::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 6, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  static constexpr int32_t KLargeurs[] = {210, 260, 620, 200, 460};
  for (int32_t identifiant = 0; identifiant < 5; ++identifiant)
    colonnes.AjouterColonneMM(identifiant + 1, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

int32_t TLivretGenePageScolarite::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  // The whole page.
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

// Places everything on a grid of standard rows counted from the reference line: the pupil's bands,
// the table from row 13, then the notes. As on the cover, the font size is raised for the drawing
// and put back at the end.
void TLivretGenePageScolarite::ImprimerLigne(TBlocImpression& ABloc) {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = 8;
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  TCanvas& canvas = ABloc.Canvas();
  // The order of the arguments is row, column, number of columns, number of rows, whereas
  // GetCellulesParNombre takes the number of rows before that of columns.
  const auto cellules = [&](int32_t ARangee, int32_t AColonne, int32_t AColonnes,
                            int32_t ARangees) {
    ABloc.SetHauteurCellule(standard);
    return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef + ARangee, AColonne, ARangees, AColonnes);
  };
  const auto bande = [&](const TRect& ARect, const std::string& ATexte, int32_t ADelta) {
    TDessinImp::PeindreRect(canvas, ARect, FCouleurs.Legere);
    EcrireTextesDansRect(ABloc, {ATexte}, ARect, ADelta, fsBold, taLeftJustify, KAlignCentre, false,
                         0, true);
  };
  const auto legende = [&](const TRect& ARect, const std::string& ATexte) {
    EcrireTextesDansRect(ABloc, {ATexte}, ARect, 0, fsItalic, taLeftJustify, KAlignCentre, false, 0,
                         true);
  };
  const auto* eleves = FXi.Requetes<TRequetesVisuEleve>();
  bande(cellules(0, 0, 5, 2), eleves != nullptr ? eleves->Nom(FLEleve, 0) : std::string(), 8);
  legende(cellules(2, 0, 5, 1), "nom de l'élève");
  TRect prenoms = cellules(4, 0, 3, 2);
  // Leaves a gap before the band of the birth date, which starts at the next column on the same
  // rows; the two would touch otherwise.
  prenoms.Right -= 50;
  bande(prenoms, eleves != nullptr ? eleves->Nom(FLEleve, 15) : std::string(), 5);
  bande(cellules(4, 3, 2, 2), Livret().DonneesEntete().DateNaissance(FLEleve), 5);
  legende(cellules(6, 0, 3, 1), "prénoms");
  legende(cellules(6, 3, 2, 1), "date de naissance");
  EcrireTextesDansRect(ABloc, {"Scolarité au collège et au lycée"}, cellules(8, 0, 5, 2), 8, fsBold,
                       taLeftJustify, KAlignCentre, false, 0, true);
  // The header on two rows.
  const int32_t entete = 11;
  const auto titre = [&](const TRect& ARect, const std::string& ATexte) {
    TDessinImp::PeindreRect(canvas, ARect, FCouleurs.Claire);
    EcrireTextesDansRect(ABloc, {ATexte}, ARect, 2, fsBold, taCenter, KAlignCentre, false,
                         impTraitCadre, true);
  };
  titre(cellules(entete, 0, 1, 2), "Classes (1)");
  titre(cellules(entete, 1, 1, 2), "Année scolaire");
  titre(cellules(entete, 2, 2, 2), "Établissement");
  titre(cellules(entete, 4, 1, 2), "Commune (2)");
  static constexpr const char* KClasses[] = {"6e", "5e", "4e", "3e", "2nde", "1ère", "Terminale"};
  const int32_t table = entete + 2;
  // Each of the fourteen rows is two standard rows high. Even rows bear the class, odd ones the
  // mark of note 3 about repeated years. The empty frames are all drawn, so the table keeps its
  // shape whatever is known of the pupil.
  for (int32_t rangee = 0; rangee < KRangeesScolarite; ++rangee) {
    const int32_t haut = table + 2 * rangee;
    if (rangee % 2 == 0)
      EcrireTextesDansRect(ABloc, {KClasses[rangee / 2]}, cellules(haut, 0, 1, 2), 4, fsBold,
                           taCenter, KAlignCentre, false, 0, true);
    else
      EcrireTextesDansRect(ABloc, {"(3)"}, cellules(haut, 0, 1, 2), 0, 0, taCenter, KAlignCentre,
                           false, 0, true);
    TDessinImp::EncadrerRect(canvas, cellules(haut, 0, 1, 2), impTraitCadre);
    TDessinImp::EncadrerRect(canvas, cellules(haut, 1, 1, 2), impTraitCadre);
    TDessinImp::EncadrerRect(canvas, cellules(haut, 2, 2, 2), impTraitCadre);
    TDessinImp::EncadrerRect(canvas, cellules(haut, 4, 1, 2), impTraitCadre);
  }
  // Written into the frames already drawn. Row 10, the current year of a première, starts at
  // standard row 13 + 2 * 10 = 33.
  for (const TypeRangeeScolarite& remplie : RangeesRemplies()) {
    const int32_t haut = table + 2 * remplie.Rangee;
    EcrireTextesDansRect(ABloc, {remplie.Annee}, cellules(haut, 1, 1, 2), 0, 0, taCenter,
                         KAlignCentre, false, 0, true);
    EcrireTextesDansRect(ABloc, {remplie.Etablissement}, cellules(haut, 2, 2, 2), 0, 0,
                         taLeftJustify, KAlignCentre, false, 0, true);
    EcrireTextesDansRect(ABloc, {remplie.Commune}, cellules(haut, 4, 1, 2), 0, 0, taLeftJustify,
                         KAlignCentre, false, 0, true);
  }
  // Two rows under the end of the table: 13 + 2 * 14 + 2 = 43, the four notes taking rows 43 to
  // 46.
  const int32_t notes = table + 2 * KRangeesScolarite + 2;
  static constexpr const char* KNotes[] = {
      "(1) Signaler le cas échéant, la scolarité efféctuée en section européenne ou de langue "
      "orientale (SELO),",
      "en section binationale (SB) ou en section internationale (SI) en précisant la lanque de la "
      "section.",
      "(2) En cas d'études par correspondance, indiquer le domicile de l'élève.",
      "(3) La seconde ligne de chaque classe est prévue pour un éventuel redoublement."};
  for (int32_t rang = 0; rang < 4; ++rang)
    EcrireTextesDansRect(ABloc, {KNotes[rang]}, cellules(notes + rang, 0, 5, 1), 0, 0,
                         taLeftJustify, KAlignCentre, false, 0, true);
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
}

// Tells whether there is an opinion that the page has a box for. An opinion of another category
// counts as none, and the page then shows blanks in place of the shares and leaves out the
// comment.
bool TypeAvisSerieLivret::AvecAvis() const {
  return Effectif > 0 && (Categorie == OCACDE_TresFavorable || Categorie == OCACDE_Favorable ||
                          Categorie == OCACDE_DoitFaireSesPreuves);
}

// Two decimals, padded with a zero to five characters: 5 gives "05.00", 33.333 gives "33.33" and
// 100 gives "100.00".
std::string PartAvisSerie(double APart) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%05.2f", APart);
  return texte;
}

// Gathers the shares of the three opinions among the pupils of the series, then the category and
// comment of this pupil. Whatever cannot be found keeps the default of the result, so a caller
// tests AvecAvis before using the figures.
TypeAvisSerieLivret AvisSerieLivret(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse) {
  TypeAvisSerieLivret resultat;
  TRequetesEleve* requetes = ABase.RequetesEleve();
  if (requetes == nullptr) return resultat;
  auto& avis = TableDeBase<TXiAvisChefDEtablissement>(ABase);
  auto& infosLivret = TableDeBase<TXiInfosLivretScolaireEleve>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t filiere = TableDeBase<TXiEleve>(ABase).NumeroFiliere(AEleve);
  resultat.Effectif = requetes->ElevesDeFiliereOuDeClasse(filiere, AClasse).Count();
  // Leaves before the division below when nobody is counted.
  if (resultat.Effectif == 0) return resultat;
  const TypeOrigineCreationAvisChefDEtablissement categories[] = {
      OCACDE_TresFavorable, OCACDE_Favorable, OCACDE_DoitFaireSesPreuves};
  for (size_t rang = 0; rang < 3; ++rang) {
    int32_t nombre = 0;
    // Several opinions of the base may share one category, so the pupils of each are added up. The
    // shares follow the order of the categories, the same order as the boxes on the page.
    for (const uint32_t numero : avis.ListeNumeros())
      if (avis.Donnees(numero).OrigineCreation == categories[rang])
        nombre += requetes->ElevesDeFiliereOuClasseAvecAvis(filiere, AClasse, numero).Count();
    // The factor 100.0 comes first so that the division is not made on integers: 7 pupils out of
    // 28 give 25.0, not 0.
    resultat.Parts[rang] = 100.0 * nombre / resultat.Effectif;
  }
  const uint32_t niveau =
      classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0;
  // A search that finds nothing gives 0, which skips the block. The comment is taken even when the
  // opinion itself has no record, but the page shows it only under AvecAvis.
  if (const uint32_t infos = infosLivret.ChercherInfos(AEleve, niveau)) {
    const TypeInfosLivretScolaireEleve& ligne = infosLivret.Donnees(infos);
    if (avis.ArticleExiste(ligne.NumeroAvisChefDetablissement))
      resultat.Categorie = avis.Donnees(ligne.NumeroAvisChefDetablissement).OrigineCreation;
    resultat.Commentaire = ligne.Commentaire;
  }
  return resultat;
}

TLivretGenePageAvis::TLivretGenePageAvis(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                         uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  FCouleurs = CouleursFiliereGenerale(filieres.ArticleExiste(filiere)
                                          ? filieres.Donnees(filiere).OrigineCreation
                                          : OCF_Pre_Lycee_1ereS,
                                      FOptions.FSansCouleur);
}

void TLivretGenePageAvis::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 6, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  // Six equal columns, so that the three opinion boxes take two each and the full-width texts take
  // all six.
  for (int32_t identifiant = 1; identifiant <= 6; ++identifiant)
    colonnes.AjouterColonneMM(identifiant, impLargeurAdaptative, 100);
  colonnes.AdapterColonnesSurLargeur();
}

int32_t TLivretGenePageAvis::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

// Goes down the page with a row counter that the helpers share by reference: the text helper moves
// it by one after writing, while asking for cells alone leaves it where it is, so boxes and areas
// need an explicit step.
void TLivretGenePageAvis::ImprimerLigne(TBlocImpression& ABloc) {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = 8;
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  TCanvas& canvas = ABloc.Canvas();
  int32_t rangee = 0;
  const auto cellules = [&](int32_t AColonne, int32_t AColonnes, int32_t ARangees) {
    ABloc.SetHauteurCellule(standard);
    return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef + rangee, AColonne, ARangees, AColonnes);
  };
  const auto texte = [&](const std::string& ATexte, int32_t ADelta, TFontStyles AStyle,
                         int32_t AAlign) {
    EcrireTextesDansRect(ABloc, {ATexte}, cellules(0, 6, 1), ADelta, AStyle, AAlign, KAlignCentre,
                         false, 0, true);
    ++rangee;
  };
  const auto signatures = [&](std::initializer_list<const char*> ATextes) {
    for (const char* libelle : ATextes) texte(libelle, 0, 0, taLeftJustify);
  };
  if (FOptions.FAvecRappelNomPrenom) ImprimerRappelEleve(ABloc, cellules(0, 3, 2), 6);
  // The step is made with or without the recall of the pupil's name, which keeps the rest of the
  // page at the same place.
  rangee += 3;
  texte("Avis en vue de l'examen du baccalauréat", 8, fsBold, taCenter);
  rangee += 2;
  texte("Avis de l'équipe pédagogique", 2, fsBold, taLeftJustify);
  {
    // The line is drawn on the top edge of the next row and the counter is not moved, so it
    // underlines the title above and the following text starts right beneath it.
    const TRect trait = cellules(0, 6, 1);
    TDessinImp::TracerTrait(canvas, trait.Left, trait.Top, trait.Right, trait.Top);
  }
  texte(
      "pour l'ensemble des élèves de l'établissement de la série concernée, indiquer la "
      "proportion de chaque catégorie d'avis",
      0, fsItalic, taLeftJustify);
  ++rangee;
  const TypeAvisSerieLivret avis = AvisSerieLivret(FXi, FLEleve, FLaClasse);
  const TypeOrigineCreationAvisChefDEtablissement categories[] = {
      OCACDE_TresFavorable, OCACDE_Favorable, OCACDE_DoitFaireSesPreuves};
  const char* libelles[] = {"Très favorable : ", "Favorable : ", "Doit faire ses preuves : "};
  // Three boxes side by side on the same two rows, from columns 0, 2 and 4. The square is cut from
  // the left of each, as wide as it is high, and the label starts half a row after it.
  for (int32_t rang = 0; rang < 3; ++rang) {
    const TRect boite = cellules(2 * rang, 2, 2);
    const TRect coche = TDessinImp::ReductionCarre(
        {boite.Left, boite.Top, boite.Left + boite.Height(), boite.Bottom}, 0.875);
    TDessinImp::EncadrerRect(canvas, coche, impTraitCadre);
    if (avis.AvecAvis() && avis.Categorie == categories[rang]) {
      TDessinImp::TracerTrait(canvas, coche.Left, coche.Top, coche.Right, coche.Bottom);
      TDessinImp::TracerTrait(canvas, coche.Left, coche.Bottom, coche.Right, coche.Top);
    }
    // Without an opinion for this pupil no share is shown, even if those of the series were
    // computed.
    const std::string part =
        avis.AvecAvis() ? PartAvisSerie(avis.Parts[rang]) + " %" : std::string("__________");
    EcrireTextesDansRect(ABloc, {libelles[rang] + part},
                         {coche.Right + standard / 2, boite.Top, boite.Right, boite.Bottom}, 0, 0,
                         taLeftJustify, KAlignCentre, false, 0, true);
  }
  // Two rows for the boxes and a blank one, as the loop did not move the counter.
  rangee += 3;
  texte("Effectif de la série : " +
            (avis.Effectif > 0 ? std::to_string(avis.Effectif) : std::string("__________")),
        0, 0, taLeftJustify);
  ++rangee;
  texte("Visa et observations éventuelles du chef d'établissement", 2, fsBold, taLeftJustify);
  const TRect commentaire = cellules(0, 6, 10);
  TDessinImp::PeindreRect(canvas, commentaire, FCouleurs.Legere);
  if (avis.AvecAvis())
    TDessinImp::EcrireTexteMultiligne(
        canvas, FImprimable.RectReduitDesMarges(commentaire, true, true), avis.Commentaire,
        taLeftJustify, KAlignHaut, FOptions.FMargesTexte.EnPixels(1), " ", ".");
  // The same ten rows as the painted area above; the two numbers must change together.
  rangee += 10;
  signatures({"Nom :", "Date :", "Signature :"});
  if (FOptions.FAvecSignatureCEAvecFiliere)
    texte(FOptions.FLibelleSignatureCEAvecFiliere, 0, 0, taLeftJustify);
  ++rangee;
  texte("Partie réservée à l'élève", 2, fsBold, taLeftJustify);
  signatures({"Date :", "Signature :"});
  ++rangee;
  texte("Visa du président du jury", 2, fsBold, taLeftJustify);
  texte("Premier groupe d'épreuves", 0, fsItalic, taLeftJustify);
  signatures({"Date :", "Signature :"});
  texte("Deuxième groupe d'épreuves", 0, fsItalic, taLeftJustify);
  signatures({"Date :", "Signature :"});
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
}

// Gives 1 when the skill is acquired, 0 when it is not and -1 when nothing settles it, including
// when one of the tables is absent from the base. The page crosses "Oui" for 1 and "Non" for 0, so
// -1 leaves both boxes empty.
int32_t AttestationB2iLivret(TBaseXiMrv& ABase, uint32_t AEleve) {
  auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(ABase);
  auto* paliers = TableDeBaseSiPresente<TXiPalier>(ABase);
  auto* relations = TableDeBaseSiPresente<TXiRelationElevePilierDeCompetence>(ABase);
  auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(ABase);
  if (piliers == nullptr || paliers == nullptr || relations == nullptr || niveaux == nullptr)
    return -1;
  const uint32_t pilier = piliers->PilierDeCode("INFCOM", true);
  const uint32_t palier = paliers->ChercherParCode("P4");
  if (pilier == 0 || palier == 0) return -1;
  // The first relation of the wanted level that is clearly acquired or not acquired decides. One
  // with any other degree of acquisition is passed over and the search goes on.
  for (const uint32_t numero : relations->ListerRelationsDeLEleveDuPilier(AEleve, pilier)) {
    const TypeRelationElevePilierDeCompetence& relation = relations->Donnees(numero);
    if (relation.NumeroPalier != palier) continue;
    if (niveaux->EstAcquis(relation.NumeroNiveauDAcquisition)) return 1;
    if (niveaux->EstNonAcquis(relation.NumeroNiveauDAcquisition)) return 0;
  }
  return -1;
}

TLivretGenePageParcours::TLivretGenePageParcours(TImprimableLivretScolaire& AImprimable,
                                                 uint32_t AEleve, uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  FCouleurs = CouleursFiliereGenerale(filieres.ArticleExiste(filiere)
                                          ? filieres.Donnees(filiere).OrigineCreation
                                          : OCF_Pre_Lycee_1ereS,
                                      FOptions.FSansCouleur);
}

void TLivretGenePageParcours::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 6, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  // The first two narrow columns hold the "Oui" and "Non" boxes at the foot of the page; the other
  // texts run over all four.
  static constexpr int32_t KLargeurs[] = {100, 100, 100, 300};
  for (int32_t identifiant = 0; identifiant < 4; ++identifiant)
    colonnes.AjouterColonneMM(identifiant + 1, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

int32_t TLivretGenePageParcours::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

// Draws the form from top to bottom with a shared row counter, as the page of opinions does. The
// boxes of the commitments and the areas for comments are left blank; the pupil's name and the
// answer on the B2i are what comes from the base.
void TLivretGenePageParcours::ImprimerLigne(TBlocImpression& ABloc) {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = 8;
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  TCanvas& canvas = ABloc.Canvas();
  int32_t rangee = 0;
  const auto cellules = [&](int32_t AColonne, int32_t AColonnes, int32_t ARangees) {
    ABloc.SetHauteurCellule(standard);
    return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef + rangee, AColonne, ARangees, AColonnes);
  };
  const auto texte = [&](const std::string& ATexte, int32_t ADelta, TFontStyles AStyle) {
    EcrireTextesDansRect(ABloc, {ATexte}, cellules(0, 4, 1), ADelta, AStyle, taLeftJustify,
                         KAlignCentre, false, 0, true);
    ++rangee;
  };
  // A square box at the left of the row, crossed when checked, and its text after it.
  const auto boite = [&](const std::string& ATexte, int32_t AColonne, int32_t AColonnes,
                         bool ACochee) {
    const TRect zone = cellules(AColonne, AColonnes, 1);
    const TRect coche = TDessinImp::ReductionCarre(
        {zone.Left, zone.Top, zone.Left + zone.Height(), zone.Bottom}, 0.875);
    TDessinImp::EncadrerRect(canvas, coche, impTraitCadre);
    if (ACochee) {
      TDessinImp::TracerTrait(canvas, coche.Left, coche.Top, coche.Right, coche.Bottom);
      TDessinImp::TracerTrait(canvas, coche.Left, coche.Bottom, coche.Right, coche.Top);
    }
    EcrireTextesDansRect(ABloc, {ATexte},
                         {coche.Right + standard / 2, zone.Top, zone.Right, zone.Bottom}, 0, 0,
                         taLeftJustify, KAlignCentre, false, 0, true);
  };
  const auto separateur = [&] {
    const TRect trait = cellules(0, 4, 1);
    TDessinImp::TracerTrait(canvas, trait.Left, trait.Top, trait.Right, trait.Top);
  };
  // The extra signature label is for the first block, the one the CPE fills in; the blocks of the
  // two classes pass false.
  const auto signatures = [&](bool ASignature) {
    for (const char* libelle : {"Nom :", "Date :", "Signature :"}) texte(libelle, 0, 0);
    if (ASignature) texte(FOptions.FLibelleSignatureCPEAvecFiliere, 0, 0);
  };
  if (FOptions.FAvecRappelNomPrenom) ImprimerRappelEleve(ABloc, cellules(0, 2, 2), 6);
  rangee += 3;
  texte("Informations relatives au parcours", 8, fsBold);
  texte("et aux apprentissages de l'élève", 8, fsBold);
  ++rangee;
  texte("CYCLE TERMINAL", 2, fsBold);
  texte("Engagements et responsabilités de l'élève au sein de l'établissement", 2, fsBold);
  separateur();
  texte("partie complétée par le conseiller principal d'éducation (CPE)", 0, fsItalic);
  texte("chaque case est cochée une seule fois, en première ou terminale", 0, fsItalic);
  for (const char* engagement :
       {"Délégué de classe", "Délégué au conseil de la vie lycéenne (CVL)",
        "Membre du conseil d'administration (CA)",
        "Membre du comité d'éducation à la santé et à la citoyenneté (CESC)",
        "Membre de l'association sportive( AS)",
        "Autres (artistiques, culturel, scientifique, social, sportif, etc.: "
        "préciser):_________________________"}) {
    boite(engagement, 0, 4, false);
    ++rangee;
  }
  ++rangee;
  static constexpr const char* KIndication =
      "on s'attachera dans les commentaires à valoriser les éléments positifs pouvant jouer en "
      "faveur de l'élève";
  texte("Observations éventuelles", 2, fsBold);
  texte(KIndication, 0, fsItalic);
  signatures(FOptions.FAvecSignatureCPEAvecFiliere);
  // The same block twice, one for each year of the cycle. The instruction has two rows because it
  // is too long for one, and the counter then steps over it and over the eight painted rows by
  // hand.
  for (const char* annee : {"CLASSE DE PREMIÈRE", "CLASSE TERMINALE"}) {
    ++rangee;
    texte(annee, 2, fsBold);
    const TRect consigne = cellules(0, 4, 2);
    EcrireTextesDansRect(ABloc,
                         {"Avis de l'équipe pédagogique et du conseiller principal d'éducation "
                          "(consigné par le professeur principal) sur l'investissement de "
                          "l'élève et sa participation à la vie du lycée"},
                         consigne, 0, 0, taLeftJustify, KAlignHaut, false, 0, true);
    rangee += 2;
    TDessinImp::PeindreRect(canvas, cellules(0, 4, 8), FCouleurs.Legere);
    rangee += 8;
    texte(KIndication, 0, fsItalic);
    signatures(false);
  }
  ++rangee;
  texte("Attestation B2i (niveau lycée)", 2, fsBold);
  const int32_t b2i = AttestationB2iLivret(FXi, FLEleve);
  boite("Oui", 0, 1, b2i == 1);
  boite("Non", 1, 1, b2i == 0);
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
}

}  // namespace calvane
