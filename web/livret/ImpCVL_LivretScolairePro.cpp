/*
 * Prints the vocational booklet: a cover page drawn as one page-high line, then pages with a table
 * of subjects, one printed line per period. The inner page's constructor fills the table, folds
 * yearly lines into the period lines before them and sets the walk's length from the result. While
 * pages are printed, a line's height is asked for before it is drawn; both steps measure the
 * subject's block through RangeesDeLigne, which leaves the block's row count in FNbLignesDuBloc. A
 * grouping's heading stays open in FOrigineGroupe and FLeRegroupement until ImprimerCloreListe
 * draws its name down the left side.
 */
#include "web/livret/ImpCVL_LivretScolairePro.h"

#include <algorithm>

#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "web/impression/EnteteEtablissement.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"

namespace calvane {

namespace {

// The text lines of the administrative header the options name for the vocational booklet;
// false, and nothing drawn, when no header has that name.
bool ImprimerEnteteFilierePro(TBaseXiMrv& ABase, const TOptionsLivretScolaire& AOptions,
                              TCanvas& ACanvas, const TRect& ARect) {
  auto& entetes = TableDeBase<TXiEntete>(ABase);
  const uint32_t entete = entetes.EnteteDeLibelle(AOptions.FLibelleEnteteFilierePro);
  // Nothing is drawn before this check, so both callers can write the establishment's name in the
  // same rectangle when the answer is false.
  if (!entetes.ArticleExiste(entete)) return false;
  TEnteteEtablissement::ImprimerTexteEtablissement(ABase, ACanvas, ARect, entete,
                                                   AOptions.FMargesTexte);
  return true;
}

}  // namespace

// The list has three texts for a CAP origin and two otherwise, the year's line being absent for
// the baccalaureate: a caller must look at the size before reading the third. An unknown course of
// study is treated as OCF_Utilisateur and so reads as the baccalaureate.
std::vector<std::string> TextesCouvertureProfessionnelle(TBaseXiMrv& ABase, uint32_t AFiliere) {
  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  const TypeOrigineCreationFiliere origine = filieres.ArticleExiste(AFiliere)
                                                 ? filieres.Donnees(AFiliere).OrigineCreation
                                                 : OCF_Utilisateur;
  switch (origine) {
    case OCF_Pre_Pro_CAP1Production:
    case OCF_Pre_Pro_CAP1Services:
      return {"LIVRET SCOLAIRE", "CERTIFICAT D'APTITUDE PROFESSIONNELLE",
              "CLASSE DE PREMIÈRE ANNÉE DE CAP"};
    case OCF_Pre_Pro_CAP2Production:
    case OCF_Pre_Pro_CAP2Services:
      return {"LIVRET SCOLAIRE", "CERTIFICAT D'APTITUDE PROFESSIONNELLE",
              "CLASSE DE DEUXIÈME ANNÉE DE CAP"};
    default:
      return {"LIVRET SCOLAIRE", "BACCALAURÉAT PROFESSIONNEL"};
  }
}

// Joins the filled address lines, in order, with one line for the postal code and town. Four
// filled lines, "12345" and "Ville" give five lines, the last "12345 Ville"; with one of the two
// empty the other stands alone without a space, and with nothing filled the list is empty.
std::vector<std::string> LignesAdresseCouverture(const std::vector<std::string>& ALignes,
                                                 const std::string& ACodePostal,
                                                 const std::string& AVille) {
  std::vector<std::string> lignes;
  // Dropping the empty lines here closes the gaps, since the cover places the texts by their rank
  // in the list.
  for (const std::string& ligne : ALignes)
    if (!ligne.empty()) lignes.push_back(ligne);
  const std::string commune = ACodePostal.empty() ? AVille
                              : AVille.empty()    ? ACodePostal
                                                  : ACodePostal + " " + AVille;
  if (!commune.empty()) lignes.push_back(commune);
  return lignes;
}

TLivretProPageEntete::TLivretProPageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                           uint32_t AClasse)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  // Without an existing course of study FOrigine keeps its initial value.
  if (filieres.ArticleExiste(filiere)) FOrigine = filieres.Donnees(filiere).OrigineCreation;
}

void TLivretProPageEntete::InitialiserColonnes(TBlocImpression&) {
  FOptions.FPolice.Assign(TPoliceImpression("Arial", 8, 6));
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  // Eight columns shared by the whole cover: the BEP and CAP captions and their boxes take one
  // column apiece, while the identity rows join the first two for the caption and the last six for
  // the value.
  static constexpr int32_t KLargeurs[] = {100, 100, 100, 40, 80, 60, 40, 200};
  for (int32_t identifiant = 0; identifiant < 8; ++identifiant)
    colonnes.AjouterColonneMM(identifiant + 1, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

// The cover is a single line of the list, so it asks for what is left of the page under the
// current position, less the reserve.
int32_t TLivretProPageEntete::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  // The whole page.
  return ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
}

void TLivretProPageEntete::ImprimerLigne(TBlocImpression& ABloc) {
  // The size is raised to 10 for the cover alone and put back at the end; an early return added
  // between the two would leave the options with the larger size.
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = 10;
  const bool cap = EstOrigineCAP(FOrigine);
  TCanvas& canvas = ABloc.Canvas();
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  ABloc.SetHauteurCellule(standard);
  // Moves down by a number of standard rows. The cell height is set again first, so that a count
  // of rows keeps the same measure whatever was drawn before; the drawing helpers below work from
  // the row reached here.
  const auto rangees = [&](int32_t ANombre) {
    ABloc.SetHauteurCellule(standard);
    ABloc.AvancerLigneRef(ANombre, true);
  };
  const auto toute = [&](int32_t ANombre) { return ABloc.GetLignes(ABloc.FNumLigneRef, ANombre); };
  const auto colonnes = [&](int32_t AColonne, int32_t ANombre, int32_t ARangees) {
    ABloc.SetHauteurCellule(standard);
    return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, AColonne, ARangees, ANombre);
  };
  const auto petitEcart = [&] { rangees(2); };
  // The CAP cover leaves out the eight rows of the intermediate diploma further down. Starting
  // four rows lower spreads that room above and below: the identity frame begins at row 29 for a
  // CAP and at row 33 for the baccalaureate.
  rangees(cap ? 16 : 12);
  EcrireTextesDansRect(ABloc, {"LIVRET SCOLAIRE"}, toute(2), 16, fsBold, taCenter, KAlignCentre,
                       false, 0, false);
  petitEcart();
  EcrireTextesDansRect(ABloc, {"pour l'examen du"}, toute(1), 0, 0, taCenter, KAlignCentre, false,
                       0, false);
  rangees(2);
  EcrireTextesDansRect(
      ABloc, {cap ? "CERTIFICAT D'APTITUDE PROFESSIONNELLE" : "BACCALAURÉAT PROFESSIONNEL"},
      toute(2), 8, fsBold, taCenter, KAlignCentre, false, 0, false);
  rangees(1);
  petitEcart();
  std::string specialite = "Spécialité :";
  // Without the pupil queries the caption is printed alone, with nothing after the colon.
  if (FOptions.FAvecMEFEnSpecialitePro)
    if (const auto* eleves = FXi.Requetes<TRequetesVisuEleve>())
      specialite += " " + eleves->LibelleMEF(FLEleve, false);
  EcrireTextesDansRect(ABloc, {specialite}, toute(1), 0, 0, taLeftJustify, KAlignCentre, false, 0,
                       true);
  rangees(2);
  EcrireTextesDansRect(ABloc, {"Option :"}, colonnes(0, 1, 1), 0, 0, taLeftJustify, KAlignCentre,
                       false, 0, true);
  rangees(2);
  // The intermediate diploma concerns the baccalaureate alone. Its rows advance by 2, 2, 2 and 2,
  // the total of eight which the starting row above allows for.
  if (!cap) {
    EcrireTextesDansRect(ABloc, {"et du diplôme intermédiaire associé"}, toute(1), 0, 0, taCenter,
                         KAlignCentre, false, 0, true);
    rangees(2);
    EcrireTextesDansRect(ABloc, {"BEP"}, colonnes(1, 1, 2), 8, fsBold, taRightJustify, KAlignCentre,
                         false, 0, true);
    EcrireTextesDansRect(ABloc, {"ou"}, colonnes(3, 1, 2), 8, 0, taCenter, KAlignCentre, false, 0,
                         false);
    EcrireTextesDansRect(ABloc, {"CAP"}, colonnes(4, 1, 2), 8, fsBold, taRightJustify, KAlignCentre,
                         false, 0, true);
    // The pen belongs to the canvas and outlives this drawing, so the thickness is saved around
    // the two boxes and restored for the thin lines that follow.
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = 10;
    TDessinImp::EncadrerRect(canvas, colonnes(2, 1, 2), impTraitCadre);
    TDessinImp::EncadrerRect(canvas, colonnes(5, 1, 2), impTraitCadre);
    canvas.Pen.Epaisseur = epaisseur;
    rangees(2);
    petitEcart();
    EcrireTextesDansRect(ABloc, {"Spécialité :"}, toute(1), 0, 0, taLeftJustify, KAlignCentre,
                         false, 0, true);
    rangees(2);
    EcrireTextesDansRect(ABloc, {"Option :"}, colonnes(0, 1, 1), 0, 0, taLeftJustify, KAlignCentre,
                         false, 0, true);
  }
  rangees(2);
  AppliquerPoliceParDefaut(ABloc);
  {
    // The frame is drawn before its contents and its 22 rows must hold them: 6 for the identity, 8
    // for the address, 1 beside the establishment's caption and 6 for its header make 21, with one
    // row to spare. A row added below has to be added here too.
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = 10;
    TDessinImp::EncadrerRect(canvas, toute(22), impTraitCadre);
    canvas.Pen.Epaisseur = epaisseur;
  }
  TDonneesEnteteLivret& donnees = Livret().DonneesEntete();
  const auto* eleves = FXi.Requetes<TRequetesVisuEleve>();
  // Caption and value pairs, two rows for each. Missing pupil queries leave the name and first
  // names empty, but the captions and their underlines are still drawn.
  const std::string identite[][2] = {
      {"NOM DU CANDIDAT :", eleves != nullptr ? eleves->Nom(FLEleve, 0) : std::string()},
      {"Prénoms :", eleves != nullptr ? eleves->Nom(FLEleve, 15) : std::string()},
      {"Date de naissance :", donnees.DateNaissance(FLEleve)}};
  for (const auto& paire : identite) {
    EcrireTextesDansRect(ABloc, {paire[0]}, colonnes(0, 2, 2), 0, 0, taLeftJustify, KAlignCentre,
                         false, 0, true);
    EcrireTextesDansRect(ABloc, {paire[1]}, colonnes(2, 6, 2), 0, fsBold, taLeftJustify,
                         KAlignCentre, false, 0, true);
    TDessinImp::EncadrerRect(canvas, toute(2), impTraitBas);
    rangees(2);
  }
  EcrireTextesDansRect(ABloc, {"Adresse :"}, colonnes(0, 2, 1), 0, 0, taLeftJustify, KAlignCentre,
                       false, 0, true);
  TDessinImp::EncadrerRect(canvas, toute(8), impTraitBas);
  const std::vector<std::string> adresse =
      eleves != nullptr
          ? LignesAdresseCouverture({eleves->Adresse1(FLEleve), eleves->Adresse2(FLEleve),
                                     eleves->Adresse3(FLEleve), eleves->Adresse4(FLEleve)},
                                    eleves->CodePostal(FLEleve), eleves->Ville(FLEleve))
          : std::vector<std::string>();
  // The caption takes the first of the band's eight rows and the address starts on the next one,
  // which leaves seven. The bound keeps a longer list from running over the establishment below.
  for (size_t rang = 0; rang < adresse.size() && rang < 7; ++rang) {
    ABloc.SetHauteurCellule(standard);
    EcrireTextesDansRect(
        ABloc, {adresse[rang]},
        ABloc.GetCellulesParNombre(ABloc.FNumLigneRef + 1 + static_cast<int32_t>(rang), 2, 1, 6), 0,
        0, taLeftJustify, KAlignCentre, false, 0, true);
  }
  rangees(8);
  EcrireTextesDansRect(ABloc, {"Établissement :"}, colonnes(0, 2, 1), 0, 0, taLeftJustify,
                       KAlignCentre, false, 0, true);
  rangees(1);
  // The header's text is tried first, within the six rows left in the frame. The establishment's
  // name takes the same cells when the options name no existing header.
  if (!ImprimerEnteteFilierePro(FXi, FOptions, ABloc.Canvas(),
                                FImprimable.RectReduitDesMarges(colonnes(2, 6, 6), true, true)))
    EcrireTextesDansRect(ABloc, {donnees.NomEtablissement()}, colonnes(2, 6, 6), 0, 0,
                         taLeftJustify, KAlignHaut, false, 0, true);
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
}

namespace {

// The most rows an appraisal may take. It bounds both the rectangle used for measuring and the
// resulting count, and so the height of a block whose lines are fewer.
constexpr int32_t KRangeesMaxAppreciationPro = 10;

}  // namespace

// Covers both years and both sectors. The cover relies on it for the diploma's name, for the
// starting row and for leaving out the intermediate diploma.
bool EstOrigineCAP(TypeOrigineCreationFiliere AOrigine) {
  return AOrigine == OCF_Pre_Pro_CAP1Production || AOrigine == OCF_Pre_Pro_CAP1Services ||
         AOrigine == OCF_Pre_Pro_CAP2Production || AOrigine == OCF_Pre_Pro_CAP2Services;
}

// The course of study decides first: a CAP origin gives its year without looking at the class. For
// other origins the title comes from the class's level, and is empty when the class or level does
// not exist or the level is none of the three handled here.
std::string TitreClasseProfessionnelle(TBaseXiMrv& ABase, TypeOrigineCreationFiliere AOrigine,
                                       uint32_t AClasse) {
  if (AOrigine == OCF_Pre_Pro_CAP1Production || AOrigine == OCF_Pre_Pro_CAP1Services)
    return "CLASSE DE PREMIÈRE ANNÉE DE CAP";
  if (AOrigine == OCF_Pre_Pro_CAP2Production || AOrigine == OCF_Pre_Pro_CAP2Services)
    return "CLASSE DE DEUXIÈME ANNÉE DE CAP";
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  const uint32_t niveau = classes.ArticleExiste(AClasse) ? classes.NumeroNiveau(AClasse) : 0;
  if (!niveaux.ArticleExiste(niveau)) return {};
  switch (niveaux.Donnees(niveau).OrigineCreation) {
    case OCN_Pre_2ND:
      return "CLASSE DE SECONDE PROFESSIONNELLE";
    case OCN_Pre_1ERE:
      return "CLASSE DE PREMIÈRE PROFESSIONNELLE";
    case OCN_Pre_TERMINALE:
      return "CLASSE DE TERMINALE PROFESSIONNELLE";
    default:
      return {};
  }
}

// Turns the table into the lines to print. A subject with three periods and a year becomes three
// lines: the year's line disappears, its appraisal moves onto the third period and the count goes
// from 4 to 3. Groupings are copied unchanged.
std::vector<TypeAffichageLivretSansFiliere> LignesLivretPro(
    const TXiAffichageLivretSansFiliere& ATable) {
  std::vector<TypeAffichageLivretSansFiliere> lignes;
  // The table's lines are numbered from 1, unlike the indexes of the resulting vector.
  for (int32_t numero = 1; numero <= ATable.NombreDeLignes(); ++numero) {
    const TypeAffichageLivretSansFiliere& ligne = *ATable.Ligne(numero);
    if (ligne.EstRegroupement) {
      lignes.push_back(ligne);
      continue;
    }
    // The yearly averages have their own columns: the year's line only when alone.
    if (ligne.IndicePeriode == kIndiceAnneeLivret && ligne.NombreDeLignesArticle > 1) {
      // Relies on the year's line coming after a period line of the same subject, which has then
      // just been added. That line becomes the last of its block and carries the yearly appraisal,
      // where measuring and printing look for it.
      TypeAffichageLivretSansFiliere& derniere = lignes.back();
      derniere.EstLaDerniereLigne = true;
      derniere.AppreciationAnnuelle = ligne.AppreciationAnnuelle;
      continue;
    }
    TypeAffichageLivretSansFiliere copie = ligne;
    // Finds the subject's last line from the current one: at number 3, second of four lines, 3 - 2
    // + 4 gives 5. If that is the year's line it will be folded away, so the count drops by one
    // here to keep ranks and counts in agreement.
    if (copie.NombreDeLignesArticle > 1 &&
        ATable.Ligne(numero - copie.LigneDansArticle + copie.NombreDeLignesArticle)
                ->IndicePeriode == kIndiceAnneeLivret)
      --copie.NombreDeLignesArticle;
    lignes.push_back(std::move(copie));
  }
  return lignes;
}

// Shares a block's rows among its lines: one for each, and what remains for the last. Three lines
// with an appraisal of five rows give 1, 1, 3; with an appraisal of two rows they give 1, 1, 1. A
// count of zero is taken as one line, so back() has an element.
std::vector<int32_t> TLivretProPageInterieure::RangeesDuBloc(int32_t ALignes,
                                                             int32_t ARangeesAppreciation) {
  const int32_t lignes = std::max(1, ALignes);
  const int32_t bloc = std::max(lignes, ARangeesAppreciation);
  std::vector<int32_t> rangees(static_cast<size_t>(lignes), 1);
  rangees.back() = bloc - lignes + 1;
  return rangees;
}

// The font is copied at construction so that InitialiserColonnes can bring it back before the
// table is laid out.
TLivretProPageInterieure::TLivretProPageInterieure(TImprimableLivretScolaire& AImprimable,
                                                   uint32_t AEleve, uint32_t AClasse,
                                                   TPrinterOrientation AOrientation)
    : TListeLivretPaginee(AImprimable, AEleve, AClasse),
      FPoliceSouhaitee(FOptions.FPolice),
      FChoixOrientation(AOrientation) {
  auto& filieres = TableDeBase<TXiFiliere>(FXi);
  const uint32_t filiere = TableDeBase<TXiEleve>(FXi).NumeroFiliere(AEleve);
  if (filieres.ArticleExiste(filiere)) FOrigine = filieres.Donnees(filiere).OrigineCreation;
  FTable.RemplirAvecOptions(FXi, AImprimable.TableCache(), AClasse, AEleve,
                            FOptions.FAvecServiceBulletinPro,
                            {.AvecMoyenneAnnuelle = false,
                             .AvecAppreciationsParPeriode = false,
                             .AvecMoyenneGenerale = true});
  // The walk runs over the folded lines and not over the table: its length must stay equal to the
  // size of FLignes, which LigneCourante indexes.
  FLignes = LignesLivretPro(FTable);
  FNombreElementsVertical = static_cast<int32_t>(FLignes.size());
  FPositionnementBloc = impActionSautPageForcer;
}

// Null when there are no lines or the index is past the last one; callers test for it. A negative
// index reads as the first line.
const TypeAffichageLivretSansFiliere* TLivretProPageInterieure::LigneCourante() const {
  const auto indice = static_cast<size_t>(std::max(0, FIndiceParcoursVertical));
  return indice < FLignes.size() ? &FLignes[indice] : nullptr;
}

void TLivretProPageInterieure::InitialiserColonnes(TBlocImpression& ABloc) {
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  // The cover and the page header change the font.
  FOptions.FPolice.Assign(FPoliceSouhaitee);
  AppliquerPoliceParDefaut(ABloc);
  static constexpr int32_t KLargeurs[] = {60, 420, 100, 100, 150, 150, 650, 300};
  for (int32_t identifiant = 0; identifiant < 8; ++identifiant)
    colonnes.AjouterColonneMM(identifiant, impLargeurAdaptative, KLargeurs[identifiant]);
  colonnes.AdapterColonnesSurLargeur();
}

// Draws the head of a page, then moves the page's origin down and reduces its height by the same
// amount, so that the table starts underneath. The full heading opens the booklet; while the walk
// is under way, a short reminder of the pupil takes its place if the option asks for it, and
// otherwise no room is used.
void TLivretProPageInterieure::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                              TSize& ATaillePage) {
  ABloc.FPosLigneRef = 0;
  TDonneesEnteteLivret& donnees = Livret().DonneesEntete();
  TCanvas& canvas = ABloc.Canvas();
  if (ParcoursEnCours()) {
    if (FOptions.FAvecRappelNomPrenom) {
      AppliquerPoliceParDefaut(ABloc);
      ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
      ImprimerRappelEleve(ABloc, ABloc.GetLignes(ABloc.FNumLigneRef, 2), 8);
      ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
      ABloc.AvancerLigneRef(4, false);
    }
  } else {
    // As on the cover, the larger size lasts for the heading alone; it must be put back before the
    // table measures its rows.
    const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
    FOptions.FPolice.FTailleSouhaitee = 10;
    AppliquerPoliceParDefaut(ABloc);
    const int32_t standard = FOptions.HauteurLigneStd();
    ABloc.SetHauteurCellule(standard);
    ABloc.AvancerLigneRef(2, false);
    EcrireTextesDansRect(ABloc, {TitreClasseProfessionnelle(FXi, FOrigine, FLaClasse)},
                         ABloc.GetLignes(ABloc.FNumLigneRef, 1), 2, fsBold, taCenter, KAlignCentre,
                         false, 0, true);
    ABloc.SetHauteurCellule(standard);
    ABloc.AvancerLigneRef(2, false);
    const TRect rangee = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
    const int32_t milieu = rangee.Left + rangee.Width() / 2;
    AppliquerPoliceParDefaut(ABloc);
    // The rectangle returned is the room left after the caption, where the name is then written in
    // bold.
    const TRect suite = TImprimableListe::EcrireTexteAvecSuite(
        canvas, {rangee.Left, rangee.Top, milieu, rangee.Bottom}, ".", true,
        "Nom, prénom de l'élève : ");
    canvas.Font.Style = fsBold;
    TDessinImp::EcrireTexte(canvas, suite, donnees.NomEleve(FLEleve), taLeftJustify, KAlignCentre,
                            true, ".");
    canvas.Font.Style = 0;
    TDessinImp::EcrireTexte(canvas, {milieu, rangee.Top, rangee.Right, rangee.Bottom},
                            LibelleAnneeScolaire(FXi), taRightJustify, KAlignCentre, true, ".");
    ABloc.AvancerLigneRef(2, false);
    const TRect deux = ABloc.GetLignes(ABloc.FNumLigneRef, 2);
    const TRect apres = TImprimableListe::EcrireTexteAvecSuite(
        canvas, {deux.Left, deux.Top, milieu, deux.Bottom}, ".", true, "Effectif de la division");
    // The side is the height of the two rows, which makes the headcount's box a square, set 50 to
    // the right of the caption.
    const TRect carre{apres.Left + 50, deux.Top, apres.Left + 50 + deux.Height(), deux.Bottom};
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = 10;
    TDessinImp::EncadrerRect(canvas, carre, impTraitCadre);
    canvas.Pen.Epaisseur = epaisseur;
    TDessinImp::EcrireTexte(canvas, carre,
                            std::to_string(donnees.NombreElevesDeClasse(FLaClasse, 0, 0)), taCenter,
                            KAlignCentre, true, ".");
    // The establishment's area is five rows high, starting level with the headcount. The advance
    // of six rows further down clears it and leaves one empty row before the table.
    const TRect droite{milieu, deux.Top, rangee.Right, deux.Top + 5 * standard};
    const TRect cadre =
        TImprimableListe::EcrireTexteAvecSuite(canvas, droite, ".", true, "Établissement : ");
    TDessinImp::EncadrerRect(canvas, cadre, impTraitCadre);
    const TRect texte = FImprimable.RectReduitDesMarges(
        {cadre.Left + 50, cadre.Top, cadre.Right, cadre.Bottom}, true, true);
    if (!ImprimerEnteteFilierePro(FXi, FOptions, canvas, texte))
      TDessinImp::EcrireTexte(canvas, texte, donnees.NomEtablissement(), taLeftJustify, KAlignHaut,
                              true, ".");
    ABloc.AvancerLigneRef(6, false);
    FOptions.FPolice.FTailleSouhaitee = taille;
    AppliquerPoliceParDefaut(ABloc);
  }
  AOriginePage.Y += ABloc.FPosLigneRef;
  ATaillePage.cy -= ABloc.FPosLigneRef;
}

// One more row is counted when the table resumes on a subject inside a grouping. A grouping's own
// heading does not count as being inside one.
int32_t TLivretProPageInterieure::HauteurTitreListe(TBlocImpression&) {
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  const bool groupe = ligne != nullptr && !ligne->EstRegroupement && ligne->NumeroSurMatiere != 0;
  return (groupe ? 6 : 5) * FOptions.HauteurLigneStd();
}

bool TLivretProPageInterieure::ImprimerTitreListe(TBlocImpression& ABloc) {
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  ABloc.SetHauteurCellule(standard);
  const int32_t ligne0 = ABloc.FNumLigneRef;
  // Cells are placed from the title's first row, so the two levels of headings can be written in
  // any order without moving the current line. Five rows are passed at the end, the height of the
  // tallest cells.
  const auto cellule = [&](int32_t ARangee, int32_t AColonne, int32_t AColonnes, int32_t ARangees) {
    ABloc.SetHauteurCellule(standard);
    return ABloc.GetCellulesParNombre(ligne0 + ARangee, AColonne, ARangees, AColonnes);
  };
  EcrireTitreDansRect(ABloc, {"DISCIPLINES", "ou", "ENSEIGNEMENTS"}, cellule(0, 0, 2, 5), 0);
  EcrireTitreDansRect(ABloc, {"ÉVALUATION CHIFFRÉE"}, cellule(0, 2, 4, 1), 0);
  EcrireTitreDansRect(ABloc, {"Note", "moyenne", "de l'élève"}, cellule(1, 2, 2, 4), 0);
  EcrireTitreDansRect(ABloc, {"Moyenne", "annuelle", "de", "l'élève"}, cellule(1, 4, 1, 4), 0);
  EcrireTitreDansRect(ABloc, {"Moyenne", "annuelle", "de la", "classe"}, cellule(1, 5, 1, 4), 0);
  EcrireTitreDansRect(ABloc, {"APPRÉCIATION DES PROFESSEURS"}, cellule(0, 6, 1, 5), 0);
  EcrireTitreDansRect(ABloc, {"Nom et signature", "du ou des", "professeurs"}, cellule(0, 7, 1, 5),
                      0);
  ABloc.SetHauteurCellule(standard);
  ABloc.AvancerLigneRef(5, true);
  // A start position kept from the previous page would be meaningless here. It is cleared, then
  // set just under the title if the walk resumes inside a grouping; the grouping's name is left as
  // it was, which lets the continued part be labelled again.
  FOrigineGroupe = 0;
  const TypeAffichageLivretSansFiliere* courante = LigneCourante();
  // A grouping cut by the page goes on from the table's top.
  if (courante != nullptr && !courante->EstRegroupement && courante->NumeroSurMatiere != 0)
    FOrigineGroupe = std::max(1, ABloc.FPosLigneRef);
  return true;
}

// Measures the text at the width of column 6, where ImprimerLigne prints it; moving the appraisal
// to another column means changing both. The result stays between 1 and 10, so an empty text still
// holds one row and one needing fourteen is given ten.
int32_t TLivretProPageInterieure::RangeesAppreciation(TBlocImpression& ABloc,
                                                      const std::string& ATexte) const {
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  const TRect colonne = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 6, 1, 1);
  const TRect haute{colonne.Left, 0, colonne.Right, KRangeesMaxAppreciationPro * standard};
  const int32_t rangees = FImprimable.EcrireTexteAjusteSurPlusieursLignes(ABloc.Canvas(), haute,
                                                                          true, true, true, ATexte);
  return std::clamp(rangees, 1, KRangeesMaxAppreciationPro);
}

// Returns the rows of one line and, as a side effect, sets FNbLignesDuBloc for the whole block;
// both callers read that field straight after. The appraisal is taken from the block's last line:
// at index 4, first of three lines, it is read at index 6.
int32_t TLivretProPageInterieure::RangeesDeLigne(TBlocImpression& ABloc,
                                                 const TypeAffichageLivretSansFiliere& ALigne,
                                                 size_t AIndice) {
  // The block's height is measured on the real text, whatever a reader may see of it.
  const size_t derniere =
      AIndice + static_cast<size_t>(ALigne.NombreDeLignesArticle - ALigne.LigneDansArticle);
  const std::string& texte = derniere < FLignes.size() ? FLignes[derniere].AppreciationAnnuelle
                                                       : ALigne.AppreciationAnnuelle;
  const int32_t appreciation = RangeesAppreciation(ABloc, texte);
  // The taller of the two sides sets the block: three periods with a five-row appraisal make five
  // rows, with a one-row appraisal three.
  FNbLignesDuBloc = std::max(appreciation, ALigne.NombreDeLignesArticle);
  const std::vector<int32_t> rangees = RangeesDuBloc(ALigne.NombreDeLignesArticle, appreciation);
  // Ranks count from 1 in the lines and from 0 in the vector; the clamp keeps a rank outside the
  // block within it.
  const auto rang = static_cast<size_t>(
      std::clamp(ALigne.LigneDansArticle, 1, static_cast<int32_t>(rangees.size())) - 1);
  return rangees[rang];
}

int32_t TLivretProPageInterieure::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  const int32_t standard = FOptions.HauteurLigneStd();
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  if (ligne == nullptr) return standard;
  auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  // A grouping heading goes onto the page of its first subject's block.
  if (ligne->EstRegroupement) {
    // A heading with nothing after it has no block to join and asks for a single row.
    if (indice + 1 >= FLignes.size()) return standard;
    ++indice;
    ligne = &FLignes[indice];
  }
  RangeesDeLigne(ABloc, *ligne, indice);
  // The room of the rest of the block from this line.
  return (FNbLignesDuBloc - ligne->LigneDansArticle + 1) * standard;
}

// Draws one period line of a subject. The first line of a block also draws the cells that run down
// its full height; a heading draws nothing in its own place and only opens a grouping.
void TLivretProPageInterieure::ImprimerLigne(TBlocImpression& ABloc) {
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  if (ligne == nullptr) return;
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  ABloc.SetHauteurCellule(standard);
  if (ligne->EstRegroupement || ligne->NumeroSurMatiere == 0) {
    // A new heading or the first line of a subject outside groupings ends the grouping in
    // progress. This must come before the start position and name are replaced, since closing uses
    // them both.
    if (ligne->EstRegroupement || ligne->LigneDansArticle == 1) ImprimerCloreListe(ABloc);
    if (ligne->EstRegroupement) {
      // Zero means that no grouping is open, so a heading at the very top is recorded as 1. The
      // heading does not move the current line: its name is drawn later, at the side of its
      // subjects.
      FOrigineGroupe = std::max(1, ABloc.FPosLigneRef);
      FLeRegroupement = ligne->Libelle;
      return;
    }
    FOrigineGroupe = 0;
    FLeRegroupement.clear();
  }
  const bool groupe = ligne->NumeroSurMatiere != 0;
  // Has to run before rangeesBloc is computed, because it refreshes FNbLignesDuBloc for this
  // block.
  const int32_t rangees = RangeesDeLigne(ABloc, *ligne, indice);
  const bool premiere = ligne->LigneDansArticle == 1;
  const bool derniere = ligne->LigneDansArticle >= ligne->NombreDeLignesArticle;
  // Column cells of the line: one row for a period line, the rest of the block for the last.
  const int32_t hauteurPeriode = derniere ? rangees : 1;
  const int32_t rangeesBloc = FNbLignesDuBloc - ligne->LigneDansArticle + 1;
  TCanvas& canvas = ABloc.Canvas();
  const auto notes = FXi.Requetes<TRequetesVisuCalculMoyenne>();
  const auto note = [&](TypeNote ANote) {
    return notes != nullptr ? notes->NoteEnChaine(ANote) : std::string();
  };
  const TRect colonne0 = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 0, hauteurPeriode, 1);
  const TRect colonne1 = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 1, hauteurPeriode, 1);
  // Inside a grouping the first column gets its sides only, as the closing step writes the name
  // there and frames it. Outside, it has no line on its right and is closed at the bottom, so it
  // reads as one cell with the subject's column.
  TypeTraitsCellule traits0 =
      groupe ? impTraitGauche | impTraitDroite : impTraitGauche | (derniere ? impTraitBas : 0);
  TDessinImp::EncadrerRect(canvas, colonne0, traits0);
  if (premiere) {
    canvas.Font.Style = fsBold;
    // The name is kept to one standard row even if the line is taller, as happens when a one-line
    // block has a long appraisal.
    TDessinImp::EcrireTexte(
        canvas,
        FImprimable.RectReduitDesMarges(
            {colonne1.Left, colonne1.Top, colonne1.Right, colonne1.Top + standard}, true, true),
        ligne->Libelle, taLeftJustify, KAlignHaut, true, ".");
    canvas.Font.Style = 0;
  } else if (ligne->LigneDansArticle == 2) {
    TDessinImp::EcrireTexteMultiligne(canvas, FImprimable.RectReduitDesMarges(colonne1, true, true),
                                      ligne->Professeurs, taLeftJustify, KAlignHaut,
                                      FOptions.FMargesTexte.EnPixels(1), " ", ".");
  }
  TDessinImp::EncadrerRect(
      canvas, colonne1,
      (groupe ? impTraitGauche | impTraitDroite : impTraitDroite) | (derniere ? impTraitBas : 0));
  const TRect periode = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 2, hauteurPeriode, 1);
  // The year's label can appear here only for a subject whose single line is the year's; otherwise
  // that line was folded into the last period.
  TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(periode, true, true),
                          ligne->IndicePeriode == kIndiceAnneeLivret
                              ? std::string("Ann")
                              : LibellePeriodeLivret(ligne->IndicePeriode),
                          taLeftJustify, KAlignHaut, true, ".");
  TDessinImp::EncadrerRect(canvas, periode, impTraitCadre);
  const TRect moyenne = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 3, hauteurPeriode, 1);
  canvas.Font.Style = fsBold;
  // A negative FEffectif leaves the average empty; zero still prints the value held.
  TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(moyenne, true, true),
                          ligne->Eleve.FEffectif >= 0 ? note(ligne->Eleve.FMoyenneEleve) : "",
                          taRightJustify, KAlignCentre, true, ".");
  canvas.Font.Style = 0;
  TDessinImp::EncadrerRect(canvas, moyenne, impTraitCadre);
  if (premiere) {
    // The yearly averages are read from the service's cached figures, since the year's line is no
    // longer among those printed. The pupil's depends on FEffectif, the class's is formatted in
    // either case.
    const TInfosElevesClasses infos = TInfosElevesClasses::DepuisCache(
        FXi, Livret().TableCache(), true, FLEleve, FLaClasse, ligne->NumeroService);
    const TypeInfosEleveLivret& annee = infos.FTabInfosEleve[kIndiceAnneeLivret];
    const TypeInfosRessource& classe = infos.FTabInfosClasse[kIndiceAnneeLivret];
    const std::string annuelles[] = {annee.FEffectif >= 0 ? note(annee.FMoyenneEleve) : "",
                                     note(classe.FMoyenne)};
    for (int32_t rang = 0; rang < 2; ++rang) {
      const TRect cellule =
          ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 4 + rang, rangeesBloc, 1);
      TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(cellule, true, true),
                              annuelles[rang], taRightJustify, KAlignCentre, true, ".");
      TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
    }
    // The yearly appraisal sits on the block's last line, so it is fetched ahead from the first:
    // index 4 with three lines reads index 6.
    const size_t fin = indice + static_cast<size_t>(ligne->NombreDeLignesArticle - 1);
    const std::string texte = fin < FLignes.size() ? FLignes[fin].AppreciationAnnuelle : "";
    const TRect appreciation = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 6, rangeesBloc, 1);
    // What is printed goes through AppreciationLisible, while the cell keeps the height measured
    // on the stored text; the layout is therefore the same whatever the filter returns.
    FImprimable.EcrireTexteAjusteSurPlusieursLignes(
        canvas, appreciation, false, true, true, AppreciationLisible(ligne->NumeroService, texte));
    TDessinImp::EncadrerRect(canvas, appreciation, impTraitCadre);
    const TRect signature = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 7, rangeesBloc, 1);
    if (FOptions.FAvecNomProfPro)
      FImprimable.EcrireTexteAjusteSurPlusieursLignes(canvas, signature, false, true, true,
                                                      ligne->Professeurs);
    TDessinImp::EncadrerRect(canvas, signature, impTraitCadre);
  }
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(standard);
  // The advances of a block add up to FNbLignesDuBloc, for instance 1 + 1 + 3 = 5, which brings
  // the next subject just under the tall cells drawn by the first line.
  ABloc.AvancerLigneRef(derniere ? rangees : 1, true);
}

// Ends the open grouping: writes its name vertically in the first column from its start to the
// first free pixel, then puts a thick frame around its rows over the block's width. It can be
// called with nothing open, and then just answers true.
bool TLivretProPageInterieure::ImprimerCloreListe(TBlocImpression& ABloc) {
  if (FOrigineGroupe <= 0) return true;
  // The start is kept relative to the block's top, whereas the lower limit is used as a position
  // on the canvas, so the block's top is added before the two are compared.
  const int32_t haut = ABloc.FRect.Top + FOrigineGroupe;
  const int32_t bas = ABloc.PremierPixelYLibre();
  // Two headings in a row leave no height between them, and the first one is then not drawn.
  if (bas > haut) {
    const TRect colonne0 = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, 0, 1, 1);
    const TRect nom{colonne0.Left, haut, colonne0.Right, bas};
    TCanvas& canvas = ABloc.Canvas();
    canvas.Font.Style = fsBold;
    TDessinImp::EcrireTexteVerticalAjuste(canvas, FImprimable.RectReduitDesMarges(nom, true, true),
                                          FLeRegroupement, 6, taCenter, KAlignCentre, true, ".");
    canvas.Font.Style = 0;
    TDessinImp::EncadrerRect(canvas, nom, impTraitCadre);
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = 10;
    TDessinImp::EncadrerRect(canvas, {ABloc.FRect.Left, haut, ABloc.FRect.Right, bas},
                             impTraitCadre);
    canvas.Pen.Epaisseur = epaisseur;
  }
  // Marks the grouping as closed, so that a second call draws nothing. The name stays, for a
  // grouping that goes on under the next page's title.
  FOrigineGroupe = 0;
  return true;
}

}  // namespace calvane
