#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/collections/Ensemble.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "web/impression/ImprimablesListeMrv.h"
#include "web/impression/SourceImprimableEleveClasse.h"

namespace calvane {

class TBaseXiMrv;

enum TypeElementVieScolaire : uint8_t {
  EVS_Absences,
  EVS_PrecisionAbsences,
  EVS_UniquementPrecision,
  EVS_CoursManques,
  EVS_Retards,
  EVS_Punitions,
  EVS_Sanctions
};
using TypeElementsVieScolaire = TEnsemble<TypeElementVieScolaire, EVS_Absences, EVS_Sanctions>;

// The words of the absence figures, which depend on whether the school counts justified or
// regularised absences: singular and plural of "justifiée" and "non justifiée", and "dont %d est
// non justifiée" / "dont %d sont non justifiées".
struct TMotsAbsences {
  std::string Justifiee = "justifiée";
  std::string Justifiees = "justifiées";
  std::string NonJustifiee = "non justifiée";
  std::string NonJustifiees = "non justifiées";
  std::string DetailNonJustifiee = "dont %d est non justifiée";
  std::string DetailNonJustifiees = "dont %d sont non justifiées";
};

// The school-life wording from its counts; a negative count leaves its item out.
// "Absences : 2 demi-journées": half-days rounded to the nearest, halves to even, a part of one
// counting one.
std::string TexteAbsences(float ADemiJournees);
// The unjustified part of ADemiJournees of which AJustifiees are justified.
std::string TexteAbsencesDetaillees(const TMotsAbsences& AMots, bool AAvecLibelle,
                                    float ADemiJournees, float AJustifiees);
std::string TexteRetards(int32_t ANombre);
std::string TextePunitions(int32_t ANombre);
std::string TexteSanctions(int32_t ANombre);

// What the report cards and transcripts printables share: options of their kind, the free
// footer text under each list, the school-life text and the first-page test. Each list is one
// pupil's or class's document.
class TImprimableBulletinReleve : public TImprimableListeMrv {
 public:
  TImprimableBulletinReleve(TRapport& ARapport, TBaseXiMrv& ABase,
                            std::unique_ptr<TOptionsBulletinReleve> AOptions);

  // EInvalidCast when the options are of another kind.
  TOptionsBulletinReleve& GetOptionsBulletinReleve() const;
  TBaseXiMrv& BaseMrv() const { return FBaseMrv; }

  // The appraisals' font follows the list font's name.
  void PropagerPolice() override;
  // The free footer text's lines, one row of the list font each.
  int32_t GetTailleReserveSousListe(TBlocImpression& ABloc, bool AEstNouvellePage) override;
  bool ImprimerReserveSousListe(TBlocImpression& ABloc) override;
  // Puts back the grading context saved when the printing began.
  void TerminerImpression() override;
  // Keeps the grading context, which each document changes to its period, for
  // TerminerImpression; the first thing InitialiserImpression does, as the engine ends a
  // printing that failed to begin too.
  void SauverContexteNotation();

  // No document of the target bears the current list's document name yet.
  bool EstPremierePageDocument() const;
  // Raises EAbortImpressionSource when the period's and the class's schemes (trimesters,
  // semesters) differ, so that the report drops this source.
  void VerifierGenreNotationPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) const;

  // The pupil's or the class's school life over the record's period (for its class) or, without
  // a period, its own dates; empty unless both are after 0.
  std::string StrVieScolaire(const TypeInfosImpression& AInfos, bool AEstEleve,
                             std::string_view ASeparateur, TypeElementsVieScolaire AElements);
  // The unjustified part of the half-days over the dates.
  std::string StrAbsencesDetaillees(uint32_t ANumero, bool AEstEleve, bool AAvecLibelle,
                                    TDateTime ADateDebut, TDateTime ADateFin,
                                    float ANbDemiJournees);
  TMotsAbsences MotsAbsences() const;

  // The report's debug tracing: the base row height, in millimetres and pixels, at the top of
  // the block's first line.
  void EcrireTraceHauteurCellule(TBlocImpression& ABloc, int32_t AHauteurCelluleEnPixels);

  // Writes the text on as many lines as it needs in the rectangle, shrinking the font a pixel at
  // a time until it fits or reaches ATailleMin; false for a blank text.
  bool EcrireTexteReduitDansRect(TBlocImpression& ABloc, const TRect& ARect, bool AAvecMarges,
                                 int32_t ATailleMin, std::string_view ATexte);

  // Who signs a card or a transcript and what of them it shows.
  struct TypeSignatures {
    bool Nom = false;
    std::string NomSignataire;
    bool CoNom = false;
    std::string NomCoSignataire;
    bool Signature = false;
    bool CoSignature = false;
  };
  // The names on a row of AHauteurLigne, placed by the options' alignment, then the signature
  // pictures at the options' height, or blank room to sign without any picture asked.
  void ImprimerSignatures(TBlocImpression& ABloc, bool ATest, const TypeSignatures& ASignatures,
                          int32_t AHauteurLigne);

  int32_t FHauteurBlocContenuCourant = 0;

 private:
  TBaseXiMrv& FBaseMrv;
};

// One document's list: its pupil or class, period and recipient, and the height of its rows.
class TListeBulletinReleve : public TListe {
 public:
  struct TypeMarquageRegroupement {
    uint32_t RangSurMatiere = 0;
    int32_t Position = -1;
    bool LigneHaut = false;
    bool LignePeinte = false;
  };

  TListeBulletinReleve(const TypeInfosImpression& AInfosSource, TOptionsBulletinReleve& AOptions)
      : FInfosSource(AInfosSource), FOptions(&AOptions) {}

  // The grading context of this document: its period, period record and choice when the period
  // exists, the class's scheme when the class does.
  void SetGlobalesPeriodes(TBaseXi& ABase) const;
  // Two lists are of one document when their records are equal.
  bool ListeDeDocumentIdentique(const TListe& AAutre) const override;
  // The record's document name: class first, "_" between the parts, the period when one
  // document is made per period over several, the school of origin when the options ask.
  std::string NomDocument(TBaseXi& ABase) const;
  // The pages the list takes with rows of AHauteurCellule mm, the first page and the next ones
  // offering those heights in pixels and the last one also holding the footer.
  virtual int32_t NombrePagesPourHauteurCellule(int32_t ATaillePiedDeListe,
                                                int32_t AHauteurPremierePage,
                                                int32_t AHauteurPagesSuivantes,
                                                Extended AHauteurCellule) = 0;
  // Once per list: the tallest row height between the options' bounds that needs no more pages
  // than the lowest, searched to 0.05 mm.
  virtual void CalculerHauteurCelluleBase(TBlocImpression& ABloc, int32_t ATaillePiedDeListe,
                                          int32_t ATailleTitrePremierePage,
                                          int32_t ATailleTitreSurPageSuivante);

  void SetHauteurCelluleEnPixels(int32_t AValeur) { FHauteurCelluleEnPixels = AValeur; }
  void InitMarquage(uint32_t ARangSurMatiere, int32_t APosition, bool AAvecLigneHaut) {
    FMarquageRegroupement = {ARangSurMatiere, APosition, AAvecLigneHaut, false};
  }
  void SetLignePeinte(bool ALignePeinte) { FMarquageRegroupement.LignePeinte = ALignePeinte; }

  TypeInfosImpression FInfosSource;
  TOptionsBulletinReleve* FOptions;
  int32_t FHauteurCelluleEnPixels = 0;
  TypeMarquageRegroupement FMarquageRegroupement;
};

}  // namespace calvane
