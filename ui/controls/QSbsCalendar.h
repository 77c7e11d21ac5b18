#pragma once

#include <QDate>
#include <QDateTime>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "foundation/collections/EnsembleDateTime.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// The first day of a month offered by the month list.
struct TypeInfosMois {
  QDate Date;
  friend bool operator==(const TypeInfosMois&, const TypeInfosMois&) = default;
};

// The month calendar: a rounded header with the month list and the year field, a grid of six
// weeks drawn by the calendar, forbidden dates refused, today and the selection ringed.
class TQSbsSkinMonthCalendar : public QWidget,
                               public TInterfacesComposant,
                               public ISkinnable,
                               public IGestionCalendrier {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)

 public:
  explicit TQSbsSkinMonthCalendar(QWidget* AParent = nullptr);

  TQSbsSkinData* GetQSSkinData() override { return FSkin.GetQSSkinData(); }
  void SetQSSkinData(TQSbsSkinData* ASkinData) override;
  bool IsInitialized() override { return FSkin.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkin.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override {
    FSkin.SetOnInitialiseSkinData(std::move(AEvenement));
  }
  bool GetUseSkinFont() override { return FSkin.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FSkin.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override {
    FSkin.ResetSkinData(ATraiteControleFils);
  }

  bool AjouterDateInterdite(const QDate& ADate) override;
  void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) override;
  void AjouterDatesInterdites(const std::vector<QDate>& ADates) override;
  void SetDateMin(const QDate& ADate) override;
  void SetDateMax(const QDate& ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  void AjouterJourInterdit(TbsDayOfWeek AJour) override { JoursInterdits.Inclure(AJour); }

  const QDateTime& Date() const { return FDate; }
  // Brought into the bounds first.
  void SetDate(const QDateTime& ADate);
  bool EstInterdite(const QDate& ADate) const;
  // The date shown in a cell of the grid (rows and columns from 0).
  QDate DateCellule(int ALigne, int AColonne) const;
  // The centre of a cell, where a click selects it.
  QPoint CentreCellule(int ALigne, int AColonne) const;
  const std::vector<TypeInfosMois>& ListeMois() const { return FListeMois; }
  TQSbsSkinComboBox* Mois() const { return FMois; }
  TQSbsSkinSpinEdit* Annee() const { return FAnnee; }
  // The year field's text, as typed: 1761 to 9999 moves the date, anything else nothing.
  void AnneeSaisie(int AAnnee);
  // A month picked in the list.
  void MoisChoisi(int AIndex);

  TbsDaysOfWeeks JoursInterdits;
  int FirstDayOfWeek = 1;
  bool BoldDays = false;
  TNotifyEvent OnNumberClick;
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData);
  void DisposerEntete();

  TQSCustomSkinnable FSkin;
  TJeuxCouleurs FJeu;
  TColor FCouleur;

 private:
  void MettreAJourEntete();
  bool ReconstruireListeMois(const QDate& ADate);
  void Deplacer(int AAnnees, int AMois);
  // The grid's geometry.
  int LargeurColonne() const;
  int HauteurLigne() const;
  int HautGrille() const;
  int PremierNumero() const;

  QDateTime FDate;
  QDate FDateMin, FDateMax;
  TypeModeAffichageMois FMode = TypeModeAffichageMois::MAM_AnneeCivile;
  std::vector<TypeInfosMois> FListeMois;
  bool FListeAvecAnnees = false;
  TypeEnsembleDateTime FDatesInterdites;
  TQSPanelArrondi* FEntete;
  TQSbsSkinComboBox* FMois;
  TQSbsSkinSpinEdit* FAnnee;
  bool FMiseAJour = false;
};

// The calendar as a borderless pop-up with rounded corners: the date edit's drop-down.
class TQSbsSkinPopupMonthCalendar : public TQSbsSkinMonthCalendar {
 public:
  explicit TQSbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);
  TQSCustomArrondi& Arrondi() { return FArrondi; }

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  // It never takes the keyboard from the control that dropped it: what is typed while it is
  // shown goes there; Escape closes it.
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  TQSCustomArrondi FArrondi;
  QRegion FRegion;
};

}  // namespace calvane
