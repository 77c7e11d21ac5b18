/*
 * Builds the French school-life sentences, the footer rows under a list, the signature block and
 * the row height that a printed bulletin or relevé needs. The free functions turn counts into
 * text, and StrVieScolaire chooses the dates, reads the counters and joins those texts. The
 * notation context is one shared object: SauverContexteNotation must run before
 * SetGlobalesPeriodes changes it, and TerminerImpression puts it back. Footer size and footer
 * printing rest on the same emptiness test and row height, so the room reserved matches what is
 * drawn. ImprimerSignatures moves the block's line in test mode too, which lets a caller measure
 * without drawing.
 */
#include "web/impression/ImprimableBulletinReleve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionCible.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "storage/images/ImageJPEG.h"
#include "storage/images/UtilitaireGestionPhotos.h"
#include "web/impression/CompteursAbsencesBulletin.h"

namespace calvane {

namespace {

// To the nearest integer, halves to the even one.
int32_t Arrondi(float AValeur) {
  // With the usual rounding mode 2.5 gives 2 and 3.5 gives 4, so two neighbouring half values can
  // print counts that are two apart.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(AValeur)));
}

std::string DemiJournees(int32_t ANombre) {
  return std::to_string(ANombre) + " " + (ANombre == 1 ? "demi-journée" : "demi-journées");
}

// Plain text search, not printf: the first occurrence of the mark is replaced, a model without the
// mark comes back unchanged, and other percent signs have no effect.
std::string Formater(std::string AModele, std::string_view AMarque, std::string_view AValeur) {
  const size_t position = AModele.find(AMarque);
  if (position != std::string::npos) AModele.replace(position, AMarque.size(), AValeur);
  return AModele;
}

// The separator depends on what is already there, so a result holding just blanks would still get
// one; StrVieScolaire trims its text before the first call for this reason.
void Ajouter(std::string& AResultat, std::string_view ASeparateur, const std::string& ATexte) {
  if (!AResultat.empty()) AResultat += ASeparateur;
  AResultat += ATexte;
}

bool EstGenreDePeriodes(TypeGenreNotation AGenre) {
  return AGenre == Trimestrielle || AGenre == Semestrielle;
}

}  // namespace

std::string TexteAbsences(float ADemiJournees) {
  if (ADemiJournees <= 0) return "Absences : Aucune";
  // Catches everything above 0 up to 1, because Arrondi would turn 0.5 into 0 and print a count of
  // zero. Above that normal rounding applies: 1.2 prints 1, 1.5 prints 2.
  if (std::ceil(ADemiJournees) == 1) return "Absences : " + DemiJournees(1);
  return "Absences : " + DemiJournees(Arrondi(ADemiJournees));
}

// Splits the total into justified and unjustified and words the unjustified share first. With a
// label the text stands alone; without one it follows the total written by TexteAbsences, so it
// avoids repeating a number the reader has just seen.
std::string TexteAbsencesDetaillees(const TMotsAbsences& AMots, bool AAvecLibelle,
                                    float ADemiJournees, float AJustifiees) {
  // Held at zero when the justified count exceeds the total, so no negative count can reach the
  // text.
  const float nonJustifiees = ADemiJournees > AJustifiees ? ADemiJournees - AJustifiees : 0;
  const int32_t nombre = Arrondi(nonJustifiees);
  if (nombre != 0) {
    if (AAvecLibelle)
      return "Absences : " + DemiJournees(nombre) + " " +
             (nombre == 1 ? AMots.NonJustifiee : AMots.NonJustifiees);
    // Part of the absences is justified, so the number is needed: 5 half-days with 2 justified put
    // 3 in the model. When nothing is justified the subtraction leaves the total untouched, the
    // exact comparison holds, and the bare word below is enough.
    if (ADemiJournees != nonJustifiees)
      return Formater(nombre == 1 ? AMots.DetailNonJustifiee : AMots.DetailNonJustifiees, "%d",
                      std::to_string(nombre));
    return nombre < 2 ? AMots.NonJustifiee : AMots.NonJustifiees;
  }
  if (AAvecLibelle) return "Aucune absence " + AMots.NonJustifiee;
  // Nothing is left unjustified after rounding. The total now picks singular or plural, and a
  // total rounding to 0 gives an empty text, which leaves the caller a trailing space to trim.
  const int32_t total = Arrondi(ADemiJournees);
  if (total > 1) return AMots.Justifiees;
  return total == 1 ? AMots.Justifiee : std::string();
}

std::string TexteRetards(int32_t ANombre) {
  return ANombre == 0 ? "Retards : Aucun" : "Retards : " + std::to_string(ANombre);
}

std::string TextePunitions(int32_t ANombre) {
  return ANombre == 0 ? "Aucune punition" : "Punitions : " + std::to_string(ANombre);
}

std::string TexteSanctions(int32_t ANombre) {
  return ANombre == 0 ? "Aucune sanction" : "Sanctions : " + std::to_string(ANombre);
}

TImprimableBulletinReleve::TImprimableBulletinReleve(
    TRapport& ARapport, TBaseXiMrv& ABase, std::unique_ptr<TOptionsBulletinReleve> AOptions)
    : TImprimableListeMrv(ARapport, false), FBaseMrv(ABase) {
  SetOptions(std::move(AOptions));
}

// The cast is made on a pointer so that options of another class give null and a clear exception.
// Most methods here reach their settings through this accessor and rely on that check.
TOptionsBulletinReleve& TImprimableBulletinReleve::GetOptionsBulletinReleve() const {
  auto* options = dynamic_cast<TOptionsBulletinReleve*>(&Options());
  if (!options) throw EInvalidCast("Les options ne sont pas celles d'un bulletin ou d'un relevé");
  return *options;
}

// The inherited propagation runs first because the assignments below replace sizes it may have
// set; in the opposite order they could be lost.
void TImprimableBulletinReleve::PropagerPolice() {
  TImprimableListeMrv::PropagerPolice();
  // These options hold their list font in tenths of a point, the others in points.
  TOptionsBulletinReleve& options = GetOptionsBulletinReleve();
  // A list font of 90 gives 9 points: the title gets 12, the comments and the report's page footer
  // get 9. The footer font belongs to the report's options, not to this list's.
  const TypePica taille = options.FPolice.FTailleSouhaitee / 10;
  options.FRenduTitre.FPolice.FTailleSouhaitee = taille + 3;
  options.FPoliceCommentaire.FTailleSouhaitee = taille;
  FRapport->Options().FPolicePied.FTailleSouhaitee = taille;
  // The appraisals take the font name alone; their size remains their own setting.
  options.FPoliceAppreciations.FNom = options.FPolice.FNom;
}

namespace {

// True for an empty list as well as for lines made of blanks, so both footer methods below skip
// the footer in either case.
bool PiedDePageVide(const std::vector<std::string>& ALignes) {
  return std::all_of(ALignes.begin(), ALignes.end(),
                     [](const std::string& ALigne) { return SansBlancs(ALigne).empty(); });
}

}  // namespace

// One row per footer line, blank ones included, since a blank line between two texts keeps its
// place. Three lines at 90 tenths of a pixel reserve 27 pixels. Any change here must be matched in
// ImprimerReserveSousListe.
int32_t TImprimableBulletinReleve::GetTailleReserveSousListe(TBlocImpression&, bool) {
  const TOptionsBulletinReleve& options = GetOptionsBulletinReleve();
  if (PiedDePageVide(options.FPiedDePage)) return 0;
  return static_cast<int32_t>(options.FPiedDePage.size()) *
         (options.FPolice.TailleSouhaiteeEnPixels() / 10);
}

bool TImprimableBulletinReleve::ImprimerReserveSousListe(TBlocImpression& ABloc) {
  const TOptionsBulletinReleve& options = GetOptionsBulletinReleve();
  if (PiedDePageVide(options.FPiedDePage)) return false;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  // Same division by ten as in the reserve, because the list font is held in tenths of a point.
  const int32_t taille = options.FPolice.TailleSouhaiteeEnPixels() / 10;
  canvas.Font.Style = 0;
  canvas.Font.Hauteur = -taille;
  ABloc.SetHauteurCellule(taille);
  for (size_t i = 0; i < options.FPiedDePage.size(); ++i)
    TDessinImp::EcrireTexteAjuste(canvas, ABloc.GetLignes(static_cast<int32_t>(i), 1),
                                  SansBlancs(options.FPiedDePage[i]),
                                  options.FPolice.TailleMinEnPixels() / 10, 0, 1, true, ".");
  // The canvas is shared with whatever prints next, so the style and height changed above are
  // undone.
  canvas.Font = police;
  return true;
}

void TImprimableBulletinReleve::SauverContexteNotation() {
  TContexteNotation::Instance().SauverContexteNotation();
}

// Restores what SauverContexteNotation saved, undoing the period, choice and scheme that
// SetGlobalesPeriodes wrote for the lists; the two calls must stay paired.
void TImprimableBulletinReleve::TerminerImpression() {
  TContexteNotation::Instance().RestaurerContexteNotation();
}

// A page is the first of its document when the target holds no document of the same name, blanks
// around the names ignored. Without a current list or a target there is nothing to compare, and
// the answer is true.
bool TImprimableBulletinReleve::EstPremierePageDocument() const {
  const TListe* liste = GetListeCourante();
  const TCibleRapport* cible = FRapport->CibleRapport();
  if (!liste || !cible) return true;
  // Kept in a local variable because nom is a view into it and must remain valid through the loop.
  const std::string nomDocument = liste->GetNomDocument();
  const std::string_view nom = SansBlancs(nomDocument);
  const TListeDocuments& documents = cible->ListeDocuments();
  for (int32_t i = 0; i < documents.Count(); ++i)
    if (SansBlancs(documents.GetValeur(i)->FNom) == nom) return false;
  return true;
}

void TImprimableBulletinReleve::VerifierGenreNotationPeriode(uint32_t ANumeroClasse,
                                                             uint32_t ANumeroPeriode) const {
  const TypeGenreNotation periode =
      TableDeBase<TXiPeriodeNotation>(FBaseMrv).GenreNotation(ANumeroPeriode);
  const TypeGenreNotation classe = TableDeBase<TXiClasse>(FBaseMrv).GenreNotation(ANumeroClasse);
  // Refuses just the clash of a trimester with a semester. If the period or the class follows some
  // other scheme, the pair passes. The exception leaves the whole source, not merely the record
  // being examined.
  if (EstGenreDePeriodes(periode) && EstGenreDePeriodes(classe) && periode != classe)
    throw EAbortImpressionSource("source imprimable interrompu");
}

TMotsAbsences TImprimableBulletinReleve::MotsAbsences() const {
  TMotsAbsences mots;
  // Without this set of requests the words keep the defaults of TMotsAbsences.
  if (const auto* visu = FBaseMrv.Requetes<TRequetesVisuAbsenceEleve>()) {
    mots.Justifiee = visu->MotJustifiee();
    mots.Justifiees = visu->MotJustifiees();
    mots.NonJustifiee = visu->MotNonJustifiee();
    mots.NonJustifiees = visu->MotNonJustifiees();
    mots.DetailNonJustifiee = visu->DetailNonJustifiee();
    mots.DetailNonJustifiees = visu->DetailNonJustifiees();
  }
  return mots;
}

// The total comes from the caller, so the detail is worked out from the same figure as the
// sentence it completes; the justified share is read here, for the pupil or for the class.
std::string TImprimableBulletinReleve::StrAbsencesDetaillees(uint32_t ANumero, bool AEstEleve,
                                                             bool AAvecLibelle,
                                                             TDateTime ADateDebut,
                                                             TDateTime ADateFin,
                                                             float ANbDemiJournees) {
  TCompteursAbsencesBulletin compteurs(FBaseMrv);
  const float justifiees =
      AEstEleve ? compteurs.DemiJourneesJustifieesEleve(ANumero, ADateDebut, ADateFin)
                : compteurs.DemiJourneesAbsenceClasse(ANumero, true, ADateDebut, ADateFin);
  return TexteAbsencesDetaillees(MotsAbsences(), AAvecLibelle, ANbDemiJournees, justifiees);
}

// Elements are written in a fixed order: absences with missed lessons, late arrivals, punishments,
// sanctions. Nothing asked for, or no usable dates, gives an empty text.
std::string TImprimableBulletinReleve::StrVieScolaire(const TypeInfosImpression& AInfos,
                                                      bool AEstEleve, std::string_view ASeparateur,
                                                      TypeElementsVieScolaire AElements) {
  if (AElements.Vide()) return {};
  TDateTime debut = AInfos.FDateDebut;
  TDateTime fin = AInfos.FDateFin;
  // A period known to the base takes its dates as they apply to this class; the dates carried by
  // AInfos serve when the period has no row.
  if (TableDeBase<TXiPeriodeNotation>(FBaseMrv).ArticleExiste(AInfos.FNumeroPeriode))
    DatesPeriodePourClasse(FBaseMrv, AInfos.FNumeroPeriode, AInfos.FNumeroClasse, debut, fin);
  // Both bounds are required, a zero date counting as absent; one missing bound would make the
  // counts meaningless.
  if (!(debut > 0 && fin > 0)) return {};

  auto& eleves = TableDeBase<TXiEleve>(FBaseMrv);
  auto& classes = TableDeBase<TXiClasse>(FBaseMrv);
  // The guards are set before Acceder moves the current rows, and stay alive until the function
  // returns because the last counts still depend on those rows.
  TGardeLignesCourantes gardeEleves(eleves);
  TGardeLignesCourantes gardeClasses(classes);
  const uint32_t numero = AEstEleve ? AInfos.FNumeroEleve : AInfos.FNumeroClasse;
  // Needed although numero is passed to the absence counters: the punishment and sanction
  // functions below receive no number and work on the current pupil or class.
  if (AEstEleve)
    eleves.Courant().Acceder(numero);
  else
    classes.Courant().Acceder(numero);
  TCompteursAbsencesBulletin compteurs(FBaseMrv);

  std::string resultat;
  // Missed lessons are part of this test because their text is attached to the absences, even when
  // no absence count is requested.
  if (AElements.Contient(EVS_Absences) || AElements.Contient(EVS_PrecisionAbsences) ||
      AElements.Contient(EVS_UniquementPrecision) || AElements.Contient(EVS_CoursManques)) {
    const float demiJournees = AEstEleve
                                   ? compteurs.DemiJourneesAbsenceEleve(numero, 3, 3, debut, fin)
                                   : compteurs.DemiJourneesAbsenceClasse(numero, false, debut, fin);
    // This element wins over the two others. For 5 half-days with 2 justified it writes the 3
    // unjustified ones alone, whereas the other branch writes the total of 5, then the detail.
    // EVS_PrecisionAbsences by itself also brings the total.
    if (AElements.Contient(EVS_UniquementPrecision)) {
      resultat = StrAbsencesDetaillees(numero, AEstEleve, true, debut, fin, demiJournees);
    } else if (AElements.Contient(EVS_Absences) || AElements.Contient(EVS_PrecisionAbsences)) {
      resultat = TexteAbsences(demiJournees);
      // After "Aucune" a detail would make no sense, hence the test on the count.
      if (AElements.Contient(EVS_PrecisionAbsences) && demiJournees > 0)
        resultat += " " + StrAbsencesDetaillees(numero, AEstEleve, false, debut, fin, demiJournees);
    }
    // Counted for a pupil; a class card ignores this element.
    if (AElements.Contient(EVS_CoursManques) && AEstEleve) {
      const int32_t places = compteurs.CoursManquesEleve(numero, debut, fin);
      if (places > 0) {
        const std::string duree = DureePlacesEnChaine(static_cast<uint32_t>(places));
        // After an absence text the duration goes in parentheses; alone it stands bare, and its
        // leading space is removed by the trim that follows.
        resultat += SansBlancs(resultat).empty()
                        ? " " + Formater("%s de cours manqués", "%s", duree)
                        : " (" + Formater("%s de cours manqués", "%s", duree) + ")";
      }
    }
  }
  // Removes the space left by an empty detail or a lone duration, so that Ajouter sees a truly
  // empty text and adds no stray separator. A new string is built because SansBlancs looks into
  // the one being assigned.
  resultat = std::string(SansBlancs(resultat));
  if (AElements.Contient(EVS_Retards))
    Ajouter(resultat, ASeparateur,
            TexteRetards(AEstEleve ? compteurs.NombreRetardsEleve(numero, debut, fin)
                                   : compteurs.NombreRetardsClasse(numero, debut, fin)));
  if (AElements.Contient(EVS_Punitions))
    Ajouter(resultat, ASeparateur,
            TextePunitions(AEstEleve ? NombrePunitionsEleveCourantEntre(debut, fin)
                                     : NombrePunitionsClasseCouranteEntre(debut, fin)));
  if (AElements.Contient(EVS_Sanctions))
    Ajouter(resultat, ASeparateur,
            TexteSanctions(AEstEleve ? NombreSanctionsEleve(FBaseMrv, debut, fin)
                                     : NombreSanctionsClasse(FBaseMrv, debut, fin)));
  return std::string(SansBlancs(resultat));
}

void TImprimableBulletinReleve::EcrireTraceHauteurCellule(TBlocImpression& ABloc,
                                                          int32_t AHauteurCelluleEnPixels) {
  // The converter answers tenths of a millimetre.
  const double mm = ConvertisseurUnites().PixelsEnMillimetresY(AHauteurCelluleEnPixels) / 10;
  TDessinImp::EcrireTexte(ABloc.Canvas(), ABloc.GetLignes(0, 1),
                          std::to_string(mm) + "mm (hauteur cellule) - " +
                              std::to_string(AHauteurCelluleEnPixels) + " pixels",
                          KAlignCentre, KAlignHaut, true, ".");
}

// Lowers the font one pixel at a time until the wrapped text fits the rectangle, writes it, then
// restores the font. A blank text is refused before the canvas is touched.
bool TImprimableBulletinReleve::EcrireTexteReduitDansRect(TBlocImpression& ABloc,
                                                          const TRect& ARect, bool AAvecMarges,
                                                          int32_t ATailleMin,
                                                          std::string_view ATexte) {
  if (SansBlancs(ATexte).empty()) return false;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  const TOptionsBulletinReleve& options = GetOptionsBulletinReleve();
  TRect zone = ARect;
  if (AAvecMarges) {
    zone.Left += options.FMargesTexte.GaucheEnPixels();
    zone.Right -= options.FMargesTexte.DroiteEnPixels();
    zone.Top += options.FMargesTexte.HautEnPixels();
    zone.Bottom -= options.FMargesTexte.BasEnPixels();
  }
  const int32_t largeur = zone.Right - zone.Left;
  const int32_t hauteur = zone.Bottom - zone.Top;
  for (;;) {
    const int32_t taille = std::abs(canvas.Font.Hauteur);
    // At the minimum size the search stops and the text is written even if it still overflows. A
    // font already at or below that size is left as it is.
    if (taille <= ATailleMin) break;
    std::vector<std::string> lignes;
    const bool propre =
        TDessinImp::DecomposerTexteAvecRetourChariot(canvas, ATexte, lignes, " ", largeur);
    // The text is wrapped again at each size, as smaller letters may need fewer lines. Three lines
    // in 40 pixels fail at 14 (42) and pass at 13 (39).
    if (propre && static_cast<int32_t>(lignes.size()) * taille <= hauteur) break;
    // The height is negative: one more is a pixel less.
    canvas.Font.Hauteur += canvas.Font.Hauteur < 0 ? 1 : -1;
  }
  const bool ecrit = TDessinImp::EcrireTexteMultiligne(canvas, zone, ATexte, 0, 0, 0, " ", ".");
  canvas.Font = police;
  return ecrit;
}

// Two lists share a document when their source infos are equal; a list of another class fails the
// cast and is considered different.
bool TListeBulletinReleve::ListeDeDocumentIdentique(const TListe& AAutre) const {
  const auto* autre = dynamic_cast<const TListeBulletinReleve*>(&AAutre);
  return autre && autre->FInfosSource == FInfosSource;
}

std::string TListeBulletinReleve::NomDocument(TBaseXi& ABase) const {
  // The other periods count in the name just when both options are set: one document per period
  // has a meaning here if several periods are printed.
  return FInfosSource.InfosToStr(ABase, true,
                                 FOptions->FUnDocParPeriode && FOptions->FAvecAutresPeriodes, true,
                                 FOptions->FAvecEtabOrigineDansNomFichierGenere, "_", true);
}

// Writes into the shared context, not into the list. A period or class without a row leaves the
// corresponding values as the previous list set them, so callers should not assume a reset.
void TListeBulletinReleve::SetGlobalesPeriodes(TBaseXi& ABase) const {
  TContexteNotation& contexte = TContexteNotation::Instance();
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  if (periodes.ArticleExiste(FInfosSource.FNumeroPeriode)) {
    contexte.NumeroPeriodeNotationCourante = FInfosSource.FNumeroPeriode;
    periodes.Courant().Acceder(FInfosSource.FNumeroPeriode);
    contexte.ChoixNotationCourant = FInfosSource.FChoixNotation;
  }
  auto& classes = TableDeBase<TXiClasse>(ABase);
  if (classes.ArticleExiste(FInfosSource.FNumeroClasse))
    contexte.GenreNotationCourant = classes.GenreNotation(FInfosSource.FNumeroClasse);
}

// Seeks the tallest row that costs no page more than the minimum height does, so that rows fill
// the pages already needed.
void TListeBulletinReleve::CalculerHauteurCelluleBase(TBlocImpression& ABloc,
                                                      int32_t ATaillePiedDeListe,
                                                      int32_t ATailleTitrePremierePage,
                                                      int32_t ATailleTitreSurPageSuivante) {
  // Computed once per list; a height already set is kept by later calls.
  if (FHauteurCelluleEnPixels > 0) return;
  const Extended minimum = FOptions->FHauteurCelluleMin;
  const Extended maximum = FOptions->FHauteurCelluleMax;
  Extended hauteur = minimum;
  // With a fixed appraisal row height the search is skipped and the minimum is used.
  if (!FOptions->FHauteurLigneAppreciations) {
    const int32_t disponible = ABloc.FTaille.cy - ABloc.FReserve;
    const auto pages = [&](Extended AHauteur) {
      return NombrePagesPourHauteurCellule(ATaillePiedDeListe,
                                           disponible - ATailleTitrePremierePage,
                                           disponible - ATailleTitreSurPageSuivante, AHauteur);
    };
    const int32_t pagesMinimum = pages(minimum);
    // The tallest rows need no extra page, so no search is required.
    if (pages(maximum) == pagesMinimum) {
      hauteur = maximum;
    } else {
      Extended bas = minimum;
      Extended haut = maximum;
      Extended meilleure = minimum;
      // Bisection, where bas keeps the minimum page count and haut exceeds it. It relies on the
      // page count not falling as rows grow. Between 4 and 8 the first try is 6, and seven
      // halvings bring the gap to 0.03, under the 0.05 limit.
      while (haut - bas > 0.05) {
        const Extended milieu = bas + (haut - bas) / 2;
        if (pages(milieu) > pagesMinimum) {
          haut = milieu;
        } else {
          bas = milieu;
          meilleure = milieu;
        }
      }
      hauteur = std::clamp(meilleure, minimum, maximum);
    }
  }
  // Option heights are in millimetres and the converter takes centimetres: 6.5 becomes 0.65.
  FHauteurCelluleEnPixels = ConvertisseurUnites().CentimetresEnPixelsY(hauteur / 10);
}

// Lays out one or two signatories side by side, name above picture. With ATest nothing is drawn
// but FPosLigneRef advances by the same amount, so a measuring pass and a printing pass agree.
void TImprimableBulletinReleve::ImprimerSignatures(TBlocImpression& ABloc, bool ATest,
                                                   const TypeSignatures& ASignatures,
                                                   int32_t AHauteurLigne) {
  const TOptionsBulletinReleve& options = GetOptionsBulletinReleve();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t hauteurSignature =
      ConvertisseurUnites().CentimetresEnPixelsY(options.FHauteurSignature / 10.0);
  auto& signatures = TableDeBase<TXiSignature>(BaseMrv());
  // The pictures of the base's first and second signature rows; one that does not decode is
  // no picture.
  const auto image = [&](bool AAffichee, uint32_t ANumero) -> std::unique_ptr<TImageJPEG> {
    // Row number 0 means there is no such signature, and the table is not consulted for it.
    if (!AAffichee || ANumero == 0 || !signatures.ArticleExiste(ANumero)) return nullptr;
    const std::vector<uint8_t> logo = signatures.Donnees(ANumero).Logo;
    if (logo.empty()) return nullptr;
    return ConvertirOctetsImageEnJPEG(logo, ".jpg");
  };
  const std::unique_ptr<TImageJPEG> signature =
      image(ASignatures.Signature, signatures.PremiereSignature());
  const std::unique_ptr<TImageJPEG> coSignature =
      image(ASignatures.CoSignature, signatures.SecondeSignature());
  // Width that keeps the picture's proportions at the signature height: 600 by 300 shown 100 high
  // is 200 wide. The product is made in 64 bits to avoid overflow, and a zero height gives 0
  // instead of a division by zero.
  const auto largeurImage = [&](const TImageJPEG* AImage) {
    return AImage != nullptr && AImage->Hauteur() > 0
               ? static_cast<int32_t>(static_cast<int64_t>(hauteurSignature) * AImage->Largeur() /
                                      AImage->Hauteur())
               : 0;
  };
  const bool nom = ASignatures.Nom;
  const bool coNom = ASignatures.CoNom;
  // Set before the names are measured, since bold text is wider and the blocks are sized from
  // these extents.
  canvas.Font.Style = fsBold;
  // Both blocks share one width, that of the widest name or picture, which keeps the layout below
  // symmetrical.
  int32_t largeur = std::max(largeurImage(signature.get()), largeurImage(coSignature.get()));
  if (nom) largeur = std::max(largeur, canvas.TextExtent(ASignatures.NomSignataire).cx);
  if (coNom) largeur = std::max(largeur, canvas.TextExtent(ASignatures.NomCoSignataire).cx);
  // A block exists as soon as its name or signature is requested, even if no picture could be
  // read, so the other block does not shift.
  const bool blocSignataire = nom || ASignatures.Signature;
  const bool blocCoSignataire = coNom || ASignatures.CoSignature;
  const TRect ligne = RectReduitDesMarges({ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                                           ABloc.FRect.Right, ABloc.FRect.Bottom},
                                          true, false);
  int32_t xSignataire = ligne.Left;
  int32_t xCoSignataire = ligne.Left;
  // 0 aligns left, 1 centres, other values align right, with 100 pixels between two blocks. On a
  // line from 0 to 1000 with blocks 200 wide, the pair starts at 0 and 300, at 250 and 550, or at
  // 500 and 800; a lone centred block starts at 400.
  if (options.FAlignementSignature == 0) {
    if (blocSignataire) xCoSignataire = ligne.Left + largeur + 100;
  } else if (options.FAlignementSignature == 1) {
    const int32_t milieu = (ligne.Left + ligne.Right) / 2;
    xSignataire = blocCoSignataire ? milieu - largeur - 50 : milieu - largeur / 2;
    xCoSignataire = blocSignataire ? milieu + 50 : milieu - largeur / 2;
  } else {
    xCoSignataire = ligne.Right - largeur;
    xSignataire = blocCoSignataire ? ligne.Right - 2 * largeur - 100 : ligne.Right - largeur;
  }
  const int32_t hauteurLigne = AHauteurLigne;
  if (!ATest) {
    const auto ecrire = [&](int32_t AX, const std::string& ANom) {
      TDessinImp::EcrireTexte(canvas,
                              {AX, ABloc.FRect.Top + ABloc.FPosLigneRef, AX + largeur,
                               ABloc.FRect.Top + ABloc.FPosLigneRef + hauteurLigne},
                              ANom, KAlignCentre, KAlignCentre, false, "");
    };
    if (nom) ecrire(xSignataire, ASignatures.NomSignataire);
    if (coNom) ecrire(xCoSignataire, ASignatures.NomCoSignataire);
  }
  // The names are on the same row, so one row height is added whether one or both are shown.
  if (nom || coNom) ABloc.FPosLigneRef += hauteurLigne;
  if (!ASignatures.Signature && !ASignatures.CoSignature) {
    // Blank room to sign.
    ABloc.FPosLigneRef += hauteurSignature;
    return;
  }
  // Both pictures start from the same line, so FPosLigneRef must not move inside the loop. The
  // lowest bottom is kept aside: two pictures add one signature height, not two.
  int32_t bas = ABloc.FPosLigneRef;
  for (const auto& [AImage, AX] :
       {std::pair{signature.get(), xSignataire}, std::pair{coSignature.get(), xCoSignataire}}) {
    if (AImage == nullptr) continue;
    const int32_t largeurPhoto = largeurImage(AImage);
    const int32_t haut = ABloc.FRect.Top + ABloc.FPosLigneRef;
    // Centres the picture under its name: one 120 wide in a block of 200 is shifted by 40.
    const int32_t gauche = AX + (largeur - largeurPhoto) / 2;
    if (!ATest)
      DessinerImageSurCanvas(canvas, {gauche, haut, gauche + largeurPhoto, haut + hauteurSignature},
                             clNone, &AImage->Octets());
    bas = std::max(bas, ABloc.FPosLigneRef + hauteurSignature);
  }
  ABloc.FPosLigneRef = bas;
}

}  // namespace calvane
