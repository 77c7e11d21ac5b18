#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QString>
#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

class QToolButton;

namespace calvane {

class TQSSkinPopupMenu;
class TQSbsSkinPopupMonthCalendar;

enum class TbsDayOfWeek : uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
BOOST_DESCRIBE_ENUM(TbsDayOfWeek, Sun, Mon, Tue, Wed, Thu, Fri, Sat)
using TbsDaysOfWeeks = TEnsemble<TbsDayOfWeek>;

enum class TypeModeAffichageMois : uint8_t { MAM_AnneeCivile, MAM_TousEntreMinEtMax };

// The forbidden dates and bounds of a date edit or a calendar.
class IGestionCalendrier {
 public:
  // True when the day was not forbidden yet.
  virtual bool AjouterDateInterdite(const QDate& ADate) = 0;
  virtual void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) = 0;
  virtual void AjouterDatesInterdites(const std::vector<QDate>& ADates) = 0;
  virtual void SetDateMin(const QDate& ADate) = 0;
  virtual void SetDateMax(const QDate& ADate) = 0;
  virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
  virtual void AjouterJourInterdit(TbsDayOfWeek AJour) = 0;

 protected:
  ~IGestionCalendrier() = default;
};

// Each wrapper looks for the skin data of its nearest skinned ancestor the first time it is
// painted, so that one placed after its form was skinned takes the skin too.

// A combo box whose list is as wide as its widest item (at most three times its own width).
class TQSbsSkinComboBox : public QComboBox, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinComboBox(QWidget* AParent = nullptr);
  bool AutoListSize = true;
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  // No selection, then no items.
  void Vider();
  // Adds an item without telling OnChange nor OnClick.
  void AjouterSansEvenement(const QString& ATexte);
  // The width the list drops with; 0 for the combo box's own width.
  int LargeurListe() const;

 protected:
  void showPopup() override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
  bool FSilence = false;
};

// An edit that shows the start of its text when left, with the program's own context menu.
class TQSbsSkinEdit : public QLineEdit, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinEdit(QWidget* AParent = nullptr);
  ~TQSbsSkinEdit() override;
  // A new context menu, in the state of the edit now (the edit keeps it).
  TQSSkinPopupMenu& ConstruireMenu();

 protected:
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
  std::unique_ptr<TQSSkinPopupMenu> FMenu;
};

class TQSbsSkinPasswordEdit : public TQSbsSkinEdit {
 public:
  explicit TQSbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

// A number edit: "." typed gives the locale's decimal separator; leaving it out of its range
// tells OnAutoCorrectionMinMax, then brings the value back into it.
class TQSbsSkinNumericEdit : public QLineEdit, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinNumericEdit(QWidget* AParent = nullptr);
  double MinValue = 0;
  double MaxValue = 0;  // both 0: no range
  TValueType ValueType = TValueType::vtInteger;
  double Value() const { return FValue; }
  void SetValue(double AValeur);
  TNotifyEvent OnAutoCorrectionMinMax;
  TNotifyEvent OnChange;
  void SetTexteSansEvenement(const QString& AValeur);

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
  double FValue = 0;
  bool FSilence = false;
};

class TQSbsSkinSpinEdit : public QSpinBox, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinSpinEdit(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

// A date edit that refuses what cannot become a date of its short format, and complete dates
// that are forbidden (out of its bounds, on a forbidden weekday or a forbidden day).
class TQSbsSkinDateEdit : public QLineEdit,
                          public TInterfacesComposant,
                          public ISkinnable,
                          public IGestionCalendrier {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSbsSkinDateEdit(QWidget* AParent = nullptr);
  ~TQSbsSkinDateEdit() override;

  // The forbidden dates and the month mode go to the drop-down calendar; the bounds and the
  // weekdays are kept here and given to it.
  bool AjouterDateInterdite(const QDate& ADate) override;
  void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) override;
  void AjouterDatesInterdites(const std::vector<QDate>& ADates) override;
  void SetDateMin(const QDate& ADate) override;
  void SetDateMax(const QDate& ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  void AjouterJourInterdit(TbsDayOfWeek AJour) override;
  void SetJoursInterdits(const TbsDaysOfWeeks& AJours);
  TQSbsSkinPopupMonthCalendar& Calendrier() const { return *FCalendrier; }
  // The drop-down button at the right of the text, which opens the calendar.
  QToolButton* BoutonCalendrier() const { return FBouton; }
  bool ButtonMode() const { return FButtonMode; }
  void SetButtonMode(bool AValeur);
  // The calendar below the edit (above it when the monitor ends first), on the typed date
  // when there is one.
  void OuvrirCalendrier();
  // The typed date; null while the text is no complete date.
  QDate DateSaisie() const;

  const QDate& MinDate() const { return FMinDate; }  // null: no bound
  const QDate& MaxDate() const { return FMaxDate; }
  const TbsDaysOfWeeks& JoursInterdits() const { return FJoursInterdits; }
  bool EstInterdite(const QDate& ADate) const;
  // Rules of the typed text; a complete text must be an allowed date.
  bool TexteAcceptable(const QString& ATexte) const;

 private:
  TQSCustomSkinnable FSkin;
  QDate FMinDate, FMaxDate;
  TbsDaysOfWeeks FJoursInterdits;
  TQSbsSkinPopupMonthCalendar* FCalendrier;
  QToolButton* FBouton;
  bool FButtonMode = true;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void PlacerBouton();
  void DateChoisie();
};

// A scroll box on the colour set's lightest colour.
class TQSbsSkinScrollBox : public QScrollArea, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FQSSkinnable)

 public:
  explicit TQSbsSkinScrollBox(QWidget* AParent = nullptr);

 protected:
  // Its frame and its viewport are painted apart: whichever comes first finds the skin.
  bool event(QEvent* AEvenement) override;
  bool viewportEvent(QEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FQSSkinnable;
};

}  // namespace calvane
