/*
 * Gathers the lines of a pupil's grade transcript into a list and prints that list as titled
 * columns, rows and a foot. InitialiserImpression queues the lists; ConstruireAffichage builds a
 * list's content on first need and keeps it. InitialiserColonnes must come before the rows, since
 * it lays out the columns and fixes the row height and the grade font sizes. ImprimerListe then
 * walks the list's vertical cursor, with the foot as the element after the last row. The drawing
 * methods share ABloc.FPosLigneRef, and titles and foot have a test mode that returns their height
 * and puts that position back.
 */
#include "web/impression/ImprimableReleve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/CouleurNouvellePeriode.h"
#include "shared/images/Couleurs.h"
#include "web/impression/EnteteBulletinReleve.h"

namespace calvane {

namespace {

// Horizontal alignments: left, right, centre.
constexpr int32_t KReleveGauche = 0;
constexpr int32_t KReleveDroite = 1;
// Column identifiers of a transcript.
constexpr int32_t KColMatiere = 0;
// Fixed columns sit at zero and below; the assessments take the positive identifiers, 1 for the
// first, so the sign alone tells ImprimerTitres and ImprimerLigne which kind of column they are
// on.
constexpr int32_t KColSousService = -1;
constexpr int32_t KColMoyenneEleve = -2;
constexpr int32_t KColMoyenneClasse = -3;
// Period columns count downwards from their first identifier, so the second semester is -5
// although it has no constant of its own.
constexpr int32_t KColSemestre1 = -4;
// The second trimester is likewise -7, between the two named ones. PeriodeDeColonne depends on
// semesters and trimesters staying contiguous from -4 to -8.
constexpr int32_t KColTrimestre1 = -6;
constexpr int32_t KColTrimestre3 = -8;
constexpr int32_t KColMoyenneInf = -9;
constexpr int32_t KColMoyenneSup = -10;
constexpr int32_t KColAppreciation = -11;
// The light grey behind the date of an assessment outside the shown periods.
constexpr TColor KGrisDateReleve = 14803425;
// The button-face grey of a greyed grouping strip.
constexpr TColor KGrisRegroupement = 0xF0F0F0;

// Pads on the left to five characters, so "12.5" becomes " 12.5". A longer text is not shortened
// to five, but the buffer cuts it after 31 characters.
std::string JustifieReleve(const std::string& ATexte) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%5s", ATexte.c_str());
  return texte;
}

// The period of a period-average column (1 to 3), 0 for any other column.
int32_t PeriodeDeColonne(int32_t AIdentifiant) {
  // The identifiers decrease, so the upper bound is the first semester and the lower bound the
  // last trimester.
  if (AIdentifiant > KColSemestre1 || AIdentifiant < KColTrimestre3) return 0;
  // Worked through: -5 gives -4 + 5 + 1 = 2, the second semester; -8 fails the first test and
  // gives -6 + 8 + 1 = 3, the third trimester.
  return AIdentifiant >= KColSemestre1 - 1 ? KColSemestre1 - AIdentifiant + 1
                                           : KColTrimestre1 - AIdentifiant + 1;
}

// The small texts of a grade cell, top to bottom, each in a slice of the cell: comment, date,
// coefficient, as the template shows them; the value takes the last slice.
std::vector<std::string> PetitsTextesNote(const TypeInfosReleve& AReleve,
                                          const TypeAffichageReleveNote& ANote) {
  // The number of texts depends on the template and the transcript, not on the grade: an empty
  // text still takes its slice. AjusterPolicesNotes relies on this when it counts the slices with
  // an empty grade.
  std::vector<std::string> petits;
  if (AReleve.Maquette.AfficherCommentaire) petits.push_back(ANote.CommentaireDevoir);
  if (AReleve.Maquette.AfficherDateDevoir) petits.push_back(TexteDateNote(ANote));
  if (AReleve.Maquette.AfficherCoefficients && AReleve.IlyaDesCoefficientsAutresQue1)
    petits.push_back(TexteCoefficientNote(ANote, true));
  return petits;
}

// An empty text counts as blank, as does one made of spaces; a tab does not.
bool TexteReleveBlanc(const std::string& ATexte) {
  return ATexte.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

// Periods are numbered from 1 while the colour table starts at 0. A number outside the table gives
// white, so a caller may paint with the result without checking it first.
TColor CouleurPeriodeReleve(int32_t APeriode) {
  // The test against 1 comes first, so that a negative period is never converted to a huge
  // unsigned index.
  if (APeriode < 1 || static_cast<size_t>(APeriode) > CouleursPeriodesCalendrier.size())
    return clWhite;
  return CouleursPeriodesCalendrier[static_cast<size_t>(APeriode - 1)];
}

TListeReleve::TListeReleve(TBaseXiMrv& ABase, const TypeInfosImpression& AInfos,
                           TOptionsReleve& AOptions, TypeGenreReleveImp AGenreReleve,
                           TDateTime ADateMax)
    : TListeBulletinReleve(AInfos, AOptions),
      FGenreReleve(AGenreReleve),
      FDateMax(ADateMax),
      FBase(ABase) {
  // A provisional count; ConstruireAffichage replaces it with the number of visible lines.
  FNombreElementsVertical = 1;
  // Starting sizes, brought from tenths of a pixel to pixels. AjusterPolicesNotes adjusts them to
  // the cells once the row height is known, and an empty transcript keeps them as they are.
  FTailleNotesEnPixels = FTailleCommentairesNotesEnPixels =
      AOptions.FPolice.TailleSouhaiteeEnPixels() / 10;
}

// Fills FAffichage and FLignes from the base. The steps follow one another: build the transcript,
// order it, compute the general averages, then keep the visible lines.
void TListeReleve::Construire() {
  SetGlobalesPeriodes(FBase);
  // The calls below do not receive FAffichage as an argument; the guard made on it has to stay in
  // scope until the lines have been read.
  const TGardeInfosAffichageReleve garde(FAffichage);
  ConstruireReleve(FBase, FInfosSource.FNumeroClasse, FInfosSource.FNumeroEleve, false, FDateMax,
                   FUtilisateur);
  OrdonnerReleve(FBase, true);
  CalculerMoyennesGeneralesReleve(FBase, FInfosSource.FNumeroClasse, FInfosSource.FNumeroEleve,
                                  FDateMax);
  // Clearing first lets the list be built again without doubling its lines. They are kept as
  // copies, so the pointers given by LigneCourante stay good after the guard has ended, until the
  // next build.
  FLignes.clear();
  for (const TypeAffichageReleveService& ligne : LignesReleve())
    if (ligne.EstVisible) FLignes.push_back(ligne);
}

// Rebuilds the whole transcript before answering, so it is costly to call; ConstruireAffichage
// stores its answer in FReleveVide. Lines without a single assessment column also make an empty
// transcript.
bool TListeReleve::ListeVide() {
  Construire();
  return FAffichage.InfosReleve.NombreMaxDevoirs <= 0 || FLignes.empty();
}

// May be called from anywhere that needs the content, and several methods do so first thing: after
// the first call it returns at once and leaves the vertical cursor where it is.
void TListeReleve::ConstruireAffichage() {
  if (FAffichageConstruit) return;
  FReleveVide = ListeVide();
  // An empty transcript has no line to walk, but still has its foot, which then carries the
  // message saying so.
  FNombreElementsVertical = FReleveVide ? 0 : static_cast<int32_t>(FLignes.size());
  // The foot is one more step of the vertical walk after the last line; LigneCourante returns null
  // there, and that is how ImprimerListe recognises it.
  FAvecPiedDeListe = true;
  FAffichageConstruit = true;
  InitialiserParcoursVertical(0);
}

// The margins are a share of the grade font size, rounded down: 20 pixels at a factor of 0.15 give
// 3. They therefore change when AjusterPolicesNotes changes that size.
int32_t TListeReleve::GetMargesV() const {
  return static_cast<int32_t>(FTailleNotesEnPixels * FOptions->FGonflageMargeTexteVertical);
}

int32_t TListeReleve::GetMargesH() const {
  return static_cast<int32_t>(FTailleNotesEnPixels * FOptions->FGonflageMargeTexteHorizontal);
}

TRect TListeReleve::RectReduitDesMargesStandard(const TRect& ARect) const {
  return {ARect.Left + GetMargesH(), ARect.Top + GetMargesV(), ARect.Right - GetMargesH(),
          ARect.Bottom - GetMargesV()};
}

// Null means that the transcript is empty or that the cursor has passed the last line and stands
// on the foot. A negative cursor becomes a huge index and gives null too.
const TypeAffichageReleveService* TListeReleve::LigneCourante() const {
  const auto indice = static_cast<size_t>(FIndiceParcoursVertical);
  return FReleveVide || indice >= FLignes.size() ? nullptr : &FLignes[indice];
}

// Uses the same condition as the strip drawn in ImprimerLigne; InitialiserColonnes widens the
// subject column on this answer, so the two must agree.
bool TListeReleve::ExisteUnRegroupement() {
  if (!FAffichage.InfosReleve.Maquette.AppliquerOrdreMatiereBulletin) return false;
  return std::any_of(FLignes.begin(), FLignes.end(), [](const TypeAffichageReleveService& ALigne) {
    return ALigne.RangSurMatiere != 0;
  });
}

// Finds the group of a line by comparing RangAffichageServiceInfo over the whole list, and also
// gives the line's place in it. With the values 7, 7, 7, 9 and index 2, it returns 3 and sets
// ANombreServicesAvant to 2.
int32_t TListeReleve::NombreCellulesServiceDIndice(int32_t AIndice,
                                                   int32_t& ANombreServicesAvant) const {
  ANombreServicesAvant = 0;
  // An index outside the list, such as the foot's, is treated as a group of one line with nothing
  // before it.
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FLignes.size()) return 1;
  const uint32_t info = FLignes[static_cast<size_t>(AIndice)].RangAffichageServiceInfo;
  int32_t nombre = 0;
  for (size_t i = 0; i < FLignes.size(); ++i) {
    if (FLignes[i].RangAffichageServiceInfo != info) continue;
    if (static_cast<int32_t>(i) < AIndice) ++ANombreServicesAvant;
    ++nombre;
  }
  return std::max(nombre, 1);
}

std::string TListeReleve::GetNomDocument() const {
  return NomDocument(FBase);
}

// Simulates the paging for a trial row height and returns the number of pages needed. The foot's
// height is taken from the last page alone, the one where the foot is printed.
int32_t TListeReleve::NombrePagesPourHauteurCellule(int32_t ATaillePiedDeListe,
                                                    int32_t AHauteurPremierePage,
                                                    int32_t AHauteurPagesSuivantes,
                                                    Extended AHauteurCellule) {
  // The height comes in tenths of a centimetre, hence the division by 10. At least one pixel is
  // kept, so that a tiny height does not give blocks of no height.
  const int32_t rangee =
      std::max(1, ConvertisseurUnites().CentimetresEnPixelsY(AHauteurCellule / 10));
  const bool insecable = !FOptions->FSsServiceSecable;
  // The heights of the blocks that may not be split: a whole service group, or one line of a
  // group taller than a page.
  std::vector<int32_t> blocs;
  // The step relies on the lines of a group following one another: at a group's first line, the
  // whole group is added and skipped in one go.
  for (size_t i = 0; i < FLignes.size();) {
    int32_t avant = 0;
    const int32_t groupe =
        insecable ? NombreCellulesServiceDIndice(static_cast<int32_t>(i), avant) : 1;
    const int32_t hauteur = groupe * rangee;
    // A group has to fit on both kinds of page to stay whole, since nothing says yet on which one
    // it will fall. Otherwise its lines are added one by one, each turn finding the same group
    // again.
    if (groupe > 1 && hauteur <= std::min(AHauteurPremierePage, AHauteurPagesSuivantes)) {
      blocs.push_back(hauteur);
      i += static_cast<size_t>(groupe);
    } else {
      blocs.push_back(rangee);
      ++i;
    }
  }
  // A list that never fits stops the count at a bound rather than looping.
  constexpr int32_t KPagesMax = 1000;
  // Tries one page, then two, and so on, starting again from the first block because the foot
  // moves with the last page. Eight rows of 100 with pages of 500 then 700 and a foot of 200: one
  // page holds 3 rows; two pages hold 5 and then 5, so the answer is 2.
  for (int32_t pages = 1; pages < KPagesMax; ++pages) {
    size_t suivant = 0;
    for (int32_t page = 1; page <= pages; ++page) {
      int32_t disponible = page == 1 ? AHauteurPremierePage : AHauteurPagesSuivantes;
      if (page == pages) disponible -= ATaillePiedDeListe;
      int32_t utilise = 0;
      while (suivant < blocs.size() && utilise + blocs[suivant] <= disponible)
        utilise += blocs[suivant++];
    }
    // Without any block this already holds for the first trial, which gives one page if there are
    // no lines.
    if (suivant >= blocs.size()) return pages;
  }
  // Reached, for instance, when a single row is taller than a page: the simulation then stays on
  // that row whatever the number of pages.
  return KPagesMax;
}

TImprimableReleve::TImprimableReleve(TRapport& ARapport, TBaseXiMrv& ABase,
                                     TypeGenreListe AGenreListe)
    : TImprimableBulletinReleve(ARapport, ABase, std::make_unique<TOptionsReleve>(0)),
      FGenreListe(AGenreListe) {}

// The printable's methods read their options through here, so options of another class raise an
// exception at the first use instead of being read as something they are not.
TOptionsReleve& TImprimableReleve::GetOptionsReleve() const {
  auto* options = dynamic_cast<TOptionsReleve*>(&Options());
  if (!options) throw EInvalidCast("Les options ne sont pas celles d'un relevé");
  return *options;
}

// Null when there is no current list or when it is of another class. ImprimerLigne and the methods
// that draw the parts of the foot use the result without a test, because ImprimerListe and
// ImprimerPiedReleve have checked it before calling them.
TListeReleve* TImprimableReleve::GetListeReleve() const {
  return dynamic_cast<TListeReleve*>(GetListeCourante());
}

std::unique_ptr<TListeReleve> TImprimableReleve::CreerListeReleve(const TypeInfosImpression& AInfos,
                                                                  TypeGenreReleveImp AGenre) {
  return std::make_unique<TListeReleve>(BaseMrv(), AInfos, GetOptionsReleve(), AGenre, 0);
}

// Prepares the lists before handing over to the inherited initialisation, which comes last so that
// it finds them in place. Emptying the sources first keeps a second run from printing the
// transcripts twice.
void TImprimableReleve::InitialiserImpression() {
  SauverContexteNotation();
  FSourcesListes.Vider();
  TReservationRectsNumeroPage& reservations = FRapport->ReservationRectsNumeroPage();
  reservations.FPolice.FNom = GetOptionsReleve().FPolice.FNom;
  reservations.FLibellePage = false;
  // Zero until ImprimerListe measures the page; meanwhile HauteurLigneCourante finds no group that
  // fits and answers with a single row.
  FHauteurBlocContenuCourant = 0;
  // A source of another class adds no list here, and the inherited initialisation still runs.
  if (auto* source = dynamic_cast<TSourceImprimableEleveClasse*>(SourceImprimable())) {
    for (const TypeInfosImpression& infos : source->FListeInfosEleveClasse.Items()) {
      // Entries without a pupil have no transcript. They are skipped before the period check and
      // do not move the progress forward.
      if (infos.FNumeroEleve == 0) continue;
      VerifierGenreNotationPeriode(infos.FNumeroClasse, infos.FNumeroPeriode);
      FSourcesListes.AjouterListe(CreerListeReleve(infos, impReleveDevoirs), false);
      FRapport->Progresser(1);
    }
  }
  TImprimableBulletinReleve::InitialiserImpression();
}

// The orientation belongs to the template, which is known once the transcript is built; asking for
// the orientation can thus be what triggers the building.
TPrinterOrientation TImprimableReleve::GetOrientationCourante() {
  TListeReleve* liste = GetListeReleve();
  if (!liste) return TImprimableBulletinReleve::GetOrientationCourante();
  liste->ConstruireAffichage();
  return liste->Affichage().InfosReleve.Maquette.OrientationPortrait
             ? TPrinterOrientation::poPortrait
             : TPrinterOrientation::poLandscape;
}

// Sets the name, height, style, colour and orientation together, so a call also undoes whatever
// the preceding drawing left on the canvas, including a size lowered by ReduirePolice.
void TImprimableReleve::Police(TCanvas& ACanvas, bool AGras) const {
  const TOptionsReleve& options = GetOptionsReleve();
  ACanvas.Font.Nom = options.FPolice.FNom;
  ACanvas.Font.Hauteur = -(options.FPolice.TailleSouhaiteeEnPixels() / 10);
  ACanvas.Font.Style = AGras ? fsBold : 0;
  ACanvas.Font.Couleur = clBlack;
  ACanvas.Font.Orientation = 0;
}

// Takes whole points and passes tenths, so 2 becomes -20. The reduction starts from the size in
// the options and not from the canvas, so two calls in a row do not add up.
void TImprimableReleve::ReduirePolice(TCanvas& ACanvas, int32_t APoints) const {
  ACanvas.Font.Hauteur = -(GetOptionsReleve().FPolice.TailleSouhaiteeEnPixels(-10 * APoints) / 10);
}

int32_t TImprimableReleve::NombreColonnesMoyennes() const {
  const TListeReleve* liste = GetListeReleve();
  return liste
             ? const_cast<TListeReleve*>(liste)->Affichage().InfosReleve.NbColonnesMoyennesAffichees
             : 0;
}

// Rebuilds the columns on each call, and on the first one for a list also settles the row height
// and the fonts. The order in which columns are added matters: ImprimerLigne finds an average by
// its column's rank, and the titles expect the grade columns to be side by side.
void TImprimableReleve::InitialiserColonnes(TBlocImpression& ABloc) {
  TImprimableBulletinReleve::InitialiserColonnes(ABloc);
  TListeReleve* liste = GetListeReleve();
  if (!liste) return;
  liste->ConstruireAffichage();
  // True while nothing has been printed and the row height is still unset. Later calls rebuild the
  // columns but keep the height and font sizes, so the rows look the same from page to page.
  const bool debut = liste->FIndiceParcoursVertical == 0 && liste->FHauteurCelluleEnPixels == 0;
  const TypeInfosReleve& releve = liste->Affichage().InfosReleve;
  const TypeMaquetteReleve& modele = releve.Maquette;
  const TOptionsReleve& options = GetOptionsReleve();
  TCanvas& canvas = ABloc.Canvas();
  TColonnesImprimableListe& colonnes = liste->Colonnes();
  colonnes.SupprimerColonnes();
  Police(canvas, false);
  // A grouping strip takes one line's width at the subject's left.
  const int32_t w0 = canvas.TextWidth("EEEEEEEEEEEEEEEEEEEEEE") +
                     (liste->ExisteUnRegroupement() ? LargeurBandeRegroupement(*liste) : 0);
  // The grades are written in bold, so their column is measured in bold, on the widest usual
  // value.
  Police(canvas, true);
  int32_t wn = 2 * liste->GetMargesH() + canvas.TextWidth("99.99");
  // Leaves room for a scale beside the grade, two points smaller as EcrireValeurNote writes it.
  if (releve.IlyaDesNotesAutresQueSur20 && !options.FAvecLigneBareme) {
    ReduirePolice(canvas, 2);
    wn += canvas.TextWidth("/100");
  }
  Police(canvas, false);
  colonnes.AjouterColonne(KColMatiere, w0, 0);
  if (releve.IlyaDesSousServices) colonnes.AjouterColonne(KColSousService, w0 / 3, 0);
  // An empty transcript gets no assessment column, whatever the maximum says.
  const int32_t n = liste->FReleveVide ? 0 : releve.NombreMaxDevoirs;
  const bool appreciations = modele.AfficherAppreciations && !options.FAppreciationAnnexe;
  const bool moyenneEleve =
      releve.ColonneAffichee(CMR_MoyenneEleve) || releve.ColonneAffichee(CMR_MoyenneAnnuelle);
  // Period averages by the class's genre: trimesters, else semesters.
  const bool parPeriodes = releve.ColonneAffichee(CMR_Periode1);
  const bool trimestres = parPeriodes && releve.ColonneAffichee(CMR_Periode3);
  const int32_t periodes = !parPeriodes ? 0 : trimestres ? 3 : 2;
  // This count must follow the columns added further down; one forgotten here would make the
  // remaining width too large.
  int32_t moyennes = periodes;
  if (moyenneEleve) ++moyennes;
  if (releve.ColonneAffichee(CMR_MoyenneClasse)) ++moyennes;
  if (releve.IlyaLesMoyennesInfSup) moyennes += 2;
  // The width left once the columns are placed. With 1900 visible, 500 already taken, wn at 80, 3
  // averages, 8 grades and the appreciations: 1900 - 500 - 880 - 240 = 280.
  int32_t reste = colonnes.LargeurVisible() - colonnes.LargeurDesColonnes() - wn * (moyennes + n) -
                  (appreciations ? 3 * wn : 0);
  // The widths adapt when the columns overflow or a full page is asked for; otherwise the average
  // and grade columns keep the measured width.
  const TypeOptionsColonne option = reste <= 0 || options.FPleinePage
                                        ? impLargeurAdaptative | impHorsCadreAutorise
                                        : impHorsCadreAutorise;
  // Blank columns fill the remaining width when the grid is wanted: 280 / 80 gives 3. They take
  // the identifiers after the last assessment, which ImprimerLigne recognises and leaves empty.
  const int32_t grilles = reste > 0 && options.FQuadrillage ? reste / wn : 0;
  if (moyenneEleve) colonnes.AjouterColonne(KColMoyenneEleve, wn, option);
  // Identifiers go down with the period, as PeriodeDeColonne expects: trimesters give -6, -7, -8
  // and semesters -4, -5.
  for (int32_t k = 0; k < periodes; ++k)
    colonnes.AjouterColonne((trimestres ? KColTrimestre1 : KColSemestre1) - k, wn, option);
  if (releve.ColonneAffichee(CMR_MoyenneClasse))
    colonnes.AjouterColonne(KColMoyenneClasse, wn, option);
  if (releve.IlyaLesMoyennesInfSup) {
    // The upper average must come right after the lower one: ImprimerTitres stretches the "Classe"
    // title over this column and the next.
    colonnes.AjouterColonne(KColMoyenneInf, wn, option);
    colonnes.AjouterColonne(KColMoyenneSup, wn, option);
  }
  for (int32_t i = 1; i <= n + grilles; ++i) colonnes.AjouterColonne(i, wn, option);
  if (appreciations)
    colonnes.AjouterColonne(KColAppreciation, 3 * wn, impLargeurAdaptative | impHorsCadreAutorise);
  colonnes.AdapterColonnesSurLargeur();

  if (debut) {
    // The first page of the transcript: the row height that adds no page.
    ABloc.FReserve = GetTailleReserveSousListe(ABloc, true);
    // Titles and foot are measured in test mode, so nothing is drawn and the position does not
    // move. Both title heights are needed, as a first page may have another header than the
    // following ones.
    const int32_t suivante = ImprimerTitres(ABloc, false, true);
    const int32_t premiere = ImprimerTitres(ABloc, EstPremierePageDocument(), true);
    const int32_t pied = ImprimerPiedReleve(ABloc, true);
    liste->CalculerHauteurCelluleBase(ABloc, pied, premiere, suivante);
    // Has to come after the row height, from which the height of the slices is taken.
    if (!liste->FReleveVide) AjusterPolicesNotes(ABloc, *liste);
  }
}

// Looks for one size for the values and one for the small texts that suit the whole table, so that
// a long text in one cell lowers them everywhere rather than giving cells of uneven size.
void TImprimableReleve::AjusterPolicesNotes(TBlocImpression& ABloc, TListeReleve& AListe) {
  const TColonnesImprimableListe& colonnes = AListe.Colonnes();
  int32_t largeur = 0;
  // The first assessment column serves as the gauge for the others. Without one, the sizes set at
  // construction remain.
  for (int32_t n = 0; n < colonnes.GetNbColonnes() && largeur == 0; ++n)
    if (colonnes.GetColonneParNum(n).FIdentifiant > 0) largeur = colonnes.GetLargeurColonne(n);
  if (largeur <= 0) return;
  const TGardeInfosAffichageReleve garde(AListe.Affichage());
  const TypeInfosReleve& releve = AListe.Affichage().InfosReleve;
  const TOptionsReleve& options = GetOptionsReleve();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  // An empty grade is enough to count the slices; the added one is for the value.
  const int32_t tranches = static_cast<int32_t>(PetitsTextesNote(releve, {}).size()) + 1;
  const int32_t tranche = AListe.FHauteurCelluleEnPixels / tranches;
  // Only the dimensions of this zone matter, so it starts at the origin. A row of 90 pixels with
  // comment and date has 3 slices of 30; margins of 3 leave 24 in height.
  const TRect zone{0, 0, largeur - 2 * AListe.GetMargesH(), tranche - 2 * AListe.GetMargesV()};
  int32_t valeur = options.FPolice.TailleSouhaiteeEnPixels() / 10;
  int32_t petit = options.FPolice.TailleSouhaiteeEnPixels(-10) / 10 - 1;
  // Every grade and average of the table, each text lowering its slice's height till it fits.
  const auto abaisser = [&](int32_t& AHauteur, bool AGras, const std::string& ATexte) {
    // A blank text has nothing to fit and must not influence the size.
    if (TexteReleveBlanc(ATexte)) return;
    Police(canvas, AGras);
    canvas.Font.Hauteur = -AHauteur;
    // Measured at the size reached so far and kept only if smaller, so the size can go down from
    // one text to the next but never up.
    AHauteur = std::min(AHauteur, TDessinImp::CalculerTaillePolice(canvas, zone, ATexte));
  };
  for (const TypeAffichageReleveService& ligne : AListe.Lignes())
    for (const TypeAffichageReleveNote& note : CellulesLigneReleve(ligne)) {
      for (const std::string& texte : PetitsTextesNote(releve, note)) abaisser(petit, false, texte);
      abaisser(valeur, true, TexteNote(BaseMrv(), ligne, note));
    }
  // The measuring changed the canvas font; the caller gets back the one it had.
  canvas.Font = police;
  // The options' minimum wins over the fit: below it the size stops going down, even if some text
  // remains too large for its slice.
  const int32_t minimum = options.FPolice.TailleMinEnPixels() / 10;
  AListe.FTailleNotesEnPixels = std::max(valeur, minimum);
  AListe.FTailleCommentairesNotesEnPixels = std::max(petit, minimum);
}

// The strip's text is written vertically, so the strip is as wide as a line is high, plus the
// vertical margin on both sides: 20 pixels at a factor of 0.15 give 20 + 2 * 3 = 26.
int32_t TImprimableReleve::LargeurBandeRegroupement(const TListeReleve& AListe) const {
  const int32_t taille = GetOptionsReleve().FPolice.TailleSouhaiteeEnPixels() / 10;
  return taille + 2 * static_cast<int32_t>(taille * AListe.FOptions->FGonflageMargeTexteVertical);
}

// AHaut is relative to the block, like FPosLigneRef, while the result is in canvas coordinates.
// ANumColonne is the column's rank, not its identifier.
TRect TImprimableReleve::Cellule(const TBlocImpression& ABloc, int32_t ANumColonne, int32_t AHaut,
                                 int32_t AHauteur) const {
  const TColonnesImprimableListe& colonnes = GetListeReleve()->Colonnes();
  const int32_t gauche = ABloc.FRect.Left + colonnes.GetOffsetColonne(ANumColonne);
  return {gauche, ABloc.FRect.Top + AHaut, gauche + colonnes.GetLargeurColonne(ANumColonne),
          ABloc.FRect.Top + AHaut + AHauteur};
}

// Returns the header's height without moving the position; ImprimerTitres adds it.
int32_t TImprimableReleve::ImprimerEnteteReleve(TBlocImpression& ABloc, bool APremierePage,
                                                bool ATestHauteur) {
  const TListeReleve* liste = GetListeReleve();
  if (!liste) return 0;
  const TRect rect{ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
                   ABloc.FRect.Bottom};
  return TEnteteReleve::Imprimer(
      *this, BaseMrv(), ABloc.Canvas(), rect, liste->FInfosSource, APremierePage, ATestHauteur,
      &FRapport->ReservationRectsNumeroPage(), TypeHttpRessource::HttpRessource_Aucune);
}

// Draws or measures the page header and the two title lines above the table. In test mode the
// position is restored and just the height returned; otherwise the position ends below the titles.
// An empty transcript has the header alone.
int32_t TImprimableReleve::ImprimerTitres(TBlocImpression& ABloc, bool APremierePage, bool ATest) {
  TListeReleve* liste = GetListeReleve();
  if (!liste) return 0;
  const int32_t depart = ABloc.FPosLigneRef;
  ABloc.FPosLigneRef += ImprimerEnteteReleve(ABloc, APremierePage, ATest);
  if (!liste->FReleveVide) {
    const int32_t ligne = liste->GetHauteurLigne();
    if (!ATest) {
      TCanvas& canvas = ABloc.Canvas();
      Police(canvas, true);
      const TypeInfosReleve& releve = liste->Affichage().InfosReleve;
      const TColonnesImprimableListe& colonnes = liste->Colonnes();
      const int32_t haut = ABloc.FPosLigneRef;
      int32_t premiereNote = -1, derniereNote = -1;
      for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
        const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
        TRect cellule = Cellule(ABloc, n, haut, 2 * ligne);
        // Assessment columns have no title of their own; their range is noted here and gets a
        // common title after the loop. The blank grid columns are positive too and so belong to
        // it.
        if (id > 0) {
          if (premiereNote < 0) premiereNote = n;
          derniereNote = n;
          continue;
        }
        if (const int32_t periode = PeriodeDeColonne(id); periode > 0) {
          // The empty title cell comes first, and the coloured area is then laid inside it, set
          // back by an eighth of the height: 6 pixels for a cell of 48.
          EcrireCelluleTitre(canvas, cellule, true, clWhite, "");
          const int32_t retrait = cellule.Height() / 8;
          const TRect interieur{cellule.Left + retrait, cellule.Top + retrait,
                                cellule.Right - retrait, cellule.Bottom - retrait};
          if (!EstNoirEtBlanc())
            TDessinImp::PeindreRect(canvas, interieur, CouleurPeriodeReleve(periode));
          const int32_t minimum = GetOptionsReleve().FPolice.TailleMinEnPixels() / 10;
          const std::string titrePeriode = releve.AbrevPeriode + std::to_string(periode);
          // Without coefficients to show, the period's title has the whole inner area to itself.
          if (!liste->Affichage().AfficherCoefficientsPeriode) {
            EcrireTexteAjusteAvecMarges(canvas, interieur, titrePeriode, minimum, KAlignCentre,
                                        KAlignCentre, true, ".");
            continue;
          }
          // Unequal period coefficients: the title over the period's coefficient, between
          // parentheses, as narrow as a grade column asks.
          const int32_t milieu = interieur.Top + interieur.Height() / 2;
          EcrireTexteAjusteAvecMarges(canvas,
                                      {interieur.Left, interieur.Top, interieur.Right, milieu},
                                      titrePeriode, minimum, KAlignCentre, KAlignCentre, true, ".");
          Police(canvas, false);
          EcrireTexteAjusteAvecMarges(
              canvas, {interieur.Left, milieu, interieur.Right, interieur.Bottom},
              "(" +
                  ValeurCoefficientReleve(
                      liste->Affichage().CoefficientPeriode[static_cast<size_t>(periode - 1)]) +
                  ")",
              minimum, KAlignCentre, KAlignCentre, true, ".");
          // The coefficient was written in normal weight; the next titles need the bold font
          // again.
          Police(canvas, true);
          continue;
        }
        std::string titre;
        switch (id) {
          case KColMatiere:
            titre = "Matières";
            break;
          case KColMoyenneEleve:
            titre = "Moy. élève";
            break;
          case KColMoyenneClasse:
            titre = "Moy. classe";
            break;
          case KColMoyenneInf:
            titre = "M. Inf.";
            // The lower and upper averages keep the second title line, the first being taken by
            // the "Classe" title they share.
            cellule.Top += ligne;
            break;
          case KColMoyenneSup:
            titre = "M. Sup.";
            cellule.Top += ligne;
            break;
          case KColAppreciation:
            titre = "Appréciations";
            break;
          // The sub-service column ends up here and gets an empty title cell.
          default:
            break;
        }
        EcrireCelluleTitre(canvas, cellule, true, clWhite, titre);
        if (id == KColMoyenneInf) {
          TRect classe = Cellule(ABloc, n, haut, ligne);
          classe.Right = Cellule(ABloc, n + 1, haut, ligne).Right;
          EcrireCelluleTitre(canvas, classe, true, clWhite, "Classe");
        }
      }
      if (premiereNote >= 0) {
        TRect devoirs = Cellule(ABloc, premiereNote, haut, ligne);
        devoirs.Right = Cellule(ABloc, derniereNote, haut, ligne).Right;
        // The short label is chosen when the word and its two margins exceed the joint width, as
        // can happen with a single narrow column.
        const std::string titre =
            canvas.TextWidth("Devoirs") > devoirs.Width() - 2 * liste->GetMargesH() ? "Dev"
                                                                                    : "Devoirs";
        EcrireCelluleTitre(canvas, devoirs, false, clWhite, titre);
        TRect bareme = devoirs;
        bareme.Top += ligne;
        bareme.Bottom += ligne;
        std::string sousTitre = releve.Maquette.TitreDevoirBareme;
        const std::string balise = "<<Barème>>";
        // The template's text may carry a mark for the scale; its first occurrence is replaced by
        // the current scale in whole units, and a text without the mark is printed as it is.
        if (const size_t position = sousTitre.find(balise); position != std::string::npos)
          sousTitre.replace(position, balise.size(),
                            std::to_string(UnitesNote(BaremeNotationReleve(BaseMrv()))));
        Police(canvas, false);
        EcrireCelluleTitre(canvas, bareme, false, clWhite, sousTitre);
        TDessinImp::EncadrerRect(canvas, {devoirs.Left, devoirs.Top, devoirs.Right, bareme.Bottom},
                                 impTraitCadre);
      }
    }
    // Counted in test mode as well, outside the drawing branch, so that the measured and the drawn
    // heights are the same.
    ABloc.FPosLigneRef += 2 * ligne;
  }
  const int32_t hauteur = ABloc.FPosLigneRef - depart;
  if (ATest) ABloc.FPosLigneRef = depart;
  return hauteur;
}

bool TImprimableReleve::ImprimerTitreListe(TBlocImpression& ABloc, bool) {
  // The header's page-number rectangle goes to this page's pair; without it the rectangle is
  // dropped and the title, which stops before it, has no room left.
  FRapport->ReservationRectsNumeroPage().AjouterPage(FRapport->NumeroDernierePage());
  ImprimerTitres(ABloc, EstPremierePageDocument(), false);
  return true;
}

// The same call as ImprimerTitreListe but in test mode, with the same first-page condition, so the
// announced height is the one that will be drawn.
int32_t TImprimableReleve::HauteurTitreListe(TBlocImpression& ABloc, bool) {
  return ImprimerTitres(ABloc, EstPremierePageDocument(), true);
}

// Gives the height that must be free before the current element may be printed: the foot, a row,
// or the rest of a group that may not be split.
int32_t TImprimableReleve::HauteurLigneCourante(TBlocImpression& ABloc) {
  TListeReleve* liste = GetListeReleve();
  if (!liste || liste->EstEpuise()) return 0;
  const TypeAffichageReleveService* ligne = liste->LigneCourante();
  if (!ligne) return ImprimerPiedReleve(ABloc, true);
  const int32_t hauteur = liste->FHauteurCelluleEnPixels;
  if (!GetOptionsReleve().FSsServiceSecable) {
    int32_t avant = 0;
    const int32_t groupe =
        liste->NombreCellulesServiceDIndice(liste->FIndiceParcoursVertical, avant);
    // A group that fits in the page's content asks for its remaining rows at once. With 3 rows of
    // 40, the first asks for 120 and the second for 80, so the group starts only where it can be
    // finished. A group too tall for the page goes row by row.
    if (FHauteurBlocContenuCourant >= groupe * hauteur) return (groupe - avant) * hauteur;
  }
  return hauteur;
}

// Writes a grade at the bottom of its slice, with its scale if it has one.
void TImprimableReleve::EcrireValeurNote(TCanvas& ACanvas, const TRect& ATranche,
                                         const std::string& AValeur, const std::string& ABareme,
                                         int32_t ATaillePixels) const {
  Police(ACanvas, true);
  ACanvas.Font.Hauteur = -ATaillePixels;
  // Without a scale the value has the whole slice and is simply centred.
  if (TexteReleveBlanc(ABareme)) {
    TDessinImp::EcrireTexte(ACanvas, ATranche, AValeur, KAlignCentre, KAlignBas, false, "");
    return;
  }
  // The scale, two points smaller, at the slice's right; the value centred while it ends before
  // the scale's width at its own height, else right-aligned before it, else over it.
  const int32_t largeurBareme = ACanvas.TextWidth(ABareme);
  // PicasEnPixelsY works in tenths here, so 20 stands for the two points. The size stays at one
  // pixel or more.
  ACanvas.Font.Hauteur =
      -std::max(1, ATaillePixels - ConvertisseurUnites().PicasEnPixelsY(20) / 10);
  TDessinImp::EcrireTexte(ACanvas, ATranche, ABareme, KReleveDroite, KAlignBas, false, "");
  // The value's own size must be back before its width is measured.
  ACanvas.Font.Hauteur = -ATaillePixels;
  const int32_t largeur = ACanvas.TextWidth(AValeur);
  const int32_t finLibre = ATranche.Right - largeurBareme;
  TRect zone = ATranche;
  int32_t alignement = KReleveDroite;
  // For a slice from 0 to 100 and a scale 25 wide, the free part ends at 75. A value of 40 would
  // end at 70 and is centred; one of 60 would end at 80, so it is right-aligned to 75; one of 80
  // does not fit there and takes the whole slice.
  if ((ATranche.Left + ATranche.Right + largeur) / 2 <= finLibre)
    alignement = KAlignCentre;
  else if (largeur <= finLibre - ATranche.Left)
    zone.Right = finLibre;
  TDessinImp::EcrireTexte(ACanvas, zone, AValeur, alignement, KAlignBas, false, "");
}

// Draws the current line over all its columns and lowers the position by one row; moving the
// list's cursor is left to ImprimerListe. The caller guarantees a current line, so this must not
// be called on the foot.
void TImprimableReleve::ImprimerLigne(TBlocImpression& ABloc, bool ADebutPage) {
  TListeReleve& liste = *GetListeReleve();
  const TypeAffichageReleveService& ligne = *liste.LigneCourante();
  TBaseXiMrv& base = BaseMrv();
  TCanvas& canvas = ABloc.Canvas();
  const TGardeInfosAffichageReleve garde(liste.Affichage());
  const TypeInfosReleve& releve = liste.Affichage().InfosReleve;
  const TOptionsReleve& options = GetOptionsReleve();
  const int32_t hauteur = liste.FHauteurCelluleEnPixels;
  const int32_t haut = ABloc.FPosLigneRef;
  const int32_t tailleMin = options.FPolice.TailleMinEnPixels() / 10;
  const int32_t texte = liste.GetHauteurLigne();
  int32_t avant = 0;
  const int32_t groupe = liste.NombreCellulesServiceDIndice(liste.FIndiceParcoursVertical, avant);
  // A group continued on a new page writes its subject and shared appreciation again, as if it
  // started there.
  const bool premiereDuGroupe = avant == 0 || ADebutPage;
  const bool derniereDuGroupe = avant + 1 == groupe;
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(ligne);
  const int32_t moyennes = releve.NbColonnesMoyennesAffichees;
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  const bool sousService = releve.IlyaDesSousServices;
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
    const TRect cellule = Cellule(ABloc, n, haut, hauteur);
    if (id == KColMatiere) {
      // The sides depend on the place in the group: in a group of three, the first row has the top
      // stroke, the second neither, the third the bottom one, and together they look like one tall
      // cell.
      TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
      if (groupe <= 1 || premiereDuGroupe) traits |= impTraitHaut;
      if (groupe <= 1 || derniereDuGroupe) traits |= impTraitBas;
      TRect sujet = Cellule(ABloc, n, haut, hauteur);
      if (releve.Maquette.AppliquerOrdreMatiereBulletin && ligne.RangSurMatiere != 0) {
        // The mark is kept on the list between rows and remembers where the grouping began on this
        // page.
        TListeBulletinReleve::TypeMarquageRegroupement& marque = liste.FMarquageRegroupement;
        // A new strip starts when none is open or when the row belongs to another grouping than
        // the one before it.
        if (marque.Position < 0 ||
            marque.RangSurMatiere != static_cast<uint32_t>(ligne.RangSurMatiere))
          liste.InitMarquage(static_cast<uint32_t>(ligne.RangSurMatiere), haut, false);
        // The strip runs from the grouping's first line on this page down to this line.
        const TRect bande{sujet.Left, ABloc.FRect.Top + liste.FMarquageRegroupement.Position,
                          sujet.Left + LargeurBandeRegroupement(liste), sujet.Bottom};
        // The strip is drawn again, taller, for each row of the grouping, so its label is centred
        // over the rows printed so far.
        if (!EstNoirEtBlanc())
          TDessinImp::PeindreRect(canvas, bande,
                                  options.FGriserRegroupement ? KGrisRegroupement : clWhite);
        Police(canvas, false);
        TDessinImp::EcrireTexteVerticalAjuste(canvas, bande, TexteSurMatiereReleve(base, ligne),
                                              tailleMin, KAlignCentre, KAlignCentre, true, ".");
        Police(canvas, false);
        TDessinImp::EncadrerRect(canvas, bande, impTraitCadre);
        // The subject's text and frame start to the right of the strip.
        sujet.Left = bande.Right;
      } else {
        // A row outside any grouping closes the open strip, so that the next grouped row starts a
        // new one at its own height.
        liste.InitMarquage(0, -1, false);
      }
      if (premiereDuGroupe) {
        Police(canvas, true);
        EcrireTexteAjusteAvecMarges(canvas, {sujet.Left, sujet.Top, sujet.Right, sujet.Top + texte},
                                    TexteMatiereReleve(base, ligne, options.FLibelleLongMatiere),
                                    tailleMin, KReleveGauche, KAlignCentre, true, ".");
        Police(canvas, false);
        ReduirePolice(canvas, 1);
        // Where its service shows its teachers: the information line's teacher, then the
        // teachers of a co-taught parent service, each part only while the cell has room.
        if (AfficherProfResponsableReleve(base, ligne)) {
          const std::string parties[] = {TexteProfesseurInfoReleve(base, ligne),
                                         TexteCoEnseignantsReleve(base, ligne)};
          // The first text line of the cell holds the subject; the teachers come below it.
          int32_t partieHaut = sujet.Top + texte;
          for (const std::string& partie : parties) {
            // The room is that of this row and not of the whole group, so a low row may show the
            // subject without its teachers.
            if (partieHaut + texte > sujet.Bottom) break;
            if (!partie.empty())
              EcrireTexteAjusteAvecMarges(
                  canvas, {sujet.Left, partieHaut, sujet.Right, partieHaut + texte}, partie,
                  tailleMin, KReleveGauche, KAlignCentre, true, ".");
            // Moves down even after an empty part: the co-teachers keep the third line when the
            // second has no teacher.
            partieHaut += texte;
          }
        }
      }
      TDessinImp::EncadrerRect(canvas, sujet, traits);
      continue;
    }
    if (id == KColSousService) {
      // The sub-service's label, then, one point smaller, its teacher when room remains.
      const int32_t bas = std::min(cellule.Top + texte, cellule.Bottom);
      Police(canvas, true);
      EcrireTexteAjusteAvecMarges(canvas, {cellule.Left, cellule.Top, cellule.Right, bas},
                                  TexteSousMatiereReleve(base, ligne), tailleMin, KReleveGauche,
                                  KAlignCentre, true, ".");
      Police(canvas, false);
      ReduirePolice(canvas, 1);
      // The teacher needs a full second line: with lines of 20 a row of 50 has room, one of 30
      // does not.
      if (cellule.Top + 2 * texte <= cellule.Bottom)
        EcrireTexteAjusteAvecMarges(
            canvas, {cellule.Left, cellule.Top + texte, cellule.Right, cellule.Top + 2 * texte},
            TexteProfesseurReleve(base, ligne), tailleMin, KReleveGauche, KAlignCentre, true, ".");
      TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
      continue;
    }
    if (id == KColAppreciation) {
      // Unless appreciations go by sub-service, the group's first row draws the cell for the
      // others, which must then leave this column alone.
      if (!premiereDuGroupe && !releve.Maquette.AfficherAppreciationParSousService) continue;
      std::string appreciation;
      for (const std::string& morceau : ligne.ListeChaineAppreciationService)
        appreciation += (appreciation.empty() ? "" : " ") + morceau;
      TRect zone = cellule;
      // For a group kept whole this is the height of its remaining rows, so the cell runs down
      // beside them: 120 for three rows of 40.
      if (!releve.Maquette.AfficherAppreciationParSousService)
        zone.Bottom = cellule.Top + HauteurLigneCourante(ABloc);
      canvas.Font.Nom = options.FPoliceAppreciations.FNom;
      canvas.Font.Hauteur = -(options.FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10);
      canvas.Font.Style = 0;
      canvas.Font.Couleur = clBlack;
      EcrireTexteReduitDansRect(
          ABloc, zone, true, options.FPoliceAppreciations.TailleMinEnPixels() / 10, appreciation);
      TDessinImp::EncadrerRect(canvas, zone, impTraitCadre);
      continue;
    }
    // An average, then the grades: the line's cells in their order, the averages first.
    int32_t position = 0;
    if (id < 0) {
      // The averages follow the subject and the optional sub-service column, so the rank of the
      // column, less that extra one, gives the average's number from 1. The first average is in
      // column 1 without sub-services and in column 2 with them.
      position = n - (sousService ? 1 : 0);
    } else {
      // The blank columns added to fill the grid: a frame and nothing in it.
      if (id > releve.NombreMaxDevoirs) {
        TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
        continue;
      }
      position = id + moyennes;
    }
    const TypeAffichageReleveNote* note = nullptr;
    // The averages come after the grades in the cells' order; the columns put them first.
    std::vector<const TypeAffichageReleveNote*> devoirs, moyennesLigne;
    for (const TypeAffichageReleveNote& un : cellules)
      (un.EstDevoir ? devoirs : moyennesLigne).push_back(&un);
    // The averages are matched by order, so InitialiserColonnes must add their columns in the
    // order CellulesLigneReleve lists them. A number past the end leaves no grade, and the cell is
    // framed empty.
    if (id < 0 && position >= 1 && static_cast<size_t>(position) <= moyennesLigne.size())
      note = moyennesLigne[static_cast<size_t>(position - 1)];
    if (id > 0 && static_cast<size_t>(id) <= devoirs.size())
      note = devoirs[static_cast<size_t>(id - 1)];
    // Painted before the texts, which would otherwise be covered.
    if (const int32_t periode = PeriodeDeColonne(id); periode > 0 && !EstNoirEtBlanc())
      TDessinImp::PeindreRect(canvas, cellule, CouleurPeriodeReleve(periode));
    if (note) {
      const std::vector<std::string> petits = PetitsTextesNote(releve, *note);
      // The rank of the date among the small texts: second when a comment comes before it, first
      // when not.
      const int32_t tranchesAvantDate = releve.Maquette.AfficherCommentaire ? 1 : 0;
      const int32_t tranches = static_cast<int32_t>(petits.size()) + 1;
      // The division drops its remainder, which goes to the value's slice since that one runs to
      // the bottom of the cell: 100 pixels in 3 slices give 33, 33 and 34.
      const int32_t tranche = hauteur / tranches;
      Police(canvas, false);
      canvas.Font.Hauteur = -liste.FTailleCommentairesNotesEnPixels;
      for (size_t k = 0; k < petits.size(); ++k) {
        const int32_t y = cellule.Top + static_cast<int32_t>(k) * tranche;
        if (releve.Maquette.AfficherDateDevoir && static_cast<int32_t>(k) == tranchesAvantDate &&
            !EstNoirEtBlanc() && !TexteReleveBlanc(petits[k])) {
          // An assessment outside the shown periods is greyed; within them, in its period's
          // colour.
          const TRect date{cellule.Left, y, cellule.Right, y + tranche};
          const int32_t periode = static_cast<int32_t>(note->NumeroPeriodeNotation);
          // Applies to assessments alone: an average with no ordinary period is not greyed.
          if (note->EstDevoir && (note->NumeroPeriodeNotation == 0 ||
                                  note->NumeroPeriodeNotation >= KPeriodeMoyenneInf))
            TDessinImp::PeindreRect(canvas, date, KGrisDateReleve);
          else if (periode > 0 &&
                   TContexteNotation::Instance().ChoixNotationCourant == AnneeComplete)
            TDessinImp::PeindreRect(canvas, date, CouleurPeriodeReleve(periode));
        }
        // The minimum size given is 1 and not the one in the options, so a long comment may be
        // shrunk well below the usual limit to stay in its slice.
        EcrireTexteAjusteAvecMarges(canvas, {cellule.Left, y, cellule.Right, y + tranche},
                                    petits[k], 1, KAlignCentre, KAlignCentre, true, ".");
      }
      const int32_t y = cellule.Top + static_cast<int32_t>(petits.size()) * tranche;
      // The value is padded to five characters, so that values of different lengths tend to line
      // up from row to row.
      EcrireValeurNote(canvas, {cellule.Left, y, cellule.Right, cellule.Bottom},
                       JustifieReleve(TexteNote(base, ligne, *note)), TexteBaremeNote(base, *note),
                       liste.FTailleNotesEnPixels);
    }
    TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
  }
  ABloc.FPosLigneRef = haut + hauteur;
}

// Fills the page with rows from the list's cursor on, and with the foot if it fits. What does not
// fit stays under the cursor for the next page.
bool TImprimableReleve::ImprimerListe(TBlocImpression& ABloc, bool) {
  TListeReleve* liste = GetListeReleve();
  if (!liste) return false;
  liste->ConstruireAffichage();
  const TGardeInfosAffichageReleve garde(liste->Affichage());
  Police(ABloc.Canvas(), false);
  ABloc.SetHauteurCellule(liste->GetHauteurLigne());
  // The height available under the titles, which HauteurLigneCourante compares with a group's
  // height; it must be set before the loop asks for the first row.
  FHauteurBlocContenuCourant = ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
  // Taken before the loop: the result says whether there was something left to print on entering,
  // not whether something remains afterwards.
  const bool restait = !liste->EstEpuise();
  // True until a row has been drawn. A last row that opens the page is printed even if the foot
  // does not fit below it; without this exception it would be put off from page to page.
  bool debutPage = true;
  while (!liste->EstEpuise()) {
    const int32_t hauteur = HauteurLigneCourante(ABloc);
    // The cursor has not moved, so the next page begins with the same element.
    if (!PlaceDisponible(ABloc, hauteur)) break;
    // No current line means the foot. Advancing past it is what makes the list exhausted and ends
    // the loop.
    if (!liste->LigneCourante()) {
      ImprimerPiedReleve(ABloc, false);
      liste->AvancerVertical();
      continue;
    }
    // The last line goes to the next page with the foot rather than leave it alone there.
    if (!debutPage && liste->EstDernierVertical(true) &&
        !PlaceDisponible(ABloc, hauteur + ImprimerPiedReleve(ABloc, true)))
      break;
    // The flag goes down after this row, since later rows of the same group on this page must not
    // repeat the subject.
    ImprimerLigne(ABloc, debutPage);
    debutPage = false;
    liste->AvancerVertical();
  }
  // A grouping going on over the next page starts its strip again there.
  liste->InitMarquage(0, -1, false);
  // A service group cut here has no bottom stroke on its subject cell: close it at the page's
  // bottom.
  if (!liste->EstEpuise() && liste->Colonnes().GetNbColonnes() > 0)
    TDessinImp::EncadrerRect(ABloc.Canvas(),
                             Cellule(ABloc, 0, ABloc.FPosLigneRef, liste->FHauteurCelluleEnPixels),
                             impTraitHaut);
  if (FRapport->Options().FDebugTrace && liste->FHauteurCelluleEnPixels > 0)
    EcrireTraceHauteurCellule(ABloc, liste->FHauteurCelluleEnPixels);
  return restait;
}

// Draws one line with the general averages under their columns, without moving the position:
// ImprimerPiedReleve adds the line's height, in test mode too.
void TImprimableReleve::ImprimerMoyennesGenerales(TBlocImpression& ABloc) {
  TListeReleve& liste = *GetListeReleve();
  const TGardeInfosAffichageReleve garde(liste.Affichage());
  TCanvas& canvas = ABloc.Canvas();
  const TypeInfosReleve& releve = liste.Affichage().InfosReleve;
  const int32_t ligne = liste.GetHauteurLigne();
  const int32_t tailleMin = GetOptionsReleve().FPolice.TailleMinEnPixels() / 10;
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  // Decides between the plural and the singular of the label.
  const bool deux = releve.Maquette.AfficherMoyenneClasse && releve.Maquette.AfficherMoyenneDevoirs;
  const int32_t haut = ABloc.FPosLigneRef;
  Police(canvas, true);
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
    const TRect cellule = Cellule(ABloc, n, haut, ligne);
    std::string texte;
    if (id == KColMatiere) {
      EcrireTexteAjusteAvecMarges(canvas, cellule, deux ? "Moyennes générales" : "Moyenne générale",
                                  tailleMin, KReleveGauche, KAlignCentre, true, ".");
      continue;
    }
    if (id == KColMoyenneEleve) texte = TexteMoyenneGeneraleReleve(BaseMrv());
    if (id == KColMoyenneClasse) texte = TexteMoyenneGeneraleClasseReleve(BaseMrv());
    // The other columns stay blank, without strokes between them; the frame drawn after the loop
    // surrounds the whole line.
    if (id != KColMoyenneEleve && id != KColMoyenneClasse) continue;
    EcrireTexteAjusteAvecMarges(canvas, cellule, texte, tailleMin, KReleveDroite, KAlignCentre,
                                true, ".");
    TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
  }
  TDessinImp::EncadrerRect(
      canvas,
      {ABloc.FRect.Left, ABloc.FRect.Top + haut, ABloc.FRect.Left + colonnes.LargeurDesColonnes(),
       ABloc.FRect.Top + haut + ligne},
      impTraitCadre);
}

// Writes the school-life summary on its coloured background. The position moves down even in test
// mode; ImprimerPiedReleve is the one that restores it.
void TImprimableReleve::ImprimerVieScolaire(TBlocImpression& ABloc, bool ATest) {
  TListeReleve& liste = *GetListeReleve();
  const TypeMaquetteReleve& modele = liste.Affichage().InfosReleve.Maquette;
  TypeElementsVieScolaire elements;
  // With unexcused absences asked for, the summary holds the absences and their detail if absences
  // are shown as well, and the detail alone if they are not.
  if (modele.AfficherAbsenceInjustifiees) {
    if (modele.AfficherAbsence) {
      elements.Inclure(EVS_Absences);
      elements.Inclure(EVS_PrecisionAbsences);
    } else {
      elements.Inclure(EVS_UniquementPrecision);
    }
  } else if (modele.AfficherAbsence) {
    elements.Inclure(EVS_Absences);
  }
  if (modele.AfficherHCoursManquees) elements.Inclure(EVS_CoursManques);
  if (modele.AfficherRetard) elements.Inclure(EVS_Retards);
  if (modele.AfficherPunition) elements.Inclure(EVS_Punitions);
  if (modele.AfficherSanction) elements.Inclure(EVS_Sanctions);
  // Nothing selected, or no text for this pupil, means no block and no change of position.
  if (elements.Vide()) return;
  const std::string texte = StrVieScolaire(liste.FInfosSource, true, " - ", elements);
  if (texte.empty()) return;
  const TOptionsReleve& options = GetOptionsReleve();
  const TypeEsthetiqueReleve& esthetique = modele.EsthetiqueReleve[BPR_VieScolaire];
  TCanvas& canvas = ABloc.Canvas();
  const int32_t depart = ABloc.FPosLigneRef;
  // Runs twice, first to measure and then to write: the background's height depends on the text,
  // yet it must be painted before the text.
  auto ecrire = [&](bool ASimulation) {
    Police(canvas, true);
    // On a coloured background the text colour is chosen to suit it; in black and white no
    // background is painted and the text stays black.
    if (!ASimulation && !EstNoirEtBlanc())
      canvas.Font.Couleur = CouleurTexteSurFond(esthetique.CouleurFond);
    const TRect zone = RectReduitDesMarges({ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                            ABloc.FRect.Right, ABloc.FRect.Bottom},
                                           true, false);
    return options.FMargesTexte.HautEnPixels() +
           EcrireTexteMultiLigne(canvas, zone, " ", 0, nullptr, ASimulation, KReleveGauche, texte) +
           options.FMargesTexte.BasEnPixels();
  };
  const int32_t hauteur = ecrire(true);
  if (!ATest) {
    const TRect zone{ABloc.FRect.Left, ABloc.FRect.Top + depart, ABloc.FRect.Right,
                     ABloc.FRect.Top + depart + hauteur};
    if (!EstNoirEtBlanc()) TDessinImp::PeindreRect(canvas, zone, esthetique.CouleurFond);
    if (esthetique.AvecCadre) TDessinImp::EncadrerRect(canvas, zone, impTraitCadre);
    // The position is lowered by the top margin just for the writing, then put back, since the
    // returned height already includes both margins.
    ABloc.FPosLigneRef += options.FMargesTexte.HautEnPixels();
    ecrire(false);
    ABloc.FPosLigneRef = depart;
  }
  ABloc.FPosLigneRef = depart + hauteur;
}

// Same scheme as ImprimerVieScolaire: measure, paint, write, and move the position in both modes.
// The block appears even when the pupil has no appreciation, with its label alone.
void TImprimableReleve::ImprimerAppreciationGenerale(TBlocImpression& ABloc, bool ATest) {
  TListeReleve& liste = *GetListeReleve();
  const TypeMaquetteReleve& modele = liste.Affichage().InfosReleve.Maquette;
  const TOptionsReleve& options = GetOptionsReleve();
  const TypeEsthetiqueReleve& esthetique = modele.EsthetiqueReleve[BPR_Appreciation];
  auto& appreciations = TableDeBase<TXiAppreciation>(BaseMrv());
  const uint32_t numero = appreciations.ChercherAppreciation(liste.FInfosSource.FNumeroEleve,
                                                             liste.FInfosSource.FNumeroClasse, 0,
                                                             liste.FInfosSource.FNumeroPeriode, 0);
  // Number 0 stands for an appreciation that was not found and gives an empty text.
  const std::string texte = numero != 0 ? appreciations.Donnees(numero).Intitule : std::string();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t pied = options.FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10;
  const int32_t depart = ABloc.FPosLigneRef;
  const std::string libelle = "Appréciation générale : ";
  auto ecrire = [&](bool ASimulation) {
    canvas.Font.Nom = options.FPoliceAppreciations.FNom;
    canvas.Font.Hauteur = -pied;
    canvas.Font.Style = fsBold;
    canvas.Font.Couleur =
        !ASimulation && !EstNoirEtBlanc() ? CouleurTexteSurFond(esthetique.CouleurFond) : clBlack;
    const int32_t haut = ABloc.FRect.Top + ABloc.FPosLigneRef + options.FMargesTexte.HautEnPixels();
    const TRect ligne =
        RectReduitDesMarges({ABloc.FRect.Left, haut, ABloc.FRect.Right, haut + pied}, true, false);
    if (!ASimulation)
      TDessinImp::EcrireTexte(canvas, ligne, libelle, KReleveGauche, KAlignCentre, true, ".");
    // The text starts where the bold label ends, so this width must be measured before the style
    // changes. It is held to the right edge if the label is wider than the line.
    const int32_t debut = std::min(ligne.Right, ligne.Left + canvas.TextWidth(libelle));
    int32_t hauteur = pied;
    // A text made of blanks is not written, and the block keeps the height of its label line.
    if (!SansBlancs(texte).empty()) {
      canvas.Font.Style = 0;
      // The rectangle begins after the label, so the following lines of a long text are indented
      // by the same width.
      hauteur = EcrireTexteMultiLigne(canvas, {debut, ligne.Top, ligne.Right, ABloc.FRect.Bottom},
                                      " ", 0, nullptr, ASimulation, KReleveGauche, texte);
    }
    return options.FMargesTexte.HautEnPixels() + hauteur + options.FMargesTexte.BasEnPixels();
  };
  const int32_t hauteur = ecrire(true);
  if (!ATest) {
    const TRect zone{ABloc.FRect.Left, ABloc.FRect.Top + depart, ABloc.FRect.Right,
                     ABloc.FRect.Top + depart + hauteur};
    if (!EstNoirEtBlanc()) TDessinImp::PeindreRect(canvas, zone, esthetique.CouleurFond);
    if (esthetique.AvecCadre) TDessinImp::EncadrerRect(canvas, zone, impTraitCadre);
    ecrire(false);
  }
  ABloc.FPosLigneRef = depart + hauteur;
}

// Stacks the school-life, appreciation and signature blocks, half a line apart. ImprimerPiedReleve
// relies on test mode moving the position exactly as drawing does.
void TImprimableReleve::ImprimerBlocsPied(TBlocImpression& ABloc, bool ATest) {
  const TypeMaquetteReleve& modele = GetListeReleve()->Affichage().InfosReleve.Maquette;
  const bool vieScolaire = modele.AfficherAbsence || modele.AfficherHCoursManquees ||
                           modele.AfficherAbsenceInjustifiees || modele.AfficherRetard ||
                           modele.AfficherPunition || modele.AfficherSanction;
  const bool appreciation = modele.AfficherAppreciationPiedDeReleve;
  const bool signatures = modele.AfficherNomSignataire || modele.AfficherSignature ||
                          modele.AfficherNomCoSignataire || modele.AfficherCoSignature;
  // With no block wanted, not even the spacing is added.
  if (!vieScolaire && !appreciation && !signatures) return;
  TCanvas& canvas = ABloc.Canvas();
  // The blocks change the font; it is put back at the end for whatever is drawn next.
  const TPolice police = canvas.Font;
  // The size is in tenths of a pixel, so dividing by 20 gives half a line: 300 tenths are 30
  // pixels, and the half is 15.
  const int32_t demiLigne = GetOptionsReleve().FPoliceAppreciations.TailleSouhaiteeEnPixels() / 20;
  ABloc.FPosLigneRef += demiLigne;
  if (vieScolaire) {
    ImprimerVieScolaire(ABloc, ATest);
    ABloc.FPosLigneRef += demiLigne;
  }
  if (appreciation) {
    ImprimerAppreciationGenerale(ABloc, ATest);
    ABloc.FPosLigneRef += demiLigne;
  }
  if (signatures) {
    const TOptionsReleve& options = GetOptionsReleve();
    canvas.Font.Nom = options.FPoliceAppreciations.FNom;
    // Twice the half line rather than the size itself, so an odd size loses a pixel and agrees
    // with the height passed to ImprimerSignatures.
    canvas.Font.Hauteur = -2 * demiLigne;
    canvas.Font.Couleur = clBlack;
    ABloc.FPosLigneRef += options.FMargesTexte.HautEnPixels();
    ImprimerSignatures(
        ABloc, ATest,
        {modele.AfficherNomSignataire, modele.NomSignataire, modele.AfficherNomCoSignataire,
         modele.NomCoSignataire, modele.AfficherSignature, modele.AfficherCoSignature},
        2 * demiLigne);
    ABloc.FPosLigneRef += options.FMargesTexte.BasEnPixels() + demiLigne;
  }
  canvas.Font = police;
}

// Draws the foot, or measures it for the row height, the room test and the decision to hold back
// the last row. In test mode the position is restored and the push to the bottom of the page is
// not counted, so the result is the least height the foot needs.
int32_t TImprimableReleve::ImprimerPiedReleve(TBlocImpression& ABloc, bool ATest) {
  TListeReleve* liste = GetListeReleve();
  if (!liste) return 0;
  liste->ConstruireAffichage();
  const TGardeInfosAffichageReleve garde(liste->Affichage());
  const int32_t depart = ABloc.FPosLigneRef;
  TCanvas& canvas = ABloc.Canvas();
  // An empty transcript has a single line of text for its foot, without averages or blocks.
  if (liste->FReleveVide) {
    const int32_t ligne = GetOptionsReleve().FPolice.TailleSouhaiteeEnPixels() / 10;
    if (!ATest) {
      Police(canvas, true);
      TDessinImp::EcrireTexte(canvas,
                              {ABloc.FRect.Left, ABloc.FRect.Top + depart, ABloc.FRect.Right,
                               ABloc.FRect.Top + depart + ligne},
                              "Le relevé de notes n'a aucun devoirs dans la période", KReleveGauche,
                              KAlignCentre, true, ".");
    }
    ABloc.FPosLigneRef += ligne;
  } else {
    const TypeMaquetteReleve& modele = liste->Affichage().InfosReleve.Maquette;
    // The line needs the template to ask for it, at least one average column to put it under, and
    // the base's print settings to allow it.
    if (modele.AfficherMoyenneGenerale &&
        (modele.AfficherMoyenneClasse || modele.AfficherMoyenneDevoirs) &&
        ParametresDeBase<TParametresImpression>(BaseMrv()).GetImprimerMoyenneGenerale()) {
      if (!ATest) ImprimerMoyennesGenerales(ABloc);
      ABloc.FPosLigneRef += liste->GetHauteurLigne();
    }
    if (!ATest && !GetOptionsReleve().FRemonterPied) {
      // The blocks are pushed down so that the last one ends at the bottom of the page.
      const int32_t haut = ABloc.FPosLigneRef;
      // A dry run to learn where the blocks would end. On a page of 1000 with a reserve of 50,
      // blocks of 250 starting at 600 end at 850; the 100 left over move their start to 700.
      ImprimerBlocsPied(ABloc, true);
      const int32_t vide = ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
      // Back to the start, since the dry run moved the position.
      ABloc.FPosLigneRef = haut;
      // No shift when the blocks already reach the bottom or go past it.
      if (vide > 0) {
        if (FRapport->Options().FDebugTrace)
          TTraceDebug::TraceZone(canvas,
                                 {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                  ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + vide},
                                 clGreen, "Debug place vide");
        ABloc.FPosLigneRef += vide;
      }
    }
    ImprimerBlocsPied(ABloc, ATest);
  }
  const int32_t hauteur = ABloc.FPosLigneRef - depart;
  if (ATest) ABloc.FPosLigneRef = depart;
  return hauteur;
}

// Explains which scales and coefficients the cells mention. The result is empty when the
// transcript has neither to explain.
std::string TImprimableReleve::TexteLegende() const {
  const TListeReleve* liste = GetListeReleve();
  if (!liste) return {};
  const TypeInfosReleve& releve = const_cast<TListeReleve*>(liste)->Affichage().InfosReleve;
  const std::string bareme = std::to_string(UnitesNote(BaremeNotationReleve(BaseMrv())));
  if (releve.Maquette.AfficherCoefficients) {
    if (releve.IlyaDesNotesAutresQueSur20)
      return "Seuls les barèmes différents de " + bareme +
             " et les coefficients du devoir différents de 1 sont mentionnés.";
    if (releve.IlyaDesCoefficientsAutresQue1)
      return "Seuls les coefficients du devoir différents de 1 sont mentionnés ";
    return {};
  }
  if (releve.IlyaDesNotesAutresQueSur20)
    return "Seuls les barèmes différents de " + bareme + " sont mentionnés.";
  return {};
}

// Adds one line for the legend to the inherited reserve. InitialiserColonnes stores the result in
// ABloc.FReserve, which ImprimerListe takes off the page's height.
int32_t TImprimableReleve::GetTailleReserveSousListe(TBlocImpression& ABloc,
                                                     bool AEstNouvellePage) {
  int32_t reserve = TImprimableBulletinReleve::GetTailleReserveSousListe(ABloc, AEstNouvellePage);
  TListeReleve* liste = GetListeReleve();
  if (!liste || liste->FGenreReleve != impReleveDevoirs) return reserve;
  const TypeInfosReleve& releve = liste->Affichage().InfosReleve;
  // Must stay the same condition as in ImprimerReserveSousListe, or the legend would lack its
  // room. The line is kept even if TexteLegende turns out empty, as when coefficients are shown
  // but are all 1.
  if (releve.Maquette.AfficherCoefficients || releve.IlyaDesNotesAutresQueSur20)
    reserve += liste->GetHauteurLigne();
  return reserve;
}

// Writes the legend in italics directly under the list, then leaves the rest of the reserve to the
// inherited method, which starts below it.
bool TImprimableReleve::ImprimerReserveSousListe(TBlocImpression& ABloc) {
  TListeReleve* liste = GetListeReleve();
  if (liste && liste->FGenreReleve == impReleveDevoirs) {
    const TypeInfosReleve& releve = liste->Affichage().InfosReleve;
    if (releve.Maquette.AfficherCoefficients || releve.IlyaDesNotesAutresQueSur20) {
      TCanvas& canvas = ABloc.Canvas();
      Police(canvas, false);
      canvas.Font.Style = fsItalic;
      const int32_t ligne = liste->GetHauteurLigne();
      EcrireTexteAjusteAvecMarges(canvas,
                                  {ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                   ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + ligne},
                                  TexteLegende(),
                                  GetOptionsReleve().FPolice.TailleMinEnPixels() / 10,
                                  KReleveGauche, KAlignCentre, true, ".");
      ABloc.FPosLigneRef += ligne;
    }
  }
  return TImprimableBulletinReleve::ImprimerReserveSousListe(ABloc);
}

TImprimableReleveTRV::TImprimableReleveTRV(TRapport& ARapport, TBaseXiMrv& ABase,
                                           TypeHttpRessource AGenreUtilisateur,
                                           uint32_t ANumeroUtilisateur, TypeGenreListe AGenreListe,
                                           TDateTime AAujourdhui)
    : TImprimableReleve(ARapport, ABase, AGenreListe),
      FNumeroUtilisateur(ANumeroUtilisateur),
      FGenreUtilisateur(AGenreUtilisateur),
      FAujourdhui(AAujourdhui) {}

// The report's options decide, not the template, so the transcript does not have to be built to
// answer.
TPrinterOrientation TImprimableReleveTRV::GetOrientationCourante() {
  return FRapport->Options().FOrientation;
}

// Differs from the inherited header in passing the user's kind and number on to it.
int32_t TImprimableReleveTRV::ImprimerEnteteReleve(TBlocImpression& ABloc, bool APremierePage,
                                                   bool ATestHauteur) {
  const TListeReleve* liste = GetListeReleve();
  if (!liste) return 0;
  const TRect rect{ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef, ABloc.FRect.Right,
                   ABloc.FRect.Bottom};
  return TEnteteReleve::Imprimer(
      *this, BaseMrv(), ABloc.Canvas(), rect, liste->FInfosSource, APremierePage, ATestHauteur,
      &FRapport->ReservationRectsNumeroPage(), FGenreUtilisateur, FNumeroUtilisateur);
}

// Creates the list with a date limit and the user's rights, so that what a transcript contains
// depends on who asks for it.
std::unique_ptr<TListeReleve> TImprimableReleveTRV::CreerListeReleve(
    const TypeInfosImpression& AInfos, TypeGenreReleveImp AGenre) {
  // A teacher gets 0, the value the plain printable passes as well. For the others the time of day
  // is dropped, so the limit is the start of today: 45000.75 becomes 45000.
  const TDateTime limite = FGenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant
                               ? 0
                               : std::floor(FAujourdhui);
  auto liste =
      std::make_unique<TListeReleve>(BaseMrv(), AInfos, GetOptionsReleve(), AGenre, limite);
  // Has to be set before the list is built, because Construire hands it to ConstruireReleve; this
  // works here since creating a list does not build it.
  liste->FUtilisateur =
      TDroitsUtilisateurBulletin(BaseMrv(), FGenreUtilisateur, FNumeroUtilisateur, false);
  return liste;
}

}  // namespace calvane
