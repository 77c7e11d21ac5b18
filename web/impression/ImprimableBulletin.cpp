/*
 * Prints school report cards for pupils and for whole classes. InitialiserImpression turns each
 * source entry into a TListeBulletin. On each page InitialiserColonnes then loads the card's
 * settings and fixes the columns, and ImprimerTitres, ImprimerService and ImprimerPiedBulletin
 * draw from top to bottom. They all work on the current list from GetListeBulletin and share
 * ABloc.FPosLigneRef, the vertical offset from the block's top. Measuring and drawing go through
 * the same methods, told apart by a test flag, so a change to one path must keep the heights equal
 * in the other. TerminerImpression must end the run, because the lists hold plain pointers to
 * caches they do not own.
 */
#include "web/impression/ImprimableBulletin.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/images/Couleurs.h"
#include "web/impression/CvlAffBulletinTextes.h"
#include "web/impression/EnteteBulletinReleve.h"
#include "web/impression/FiguresClasseRetenues.h"

namespace calvane {

namespace {

// The grey of greyed cells.
constexpr TColor KGrisCellule = 0xF0F0F0;
// These three values serve for both horizontal and vertical alignment in the text calls, so
// KCentre often appears twice in one call.
constexpr int32_t KGauche = 0;
constexpr int32_t KDroite = 1;
constexpr int32_t KCentre = 2;
// Column identifiers run from 0 to 20. The last three, 18 to 20, are the appraisal columns and
// index InfoAppreciations from 0 to 2.
constexpr int32_t KNombreColonnes = 21;

// Works on the printed text rather than the number, hence the two decimal separators. An empty
// text or a plain "0" does not count as nil. ImprimerElement sets the labels of such services in
// italics.
bool EstCoefficientNul(const std::string& ATexte) {
  return ATexte == "0.00" || ATexte == "0,00";
}

}  // namespace

// The options are created here as a TOptionsBulletin and handed to the base class, which is what
// lets the cast in GetOptionsBulletin succeed.
TImprimableBulletin::TImprimableBulletin(TRapport& ARapport, TBaseXiMrv& ABase, bool AModeConseil,
                                         TypeGenreListe AGenreListe)
    : TImprimableBulletinReleve(ARapport, ABase, std::make_unique<TOptionsBulletin>(0)),
      FModeConseil(AModeConseil),
      FGenreListe(AGenreListe) {}

// Throws instead of returning null because callers use the reference unchecked.
TOptionsBulletin& TImprimableBulletin::GetOptionsBulletin() const {
  auto* options = dynamic_cast<TOptionsBulletin*>(&Options());
  if (!options) throw EInvalidCast("Les options ne sont pas celles d'un bulletin");
  return *options;
}

// Null when there is no current list or when it is of another kind. The entry points test for
// this; the inner drawing methods, such as Cellule and ImprimerService, dereference the result and
// must only be reached with a card current.
TListeBulletin* TImprimableBulletin::GetListeBulletin() const {
  return dynamic_cast<TListeBulletin*>(GetListeCourante());
}

// Prepares a run: saves the notation context, empties the sources, binds the caches, then makes
// one list per source entry. The base initialisation comes last, when lists and caches are all in
// place.
void TImprimableBulletin::InitialiserImpression() {
  SauverContexteNotation();
  // Lists left from an earlier run go first, otherwise the new cards would be added behind them.
  FSourcesListes.Vider();
  TFiguresClasseRetenues& figures = TFiguresClasseRetenues::DeBase(BaseMrv());
  // The generation is opened before the addresses of its two caches are taken. Only plain pointers
  // are kept here, and TerminerImpression resets them.
  figures.DebuterGeneration();
  FCacheMoyennes = &figures.Moyennes();
  FCacheServices = &figures.Services();
  TReservationRectsNumeroPage& reservations = FRapport->ReservationRectsNumeroPage();
  // The page-number rectangles use the card's own font and carry no page label.
  reservations.FPolice.FNom = GetOptionsBulletin().FPolice.FNom;
  reservations.FLibellePage = false;
  // With any other kind of source no list is added here, and only the base initialisation runs.
  if (auto* source = dynamic_cast<TSourceImprimableEleveClasse*>(SourceImprimable())) {
    TOptionsBulletin& options = GetOptionsBulletin();
    // The prohibition wins over both blank-card options, the class's and the pupil's.
    const bool viergeAutorise = !options.FInterdireViergeEtPieceJointe;
    for (const TypeInfosImpression& infos : source->FListeInfosEleveClasse.Items()) {
      VerifierGenreNotationPeriode(infos.FNumeroClasse, infos.FNumeroPeriode);
      // Three cases: pupil number 0 gives the class's card; a pupil's entry with FPourClasseJointe
      // gives a class card flagged as attached, which is never blank; any other entry gives the
      // pupil's own card.
      std::unique_ptr<TListeBulletin> liste;
      if (infos.FNumeroEleve == 0)
        liste = std::make_unique<TListeBulletin>(BaseMrv(), infos, impBulletinClasse,
                                                 options.FBulletinViergeClasse && viergeAutorise,
                                                 options, false, FModeConseil);
      else if (FPourClasseJointe)
        liste = std::make_unique<TListeBulletin>(BaseMrv(), infos, impBulletinClasse, false,
                                                 options, true, FModeConseil);
      else
        liste = std::make_unique<TListeBulletin>(BaseMrv(), infos, impBulletinEleve,
                                                 options.FBulletinViergeEleve && viergeAutorise,
                                                 options, false, FModeConseil);
      // The user and caches are set before the list is moved into FSourcesListes, since the local
      // pointer is empty after the move.
      liste->FUtilisateur = FUtilisateur;
      liste->FCacheMoyennes = FCacheMoyennes;
      liste->FCacheServices = FCacheServices;
      FSourcesListes.AjouterListe(std::move(liste), false);
      // One step of progress for each card prepared, not for each page printed.
      FRapport->Progresser(1);
    }
  }
  TImprimableBulletinReleve::InitialiserImpression();
}

// The lists remain in FSourcesListes after the run, so their cache pointers are cleared along with
// this object's own; none may be followed once the run is over.
void TImprimableBulletin::TerminerImpression() {
  for (int32_t i = 0; i < FSourcesListes.Nombre(); ++i)
    if (auto* liste = dynamic_cast<TListeBulletin*>(&FSourcesListes.Liste(i))) {
      liste->FCacheMoyennes = nullptr;
      liste->FCacheServices = nullptr;
    }
  FCacheMoyennes = nullptr;
  FCacheServices = nullptr;
  TImprimableBulletinReleve::TerminerImpression();
}

// The orientation comes from the card's display data, which is built here if nothing has asked for
// it yet. Without a current card the base class decides.
TPrinterOrientation TImprimableBulletin::GetOrientationCourante() {
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return TImprimableBulletinReleve::GetOrientationCourante();
  if (!liste->FAffichageConstruit) liste->ConstruireAffichage();
  return liste->Affichage().InfoOrientationPortrait ? TPrinterOrientation::poPortrait
                                                    : TPrinterOrientation::poLandscape;
}

// Sets every font attribute, not just the weight, so that italics, silver text or a rotation left
// by the previous cell cannot carry over. Heights are stored negative; code that needs the size
// takes -Hauteur. Without a card the size falls back to 10.
void TImprimableBulletin::PoliceStandard(TCanvas& ACanvas, bool AGras) const {
  const TListeBulletin* liste = GetListeBulletin();
  ACanvas.Font.Nom = GetOptionsBulletin().FPolice.FNom;
  ACanvas.Font.Hauteur = -(liste ? liste->FTaillePoliceStandardEnPixels : 10);
  ACanvas.Font.Style = AGras ? fsBold : 0;
  ACanvas.Font.Couleur = clBlack;
  ACanvas.Font.Orientation = 0;
}

// Runs in three stages: load the card's settings into FBulletin, settle row height and font on the
// first page, then rebuild the columns. The columns come last because their widths are measured
// with the font that the second stage leaves.
void TImprimableBulletin::InitialiserColonnes(TBlocImpression& ABloc) {
  TImprimableBulletinReleve::InitialiserColonnes(ABloc);
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return;
  if (!liste->FAffichageConstruit) liste->ConstruireAffichage();
  const TypeInfosImpression& infos = liste->FInfosSource;
  auto& bulletins = TableDeBase<TXiBulletin>(BaseMrv());
  const uint32_t numero = TableDeBase<TXiRelationPeriodeNotationClasse>(BaseMrv()).GetBulletin(
      infos.FNumeroClasse, infos.FNumeroPeriode);
  // A class and period without an existing card article get a default TypeBulletin, which also
  // wipes the settings of the card printed before.
  FBulletin = bulletins.ArticleExiste(numero) ? bulletins.Donnees(numero) : TypeBulletin{};

  // True only while no row height is known and both walks stand at their start. Later pages of the
  // same card skip this stage and so keep the height and font chosen on its first page.
  if (liste->FHauteurCelluleEnPixels == 0 && liste->FListeServices.FIndiceParcours == 0 &&
      liste->GetListeService() && liste->GetListeService()->FIndiceParcoursVertical == 0) {
    // The first page of the card: the row height that adds no page, then the font it allows.
    ABloc.FReserve = GetTailleReserveSousListe(ABloc, true);
    // The order matters: titles and closing part are measured with this starting font, the row
    // height is computed from those measures, and only then is the font adapted to the height.
    liste->InitialiserTaillePolice();
    const bool premiere = EstPremierePageDocument();
    // The titles are measured twice because the header is told whether it is on the first page of
    // the document and its height may differ there. The last argument asks for the measure only,
    // leaving the position unchanged.
    const int32_t titrePremiere = ImprimerTitres(ABloc, premiere, true);
    const int32_t titreSuivante = ImprimerTitres(ABloc, false, true);
    const int32_t pied = ImprimerPiedBulletin(ABloc, true);
    liste->CalculerHauteurCelluleBase(ABloc, pied, titrePremiere, titreSuivante);
    liste->AdapterTaillePolice(liste->FHauteurCelluleEnPixels);
    // The walk is set to its beginning again before the first service is read and loads its
    // display data.
    liste->InitialiserParcoursVertical(0);
    if (TListeService* service = liste->GetListeService()) {
      const TGardeInfosAffichageBulletin garde(liste->Affichage());
      service->AccederAffichageService();
    }
  }

  // The columns are emptied and rebuilt at each call, otherwise those of the previous page or card
  // would pile up.
  TColonnesImprimableListe& colonnes = liste->Colonnes();
  colonnes.SupprimerColonnes();
  TCanvas& canvas = ABloc.Canvas();
  // Must come before the widths below, which are measured with the canvas's current font.
  PoliceStandard(canvas, false);
  // The width of a typical figure is the unit for the figure columns.
  const int32_t w = canvas.TextWidth("99,99");
  const int32_t m = liste->GetMargesH();
  const TypeColonnesBulletin affichees = liste->Affichage().ColonnesAffichees;
  // Hidden columns are not added, so a column's number on the page differs from its identifier:
  // with 1 to 10 hidden, identifier 11 is column number 1. Code that draws must go through
  // GetColonneParNum.
  for (int32_t id = 0; id < KNombreColonnes; ++id) {
    if (!affichees.test(static_cast<size_t>(id))) continue;
    // The default is one figure plus a margin on each side. With w = 30 and m = 2 that is 34,
    // while column 11 gets (120 + 16) / 3 = 45, about a third more.
    int32_t largeur = w + 2 * m;
    TypeOptionsColonne option = 0;
    if (id == 0)
      largeur = canvas.TextWidth(std::string(liste->ExisteUnRangSurMatiere() ? 25 : 22, 'E'));
    else if (id == 10)
      largeur = canvas.TextWidth("ECTS..");
    else if (id == 11)
      largeur = (4 * w + 8 * m) / 3;
    else if (id >= 18) {
      // An appraisal column starts at a token width and is marked adaptive, so that the adjustment
      // after the loop can give it the room the fixed columns leave.
      largeur = 1;
      option = impLargeurAdaptative;
    }
    colonnes.AjouterColonne(id, largeur, option);
    // Columns 11 to 17 form one group, from which ImprimerTitres computes the span of their common
    // title.
    if (id >= 11 && id <= 17) colonnes.AjouterColonneDansGroupeColonnes(id, 1, 0);
  }
  // Has to wait until all columns are added, since the room to share depends on the widths of them
  // all.
  colonnes.AdapterColonnesSurLargeur();
}

// Gives the header the area from the current position to the block's bottom and returns its
// height. It does not move the position; ImprimerTitres does. This version passes no user, whereas
// the web edition overrides it to pass its own.
int32_t TImprimableBulletin::ImprimerEnteteBulletin(TBlocImpression& ABloc, bool APremierePage,
                                                    bool ATestHauteur) {
  const TListeBulletin* liste = GetListeBulletin();
  if (!liste) return 0;
  const TRect rect{ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
                   ABloc.FRect.Bottom};
  return TEnteteBulletin::Imprimer(
      *this, BaseMrv(), ABloc.Canvas(), rect, liste->FInfosSource, APremierePage, ATestHauteur,
      &FRapport->ReservationRectsNumeroPage(), "", TypeHttpRessource::HttpRessource_Aucune, 0,
      liste->FGenreBulletin == impBulletinClasse);
}

// Draws or measures the header, the optional notice and the column titles, and returns their total
// height. When drawing, the position ends below the titles; with ATest it is put back where it
// was.
int32_t TImprimableBulletin::ImprimerTitres(TBlocImpression& ABloc, bool APremierePage,
                                            bool ATest) {
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return 0;
  const int32_t depart = ABloc.FPosLigneRef;
  const int32_t entete = ImprimerEnteteBulletin(ABloc, APremierePage, ATest);
  ABloc.FPosLigneRef += entete;
  // An empty card has a header but no columns to title.
  if (!liste->FBulletinVide) {
    TCanvas& canvas = ABloc.Canvas();
    const int32_t ligne = liste->GetHauteurLigne();
    // The notice takes one row, counted outside the inner test so that measure and drawing agree.
    if (GetOptionsBulletin().FMentionAucunDuplicata) {
      if (!ATest) {
        PoliceStandard(canvas, true);
        canvas.Font.Hauteur = -liste->FTaillePoliceStandardEnPixels;
        TDessinImp::EcrireTexte(canvas,
                                {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                 ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + ligne},
                                "Aucun duplicata ne sera délivré", KCentre, KCentre, true, ".");
      }
      ABloc.FPosLigneRef += ligne;
    }
    if (!ATest) {
      PoliceStandard(canvas, true);
      const TColonnesImprimableListe& colonnes = liste->Colonnes();
      const TypeInfosAffichageBulletin& affichage = liste->Affichage();
      const int32_t haut = ABloc.FRect.Top + ABloc.FPosLigneRef;
      // Remembers that the common title of columns 11 to 17 is written, so that it appears once,
      // at the first of them that is shown, whichever that is.
      bool groupeEcrit = false;
      for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
        const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
        std::string titre;
        // Titles go by column identifier, the same numbering as in TexteValeur and
        // TexteValeurGenerale; a new column has to be added in each of them.
        switch (id) {
          case 0:
            titre = "Matières";
            break;
          case 1:
            titre = "Vol.H.";
            break;
          case 2:
            titre = "Coef.";
            break;
          case 3:
            titre = "Nb. Notes";
            break;
          case 4:
            titre = "Rang";
            break;
          case 5:
            titre = "Evol.";
            break;
          case 6:
            titre = "An.";
            break;
          case 7:
            // A semester card calls its first recalled period S1, any other card T1.
            titre = affichage.GenreNotation == Semestrielle ? "S1" : "T1";
            break;
          case 8:
            titre = "T2";
            break;
          case 9:
            titre = "Pts";
            break;
          case 10:
            titre = "ECTS";
            break;
          case 11:
            titre = liste->FGenreBulletin == impBulletinClasse ? "Classe" : "Élève";
            break;
          case 12:
            titre = "Classe";
            break;
          case 13:
            titre = "-";
            break;
          case 14:
            titre = "+";
            break;
          case 15:
            titre = "<8";
            break;
          case 16:
            titre = "8-12";
            break;
          case 17:
            titre = ">12";
            break;
          default:
            // Identifiers 18 to 20 take entries 0 to 2, so the heading is the one set for that
            // appraisal.
            titre = affichage.InfoAppreciations[static_cast<size_t>(id - 18)].IntituleBulletin;
        }
        const int32_t gauche = ABloc.FRect.Left + colonnes.GetOffsetColonne(n);
        // A cell covers both title rows by default; a grouped column then gives up the upper one.
        // With haut = 100 and rows of 12, an ordinary title runs from 100 to 124 and a grouped one
        // from 112 to 124.
        TRect cellule{gauche, haut, gauche + colonnes.GetLargeurColonne(n), haut + 2 * ligne};
        if (id >= 11 && id <= 17) {
          // The group's title over its columns, the column's own below it.
          cellule.Top += ligne;
          if (!groupeEcrit) {
            TRect groupe;
            // The call supplies the left and right edges of the group; top and bottom are set here
            // to the upper row.
            colonnes.CalculerTitreColonnes(ABloc, id, 2, 0, groupe);
            groupe.Top = haut;
            groupe.Bottom = haut + ligne;
            EcrireCelluleTitre(canvas, groupe, true, clWhite, "Moyennes");
            groupeEcrit = true;
          }
        }
        EcrireCelluleTitre(canvas, cellule, true, clWhite, titre);
      }
    }
    // Counts the two title rows whether or not they were drawn, matching the cell height used
    // above.
    ABloc.FPosLigneRef += 2 * liste->GetHauteurLigne();
  }
  const int32_t hauteur = ABloc.FPosLigneRef - depart;
  if (ATest) ABloc.FPosLigneRef = depart;
  return hauteur;
}

// Draws the titles and leaves the position below them. The result is true even for an empty card,
// whose title is the header alone.
bool TImprimableBulletin::ImprimerTitreListe(TBlocImpression& ABloc, bool) {
  // The header's page-number rectangle goes to this page's pair; without it the rectangle is
  // dropped and the title, which stops before it, has no room left.
  FRapport->ReservationRectsNumeroPage().AjouterPage(FRapport->NumeroDernierePage());
  ImprimerTitres(ABloc, EstPremierePageDocument(), false);
  return true;
}

// Goes through the same method and the same first-page test as the drawing, so the height
// announced is the height later used.
int32_t TImprimableBulletin::HauteurTitreListe(TBlocImpression& ABloc, bool) {
  return ImprimerTitres(ABloc, EstPremierePageDocument(), true);
}

// The height the next step of ImprimerListe needs: nothing when the card is finished, the whole
// closing part when the walk stands on the total, otherwise the current service. The last case
// reads FHauteurBlocContenuCourant, which ImprimerListe must have set for this page.
int32_t TImprimableBulletin::HauteurLigneCourante(TBlocImpression& ABloc) {
  TListeBulletin* liste = GetListeBulletin();
  if (!liste || liste->EstEpuise()) return 0;
  const TListeService* service = liste->GetListeService();
  if (!service) return 0;
  if (service->FEstTotal) return ImprimerPiedBulletin(ABloc, true);
  return liste->HauteurServiceCourant(ABloc, FHauteurBlocContenuCourant);
}

// Prints as many services as fit on the page, then the closing part if there is room. The walk
// lives in the list, so the next page resumes where this one stopped. The result tells whether
// anything was left to print on entry, not whether something remains.
bool TImprimableBulletin::ImprimerListe(TBlocImpression& ABloc, bool) {
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return false;
  // Held for the whole walk, during which each service in turn loads its display data.
  const TGardeInfosAffichageBulletin garde(liste->Affichage());
  PoliceStandard(ABloc.Canvas(), false);
  ABloc.SetHauteurCellule(liste->GetHauteurLigne());
  // The room for rows once titles and reserve are taken off: a block of 1000 with a reserve of 50
  // and titles down to 200 leaves 750.
  FHauteurBlocContenuCourant = ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
  // Read before the loop, because the walk moves on below.
  const bool restait = !liste->EstEpuise();
  bool debutPage = true;
  // A grouping's band starts again on each page.
  liste->InitMarquage(0, -1, false);
  while (!liste->EstEpuise()) {
    TListeService* service = liste->GetListeService();
    // The service's display data is loaded before its height is asked for, and the drawing that
    // follows relies on it as well.
    service->AccederAffichageService();
    const int32_t hauteur = HauteurLigneCourante(ABloc);
    // What does not fit stays current in the list and is taken up again on the next page.
    if (!PlaceDisponible(ABloc, hauteur)) break;
    // The total stands for the whole closing part. It is printed in one piece, and advancing past
    // it lets the loop end.
    if (service->FEstTotal) {
      ImprimerPiedBulletin(ABloc, false);
      liste->AvancerVertical();
      continue;
    }
    // The last service goes to the next page with the closing part rather than leave it
    // alone there; on a page where nothing is printed yet it prints anyway, or the card would
    // never end.
    if (!debutPage && liste->EstDernierVertical(true) && service->FIndiceParcoursVertical == 0 &&
        !PlaceDisponible(ABloc, hauteur + ImprimerPiedBulletin(ABloc, true)))
      break;
    // The page-start flag is true for the first service of the page only; it makes a service cut
    // on the page before repeat its subject.
    ImprimerService(ABloc, debutPage);
    debutPage = false;
    // The rest of a cut service goes on the next page.
    if (liste->GetListeService() == service && !service->EstEpuise()) break;
  }
  if (FRapport->Options().FDebugTrace && liste->FHauteurCelluleEnPixels > 0)
    EcrireTraceHauteurCellule(ABloc, liste->FHauteurCelluleEnPixels);
  return restait;
}

// Converts a column number and a height counted from the block's top into an absolute rectangle.
// With the block at 100, AHaut = 40 and AHauteur = 12, it runs from 140 to 152. A height of 0 is
// allowed and serves callers that only need the left and right edges.
TRect TImprimableBulletin::Cellule(const TBlocImpression& ABloc, int32_t ANumColonne, int32_t AHaut,
                                   int32_t AHauteur) const {
  const TColonnesImprimableListe& colonnes = GetListeBulletin()->Colonnes();
  const int32_t gauche = ABloc.FRect.Left + colonnes.GetOffsetColonne(ANumColonne);
  return {gauche, ABloc.FRect.Top + AHaut, gauche + colonnes.GetLargeurColonne(ANumColonne),
          ABloc.FRect.Top + AHaut + AHauteur};
}

// Draws the part of the current service that fits: first backgrounds and frames over its full
// height, then its elements row by row on top. Painting after the texts would cover them. The walk
// moves forward as elements are printed, possibly to the next service.
void TImprimableBulletin::ImprimerService(TBlocImpression& ABloc, bool ADebutPage) {
  TListeBulletin& liste = *GetListeBulletin();
  TListeService& service = *liste.GetListeService();
  // Measured before any element is printed, since the height depends on where the walk stands.
  const int32_t hauteurService = HauteurLigneCourante(ABloc);
  const int32_t haut = ABloc.FPosLigneRef;
  TCanvas& canvas = ABloc.Canvas();
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  if (service.EstUnRegroupement()) {
    const auto rang =
        static_cast<uint32_t>(liste.Affichage()
                                  .TableAffichageBulletin->Donnees(service.FNumeroPointeurAff)
                                  .RangRegroupement);
    // A new mark is opened only when none is open or when the grouping's rank changes.
    // Neighbouring services of the same grouping thus share one band.
    const TListeBulletinReleve::TypeMarquageRegroupement& marque = liste.FMarquageRegroupement;
    if (marque.Position < 0 || marque.RangSurMatiere != rang)
      liste.InitMarquage(rang, haut, service.AvecTitreRegroupement());
  } else {
    // A service outside any grouping closes the mark, so that a later grouping starts a band of
    // its own even if it has the same rank.
    liste.InitMarquage(0, -1, false);
  }
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const TRect cellule = Cellule(ABloc, n, haut, hauteurService);
    // The grey goes down before the frame, which it would otherwise overlap.
    if (colonnes.GetColonneParNum(n).FIdentifiant == 11 && FBulletin.GriserLaColonne)
      TDessinImp::PeindreRect(canvas, cellule, KGrisCellule);
    TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
    // The band is redrawn with each service, from the grouping's start to this service's bottom.
    // For a grouping that starts at 100 with services ending at 130 and 160, it is drawn from 100
    // to 130, then from 100 to 160.
    if (colonnes.GetColonneParNum(n).FIdentifiant == 0 && service.EstUnRegroupement())
      DessinerMarqueRegroupement(ABloc, n, cellule.Bottom);
  }
  int32_t y = haut;
  bool premierElement = true;
  while (!service.EstEpuise()) {
    const int32_t element = service.FIndiceParcoursVertical;
    // True only for the first element drawn on a page when it is not the service's first, that is,
    // when the service was cut on the page before. HauteurElement and ImprimerElement must get the
    // same value, since the repeated subject takes a row.
    const bool nouvellePage = premierElement && ADebutPage && element > 0;
    const int32_t hauteur = liste.HauteurElement(ABloc, element, nouvellePage);
    // The first element is exempt from the test, so each call advances by at least one element;
    // without that a tall element could stop the card from ever ending.
    if (!premierElement && y + hauteur > haut + hauteurService) break;
    ImprimerElement(ABloc, service, element, y, hauteur, haut + hauteurService, nouvellePage);
    if (service.AvecAppreciationSousService() && colonnes.GetNbColonnes() > 1)
      // Each sub-service's own row of appraisals is ruled off from the one above.
      TDessinImp::EncadrerRect(
          canvas,
          {Cellule(ABloc, 1, y, 0).Left, ABloc.FRect.Top + y,
           Cellule(ABloc, colonnes.GetNbColonnes() - 1, y, 0).Right, ABloc.FRect.Top + y},
          impTraitHaut);
    y += hauteur;
    premierElement = false;
    // Moves to the next element, or to the next service after the last one; the comparison below
    // then notices that the list has left this service.
    liste.AvancerVertical();
    if (liste.GetListeService() != &service) break;
  }
  // Uses the measured height and not y, so the next service starts exactly under the frames drawn
  // above.
  ABloc.FPosLigneRef = haut + hauteurService;
}

// Draws the upright band, one row wide, at the left of the subject column, from the start of the
// open mark down to ABas. When the grouping has a title line, that line is drawn across the card
// beside the band. ImprimerService must have opened the mark first.
void TImprimableBulletin::DessinerMarqueRegroupement(TBlocImpression& ABloc, int32_t ANumColonne,
                                                     int32_t ABas) {
  TListeBulletin& liste = *GetListeBulletin();
  TCanvas& canvas = ABloc.Canvas();
  const TListeBulletinReleve::TypeMarquageRegroupement& marque = liste.FMarquageRegroupement;
  const int32_t ligne = liste.GetHauteurLigne();
  // Sizes in the font options are ten times those the canvas takes, hence the division by ten
  // wherever they are read.
  const int32_t tailleMin = GetOptionsBulletin().FPolice.TailleMinEnPixels() / 10;
  // Grey needs both the option and a colour edition.
  const bool griser = GetOptionsBulletin().FGriserRegroupement && !EstNoirEtBlanc();
  const TRect sujet = Cellule(ABloc, ANumColonne, marque.Position, 0);
  const TRect bande{sujet.Left, sujet.Top, sujet.Left + ligne, ABas};
  // Painted even when the band stays white: this wipes the label drawn for the previous, shorter
  // band before it is centred again over the new height.
  TDessinImp::PeindreRect(canvas, bande, griser ? KGrisCellule : clWhite);
  PoliceStandard(canvas, false);
  const std::string libelle = TexteSurMatiereBloc(BaseMrv(), false);
  TDessinImp::EcrireTexteVerticalAjuste(canvas, bande, libelle, tailleMin, KCentre, KCentre, true,
                                        ".");
  // Without a title line a closed frame is enough.
  if (!marque.LigneHaut) {
    TDessinImp::EncadrerRect(canvas, bande, impTraitCadre);
    return;
  }
  // The right side is left open, so that the band runs into the title line at its top; the last
  // call below closes it under that line.
  TDessinImp::EncadrerRect(canvas, bande, impTraitGauche | impTraitHaut | impTraitBas);
  // The title line across the card from the band, its label within the subject column.
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  const int32_t derniere = colonnes.GetNbColonnes() - 1;
  const TRect titre{bande.Right, sujet.Top, Cellule(ABloc, derniere, marque.Position, 0).Right,
                    sujet.Top + ligne};
  // The title line is painted once per mark. ImprimerElement writes the grouping's figures on it
  // after the first service's band, and a second coat drawn with the next service would cover
  // them.
  if (griser && !marque.LignePeinte) {
    TDessinImp::PeindreRect(canvas, titre, KGrisCellule);
    liste.SetLignePeinte(true);
  }
  PoliceStandard(canvas, true);
  // The label is kept within the subject column, which leaves the rest of the line free for the
  // grouping's figures.
  EcrireTexteAjusteAvecMarges(canvas, {titre.Left, titre.Top, sujet.Right, titre.Bottom}, libelle,
                              tailleMin, KGauche, KCentre, true, ".");
  TDessinImp::EncadrerRect(canvas, titre, impTraitHaut | impTraitBas | impTraitDroite);
  TDessinImp::EncadrerRect(canvas, {bande.Left, titre.Bottom, bande.Right, ABas}, impTraitDroite);
}

// Writes the texts of one element in every column. Element 0 is the subject itself, later ones its
// sub-services. AHaut and ABasService count from the block's top, and the frames are already in
// place.
void TImprimableBulletin::ImprimerElement(TBlocImpression& ABloc, const TListeService& AService,
                                          int32_t AElement, int32_t AHaut, int32_t AHauteur,
                                          int32_t ABasService, bool ANouvellePage) {
  TListeBulletin& liste = *GetListeBulletin();
  TCanvas& canvas = ABloc.Canvas();
  TBaseXi& base = BaseMrv();
  const int32_t ligne = liste.GetHauteurLigne();
  const int32_t tailleMin = GetOptionsBulletin().FPolice.TailleMinEnPixels() / 10;
  const TypeAffichageBulletin& bloc =
      liste.Affichage().TableAffichageBulletin->Donnees(AService.FNumeroPointeurAff);
  const auto indice = static_cast<uint32_t>(AElement);
  // The title row exists only above a grouping's first element; everything else of that element
  // then moves down by one row.
  const bool titreRegroupement = AElement == 0 && AService.AvecTitreRegroupement();
  const int32_t decalageTitre = titreRegroupement ? ligne : 0;
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  // A one-row cell at a given rank within the element: with AHaut = 40 and rows of 12, rank 1 runs
  // from 52 to 64.
  const auto rangee = [&](int32_t ANumColonne, int32_t ARang) {
    return Cellule(ABloc, ANumColonne, AHaut + ARang * ligne, ligne);
  };
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
    if (id == 0) {
      // In a grouping the subject texts start after the upright band, whose width is one row.
      const auto cellule = [&](int32_t ARang) {
        TRect rect = rangee(n, ARang);
        if (AService.EstUnRegroupement()) rect.Left += ligne;
        return rect;
      };
      // The subject's own rows: its name in bold, one row lower under a grouping title, and its
      // teachers below when the service has a row for them.
      if (AElement == 0) {
        PoliceStandard(canvas, true);
        if (EstCoefficientNul(TexteCoefficient(0))) canvas.Font.Style |= fsItalic;
        const int32_t rang = titreRegroupement ? 1 : 0;
        EcrireTexteAjusteAvecMarges(
            canvas, cellule(rang), TexteMatiereBloc(base, GetOptionsBulletin().FLibelleLongMatiere),
            tailleMin, KGauche, KCentre, true, ".");
        if (AService.AvecProfSousMatiere()) {
          PoliceStandard(canvas, false);
          // Every teacher of the block on the responsible one's row, or the responsible one
          // alone, or the row left empty when the service shows neither.
          if (bloc.AffichageToutProfSurLigneResponsable)
            EcrireTexteReduitDansRect(ABloc, cellule(rang + 1), true, tailleMin,
                                      TexteProfesseursBloc(base));
          else if (bloc.AffichageProfResponsable)
            EcrireTexteAjusteAvecMarges(canvas, cellule(rang + 1), TexteProfesseurLigne(base, 0),
                                        tailleMin, KGauche, KCentre, true, ".");
        }
        continue;
      }
      int32_t rang = 0;
      if (ANouvellePage) {
        // The subject repeated above a sub-service that starts a page.
        PoliceStandard(canvas, true);
        canvas.Font.Couleur = clSilver;
        EcrireTexteAjusteAvecMarges(canvas, cellule(0), TexteMatiereBloc(base, false), tailleMin,
                                    KGauche, KCentre, true, ".");
        rang = 1;
      }
      // Brings back black, regular text after the silver subject above, before the italics for a
      // nil coefficient are added.
      PoliceStandard(canvas, false);
      if (EstCoefficientNul(TexteCoefficient(indice))) canvas.Font.Style |= fsItalic;
      // With two rows, the sub-subject and its teacher each get their own. Otherwise they share
      // one row, or only one of the two is written, depending on the block's settings.
      const bool deuxLignes = AService.AvecDeuxLignesMatiereProf();
      if (!deuxLignes && bloc.CeSontDesSousServicesDePlusieursEnseignants &&
          bloc.AffichageMatiereProfSurMemeLigne) {
        // The teacher at the left, the sub-subject at the right of one row.
        TDessinImp::EcrireTextesDroiteEtGaucheAjustes(
            canvas, liste.RectReduitDesMargesStandard(cellule(rang)),
            TexteLibelleLigne(base, indice), TexteProfesseurLigne(base, indice), tailleMin,
            KCentre);
        continue;
      }
      // The single text is the sub-subject's label, unless the block shows the teacher and hides
      // the sub-subject.
      std::string texte = TexteLibelleLigne(base, indice);
      if (!deuxLignes && bloc.CeSontDesSousServicesDePlusieursEnseignants &&
          !bloc.AffichageMatiereSousService && bloc.AffichageProfSousMatiere)
        texte = TexteProfesseurLigne(base, indice);
      EcrireTexteAjusteAvecMarges(canvas, cellule(rang), texte, tailleMin, KDroite, KCentre, true,
                                  ".");
      if (deuxLignes)
        EcrireTexteAjusteAvecMarges(canvas, cellule(rang + 1), TexteProfesseurLigne(base, indice),
                                    tailleMin, KDroite, KCentre, true, ".");
    } else if (id <= 17) {
      // A blank card keeps its frames and subjects but shows no figures.
      if (liste.FBulletinVierge) continue;
      // Column 5 is left out here because it holds a picture, not a text.
      if (titreRegroupement && id != 5) {
        // The grouping's own values on its title line; its line is the block's last.
        std::string texte = TexteValeur(id, static_cast<uint32_t>(bloc.NbSousServices) + 1);
        // A rank of "0" is not a rank to show, so the cell stays empty.
        if (id == 4 && texte == "0") texte.clear();
        PoliceStandard(canvas, id == 11 && FBulletin.AfficherMoyenneEleveEnGras);
        EcrireTexteAjusteAvecMarges(canvas, rangee(n, 0), texte, tailleMin, KDroite, KCentre, true,
                                    ".");
        // On a greyed column the grouping's average is set apart from its services' below.
        if (id == 11 && FBulletin.GriserLaColonne)
          TDessinImp::EncadrerRect(canvas, rangee(n, 0), impTraitBas);
      }
      // The subject and its sub-services have separate switches for showing figures.
      const bool afficher =
          AElement == 0 ? bloc.AffichageMoyenneMatiere : bloc.AffichageMoyenneSousMatiere;
      if (!afficher) continue;
      if (id == 5) {
        DessinerEvolution(canvas, rangee(n, 0), EvolutionLigne(indice));
        continue;
      }
      PoliceStandard(canvas, id == 11 && FBulletin.AfficherMoyenneEleveEnGras && AElement == 0);
      // Skips the repeated subject row or the grouping's title row. The two never add up: the
      // title needs element 0, and a repeated subject needs a later one.
      const int32_t rang = (ANouvellePage ? 1 : 0) + (titreRegroupement ? 1 : 0);
      EcrireTexteAjusteAvecMarges(canvas, rangee(n, rang), TexteValeur(id, indice), tailleMin,
                                  KDroite, KCentre, true, ".");
    } else {
      // Without appraisals per sub-service there is one text, written with element 0 and given the
      // whole height of the service, so later elements have nothing to add.
      if (AElement > 0 && !bloc.AvecAppreciationSousService) continue;
      const TOptionsBulletin& options = GetOptionsBulletin();
      // Appraisals have their own font, and the margins below are taken from its size.
      canvas.Font.Nom = options.FPoliceAppreciations.FNom;
      canvas.Font.Hauteur = -(options.FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10);
      canvas.Font.Style = 0;
      canvas.Font.Couleur = clBlack;
      TRect cellule = Cellule(ABloc, n, AHaut + decalageTitre, 0);
      // Down to the element's bottom when each sub-service has its appraisal, otherwise down to
      // the service's bottom.
      cellule.Bottom = bloc.AvecAppreciationSousService ? ABloc.FRect.Top + AHaut + AHauteur
                                                        : ABloc.FRect.Top + ABasService;
      const int32_t taille = -canvas.Font.Hauteur;
      // Margins follow the font size: at 20 they are 8 above and below and 4 at each side.
      const auto margeV = static_cast<int32_t>(taille * 0.4);
      const auto margeH = static_cast<int32_t>(taille * 0.2);
      const TRect reduit{cellule.Left + margeH, cellule.Top + margeV, cellule.Right - margeH,
                         cellule.Bottom - margeV};
      // Appraisals are numbered from 1, so columns 18 to 20 ask for 1 to 3. The text may shrink to
      // the font's minimum size to fit the cell.
      EcrireTexteReduitDansRect(
          ABloc, reduit, false, options.FPoliceAppreciations.TailleMinEnPixels() / 10,
          liste.GetAppreciationCourante(static_cast<uint32_t>(id - 17), indice));
    }
  }
}

// The text of a figure column for one line of the current block: 0 for the subject, then the
// sub-services, and one past the last of them for the grouping. Columns without a text of this
// kind, such as 0 and 5, give an empty string.
std::string TImprimableBulletin::TexteValeur(int32_t AIdentifiant, uint32_t AElement) const {
  TBaseXi& base = BaseMrv();
  // The bands: below two fifths of the calculator's scale, below three fifths, up to the scale.
  const auto* calcul = BaseMrv().Requetes<TRequetesCalculMoyenne>();
  // Without a calculator the scale is taken as 20, with limits at 8 and 12, the values the column
  // titles announce.
  const TypeNote bareme = calcul ? calcul->BaremeCalcul() : ComposerNote(20, 0);
  const TypeNote bas = calcul ? calcul->DeuxCinquiemesBareme() : ComposerNote(8, 0);
  const TypeNote haut = calcul ? calcul->TroisCinquiemesBareme() : ComposerNote(12, 0);
  switch (AIdentifiant) {
    case 1:
      return TexteVolumeHoraire(AElement);
    case 2:
      return TexteCoefficient(AElement);
    case 3:
      return TexteNbDevoirs(AElement);
    case 4:
      return TexteClassement(AElement);
    case 6:
      return TexteMoyenneAnnuelle(base, AElement);
    case 7:
      // The last argument is the recalled period: 1 for column 7, 2 for column 8.
      return TexteRappelMoyenne(base, AElement, 1);
    case 8:
      return TexteRappelMoyenne(base, AElement, 2);
    case 9:
      return TexteNbPoints(base, AElement);
    case 10:
      return TexteNbECTS(AElement);
    case 11:
      return TexteMoyenneEleve(base, AElement);
    case 12:
      return TexteMoyenneClasse(base, AElement);
    case 13:
      return TexteMoyenneInf(base, AElement);
    case 14:
      return TexteMoyenneSup(base, AElement);
    // The bands below two fifths, to three fifths and up to the scale of 20.
    case 15:
      // Taking one unit off the upper limit keeps the bands from overlapping. On a scale of 20, a
      // mark of 8 belongs to the middle band and 12 to the upper one, so no mark is counted twice.
      return TexteRepartition(AElement, 0, bas - 1);
    case 16:
      return TexteRepartition(AElement, bas, haut - 1);
    case 17:
      return TexteRepartition(AElement, haut, bareme);
    default:
      return {};
  }
}

// The counterpart of TexteValeur for the general averages line. Columns without a general value
// come back empty; column 5 is drawn as a picture by the caller.
std::string TImprimableBulletin::TexteValeurGenerale(int32_t AIdentifiant) const {
  TBaseXi& base = BaseMrv();
  switch (AIdentifiant) {
    case 4:
      return TexteClassementGeneral();
    case 6:
      return TexteMoyenneGeneraleAnnuelle(base);
    case 7:
      return TexteRappelMoyenneGenerale(base, 1);
    case 8:
      return TexteRappelMoyenneGenerale(base, 2);
    case 9:
      return TexteTotalPoints();
    case 10:
      return TexteTotalECTS();
    case 11:
      return TexteMoyenneGenerale(base);
    case 12:
      return TexteMoyenneGeneraleClasse(base);
    default:
      return {};
  }
}

// Draws one row at the current position without moving it; ImprimerPiedBulletin adds the row,
// which it has to do when only measuring too.
void TImprimableBulletin::ImprimerMoyennesGenerales(TBlocImpression& ABloc) {
  TListeBulletin& liste = *GetListeBulletin();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t ligne = liste.GetHauteurLigne();
  const int32_t tailleMin = GetOptionsBulletin().FPolice.TailleMinEnPixels() / 10;
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  const TypeColonnesBulletin affichees = liste.Affichage().ColonnesAffichees;
  PoliceStandard(canvas, true);
  std::string libelle;
  // The plural is used as soon as the class's, the annual or a recalled average stands on the
  // line, since there is then more than the pupil's own.
  if (affichees.test(12) || affichees.test(6) || affichees.test(7) || affichees.test(8))
    libelle = "Moyennes générales";
  else if (affichees.test(11))
    libelle = "Moyenne générale";
  // With columns 10 and 11 shown the label reads "ECTS / Moyenne générale"; with column 10 alone
  // it reads "Total des ECTS".
  if (affichees.test(10)) libelle = libelle.empty() ? "Total des ECTS" : "ECTS / " + libelle;
  const int32_t haut = ABloc.FPosLigneRef;
  if (colonnes.GetNbColonnes() > 0)
    EcrireTexteAjusteAvecMarges(canvas, Cellule(ABloc, 0, haut, ligne), libelle, tailleMin, KGauche,
                                KCentre, true, ".");
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
    // Only columns 4 to 12 have a cell on this line; the others stay unframed inside the outline
    // drawn at the end.
    if (id < 4 || id > 12) continue;
    const TRect cellule = Cellule(ABloc, n, haut, ligne);
    if (id == 11 && FBulletin.GriserLaColonne)
      TDessinImp::PeindreRect(canvas, cellule, KGrisCellule);
    TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
    // A blank card still gets the frames and the grey, but no values.
    if (liste.FBulletinVierge) continue;
    if (id == 5) {
      DessinerEvolution(canvas, cellule, liste.Affichage().EvolutionGenerale);
      continue;
    }
    EcrireTexteAjusteAvecMarges(canvas, cellule, TexteValeurGenerale(id), tailleMin, KDroite,
                                KCentre, true, ".");
  }
  // Outlines the full width of the columns, including those that have no cell of their own on this
  // line.
  TDessinImp::EncadrerRect(
      canvas,
      {ABloc.FRect.Left, ABloc.FRect.Top + haut, ABloc.FRect.Left + colonnes.LargeurDesColonnes(),
       ABloc.FRect.Top + haut + ligne},
      impTraitCadre);
}

// Draws or measures the closing part: the general averages, then the zones below them. An empty
// card gets a one-line notice instead. With ATest the position is put back and the result is the
// smallest height needed, without the filling that pushes the zones down.
int32_t TImprimableBulletin::ImprimerPiedBulletin(TBlocImpression& ABloc, bool ATest) {
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return 0;
  const TGardeInfosAffichageBulletin garde(liste->Affichage());
  const int32_t depart = ABloc.FPosLigneRef;
  const int32_t ligne = liste->GetHauteurLigne();
  TCanvas& canvas = ABloc.Canvas();
  if (liste->FBulletinVide) {
    if (!ATest) {
      PoliceStandard(canvas, true);
      TDessinImp::EcrireTexte(canvas,
                              {ABloc.FRect.Left, ABloc.FRect.Top + depart, ABloc.FRect.Right,
                               ABloc.FRect.Top + depart + ligne},
                              "Le bulletin n'a pas de service", KGauche, KCentre, true, ".");
    }
    ABloc.FPosLigneRef += ligne;
  } else {
    // The averages line is printed when at least one block of the card asks for it and the print
    // settings allow it.
    bool moyenneGenerale = false;
    if (TXiAffichageBulletin* blocs = liste->Affichage().TableAffichageBulletin.get())
      for (uint32_t numero : blocs->ListeNumeros())
        moyenneGenerale = moyenneGenerale || blocs->Donnees(numero).AffichageMoyenneGenerale;
    if (moyenneGenerale &&
        ParametresDeBase<TParametresImpression>(BaseMrv()).GetImprimerMoyenneGenerale()) {
      if (!ATest) ImprimerMoyennesGenerales(ABloc);
      ABloc.FPosLigneRef += ligne;
    }
  }
  if (!liste->FBulletinVide) {
    // The zones are measured first to find the free space below them. With a page of 1000, a
    // reserve of 50 and zones ending at 700, they are pushed down by 250.
    if (!ATest && !GetOptionsBulletin().FRemonterPied) {
      // The zones are pushed down so that the last one ends at the bottom of the page.
      const int32_t haut = ABloc.FPosLigneRef;
      ImprimerZonesPied(ABloc, true);
      const int32_t vide = ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
      // ImprimerZonesPied moves the position even when it only measures, so it has to be put back
      // here.
      ABloc.FPosLigneRef = haut;
      // Zones that already fill or exceed the page are not moved, least of all upwards.
      if (vide > 0) {
        if (FRapport->Options().FDebugTrace)
          TTraceDebug::TraceZone(canvas,
                                 {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                  ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + vide},
                                 clGreen, "Debug place vide");
        ABloc.FPosLigneRef += vide;
      }
    }
    ImprimerZonesPied(ABloc, ATest);
  }
  const int32_t hauteur = ABloc.FPosLigneRef - depart;
  if (ATest) ABloc.FPosLigneRef = depart;
  return hauteur;
}

// Also false when there is no current card, so a false result alone does not prove that a class's
// card is being printed.
bool TImprimableBulletin::EstBulletinEleve() const {
  const TListeBulletin* liste = GetListeBulletin();
  return liste != nullptr && liste->FGenreBulletin == impBulletinEleve;
}

// The size of the appraisal font, used as the row height and as the unit of spacing throughout the
// closing part.
int32_t TImprimableBulletin::HauteurLignePied() const {
  return GetOptionsBulletin().FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10;
}

// Tells which zones of the closing part exist for this card. A pupil's card reads its display
// data, while a class's card takes its school-life switches from FBulletin, which
// InitialiserColonnes must have loaded. One element switched on is enough to bring in its zone,
// even if its text later proves empty.
TypeZonesPiedBulletin TImprimableBulletin::ZonesPiedAffichees() const {
  TypeZonesPiedBulletin zones;
  TListeBulletin* liste = GetListeBulletin();
  if (!liste) return zones;
  if (EstBulletinEleve()) {
    const TypeInfosAffichageBulletin& affichage = liste->Affichage();
    if (affichage.AffichageAbsencesVS || affichage.AffichageCoursManques ||
        affichage.AffichagePrecisionAbsence || affichage.NAffichagerQuePrecisionAbsence ||
        affichage.AffichageRetardsVS || affichage.AffichagePunitions ||
        affichage.AffichageSanctions || AppreciationGeneraleAffichee(6))
      zones.Inclure(BPB_VieScolaire);
    if (OrientationAffichee(1) || OrientationAffichee(2) || OrientationAffichee(3) ||
        OrientationAffichee(4))
      zones.Inclure(BPB_Orientation);
    if (affichage.InfoB2I.Affiche || affichage.InfoAFPS.Affiche || affichage.InfoSecurite.Affiche)
      zones.Inclure(BPB_Certificat);
    // A displayed pillar is not enough: the pupil must also have at least one relation to a
    // pillar, or the zone would have nothing to show.
    const auto& piliers = affichage.AffichageDesCompetences.AfficherPilier;
    if (std::any_of(piliers.begin(), piliers.end(), [](bool AAffiche) { return AAffiche; }) &&
        !TableDeBase<TXiRelationElevePilierDeCompetence>(BaseMrv())
             .ListerRelationsDeLEleve(liste->FInfosSource.FNumeroEleve)
             .empty())
      zones.Inclure(BPB_Competence);
    if (AppreciationGeneraleAffichee(3) || AppreciationGeneraleAffichee(4) ||
        AppreciationGeneraleAffichee(5))
      zones.Inclure(BPB_Commentaire);
    if (affichage.AffichageSujetStage || affichage.AffichageEntreprise ||
        affichage.AffichageAppreciationProf || affichage.AffichageAppreciationMDS)
      zones.Inclure(BPB_Stages);
  } else {
    // A class's card has only this zone besides the two common to both kinds below.
    const TypeAffichageAbsencePourBulletinClasse& classe = FBulletin.AffichageAbsenceBulletinClasse;
    if (classe.AfficherAbsences || classe.PreciserAbsencesInjustifiees ||
        classe.AfficherUniquementInjustifiees || classe.AfficherRetards ||
        classe.AfficherPunitions || classe.AfficherSanctions)
      zones.Inclure(BPB_VieScolaire);
  }
  if (AppreciationGeneraleAffichee(0) || AppreciationGeneraleAffichee(1) ||
      AppreciationGeneraleAffichee(2) || AppreciationGeneraleAffichee(7))
    zones.Inclure(BPB_AppreciationCDC);
  if (liste->Affichage().AffichageResponsable || FBulletin.AfficherSignature ||
      FBulletin.AfficherNomCoSignataire || FBulletin.AfficherCoSignature)
    zones.Inclure(BPB_Signataire);
  return zones;
}

// Work placements have no style entry and are never framed. On a class's card the school-life zone
// takes the style kept under BPB_BulletinDeClasse; CouleurZonePied makes the same substitution,
// and the two must stay in step.
bool TImprimableBulletin::ZonePiedEncadree(TypeBlocsPiedDeBulletin AZone) const {
  if (AZone == BPB_Stages) return false;
  if (AZone == BPB_VieScolaire && !EstBulletinEleve()) AZone = BPB_BulletinDeClasse;
  return FBulletin.EsthetiqueBulletin[AZone].AvecCadre;
}

// ACouleur is set in every case: white with a false result for a zone without a style, otherwise
// the style's background.
bool TImprimableBulletin::CouleurZonePied(TypeBlocsPiedDeBulletin AZone, TColor& ACouleur) const {
  ACouleur = clWhite;
  if (AZone == BPB_Stages) return false;
  if (AZone == BPB_VieScolaire && !EstBulletinEleve()) AZone = BPB_BulletinDeClasse;
  ACouleur = FBulletin.EsthetiqueBulletin[AZone].CouleurFond;
  return true;
}

// Prints the zones in a fixed order, with half a line before the first and after each. With lines
// of 20 and zones of 60 and 40, the height is 10 + 60 + 10 + 40 + 10 = 130. The position moves
// even with ATest, and the caller must restore it. Without zones nothing moves and the result is
// false.
bool TImprimableBulletin::ImprimerZonesPied(TBlocImpression& ABloc, bool ATest) {
  const TypeZonesPiedBulletin zones = ZonesPiedAffichees();
  if (zones.Vide()) return false;
  TCanvas& canvas = ABloc.Canvas();
  // A full copy of the font, put back at the end, because each zone changes it.
  const TPolice police = canvas.Font;
  const TPoliceImpression& appreciations = GetOptionsBulletin().FPoliceAppreciations;
  const int32_t demiLigne = HauteurLignePied() / 2;
  ABloc.FPosLigneRef += demiLigne;
  for (const TypeBlocsPiedDeBulletin zone :
       {BPB_VieScolaire, BPB_Orientation, BPB_Certificat, BPB_Competence, BPB_AppreciationCDC,
        BPB_Commentaire, BPB_Stages, BPB_Signataire}) {
    if (!zones.Contient(zone)) continue;
    // The font is set again for each zone, so that bold or a text colour from the previous one
    // does not spread.
    canvas.Font.Nom = appreciations.FNom;
    canvas.Font.Hauteur = -HauteurLignePied();
    canvas.Font.Style = 0;
    canvas.Font.Couleur = clBlack;
    canvas.Font.Orientation = 0;
    if (!ATest) {
      // The zone is measured before it is drawn: background and frame need its height and have to
      // be under the text.
      const int32_t haut = ABloc.FPosLigneRef;
      ImprimerZonePied(ABloc, zone, true);
      const TRect rect{ABloc.FRect.Left, ABloc.FRect.Top + haut, ABloc.FRect.Right,
                       ABloc.FRect.Top + ABloc.FPosLigneRef};
      ABloc.FPosLigneRef = haut;
      TColor fond = clWhite;
      CouleurZonePied(zone, fond);
      // In black and white there is no fill and the text stays black; in colour the text colour is
      // chosen to suit the background.
      if (!EstNoirEtBlanc()) {
        TDessinImp::PeindreRect(canvas, rect, fond);
        canvas.Font.Couleur = CouleurTexteSurFond(fond);
      }
      if (ZonePiedEncadree(zone)) TDessinImp::EncadrerRect(canvas, rect, impTraitCadre);
    }
    ImprimerZonePied(ABloc, zone, ATest);
    ABloc.FPosLigneRef += demiLigne;
  }
  canvas.Font = police;
  return true;
}

// Sends the zone to the method that writes it, between the text margins at top and bottom. The
// margins count even when the zone writes nothing, for instance school life on a blank card.
void TImprimableBulletin::ImprimerZonePied(TBlocImpression& ABloc, TypeBlocsPiedDeBulletin AZone,
                                           bool ATest) {
  const TMarges& marges = GetOptionsBulletin().FMargesTexte;
  ABloc.FPosLigneRef += marges.HautEnPixels();
  if (AZone == BPB_VieScolaire) ImprimerVieScolaire(ABloc, ATest);
  if (AZone == BPB_Orientation) ImprimerOrientations(ABloc, ATest);
  if (AZone == BPB_AppreciationCDC) {
    // A pupil's card prints entries 0, 1, 2 and 7; a class's card prints only 0 and 7.
    if (EstBulletinEleve())
      ImprimerAppreciationsGenerales(ABloc, ATest, {0, 1, 2, 7});
    else
      ImprimerAppreciationsGenerales(ABloc, ATest, {0, 7});
  }
  if (AZone == BPB_Certificat) ImprimerCertificats(ABloc, ATest);
  if (AZone == BPB_Competence) ImprimerCompetences(ABloc, ATest);
  if (AZone == BPB_Commentaire) ImprimerAppreciationsGenerales(ABloc, ATest, {3, 4, 5});
  if (AZone == BPB_Stages) ImprimerStages(ABloc, ATest);
  if (AZone == BPB_Signataire) ImprimerSignataires(ABloc, ATest);
  ABloc.FPosLigneRef += marges.BasEnPixels();
}

// Writes the school-life summary on one bold paragraph, then general appraisal 6 if it is shown. A
// blank card, or a desktop user without the right, gets neither.
void TImprimableBulletin::ImprimerVieScolaire(TBlocImpression& ABloc, bool ATest) {
  // The web edition always prints it; the desktop's asks a connected teacher's rights.
  TListeBulletin& liste = *GetListeBulletin();
  if (liste.FBulletinVierge) return;
  if (!FEditionWeb && !FUtilisateur.PeutImprimerVieScolaire()) return;
  // The switches of either kind of card are gathered in one set, so that a single call composes
  // the text for both.
  TypeElementsVieScolaire elements;
  if (EstBulletinEleve()) {
    const TypeInfosAffichageBulletin& affichage = liste.Affichage();
    if (affichage.AffichageAbsencesVS) elements.Inclure(EVS_Absences);
    if (affichage.AffichagePrecisionAbsence) elements.Inclure(EVS_PrecisionAbsences);
    if (affichage.NAffichagerQuePrecisionAbsence) elements.Inclure(EVS_UniquementPrecision);
    if (affichage.AffichageCoursManques) elements.Inclure(EVS_CoursManques);
    if (affichage.AffichageRetardsVS) elements.Inclure(EVS_Retards);
    if (affichage.AffichagePunitions) elements.Inclure(EVS_Punitions);
    if (affichage.AffichageSanctions) elements.Inclure(EVS_Sanctions);
  } else {
    const TypeAffichageAbsencePourBulletinClasse& classe = FBulletin.AffichageAbsenceBulletinClasse;
    if (classe.AfficherAbsences) elements.Inclure(EVS_Absences);
    if (classe.PreciserAbsencesInjustifiees) elements.Inclure(EVS_PrecisionAbsences);
    if (classe.AfficherUniquementInjustifiees) elements.Inclure(EVS_UniquementPrecision);
    if (classe.AfficherRetards) elements.Inclure(EVS_Retards);
    if (classe.AfficherPunitions) elements.Inclure(EVS_Punitions);
    if (classe.AfficherSanctions) elements.Inclure(EVS_Sanctions);
  }
  // With no element selected the text is left empty without asking for a summary.
  const std::string texte =
      elements.Vide() ? std::string()
                      : StrVieScolaire(liste.FInfosSource, EstBulletinEleve(), " - ", elements);
  if (!texte.empty()) {
    TCanvas& canvas = ABloc.Canvas();
    canvas.Font.Style = fsBold;
    const TRect ligne = RectReduitDesMarges({ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                             ABloc.FRect.Right, ABloc.FRect.Bottom},
                                            true, false);
    // The height is added whether the text was drawn or only measured.
    ABloc.FPosLigneRef +=
        EcrireTexteMultiLigne(canvas, ligne, " ", 0, nullptr, ATest, KGauche, texte);
    ABloc.FPosLigneRef += static_cast<int32_t>(static_cast<Extended>(HauteurLignePied()) *
                                               GetOptionsBulletin().FGonflageMargeTexteVertical);
  }
  // Independent of the summary above: the appraisal is written even when there is nothing to
  // summarise.
  if (AppreciationGeneraleAffichee(6))
    EcrireZoneTexte(ABloc, ATest, liste.Affichage().InfoAppreciationsGenerales[6].IntituleBulletin,
                    false, " ", true, TexteAppreciationGenerale(6));
}

// Checks the entry against the array's size before reading it, so an unknown entry, like a missing
// card, counts as not shown.
bool TImprimableBulletin::AppreciationGeneraleAffichee(uint32_t AEntree) const {
  TListeBulletin* liste = GetListeBulletin();
  return liste != nullptr && AEntree < liste->Affichage().InfoAppreciationsGenerales.size() &&
         liste->Affichage().InfoAppreciationsGenerales[AEntree].Affiche;
}

// Same guard as for the general appraisals; TexteOrientation relies on it before reading anything
// else.
bool TImprimableBulletin::OrientationAffichee(uint32_t AEntree) const {
  TListeBulletin* liste = GetListeBulletin();
  return liste != nullptr && AEntree < liste->Affichage().InfoOrientations.size() &&
         liste->Affichage().InfoOrientations[AEntree].Affiche;
}

// Writes the family's two requests with up to four ranked wishes each, then the single-text
// entries 3 to 6. Only what is switched on takes room.
void TImprimableBulletin::ImprimerOrientations(TBlocImpression& ABloc, bool ATest) {
  const TypeInfosAffichageBulletin& affichage = GetListeBulletin()->Affichage();
  // The family's requests: each wish beside the head's answer to it.
  for (const uint32_t entree : {CO_DemandeFamilleT2, CO_DemandeFamilleT3}) {
    if (!OrientationAffichee(entree)) continue;
    // A first pass over the ranks counts the wishes and looks for an answer, since the first line
    // written already depends on both.
    bool avecReponse = false;
    uint32_t voeux = 0;
    for (uint32_t rang = 1; rang <= 4; ++rang) {
      avecReponse = avecReponse || !TexteOrientation(entree, rang, true).empty();
      if (!TexteOrientation(entree, rang).empty()) ++voeux;
    }
    for (uint32_t rang = 1; rang <= 4; ++rang) {
      std::string voeu = TexteOrientation(entree, rang);
      // Wishes are numbered only when there are several: the first of two becomes " (1): "
      // followed by its text, while a single one stands without a number.
      if (voeux > 1 && !voeu.empty()) voeu = " (" + std::to_string(rang) + "): " + voeu;
      // Titles go with rank 1 only. A later rank with neither wish nor answer writes nothing and
      // takes no room. The answer's text comes before the wish in the arguments, although it is
      // drawn on the right.
      EcrireZoneTexteDouble(ABloc, ATest,
                            rang == 1 ? affichage.InfoOrientations[entree].IntituleBulletin : "",
                            " ", false, TexteOrientation(entree, rang, true), voeu,
                            rang == 1 && avecReponse ? "Réponse du chef d'établissement" : "");
    }
    // One row of space after each request, in addition to the spacing of its lines.
    ABloc.FPosLigneRef += HauteurLignePied();
  }
  for (uint32_t entree = 3; entree <= 6; ++entree)
    if (OrientationAffichee(entree))
      EcrireZoneTexte(ABloc, ATest, affichage.InfoOrientations[entree].IntituleBulletin, false, " ",
                      false, TexteOrientation(entree, 1));
}

namespace {

// Any other value gives an empty text, which TexteOrientation then leaves out of the answer.
const char* TexteAvisConseil(TypeAvisOrientation AAvis) {
  switch (AAvis) {
    case AVO_Favorable:
      return "Favorable";
    case AVO_Reserve:
      return "Réservé";
    case AVO_Defavorable:
      return "Défavorable";
    case AVO_TresFavorable:
      return "Très favorable";
    default:
      return "";
  }
}

}  // namespace

// Finds the display row for an entry and rank and composes its text: with AReponse the council's
// answer to a wish, otherwise the orientation with its speciality, option and comment. Empty when
// the entry is hidden, the row is missing or no orientation is attached.
std::string TImprimableBulletin::TexteOrientation(uint32_t AEntree, uint32_t ARang,
                                                  bool AReponse) const {
  if (!OrientationAffichee(AEntree)) return {};
  const TypeInfosAffichageBulletin& affichage = GetListeBulletin()->Affichage();
  const TXiAffichageOrientation* table = affichage.TableAffichageOrientation.get();
  if (table == nullptr) return {};
  auto& orientations = TableDeBase<TXiOrientationEleve>(BaseMrv());
  const bool demande = AEntree == CO_DemandeFamilleT2 || AEntree == CO_DemandeFamilleT3;
  for (const uint32_t numero : table->ListeNumeros()) {
    const TypeAffichageOrientation& ligne = table->Donnees(numero);
    // The first row that matches both entry and rank settles the result, even if that result is
    // empty; no further row is tried.
    if (ligne.GenreOrientation != AEntree || ligne.Ordre != ARang) continue;
    if (ligne.NoOrientationEleve == 0 || !orientations.ArticleExiste(ligne.NoOrientationEleve))
      return {};
    const TypeOrientationEleve& orientation = orientations.Donnees(ligne.NoOrientationEleve);
    const std::string libelle = orientations.LibelleOrientation(ligne.NoOrientationEleve);
    if (demande && AReponse) {
      // The answer is the council's opinion on the wish, not the wish again.
      if (libelle.empty()) return {};
      // Opinion and detail are joined by a dash only when both exist: "Favorable" with a detail
      // gives "Favorable - " and the detail, while a detail without an opinion stands alone.
      std::string reponse = TexteAvisConseil(orientation.AvisConseil);
      if (!orientation.AvisDetaille.empty())
        reponse += (reponse.empty() ? "" : " - ") + orientation.AvisDetaille;
      return reponse;
    }
    // Only the family's requests have answers.
    if (AReponse) return {};
    std::string texte = libelle;
    // The council's decision is limited to its label unless the complete orientation is asked for;
    // other entries add speciality and option whenever they exist.
    if (AEntree != CO_DecisionConseil || affichage.AffichageOrientationComplete) {
      auto& specialites = TableDeBase<TXiSpecialite>(BaseMrv());
      if (orientation.NumeroSpecialite != 0 &&
          specialites.ArticleExiste(orientation.NumeroSpecialite))
        texte += " - " + specialites.Donnees(orientation.NumeroSpecialite).Libelle;
      if (orientation.NumeroOption != 0) {
        const std::string option =
            TableDeBase<TXiOption>(BaseMrv()).Libelle(orientation.NumeroOption);
        if (!option.empty()) texte += " - Opt. " + option;
      }
    }
    // A family's comment follows its wish after a dash, and is dropped when the wish has no label.
    // For the council's opinion, the comment goes in brackets and does not depend on the label.
    if (demande && !libelle.empty() && !orientation.Commentaire.empty())
      texte += " - " + orientation.Commentaire;
    if (AEntree == CO_AvisConseil && !orientation.Commentaire.empty())
      texte += " (" + orientation.Commentaire + ")";
    return texte;
  }
  return {};
}

// Writes the entries in the order given, skipping hidden ones. A shown entry takes its room even
// without a text, because the call asks for it in any case.
void TImprimableBulletin::ImprimerAppreciationsGenerales(TBlocImpression& ABloc, bool ATest,
                                                         std::initializer_list<uint32_t> AEntrees) {
  const TypeInfosAffichageBulletin& affichage = GetListeBulletin()->Affichage();
  for (const uint32_t entree : AEntrees) {
    if (!AppreciationGeneraleAffichee(entree)) continue;
    // The class's mention summary breaks between its mentions.
    const std::string_view separateur = entree == 7 && !EstBulletinEleve() ? "-" : " ";
    EcrireZoneTexte(ABloc, ATest, affichage.InfoAppreciationsGenerales[entree].IntituleBulletin,
                    false, separateur, true, TexteAppreciationGenerale(entree));
  }
}

// Looks up the text of a general appraisal. A stored appraisal comes first; only entry 7 has a
// fallback, the pupil's mention or, on a class's card, the count of mentions.
std::string TImprimableBulletin::TexteAppreciationGenerale(uint32_t AEntree) const {
  TListeBulletin* liste = GetListeBulletin();
  if (!AppreciationGeneraleAffichee(AEntree)) return {};
  const TXiAffichageApprGenerale* table = liste->Affichage().TableAffichageApprGenerale.get();
  if (table == nullptr) return {};
  for (const uint32_t numero : table->ListeNumeros()) {
    const TypeAffichageApprGenerale& ligne = table->Donnees(numero);
    // Rows number the appraisals from 1 while entries start at 0, so entry 6 is the row of rank 7.
    if (ligne.RangAppreciation != AEntree + 1) continue;
    auto& appreciations = TableDeBase<TXiAppreciation>(BaseMrv());
    if (ligne.NoArticleAppreciation != 0 &&
        appreciations.ArticleExiste(ligne.NoArticleAppreciation))
      return appreciations.Donnees(ligne.NoArticleAppreciation).Intitule;
    if (AEntree != 7) return {};
    if (EstBulletinEleve()) return ligne.MentionEleve;
    const TypeInfosImpression& infos = liste->FInfosSource;
    return ResumeMentions(infos.FNumeroClasse, infos.FDateDebut, infos.FDateFin);
  }
  return {};
}

// Counts the mentions given in the card's period to the pupils who belong to the class between the
// two dates. Three pupils with a label A and two with B give "3 A - 2 B".
std::string TImprimableBulletin::ResumeMentions(uint32_t AClasse, TDateTime ADebut,
                                                TDateTime AFin) const {
  const TListeBulletin* liste = GetListeBulletin();
  if (liste == nullptr) return {};
  auto& relations = TableDeBase<TXiRelationPeriodeNotationEleve>(BaseMrv());
  auto& mentions = TableDeBase<TXiMention>(BaseMrv());
  // Keyed by label, so the summary comes out in label order and two mentions with the same label
  // are counted together.
  std::map<std::string, uint32_t> comptes;
  const TypeEnsembleCardinal eleves =
      TableDeBase<TXiRelationRessourceEleve>(BaseMrv()).ElevesDeRessource(
          AClasse, TypeGenreRessource::Classe, ADebut, AFin);
  for (const uint32_t eleve : eleves) {
    // A pupil without a relation for the period, or whose relation has no mention, is left out of
    // the count.
    const uint32_t relation = relations.ChercherRelation(eleve, liste->FInfosSource.FNumeroPeriode);
    const uint32_t mention = relation == 0 ? 0 : relations.MentionDeRelation(relation);
    if (mention != 0) ++comptes[mentions.Libelle(mention)];
  }
  std::string resume;
  for (const auto& [libelle, nombre] : comptes) {
    if (!resume.empty()) resume += " - ";
    resume += std::to_string(nombre) + " " + libelle;
  }
  return resume;
}

// Writes a bold title followed by its text, or leaves ruled space where there is no text. Returns
// false and takes no room when title and text are both empty and AToujours is not set. The
// position moves with ATest as well, so measure and drawing follow the same path.
bool TImprimableBulletin::EcrireZoneTexte(TBlocImpression& ABloc, bool ATest,
                                          const std::string& ATitre, bool ATitreSeul,
                                          std::string_view ASeparateur, bool AToujours,
                                          const std::string& ATexte) {
  if (ATitre.empty() && ATexte.empty() && !AToujours) return false;
  const TOptionsBulletin& options = GetOptionsBulletin();
  const bool titreBlanc = SansBlancs(ATitre).empty();
  const bool texteBlanc = SansBlancs(ATexte).empty();
  // Space is kept in two cases: the zone is required but title and text are both blank, or lines
  // are asked for and the text is blank, except under a title meant to stand alone.
  const bool regle = (AToujours && titreBlanc && texteBlanc) ||
                     (options.FTracerLignes && texteBlanc && !ATitreSeul);
  TCanvas& canvas = ABloc.Canvas();
  const int32_t taille = HauteurLignePied();
  int32_t hauteurLigne = taille;
  // Ruled rows are at least 0.4 cm high, even with a small font.
  if (regle) hauteurLigne = std::max(hauteurLigne, ConvertisseurUnites().CentimetresEnPixelsY(0.4));
  // Reads the position and row height at the time of the call, so it must be called before the
  // position moves.
  const auto ligneCourante = [&] {
    return RectReduitDesMarges(
        {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
         ABloc.FRect.Top + ABloc.FPosLigneRef + hauteurLigne},
        true, false);
  };
  const TRect ligne = ligneCourante();
  canvas.Font.Style = fsBold;
  const std::string titre = ATitreSeul ? ATitre : ATitre + " : ";
  if (!ATest) TDessinImp::EcrireTexte(canvas, ligne, titre, KGauche, KCentre, true, ".");
  // The width is measured while the font is still bold, as the title is drawn. A title wider than
  // the line puts the text's start at the right edge and not beyond it.
  const int32_t debutTexte = std::min(ligne.Right, ligne.Left + canvas.TextWidth(titre));
  canvas.Font.Style = 0;
  if (regle) {
    // The line is drawn only if the option asks for it, but the room below is taken either way.
    const auto tracer = [&](int32_t AGauche) {
      if (ATest || !options.FTracerLignes) return;
      const int32_t y = ABloc.FRect.Top + ABloc.FPosLigneRef + hauteurLigne;
      TDessinImp::TracerTraitDeCouleur(canvas, AGauche, y, ligne.Right, y, clGray,
                                       TypeStylePen::psDash);
    };
    tracer(debutTexte);
    ABloc.FPosLigneRef += hauteurLigne;
    // An upright page gets a second row, started from the indent used for continued text instead
    // of after the title.
    if (GetOrientationCourante() == TPrinterOrientation::poPortrait) {
      tracer(ABloc.FRect.Left + taille);
      ABloc.FPosLigneRef += hauteurLigne;
    }
  } else {
    // The first line stands beside the title; the rest goes below it, indented by one font size,
    // and its height comes back to be added.
    const int32_t reste =
        EcrireTexteColonne(canvas, {debutTexte, ligne.Top, ligne.Right, ligne.Bottom},
                           ligne.Left + taille, ABloc.FRect.Bottom, ASeparateur, ATest, ATexte);
    ABloc.FPosLigneRef += hauteurLigne + reste;
  }
  // The gap after the zone grows with the font: a size of 20 and a factor of 0.5 add 10.
  ABloc.FPosLigneRef +=
      static_cast<int32_t>(static_cast<Extended>(taille) * options.FGonflageMargeTexteVertical);
  return true;
}

// Writes the first line of a text in APremiereLigne and the rest below it from AGaucheSuite.
// Returns the height of the rest only, 0 when one line is enough, so callers must add the first
// row themselves.
int32_t TImprimableBulletin::EcrireTexteColonne(TCanvas& ACanvas, const TRect& APremiereLigne,
                                                int32_t AGaucheSuite, int32_t ABas,
                                                std::string_view ASeparateur, bool ATest,
                                                const std::string& ATexte) const {
  std::vector<std::string> lignes;
  // The text is cut to the width of the first line, and only the first piece is kept as it is.
  TDessinImp::DecomposerTexteAvecRetourChariot(ACanvas, ATexte, lignes, ASeparateur,
                                               APremiereLigne.Right - APremiereLigne.Left);
  if (!ATest && !lignes.empty())
    TDessinImp::EcrireTexte(ACanvas, APremiereLigne, lignes.front(), KGauche, KCentre, true, ".");
  if (lignes.size() <= 1) return 0;
  // The other pieces are joined again and wrapped afresh, because the space below the first line
  // has a different width.
  std::string reste;
  for (size_t i = 1; i < lignes.size(); ++i) {
    if (i > 1) reste += ASeparateur;
    reste += lignes[i];
  }
  return EcrireTexteMultiLigne(ACanvas,
                               {AGaucheSuite, APremiereLigne.Bottom, APremiereLigne.Right, ABas},
                               ASeparateur, 0, nullptr, ATest, KGauche, reste);
}

// True when the card is blank or when none of the appraisals 0 to 6 and first-rank orientations 1
// to 6 has a text. A mention in entry 7 does not count.
bool TImprimableBulletin::SansTextePied() const {
  if (GetListeBulletin()->FBulletinVierge) return true;
  for (uint32_t entree = 0; entree <= 6; ++entree)
    if (!TexteAppreciationGenerale(entree).empty()) return false;
  for (uint32_t entree = 1; entree <= 6; ++entree)
    if (!TexteOrientation(entree, 1).empty()) return false;
  return true;
}

// The two-column form of EcrireZoneTexte, with titles on a row of their own. Mind the order of the
// arguments: the right text comes before the left one, while the left title comes first.
bool TImprimableBulletin::EcrireZoneTexteDouble(TBlocImpression& ABloc, bool ATest,
                                                const std::string& ATitreGauche,
                                                std::string_view ASeparateur, bool AToujours,
                                                const std::string& ATexteDroite,
                                                const std::string& ATexteGauche,
                                                const std::string& ATitreDroite) {
  if (ATitreGauche.empty() && ATitreDroite.empty() && ATexteGauche.empty() &&
      ATexteDroite.empty() && !AToujours)
    return false;
  const TOptionsBulletin& options = GetOptionsBulletin();
  const bool titres = !SansBlancs(ATitreGauche).empty() || !SansBlancs(ATitreDroite).empty();
  const bool textes = !SansBlancs(ATexteGauche).empty() || !SansBlancs(ATexteDroite).empty();
  // Unlike the single-column form, the ruling option applies here only when the whole closing part
  // has no text, not merely this zone.
  const bool regle =
      (AToujours && !titres && !textes) || (options.FTracerLignes && SansTextePied());
  TCanvas& canvas = ABloc.Canvas();
  const int32_t taille = HauteurLignePied();
  int32_t hauteurLigne = taille;
  if (regle) hauteurLigne = std::max(hauteurLigne, ConvertisseurUnites().CentimetresEnPixelsY(0.4));
  const auto rangee = [&] {
    return RectReduitDesMarges(
        {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
         ABloc.FRect.Top + ABloc.FPosLigneRef + hauteurLigne},
        true, false);
  };
  // Half of the row less a gap of 10 pixels: a row from 0 to 400 gives 0 to 190 on the left and
  // 200 to 400 on the right.
  const auto gauche = [&](TRect ARangee) {
    ARangee.Right = ARangee.Left + (ARangee.Right - ARangee.Left) / 2 - 10;
    return ARangee;
  };
  const auto droite = [&](TRect ARangee) {
    ARangee.Left += (ARangee.Right - ARangee.Left) / 2;
    return ARangee;
  };
  // The title row is taken only if one of the titles has visible text, so the later wishes of a
  // request follow directly under one another.
  if (titres) {
    canvas.Font.Style = fsBold;
    const TRect ligne = rangee();
    if (!ATest && !ATitreGauche.empty())
      TDessinImp::EcrireTexte(canvas, gauche(ligne), ATitreGauche, KGauche, KCentre, true, ".");
    if (!ATest && !ATitreDroite.empty())
      TDessinImp::EcrireTexte(canvas, droite(ligne), ATitreDroite, KGauche, KCentre, true, ".");
    ABloc.FPosLigneRef += hauteurLigne;
  }
  canvas.Font.Style = 0;
  if (regle) {
    // Only the left column is ruled. The row is read at each call, so the second line falls one
    // row below the first.
    const auto tracer = [&](int32_t ADebut) {
      if (ATest || !options.FTracerLignes) return;
      const TRect ligne = gauche(rangee());
      TDessinImp::TracerTraitDeCouleur(canvas, ADebut, ligne.Bottom, ligne.Right, ligne.Bottom,
                                       clGray, TypeStylePen::psDash);
    };
    tracer(gauche(rangee()).Left);
    ABloc.FPosLigneRef += hauteurLigne;
    if (GetOrientationCourante() == TPrinterOrientation::poPortrait) {
      tracer(ABloc.FRect.Left + taille);
      ABloc.FPosLigneRef += hauteurLigne;
    }
  } else {
    const TRect ligne = rangee();
    const TRect colonneGauche = gauche(ligne);
    const TRect colonneDroite = droite(ligne);
    const int32_t resteGauche =
        EcrireTexteColonne(canvas, colonneGauche, colonneGauche.Left + taille, ABloc.FRect.Bottom,
                           ASeparateur, ATest, ATexteGauche);
    const int32_t resteDroite =
        EcrireTexteColonne(canvas, colonneDroite, colonneDroite.Left + taille, ABloc.FRect.Bottom,
                           ASeparateur, ATest, ATexteDroite);
    // Both columns start on the same row and the taller one decides: with rows of 20 and rests of
    // 0 and 40, the zone takes 60.
    ABloc.FPosLigneRef += hauteurLigne + std::max(resteGauche, resteDroite);
  }
  ABloc.FPosLigneRef +=
      static_cast<int32_t>(static_cast<Extended>(taille) * options.FGonflageMargeTexteVertical);
  return true;
}

// Gathers the signature settings from two sources, the display data for the person responsible and
// FBulletin for the signature and the co-signatory.
void TImprimableBulletin::ImprimerSignataires(TBlocImpression& ABloc, bool ATest) {
  const TypeInfosAffichageBulletin& affichage = GetListeBulletin()->Affichage();
  ImprimerSignatures(ABloc, ATest,
                     {affichage.AffichageResponsable, affichage.InfoNomSignataire,
                      FBulletin.AfficherNomCoSignataire, FBulletin.NomCoSignataire,
                      FBulletin.AfficherSignature, FBulletin.AfficherCoSignature},
                     HauteurLignePied());
}

// Draws the picture for a rise, a steady level or a fall. Any other value, or a picture that
// cannot be found, leaves the cell as it is.
void TImprimableBulletin::DessinerEvolution(TCanvas& ACanvas, const TRect& ARect,
                                            TypeEvolution AEvolution) const {
  const char* nom = AEvolution == Hausse   ? "EvolutionEnHausse"
                    : AEvolution == sTable ? "EvolutionStable"
                    : AEvolution == Baisse ? "EvolutionEnBaisse"
                                           : nullptr;
  if (nom == nullptr) return;
  const std::vector<uint8_t> image = ImageEvolution(nom);
  if (image.empty()) return;
  // The picture is kept to a square reduced to 0.875, so that it does not touch the cell's frame.
  DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, 0.875), clNone, &image);
}

// Copies the bytes of a picture embedded in the main module; the result is empty when there is
// none of that name.
std::vector<uint8_t> TImprimableBulletin::ImageEvolution(const char* ANom) {
  const std::optional<std::string_view> octets =
      TRessources::DonneesBrutes(TRessources::ModulePrincipal(), ANom);
  if (!octets) return {};
  return {octets->begin(), octets->end()};
}

TImprimableBulletinTRV::TImprimableBulletinTRV(TRapport& ARapport, TBaseXiMrv& ABase,
                                               bool AModeConseil,
                                               TypeHttpRessource AGenreUtilisateur,
                                               uint32_t ANumeroUtilisateur,
                                               TypeGenreListe AGenreListe)
    : TImprimableBulletin(ARapport, ABase, AModeConseil, AGenreListe),
      FNumeroUtilisateur(ANumeroUtilisateur),
      FGenreUtilisateur(AGenreUtilisateur) {
  // Set once the base class is built. It makes ImprimerVieScolaire skip the check of the user's
  // rights, and the rights object made next is what InitialiserImpression hands to each list.
  FEditionWeb = true;
  FUtilisateur =
      TDroitsUtilisateurBulletin(ABase, AGenreUtilisateur, ANumeroUtilisateur, AModeConseil);
}

// The web edition follows the report's options and not the card's display data. The choice also
// reaches the ruled zones of the closing part, which add a second row on upright pages.
TPrinterOrientation TImprimableBulletinTRV::GetOrientationCourante() {
  return FRapport->Options().FOrientation;
}

// Same area and result as the base version, but the header is told which user the card is printed
// for.
int32_t TImprimableBulletinTRV::ImprimerEnteteBulletin(TBlocImpression& ABloc, bool APremierePage,
                                                       bool ATestHauteur) {
  const TListeBulletin* liste = GetListeBulletin();
  if (!liste) return 0;
  const TRect rect{ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
                   ABloc.FRect.Bottom};
  return TEnteteBulletin::Imprimer(*this, BaseMrv(), ABloc.Canvas(), rect, liste->FInfosSource,
                                   APremierePage, ATestHauteur,
                                   &FRapport->ReservationRectsNumeroPage(), "", FGenreUtilisateur,
                                   FNumeroUtilisateur, liste->FGenreBulletin == impBulletinClasse);
}

}  // namespace calvane
