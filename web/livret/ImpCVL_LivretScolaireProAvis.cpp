/*
 * Prints the opinion page of a vocational booklet as one list row that fills the page.
 * ImprimerLigne lays out the titles and calls ImprimerBlocAvis once for a CAP, twice otherwise;
 * that method draws the table and has ImprimerLigneAvis draw the left cells of its four opinion
 * rows. Drawing is relative to the block's reference row: Cellules turns row and column offsets
 * into a rectangle, and Rangees moves the reference down, so the order of calls decides where
 * things land. The font size in FOptions and the canvas pen are shared by these steps, so code
 * that changes them sets them again or restores them.
 */
#include "web/livret/ImpCVL_LivretScolaireProAvis.h"

#include <algorithm>

#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/livret/ImpCVL_LivretScolairePro.h"

namespace calvane {

namespace {

// Used for the column loop, for full-width spans and for the clamp in Cellules, so the widths
// table must keep the same count.
constexpr int32_t KColonnesAvis = 5;

}  // namespace

// Tells which block receives the pupil's data; the other is still printed, but blank. A seconde or
// première origin fills the first block, a terminale origin the second:
// OCF_Pre_Pro_2ndProBEPServices gives true for AEstTerminale false and false for true. A CAP has a
// single block, so the flag is ignored. Any other origin leaves both blocks blank.
bool BlocAvisProRempli(TypeOrigineCreationFiliere AOrigine, bool AEstTerminale) {
  if (EstOrigineCAP(AOrigine)) return true;
  switch (AOrigine) {
    case OCF_Pre_Pro_2ndProBEPProduction:
    case OCF_Pre_Pro_2ndProBEPServices:
    case OCF_Pre_Pro_1ereProBacProduction:
    case OCF_Pre_Pro_1ereProBacServices:
      return !AEstTerminale;
    case OCF_Pre_Pro_TerProBEPProduction:
    case OCF_Pre_Pro_TerProBEPServices:
    case OCF_Pre_Pro_TerProBacProproduction:
    case OCF_Pre_Pro_TerProBacServices:
      return AEstTerminale;
    default:
      return false;
  }
}

TLivretProPageAvis::TLivretProPageAvis(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                       uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  // A course of study absent from the table leaves FOrigine at its initial value.
  if (filieres.ArticleExiste(filiere)) FOrigine = filieres.Donnees(filiere).OrigineCreation;
  FNombreElementsVertical = 1;
}

void TLivretProPageAvis::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 8, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  // Existing columns are dropped first, so that a second call does not add five more.
  colonnes.SupprimerColonnes();
  static constexpr int32_t KLargeurs[KColonnesAvis] = {200, 80, 80, 150, 150};
  // Identifiers start at 1, whereas Cellules counts columns from 0: its column 3 is identifier 4
  // here, 150 wide.
  for (int32_t identifiant = 0; identifiant < KColonnesAvis; ++identifiant)
    colonnes.AjouterColonneMM(identifiant + 1, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

// What remains below the reference position once the reserve is taken off: with a height of 3000,
// a reserve of 100 and a position of 200, the row is 2700 high.
int32_t TLivretProPageAvis::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  // The whole page.
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

// Rectangle of AColonnes by ARangees cells, ARangee rows below the reference row. The count of
// columns comes before the count of rows here, the reverse of GetCellulesParNombre. A span past
// the last column is cut: 3 columns from column 3 become 2. The block's row height is set on the
// way.
TRect TLivretProPageAvis::Cellules(TBlocImpression& ABloc, int32_t ARangee, int32_t AColonne,
                                   int32_t AColonnes, int32_t ARangees) const {
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef + ARangee, AColonne, ARangees,
                                    std::min(AColonnes, KColonnesAvis - AColonne));
}

// Moves the reference row down, using the same row height as Cellules so that skipped rows match
// drawn ones. Offsets used afterwards count from the new row.
void TLivretProPageAvis::Rangees(TBlocImpression& ABloc, int32_t ANombre) const {
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  ABloc.AvancerLigneRef(ANombre, true);
}

// An empty ATextes serves to draw only the borders given by ATraits.
void TLivretProPageAvis::Texte(TBlocImpression& ABloc, const std::vector<std::string>& ATextes,
                               const TRect& ARect, TFontStyles AStyle, int32_t AAlignHoriz,
                               int32_t AAlignVert, TypeTraitsCellule ATraits,
                               int32_t ADelta) const {
  EcrireTextesDansRect(ABloc, ATextes, ARect, ADelta, AStyle, AAlignHoriz, AAlignVert, false,
                       ATraits, true);
}

// The pupil's opinion category, found through the booklet information row for the pupil and the
// level of the class. Each missing link gives OCACDE_NonRempli: no pupil queries, an empty class,
// no information row, or an opinion number that is 0 or not in the table.
TypeOrigineCreationAvisChefDEtablissement TLivretProPageAvis::CategorieEleve() const {
  TRequetesEleve* eleves = FXi.RequetesEleve();
  if (eleves == nullptr || eleves->ElevesDontClasseSurAnnee(FLaClasse).Count() == 0)
    return OCACDE_NonRempli;
  auto& classes = TableDeBase<TXiClasse>(FXi);
  auto& infos = TableDeBase<TXiInfosLivretScolaireEleve>(FXi);
  auto& avis = TableDeBase<TXiAvisChefDEtablissement>(FXi);
  const uint32_t niveau =
      classes.ArticleExiste(FLaClasse) ? classes.Donnees(FLaClasse).NumeroNiveau : 0;
  const uint32_t ligne = infos.ChercherInfos(FLEleve, niveau);
  if (ligne == 0) return OCACDE_NonRempli;
  const uint32_t numero = infos.Donnees(ligne).NumeroAvisChefDetablissement;
  return numero != 0 && avis.ArticleExiste(numero) ? avis.Donnees(numero).OrigineCreation
                                                   : OCACDE_NonRempli;
}

// Rows used after the start: 3, then for a CAP 2 for the title and 29 for the block, 34 in all;
// otherwise 1 for the title, 2 for the diplomas, 29, 2 and 29, which makes 66. The font size is
// saved here and put back at the end, since titles set it to 10 and blocks to 8.
void TLivretProPageAvis::ImprimerLigne(TBlocImpression& ABloc) {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  if (FOptions.FAvecRappelElevePro) {
    AppliquerPoliceParDefaut(ABloc);
    ImprimerRappelEleve(ABloc, Cellules(ABloc, 0, 0, 1, 2), 8);
  }
  // Sets size 10 each time because a block leaves the font at 8. AApres includes the title's own
  // row: 1 puts the next text right beneath, 2 leaves a blank row.
  const auto titre = [&](const char* ATexte, int32_t AApres) {
    FOptions.FPolice.FTailleSouhaitee = 10;
    AppliquerPoliceParDefaut(ABloc);
    Texte(ABloc, {ATexte}, Cellules(ABloc, 0, 0, KColonnesAvis, 1), fsBold, taCenter, KAlignCentre,
          0);
    Rangees(ABloc, AApres);
  };
  FOptions.FPolice.FTailleSouhaitee = 10;
  AppliquerPoliceParDefaut(ABloc);
  // Skipped with or without the pupil's reminder, which takes the first two of these rows, so the
  // layout below does not depend on that option.
  Rangees(ABloc, 3);
  if (!EstOrigineCAP(FOrigine)) {
    titre("CLASSE DE PREMIÈRE PROFESSIONNELLE", 1);
    Texte(ABloc, {"Diplôme intermédiaire associé :"}, Cellules(ABloc, 0, 0, 3, 1), 0,
          taRightJustify, KAlignCentre, 0);
    // Each diploma's name and a box as high as the row right after it, 50 pixels apart.
    TCanvas& canvas = ABloc.Canvas();
    const TRect zone = Cellules(ABloc, 0, 3, 3, 1);
    // With x at 100, a name 60 wide and a row 40 high, the name is written from 100, its box runs
    // from 160 to 200 and the next name starts at 250.
    int32_t x = zone.Left + FOptions.FMargesTexte.GaucheEnPixels();
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    for (const char* diplome : {"BEP ", "CAP "}) {
      const int32_t largeur = canvas.TextWidth(diplome);
      // Written whole in room to spare (the text layout would break a word that only just
      // fits), the box right after its blank.
      TDessinImp::EcrireTexte(canvas, {x, zone.Top, x + 2 * largeur, zone.Bottom}, diplome,
                              taLeftJustify, KAlignCentre, false, ".");
      x += largeur;
      canvas.Pen.Epaisseur = 10;
      TDessinImp::EncadrerRect(canvas, {x, zone.Top, x + zone.Height(), zone.Bottom},
                               impTraitCadre);
      // The pen goes back to its former thickness after each box, so the thick stroke does not
      // leak into later drawing.
      canvas.Pen.Epaisseur = epaisseur;
      x += zone.Height() + 50;
    }
    Rangees(ABloc, 2);
    ImprimerBlocAvis(ABloc, false);
    titre("CLASSE DE TERMINALE PROFESSIONNELLE", 2);
    ImprimerBlocAvis(ABloc, true);
  } else {
    titre(FOrigine == OCF_Pre_Pro_CAP1Production || FOrigine == OCF_Pre_Pro_CAP1Services
              ? "CLASSE DE PREMIÈRE ANNÉE DE CAP"
              : "CLASSE DE DEUXIÈME ANNÉE DE CAP",
          2);
    // For a CAP, false does not affect whether the block is filled; it only leaves out the wording
    // reserved for terminale.
    ImprimerBlocAvis(ABloc, false);
  }
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
}

// Takes 29 rows whether filled or not: 1 for the notice, 6 for the table's head, 4 for the
// opinions, 5 for the observations and dates, 4 for the signatures, 1 blank and 8 for the pupil's
// signature and the stamp. When the block is not filled, the headcount, counts, cross, comment,
// signature and stamp are left out, but the frame is the same.
void TLivretProPageAvis::ImprimerBlocAvis(TBlocImpression& ABloc, bool AEstTerminale) {
  FOptions.FPolice.FTailleSouhaitee = 8;
  AppliquerPoliceParDefaut(ABloc);
  TCanvas& canvas = ABloc.Canvas();
  const bool remplie = BlocAvisProRempli(FOrigine, AEstTerminale);
  int32_t effectif = 0;
  TypeOrigineCreationAvisChefDEtablissement categorie = OCACDE_NonRempli;
  std::string commentaire;
  if (remplie) {
    if (TRequetesEleve* eleves = FXi.RequetesEleve())
      effectif = eleves->ElevesDontClasseSurAnnee(FLaClasse).Count();
    categorie = CategorieEleve();
    auto& classes = TableDeBase<TXiClasse>(FXi);
    auto& infos = TableDeBase<TXiInfosLivretScolaireEleve>(FXi);
    const uint32_t ligne = infos.ChercherInfos(
        FLEleve, classes.ArticleExiste(FLaClasse) ? classes.Donnees(FLaClasse).NumeroNiveau : 0);
    // Same conditions as in CategorieEleve: an empty class or a missing information row gives no
    // comment.
    if (effectif > 0 && ligne != 0) commentaire = infos.Donnees(ligne).Commentaire;
  }
  Texte(ABloc,
        {"Informations particulières à l'établissement ou à la classe susceptibles d'éclairer le "
         "jury."},
        Cellules(ABloc, 0, 0, KColonnesAvis, 1), fsItalic, taCenter, KAlignCentre, 0);
  Rangees(ABloc, 1);
  // Taken before the table's first row is drawn, because the reference row will have moved 19 rows
  // down when the vertical line needs this height.
  const int32_t hautTableau = ABloc.PremierPixelYLibre();
  // The head is six rows high: this title sits on row 0 over columns 0 to 2, whose own headings
  // take rows 1 to 5, while the two VISA cells span all six.
  Texte(ABloc, {"AVIS DE L'ÉQUIPE PÉDAGOGIQUE"}, Cellules(ABloc, 0, 0, 3, 1), 0, taCenter,
        KAlignCentre, impTraitCadre);
  Texte(ABloc, {"Effectif de la division"}, Cellules(ABloc, 1, 0, 1, 5), 0, taLeftJustify,
        KAlignCentre, impTraitCadre);
  {
    // The headcount in a square against the cell's right edge, three quarters of its size.
    const TRect cellule = Cellules(ABloc, 2, 0, 1, 3);
    TRect carre{cellule.Right - cellule.Height(), cellule.Top, cellule.Right, cellule.Bottom};
    TImprimable::ReduireRect(carre, 0.75);
    TDessinImp::EncadrerRect(canvas, carre, impTraitCadre);
    // A filled block shows 0 for an empty class; an unfilled one keeps the square blank for
    // writing by hand.
    if (remplie) Texte(ABloc, {std::to_string(effectif)}, carre, fsBold, taCenter, KAlignCentre, 0);
  }
  Texte(ABloc, {"faire une croix", "en face de", "l'avis qui", "concerne", "l'élève"},
        Cellules(ABloc, 1, 1, 1, 5), 0, taCenter, KAlignCentre, impTraitCadre);
  Texte(ABloc, {"nombre d'avis", "de chacune", "des 4", "catégories", "dans la classe"},
        Cellules(ABloc, 1, 2, 1, 5), 0, taCenter, KAlignCentre, impTraitCadre);
  Texte(ABloc, {"VISA", "et éventuellement", "OBSERVATIONS", "du chef d'établissement"},
        Cellules(ABloc, 0, 3, 1, 6), 0, taCenter, KAlignCentre, impTraitCadre);
  Texte(ABloc, {"VISA", "du président du jury"}, Cellules(ABloc, 0, 4, 1, 6), 0, taCenter,
        KAlignCentre, impTraitCadre);
  Rangees(ABloc, 6);
  const TypeTraitsCellule droite = impTraitDroite;
  const TypeTraitsCellule cotes = impTraitGauche | impTraitDroite;
  ImprimerLigneAvis(ABloc, remplie, OCACDE_TresFavorable, "Avis Très Favorable",
                    categorie == OCACDE_TresFavorable);
  // Written once from the first opinion row, before the reference moves. Its five rows cover the
  // four opinions and one row below, and so end above the "Date :" of column 3, which comes seven
  // rows under this point.
  if (!commentaire.empty()) {
    const TRect zone = FImprimable.RectReduitDesMarges(Cellules(ABloc, 0, 3, 1, 5), true, true);
    TDessinImp::EcrireTexteMultiligne(canvas, zone, commentaire, taLeftJustify, KAlignHaut,
                                      FOptions.FMargesTexte.EnPixels(1), " ", ".");
  }
  // Column 4 needs its right border over the four opinion rows. Terminale builds it from cells of
  // 1, 1 and 2 rows as the rows advance; otherwise one empty cell of 4 rows does it at once.
  if (AEstTerminale)
    Texte(ABloc, {"Épreuves obligatoires et facultatives"}, Cellules(ABloc, 0, 4, 1, 1), 0,
          taLeftJustify, KAlignCentre, droite, -1);
  else
    Texte(ABloc, {}, Cellules(ABloc, 0, 4, 1, 4), 0, taLeftJustify, KAlignCentre, droite);
  Rangees(ABloc, 1);
  ImprimerLigneAvis(ABloc, remplie, OCACDE_Favorable, "Avis Favorable",
                    categorie == OCACDE_Favorable);
  if (AEstTerminale)
    Texte(ABloc, {"Date :"}, Cellules(ABloc, 0, 4, 1, 1), 0, taLeftJustify, KAlignCentre, droite);
  Rangees(ABloc, 1);
  ImprimerLigneAvis(ABloc, remplie, OCACDE_AssezFavorable, "Avis Assez Favorable",
                    categorie == OCACDE_AssezFavorable);
  if (AEstTerminale)
    Texte(ABloc, {"Signature :"}, Cellules(ABloc, 0, 4, 1, 2), 0, taLeftJustify, KAlignHaut,
          droite);
  Rangees(ABloc, 1);
  ImprimerLigneAvis(ABloc, remplie, OCACDE_DoitFaireSesPreuves, "Doit faire ses preuves à l'examen",
                    categorie == OCACDE_DoitFaireSesPreuves);
  Rangees(ABloc, 1);
  // Columns 3 and 4 each split the next five rows into 3 and 2, the date being in the lower part.
  Texte(ABloc, {}, Cellules(ABloc, 0, 3, 1, 3), 0, taLeftJustify, KAlignHaut, cotes);
  Texte(ABloc, {"Date :"}, Cellules(ABloc, 3, 3, 1, 2), 0, taLeftJustify, KAlignHaut, cotes);
  if (AEstTerminale)
    Texte(ABloc, {"Épreuve orale de contrôle"}, Cellules(ABloc, 0, 4, 1, 3), 0, taLeftJustify,
          KAlignBas, droite);
  else
    Texte(ABloc, {}, Cellules(ABloc, 0, 4, 1, 3), 0, taLeftJustify, KAlignBas, droite);
  Texte(ABloc, {"Date :"}, Cellules(ABloc, 3, 4, 1, 2), 0, taLeftJustify, KAlignHaut, cotes);
  Rangees(ABloc, 5);
  Texte(ABloc, {"Signature :"}, Cellules(ABloc, 0, 3, 1, 4), 0, taLeftJustify, KAlignHaut, cotes);
  // The signature goes on the three rows under its label, inside the four advanced below.
  if (remplie && FOptions.FAvecSignatureCEPro)
    Livret().ImprimerLaSignatureDeLibelle(ABloc, Cellules(ABloc, 1, 3, 1, 3), false,
                                          FOptions.FLibelleSignatureCEPro, 2);
  Texte(ABloc, {"Signature :"}, Cellules(ABloc, 0, 4, 1, 4), 0, taLeftJustify, KAlignHaut, cotes);
  Rangees(ABloc, 4);
  {
    // The line down column 4's left edge, back to the top of the block's table.
    const TRect colonne = Cellules(ABloc, 0, 4, 1, 1);
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = 10;
    // Beside the opinion rows nothing else draws the edge between columns 3 and 4, so one stroke
    // runs up from the table's bottom to its top.
    TDessinImp::TracerTrait(canvas, colonne.Left, colonne.Top, colonne.Left, hautTableau);
    canvas.Pen.Epaisseur = epaisseur;
  }
  Rangees(ABloc, 1);
  Texte(ABloc, {"Signature de l'élève"}, Cellules(ABloc, 0, 0, 3, 1), fsItalic, taCenter,
        KAlignCentre, 0);
  Texte(ABloc, {"Cachet de l'établissement"}, Cellules(ABloc, 0, 3, 2, 1), 0, taLeftJustify,
        KAlignCentre, 0);
  // The stamp takes the six rows under its caption; the eight advanced next leave one blank row
  // after it.
  if (remplie && FOptions.FAvecCachetEtabPro)
    Livret().ImprimerLeCachetEtablissement(ABloc, Cellules(ABloc, 1, 3, 2, 6), 0);
  Rangees(ABloc, 8);
}

// Draws columns 0 to 2 of one opinion on the current row without advancing: the caller still has
// columns 3 and 4 to fill there and calls Rangees itself.
void TLivretProPageAvis::ImprimerLigneAvis(TBlocImpression& ABloc, bool AAvecDonnees,
                                           TypeOrigineCreationAvisChefDEtablissement ACategorie,
                                           const std::string& ATexte, bool ACochee) {
  TCanvas& canvas = ABloc.Canvas();
  Texte(ABloc, {ATexte}, Cellules(ABloc, 0, 0, 1, 1), 0, taLeftJustify, KAlignCentre,
        impTraitCadre);
  const TRect cellule = Cellules(ABloc, 0, 1, 1, 1);
  TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
  // No check-mark picture on the server: the pupil's category is crossed in its square.
  if (AAvecDonnees && ACochee) {
    const TRect coche = TDessinImp::ReductionCarre(cellule, 0.875);
    TDessinImp::EncadrerRect(canvas, coche, impTraitCadre);
    TDessinImp::TracerTrait(canvas, coche.Left, coche.Top, coche.Right, coche.Bottom);
    TDessinImp::TracerTrait(canvas, coche.Left, coche.Bottom, coche.Right, coche.Top);
  }
  // Stays empty in an unfilled block, though its cell is still framed. In a filled one, an opinion
  // missing from the table or absent pupil queries print 0.
  std::string nombre;
  if (AAvecDonnees) {
    const uint32_t avis = TableDeBase<TXiAvisChefDEtablissement>(FXi).AvisDOrigine(ACategorie);
    TRequetesEleve* eleves = FXi.RequetesEleve();
    nombre = std::to_string(avis != 0 && eleves != nullptr
                                ? eleves->ElevesDeClasseAvecAvis(FLaClasse, avis).Count()
                                : 0);
  }
  Texte(ABloc, {nombre}, Cellules(ABloc, 0, 2, 1, 1), 0, taCenter, KAlignCentre, impTraitCadre);
}

}  // namespace calvane
