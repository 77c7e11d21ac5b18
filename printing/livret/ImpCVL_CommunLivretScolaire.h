#pragma once

// What every page of the printed school record booklet shares: its options, the page list every
// kind of page derives from with its drawing helpers, and the printed line of a subject table.

#include <cstdint>
#include <string>
#include <vector>

#include "printing/rapports/ImprimableListe.h"

namespace calvane {

// The face colour of buttons, which fills grouping rows.
inline constexpr TColor KCouleurFaceBouton = 0xF0F0F0;

class TOptionsLivretScolaire : public TOptionsImprimableListe {
 public:
  TOptionsLivretScolaire();

  bool FAvecLogo = true;
  bool FAvecSignatureProf = true;
  bool FAvecRang = true;
  bool FAvecRepartition = true;
  bool FAvecServiceBulletin = true;
  bool FAvecAvisCE = false;
  bool FAvecSignatureCE = false;
  std::string FLibelleSignatureCE;
  bool FAvecRepartitionAvis = false;
  std::string FLibelleEnteteSansFiliere;
  bool FPageDeGardeSeule = false;
  bool FAvecPageDeGarde = true;
  bool FAvecPageScolarite = false;
  bool FAvecPageParcours = false;
  bool FAvecPageAvis = false;
  bool FAvecDisciplineSansService = false;
  bool FAvecCompetences = true;
  bool FSansCouleur = true;
  bool FAvecRappelNomPrenom = true;
  bool FAvecNomProfAvantSignature = false;
  bool FAvecSignatureCEAvecFiliere = false;
  bool FAvecSignatureCPEAvecFiliere = false;
  std::string FLibelleSignatureCEAvecFiliere;
  std::string FLibelleSignatureCPEAvecFiliere;
  std::string FLibelleEnteteFiliereGene;
  bool FAvecMoyenneGenerale = false;
  bool FPageDeGardeSeulePro = false;
  bool FAvecPageDeGardePro = true;
  bool FAvecMEFEnSpecialitePro = false;
  bool FAvecAvisEquipePedaPro = false;
  bool FAvecRecapStagesPro = false;
  bool FAvecRappelElevePro = true;
  bool FAvecNomProfPro = true;
  bool FAvecSignatureCEPro = false;
  bool FAvecCachetEtabPro = false;
  std::string FLibelleSignatureCEPro;
  bool FAvecServiceBulletinPro = true;
  std::string FLibelleEnteteFilierePro;
  // Not persisted.
  bool FAvecMoyennesAnnuelles = true;
  bool FAvecAppreciationsParPeriode = true;

  // A missing key keeps the field; a key holding another kind of value raises the properties'
  // conversion error.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

 private:
  // The persisted fields, in their order, read or written.
  void Lier(const class TLiaisonProprietes& ALiaison);
};

// One kind of booklet page: the printable forwards each of its list operations to the current
// page list, which begins on a new page.
class TListeLivretScolaire : public TListe {
 public:
  TListeLivretScolaire(TImprimableListe& AImprimable, uint32_t AEleve, uint32_t AClasse);

  virtual TColor CouleurDeFond() const { return clWhite; }
  virtual TPrinterOrientation GetOrientationCourante() { return TPrinterOrientation::poPortrait; }
  virtual void InitialiserColonnes(TBlocImpression& ABloc) = 0;
  virtual void ImprimerEntete(TBlocImpression&, TPoint&, TSize&) {}
  virtual int32_t HauteurTitreListe(TBlocImpression&) { return 0; }
  virtual bool ImprimerTitreListe(TBlocImpression&) { return true; }
  virtual int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur);
  virtual void ImprimerLigne(TBlocImpression& ABloc) = 0;
  virtual bool ImprimerCloreListe(TBlocImpression&) { return true; }
  virtual int32_t HauteurPiedDeListe(TBlocImpression&) { return 0; }
  virtual bool ImprimerPiedDeListe(TBlocImpression&) { return true; }
  virtual int32_t TailleReserveSousListe(TBlocImpression&) { return 0; }
  virtual bool ImprimerReserveSousListe(TBlocImpression&, const std::string&) { return true; }
  // The pupil's name, surname then first name, and "Né(e) le" with the birth date; the school
  // pages answer.
  virtual std::vector<std::string> LignesRappelEleve() const { return {}; }

  void AppliquerPoliceParDefaut(TBlocImpression& ABloc) const;
  // The canvas font's height and the top and bottom text margins, rounded to the pixel.
  void AjusterHauteurCellule(TBlocImpression& ABloc) const;
  void ImprimerSeparateur(TBlocImpression& ABloc) const;
  void TracerTraitSeparateur(TBlocImpression& ABloc) const;
  // "2014 - 2015" from the calendar years of the school year's first and last dates ("2015"
  // for a year within one calendar year); the year before with AAnneePrecedente.
  static std::string ChaineAnneeScolaire(int32_t APremiereAnnee, int32_t ADerniereAnnee,
                                         bool AAnneePrecedente);
  // One text a row inside the rectangle; alignments of TAlignment (vertical 0 top, 1 bottom,
  // 2 centre).
  void EcrireTextesDansRect(TBlocImpression& ABloc, const std::vector<std::string>& ATextes,
                            const TRect& ARect, int32_t ADeltaTaille, TFontStyles AStyle,
                            int32_t AAlignHoriz, int32_t AAlignVert, bool APeindreFond,
                            TypeTraitsCellule ATraits, bool AReduireMarges) const;
  void EcrireTitreDansRect(TBlocImpression& ABloc, const std::vector<std::string>& ATextes,
                           const TRect& ARect, int32_t ADeltaTaille) const;
  void EcrireTexteDansRect(TBlocImpression& ABloc, const std::string& ATexte, const TRect& ARect,
                           int32_t ADeltaTaille, TFontStyles AStyle, int32_t AAlignHoriz,
                           int32_t AAlignVert) const;
  void ImprimerRappelEleve(TBlocImpression& ABloc, const TRect& ARect, TypePica ATaille) const;

  TImprimableListe& FImprimable;
  uint32_t FLaClasse;
  uint32_t FLEleve;
  TOptionsLivretScolaire& FOptions;
};

}  // namespace calvane
