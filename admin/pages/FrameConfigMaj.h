#pragma once

#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "admin/maj/ClientSvcMajGraphique.h"
#include "admin/pages/FrameJournalEvenements.h"
#include "admin/pages/VclSaisiePort.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinPanelEdit;
class TQSCustomCheckBoxGroupBox;
class TQSSkinCheckBox;
class TQSSkinPanel;
class TQSSkinRadioButton;

// The hour of a day in minutes as "hh:nn"; a text that is no such hour gives -1.
std::string TexteHeureMaj(int32_t AMinutes);
int32_t LireHeureMaj(const std::string& ATexte);

// How an update client updates its program: automatically at a fixed hour or as soon as
// possible, at each start; a search at once and the update service's journal. Shift and Ctrl
// held at creation give the full layout, otherwise one box whose meaning follows the stored
// fixed-hour choice.
class TFrameConfigMaj : public TQSSkinFrame, public ISourceTexteJournalEvenements {
 public:
  TFrameConfigMaj(QWidget* AOwner, Qt::KeyboardModifiers ATouches);

  // Once: shows the client's state and settings.
  void Lier(TRef<TClientSvcMajGraphique> AClient);
  void SetSaisie(TypeSaisieTexteEnPlace ASaisie) { FSaisie = std::move(ASaisie); }
  // The journal window, given its categories and whether it refreshes.
  void SetOuvrirJournal(std::function<void(std::vector<std::string>, bool)> AOuvrir) {
    FOuvrirJournal = std::move(AOuvrir);
  }
  void SetTouches(std::function<Qt::KeyboardModifiers()> ATouches) {
    FTouches = std::move(ATouches);
  }

  void SurModifMajAutomatique();
  void edHeureMajClick();
  void btnRechercherMajClick();
  void btnJournalClick();
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) override;

  bool Avancee() const { return FAvancee; }
  int32_t HeureMaj() const { return FHeureMaj; }
  QLabel& LabelConnecte() const { return *FLabelConnecte; }
  QLabel& LabelMeilleureVersion() const { return *FLabelMeilleureVersion; }
  TQSCustomCheckBoxGroupBox& gbMajAutomatique() const { return *FGroupeMajAutomatique; }
  TQSSkinRadioButton& rbMajHeureFixe() const { return *FRadioMajHeureFixe; }
  TQSSkinRadioButton& rbMajDesQuePossible() const { return *FRadioMajDesQuePossible; }
  TQSSkinCheckBox& cbMajDemarrage() const { return *FCaseMajDemarrage; }
  TQSSkinPanel& PanelMajHeureFixe() const { return *FPanelMajHeureFixe; }
  TQSSkinCheckBox& cbMajHeureFixe() const { return *FCaseMajHeureFixe; }
  TQSSkinCheckBox& cbMajDesQuePossible() const { return *FCaseMajDesQuePossible; }
  TQSbsSkinButton& btnRechercherMaj() const { return *FBoutonRechercherMaj; }
  TQSbsSkinButton& btnJournal() const { return *FBoutonJournal; }
  TQSbsSkinPanelEdit& edHeureMaj() const { return *FEditHeureMaj; }

 private:
  void AfficherParametres(const TypeParamClientSvcMaj& AParam);
  void EtatsActifs();
  TypeParamClientSvcMaj LireParametres() const;
  // The settings shown, to the update service.
  void EnvoyerParametres();
  void AfficherMeilleureVersion();
  void PlacerHeure();

  TRef<TClientSvcMajGraphique> FClient;
  std::string FNomApplication;
  bool FHeureFixeAffichee = false;
  bool FDerniereVersionAffichee = false;
  int32_t FHeureMaj = 0;
  bool FAvancee;
  TypeSaisieTexteEnPlace FSaisie = &SaisieTexteEnPlace;
  std::function<void(std::vector<std::string>, bool)> FOuvrirJournal;
  std::function<Qt::KeyboardModifiers()> FTouches;

  QLabel* FLabelConnecte;
  QLabel* FLabelMeilleureVersion;
  TQSCustomCheckBoxGroupBox* FGroupeMajAutomatique;
  TQSSkinRadioButton* FRadioMajHeureFixe;
  TQSSkinRadioButton* FRadioMajDesQuePossible;
  TQSSkinCheckBox* FCaseMajDemarrage;
  TQSSkinPanel* FPanelMajHeureFixe;
  TQSSkinCheckBox* FCaseMajHeureFixe;
  TQSSkinPanel* FPanelBoutons;
  TQSbsSkinButton* FBoutonRechercherMaj;
  TQSbsSkinButton* FBoutonJournal;
  TQSSkinCheckBox* FCaseMajDesQuePossible;
  TQSbsSkinPanelEdit* FEditHeureMaj;
};

}  // namespace calvane
