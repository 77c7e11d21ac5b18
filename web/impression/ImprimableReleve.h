#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/rapports/OptionsBulletinReleve.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/CvlAffReleve.h"
#include "web/impression/CvlAffService.h"
#include "web/impression/DroitsUtilisateurBulletin.h"
#include "web/impression/ImprimableBulletinReleve.h"

namespace calvane {

// The colour of a period (1 to 3) in the period palette; white for any other number.
TColor CouleurPeriodeReleve(int32_t APeriode);

enum TypeGenreReleveImp : uint8_t { impReleveDevoirs, impReleveAppreciations };

// One pupil's transcript: its lines, then the foot. It builds its display once, and simulates
// its pagination for the row-height search.
class TListeReleve : public TListeBulletinReleve {
 public:
  TListeReleve(TBaseXiMrv& ABase, const TypeInfosImpression& AInfos, TOptionsReleve& AOptions,
               TypeGenreReleveImp AGenreReleve, TDateTime ADateMax);

  // Builds the display for the record and answers whether the transcript has nothing to show.
  bool ListeVide();
  void ConstruireAffichage();

  int32_t GetMargesV() const;
  int32_t GetMargesH() const;
  int32_t GetHauteurLigne() const { return FTailleNotesEnPixels + 2 * GetMargesV(); }
  TRect RectReduitDesMargesStandard(const TRect& ARect) const;

  // The visible lines, in display order.
  const std::vector<TypeAffichageReleveService>& Lignes() const { return FLignes; }
  // The line at the walk's position; null on the foot.
  const TypeAffichageReleveService* LigneCourante() const;
  // The report card's subject order applies and some visible line has a super-subject.
  bool ExisteUnRegroupement();
  // The lines of the current line's service group and how many of them come before it.
  int32_t NombreCellulesServiceDIndice(int32_t AIndice, int32_t& ANombreServicesAvant) const;

  std::string GetNomDocument() const override;
  int32_t NombrePagesPourHauteurCellule(int32_t ATaillePiedDeListe, int32_t AHauteurPremierePage,
                                        int32_t AHauteurPagesSuivantes,
                                        Extended AHauteurCellule) override;

  TypeInfosAffichageReleve& Affichage() { return FAffichage; }
  TOptionsReleve& OptionsReleve() const { return static_cast<TOptionsReleve&>(*FOptions); }

  TypeGenreReleveImp FGenreReleve;
  TDateTime FDateMax;
  int32_t FTailleNotesEnPixels = 0;
  int32_t FTailleCommentairesNotesEnPixels = 0;
  bool FReleveVide = false;
  bool FAffichageConstruit = false;
  // The web user the transcript is made for; none for the administration's prints.
  TDroitsUtilisateurBulletin FUtilisateur;

 private:
  void Construire();

  TBaseXiMrv& FBase;
  TypeInfosAffichageReleve FAffichage;
  std::vector<TypeAffichageReleveService> FLignes;
};

// Prints one transcript per pupil record of its print source: on each page the header and the
// column titles, then a row per line with its grades and averages, the general averages and the
// school life after the last line, and under each page the legend of scales and coefficients.
class TImprimableReleve : public TImprimableBulletinReleve {
 public:
  TImprimableReleve(TRapport& ARapport, TBaseXiMrv& ABase, TypeGenreListe AGenreListe);

  TOptionsReleve& GetOptionsReleve() const;
  TListeReleve* GetListeReleve() const;

  void InitialiserImpression() override;
  TPrinterOrientation GetOrientationCourante() override;
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  bool ImprimerListe(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t GetTailleReserveSousListe(TBlocImpression& ABloc, bool AEstNouvellePage) override;
  bool ImprimerReserveSousListe(TBlocImpression& ABloc) override;

  virtual int32_t ImprimerEnteteReleve(TBlocImpression& ABloc, bool APremierePage,
                                       bool ATestHauteur);
  // The list of a pupil record; assessments dated after ADateMax (when not 0) are left out.
  virtual std::unique_ptr<TListeReleve> CreerListeReleve(const TypeInfosImpression& AInfos,
                                                         TypeGenreReleveImp AGenre);
  // After the last line: the general averages and the school life, or the notice of an empty
  // transcript. With ATest nothing is drawn and the line stays; the answer is the height.
  int32_t ImprimerPiedReleve(TBlocImpression& ABloc, bool ATest);
  // The legend under the list.
  std::string TexteLegende() const;

  TypeGenreListe FGenreListe;

 private:
  void Police(TCanvas& ACanvas, bool AGras) const;
  // The list font APoints points smaller, its style kept.
  void ReduirePolice(TCanvas& ACanvas, int32_t APoints) const;
  int32_t ImprimerTitres(TBlocImpression& ABloc, bool APremierePage, bool ATest);
  void ImprimerLigne(TBlocImpression& ABloc, bool ADebutPage);
  // A grade's value at the bottom of its slice, and beside it its scale when it has one.
  void EcrireValeurNote(TCanvas& ACanvas, const TRect& ATranche, const std::string& AValeur,
                        const std::string& ABareme, int32_t ATaillePixels) const;
  void ImprimerMoyennesGenerales(TBlocImpression& ABloc);
  void ImprimerVieScolaire(TBlocImpression& ABloc, bool ATest);
  // The pupil's general appraisal of the period after its label, painted and framed as the
  // template says.
  void ImprimerAppreciationGenerale(TBlocImpression& ABloc, bool ATest);
  // The school life, the general appraisal and the signatures, each between half rows of the
  // appraisal font.
  void ImprimerBlocsPied(TBlocImpression& ABloc, bool ATest);
  int32_t LargeurBandeRegroupement(const TListeReleve& AListe) const;
  // Once the row height is known: the grade values' and small texts' heights that let every
  // cell of the table fit its slice, never below the list font's minimum.
  void AjusterPolicesNotes(TBlocImpression& ABloc, TListeReleve& AListe);
  TRect Cellule(const TBlocImpression& ABloc, int32_t ANumColonne, int32_t AHaut,
                int32_t AHauteur) const;
  // The average columns before the grades, in the line's cell order.
  int32_t NombreColonnesMoyennes() const;
};

// The edition the server prints for a web user: the orientation is the report options', the
// header the web one, and pupils and parents never see an assessment dated after today.
class TImprimableReleveTRV : public TImprimableReleve {
 public:
  TImprimableReleveTRV(TRapport& ARapport, TBaseXiMrv& ABase, TypeHttpRessource AGenreUtilisateur,
                       uint32_t ANumeroUtilisateur, TypeGenreListe AGenreListe,
                       TDateTime AAujourdhui);

  TPrinterOrientation GetOrientationCourante() override;
  int32_t ImprimerEnteteReleve(TBlocImpression& ABloc, bool APremierePage,
                               bool ATestHauteur) override;
  std::unique_ptr<TListeReleve> CreerListeReleve(const TypeInfosImpression& AInfos,
                                                 TypeGenreReleveImp AGenre) override;

  uint32_t FNumeroUtilisateur;
  TypeHttpRessource FGenreUtilisateur;
  TDateTime FAujourdhui;
};

}  // namespace calvane
