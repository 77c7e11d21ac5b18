#pragma once

#include <QString>
#include <string>

#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinEdit;
class TQSLabelVerrMaj;

// Asks a user name and a password, and only gives them back: checking them is the caller's.
class TDlgVerificationMDP : public TQSSkinFormArrondie {
 public:
  explicit TDlgVerificationMDP(QWidget* AOwner = nullptr);

  // One attempt: true when confirmed, with what was typed; both values empty otherwise. An
  // empty caption gives "Identification"; a fixed user name cannot be changed.
  static bool Executer(const QString& ACaption, const QString& AExplication,
                       const QString& AUtilisateur, bool AUtilisateurFixe,
                       std::string& AUtilisateurSaisi, std::string& AMotDePasse);

  // Fills and lays out the rows for that request.
  void Preparer(const QString& ACaption, const QString& AExplication, const QString& AUtilisateur,
                bool AUtilisateurFixe);
  QLabel* LabelExplication() const { return FLabelExplication; }
  TQSbsSkinEdit* PUserName() const { return FPUserName; }
  TQSbsSkinEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TQSbsSkinButton* BtnOK() const { return FBtnOK; }
  TQSbsSkinButton* BtnCancel() const { return FBtnCancel; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Disposer();

  QLabel* FLabelExplication;
  QLabel* FLUserName;
  TQSbsSkinEdit* FPUserName;
  QLabel* FLabel1;
  TQSbsSkinEdit* FEditMotDePasse;
  TQSLabelVerrMaj* FQSLabelVerrMaj1;
  QWidget* FPanelBouton;
  TQSbsSkinButton* FBtnOK;
  TQSbsSkinButton* FBtnCancel;
};

}  // namespace calvane
