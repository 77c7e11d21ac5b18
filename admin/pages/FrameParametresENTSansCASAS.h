#pragma once

#include <QLineEdit>
#include <array>
#include <string>

#include "admin/pages/FrameCustomParametresENTAS.h"

namespace calvane {

class TQSbsSkinComboBox;
class TQSbsSkinPanelEdit;
class TQSSkinCheckBox;

// The allowed addresses typed for the ENT: the valid IPv4 addresses in their dotted form, in
// their order, joined by ";" (items split at ";" and blanks, double quotes grouping).
std::string AdressesENTValides(const std::string& ATexte);

// The ENT settings without CAS: the private port of the ENT web service, its identifier,
// password and allowed addresses, the spaces it may open and the identifiers it uses.
class TFrameParametresENTSansCASAS : public TFrameCustomParametresENTAS {
 public:
  TFrameParametresENTSansCASAS(QWidget* AOwner,
                               TGestionServeurAdministreServeurHttpCalvane& AGestion);

  void Actualiser() override;
  void btnDesactivationClick() override;
  void PublierEspaceClick(int32_t AGenre);
  void IdentifiantEspaceChange(int32_t AGenre);
  void PortHttpWSChange();
  void ZavPanelIdentifiantWSClick();
  void ZavPanelAdresseIPENTWSClick();
  void MotDePasseValide();

  QLineEdit& PortHttpWS() const { return *FPortHttpWS; }
  QLineEdit& ZavPanelMotDePasseWS() const { return *FMotDePasse; }
  TQSbsSkinPanelEdit& ZavPanelIdentifiantWS() const { return *FIdentifiant; }
  TQSbsSkinPanelEdit& ZavPanelAdresseIPENTWS() const { return *FAdresses; }
  TQSSkinCheckBox& CheckBoxPublierEspace(int32_t AGenre) const {
    return *FPublier[static_cast<size_t>(AGenre)];
  }
  TQSbsSkinComboBox& ComboBoxIdentifiant(int32_t AGenre) const {
    return *FTypes[static_cast<size_t>(AGenre)];
  }
  QLabel& lbEditionImpossible() const { return *FEditionImpossible; }

 private:
  QLabel* FEditionImpossible;
  TQSSkinCheckBox* FLog;
  TQSbsSkinPanelEdit* FIdentifiant;
  QLineEdit* FMotDePasse;
  TQSbsSkinPanelEdit* FAdresses;
  QLineEdit* FPortHttpWS;
  std::array<TQSSkinCheckBox*, 3> FPublier{};
  std::array<TQSbsSkinComboBox*, 3> FTypes{};
  std::array<QLabel*, 3> FLabelsTypes{};
};

}  // namespace calvane
