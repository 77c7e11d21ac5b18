#pragma once

#include <QString>

#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinEdit;

// The name and description under which an administered server is listed. Shown modally: 1
// when validated (never with an empty name), 2 when cancelled.
class TFicheSaisieLibellesServeurAdministre : public TQSSkinFormArrondie {
 public:
  explicit TFicheSaisieLibellesServeurAdministre(QWidget* AOwner = nullptr);

  void Initialiser(const QString& ANom, const QString& ADescriptif);
  QString GetNom() const;
  QString GetDescriptif() const;

  // The entry for those labels: true with the new ones when validated.
  static bool Saisir(std::string& ANom, std::string& ADescriptif);

  TQSbsSkinEdit* EditNom() const { return FEditNom; }
  TQSbsSkinEdit* EditDescription() const { return FEditDescription; }
  TQSbsSkinButton* BtnValider() const { return FBtnValider; }
  TQSbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

 private:
  void EditNomChange();

  QLabel* FLabelNom;
  TQSbsSkinEdit* FEditNom;
  QLabel* FLabelDescription;
  TQSbsSkinEdit* FEditDescription;
  TQSbsSkinButton* FBtnAnnuler;
  TQSbsSkinButton* FBtnValider;
};

}  // namespace calvane
