#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/dessin/Canvas.h"
#include "printing/moteur/ImpressionOptions.h"
#include "sessions/reponses/XmlDonnee.h"
#include "storage/images/ImageJPEG.h"
#include "web/impression/DroitsUtilisateurBulletin.h"
#include "web/impression/OptionEnteteBulletinReleve.h"
#include "web/impression/SourceImprimableEleveClasse.h"

namespace calvane {

class TBaseXiMrv;
class TImprimable;
class TReservationRectsNumeroPage;
class TRenduEntete;
struct TypeEnteteCP;

// The header of a report card's page, drawn or only measured by the same code: on a document's
// first page the school, photo, pupil, year, class and recipient zones under the date of the
// day; on the next pages the year, class, title and name. Made for one header and freed after.
class TEnteteBulletinReleve {
 public:
  TEnteteBulletinReleve(TImprimable& AImprimable, TBaseXiMrv& ABase,
                        const TOptionEnteteBulletinReleve& AOptionEntete,
                        const TRenduEntete& ARendu, const TypeInfosImpression& AInfosSource,
                        const TRect& ARect, TCanvas& ACanvas);
  virtual ~TEnteteBulletinReleve() = default;

  // The school-header row of the document's template; false without one.
  virtual bool LireEnteteCP(TypeEnteteCP&) { return false; }

  void ImprimerEnteteComplet();
  void ImprimerEnteteCourt();
  int32_t Hauteur() const { return FPosLigneRef - FRect.Top; }
  // The full header on a document's first page of a report card's or transcript's printable,
  // the short one otherwise; measured only with ATestHauteur. The canvas font is kept.
  int32_t ImprimerSelonPage(bool APremierePage, bool ATestHauteur,
                            TReservationRectsNumeroPage* ARectsReservation);
  // The header fonts of the printable's options; the defaults for another printable.
  static const TRenduEntete& RenduDe(TImprimable& AImprimable);
  // The pupil's photo, or nothing: through the photo manager for the administration's
  // edition; for a web user, read from the pupil's photo file once his rights allow it. A file
  // that is no JPEG picture is no photo.
  std::unique_ptr<TImageJPEG> GetPhotoEleve() const;
  // The web edition's user; without one (FEditionWeb false) the administration's.
  void SetUtilisateurWeb(const TDroitsUtilisateurBulletin& AUtilisateur) {
    FEditionWeb = true;
    FUtilisateurWeb = AUtilisateur;
  }

  bool FTest = true;
  // A class's report card rather than a pupil's.
  bool FPourClasse = false;
  std::string FTitre;
  TReservationRectsNumeroPage* FRectsReservation = nullptr;
  TRect FRectEnteteEtab;
  TRect FRectPhotoEleve;
  TRect FRectInfosEleve;
  TRect FRectAnneeDates;
  TRect FRectInfosClasse;
  TRect FRectDestinataire;

 protected:
  void Police(int32_t ATaille, TFontStyles AStyle);
  void Police(const TPoliceImpressionComplete& APolice);
  TRect LigneA(const TRect& AZone, int32_t AY) const;
  void Ecrire(const TRect& ALigne, const std::string& ATexte, int32_t AAlignHoriz = 0);
  void EcrireTitre(const TRect& ALigne);
  int32_t Cm(double ACentimetres) const;
  bool EleveExiste() const;
  bool ClasseExiste() const;
  bool Portrait() const;
  bool PeriodeOfficielle() const;
  std::string TexteEffectif() const;
  std::string NomEleve() const;
  void ReserverNumeroPage(TRect& ALigne);
  void DessinerEtablissement();
  void DessinerPhoto();
  void DessinerEleve();
  void DessinerAnnee();
  void DessinerClasse();
  void DessinerDestinataire();

  TImprimable& FImprimable;
  TBaseXiMrv& FBase;
  const TOptionEnteteBulletinReleve& FOptionEntete;
  const TRenduEntete& FRendu;
  TypeInfosImpression FInfosSource;
  TRect FRect;
  TCanvas& FCanvas;
  TMarges FMargesTexte{0.04, 0.03, 0.04, 0.03};
  int32_t FPosLigneRef = 0;
  int32_t FHauteurCellule = 0;
  int32_t FHauteurDateDuJour = 0;
  bool FEditionWeb = false;
  TDroitsUtilisateurBulletin FUtilisateurWeb;
};

// A report card's header, with the report-card template of the class and period.
class TEnteteBulletin : public TEnteteBulletinReleve {
 public:
  using TEnteteBulletinReleve::TEnteteBulletinReleve;

  bool LireEnteteCP(TypeEnteteCP& AEntete) override;

  // Prints (or with ATestHauteur only measures) the header and answers its height in pixels; 0
  // without a template for the class and period. A blank title takes the template's ("Bulletin
  // de classe - <<Période>>" on a class's card). A web user (AGenreUtilisateur) gets the web
  // edition, without recipient.
  static int32_t Imprimer(TImprimable& AImprimable, TBaseXiMrv& ABase, TCanvas& ACanvas,
                          const TRect& ARect, const TypeInfosImpression& AInfosSource,
                          bool APremierePage, bool ATestHauteur,
                          TReservationRectsNumeroPage* ARectsReservation, const std::string& ATitre,
                          TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur,
                          bool APourClasse = false);
};

// A transcript's header, with the transcript template of the class.
class TEnteteReleve : public TEnteteBulletinReleve {
 public:
  using TEnteteBulletinReleve::TEnteteBulletinReleve;

  bool LireEnteteCP(TypeEnteteCP& AEntete) override;

  // Prints (or with ATestHauteur only measures) the header and answers its height in pixels; 0
  // without a template for the class. A blank title takes the template's. A web user
  // (AGenreUtilisateur) gets the web edition, without recipient.
  static int32_t Imprimer(TImprimable& AImprimable, TBaseXiMrv& ABase, TCanvas& ACanvas,
                          const TRect& ARect, const TypeInfosImpression& AInfosSource,
                          bool APremierePage, bool ATestHauteur,
                          TReservationRectsNumeroPage* ARectsReservation,
                          TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur = 0);

 private:
  uint32_t NumeroMaquette() const;
};

}  // namespace calvane
