#pragma once

// The printed school record booklet of a pupil: the printable chooses the kind of booklet of
// each pupil (without course of study, general stream, vocational stream) and puts the page
// lists of that kind, in their order, into its print sources. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/livret/ImpCVL_CommunLivretScolaire.h"
#include "printing/rapports/EnteteAdministrativeEleve.h"
#include "web/impression/ImprimablesListeMrv.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

class TBaseXiMrv;

// What the pupil's administrative header reads from the school base.
class TDonneesEnteteLivret : public IDonneesEnteteAdministrative {
 public:
  TDonneesEnteteLivret(TBaseXiMrv& ABase, TDateTime AAujourdhui)
      : FBase(ABase), FAujourdhui(AAujourdhui) {}
  std::string NomEtablissement() override;
  std::string TexteAnneeScolaire() override;
  void CodePostalEtVille(std::string& ACodePostal, std::string& AVille) override;
  std::string TexteDateDuJour() override;
  TDateTime DebutAnneeScolaire() override;
  TDateTime FinAnneeScolaire() override;
  std::string NomEleve(uint32_t ANumeroEleve) override;
  uint32_t ClasseEleve(uint32_t ANumeroEleve, TDateTime ADate) override;
  std::string NomClasse(uint32_t ANumeroClasse) override;
  int32_t NombreElevesDeClasse(uint32_t ANumeroClasse, TDateTime ADateDebut,
                               TDateTime ADateFin) override;
  std::string DateNaissance(uint32_t ANumeroEleve) override;
  std::string LieuNaissance(uint32_t ANumeroEleve) override;
  bool LogoEntete(uint32_t ANumeroLogo, std::vector<uint8_t>& AJpeg, TSize& ATaille) override;
  TDateTime Aujourdhui() const { return FAujourdhui; }

 private:
  TBaseXiMrv& FBase;
  TDateTime FAujourdhui;
};

class TImprimableLivretScolaire;

// A booklet page list that reads the school base: the pupil recall, the appraisals the current
// teacher may read, and the document of each pupil.
class TListeLivretScolaireMrv : public TListeLivretScolaire {
 public:
  TListeLivretScolaireMrv(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                          uint32_t AClasse);

  std::vector<std::string> LignesRappelEleve() const override;
  // The pupil's key, a blank before his birth date.
  std::string GetNomDocument() const override;
  bool ListeDeDocumentIdentique(const TListe& AAutre) const override;
  // Each character a "*" when the current teacher may not read the service's appraisals.
  std::string AppreciationLisible(uint32_t AService, const std::string& ATexte) const;
  // "2014 - 2015"; the year before with AAnneePrecedente.
  std::string ChaineAnnee(bool AAnneePrecedente) const;

  TImprimableLivretScolaire& Livret() const { return FLivret; }
  TBaseXiMrv& FXi;

 private:
  TImprimableLivretScolaire& FLivret;
};

class TImprimableLivretScolaire : public TImprimableListeMrv {
 public:
  // AProfesseurCourant: the teacher of the web space, 0 for another user.
  TImprimableLivretScolaire(TRapport& ARapport, uint32_t AProfesseurCourant, TDateTime AAujourdhui);

  void Init(uint32_t AClasse, const std::vector<uint32_t>& AEleves);
  void DesactiverEnteteEtPiedRapport();
  TOptionsLivretScolaire& OptionsLivret() const;

  void InitialiserImpression() override;
  std::unique_ptr<TOptionsImprimableListe> CreerOptionsListe() const override;
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;
  // A pupil's booklet is a document of its own: its pages are numbered from 1.
  bool EstNouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) const;
  TPrinterOrientation GetOrientationCourante() override;
  void InitialiserColonnes(TBlocImpression& ABloc) override;
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;
  int32_t HauteurTitreListe(TBlocImpression& ABloc, bool) override;
  bool ImprimerTitreListe(TBlocImpression& ABloc, bool) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc) override;
  bool ImprimerPiedDeListe(TBlocImpression& ABloc, bool) override;
  int32_t HauteurPiedDeListe(TBlocImpression& ABloc, bool) override;
  int32_t GetTailleReserveSousListe(TBlocImpression& ABloc, bool) override;
  bool ImprimerReserveSousListe(TBlocImpression& ABloc) override;
  bool ImprimerListe(TBlocImpression& ABloc, bool) override;
  bool AvecTitrePage() override { return false; }

  TListeLivretScolaire* ListeLivret() const;
  TXiTypeInfosCache& TableCache() { return FTableCache; }
  TDonneesEnteteLivret& DonneesEntete() { return FDonneesEntete; }

  uint32_t FLaClasse = 0;
  std::vector<uint32_t> FLesEleves;
  uint32_t FProfesseurCourant;

 private:
  TXiTypeInfosCache FTableCache;
  TDonneesEnteteLivret FDonneesEntete;
};

}  // namespace calvane
