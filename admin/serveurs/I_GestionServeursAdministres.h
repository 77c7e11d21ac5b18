#pragma once

#include <string>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

class TGestionServeurAdministre;

// What the subscribers of the list are told.
struct IAbonneGestionServeursAdministres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2D94F7A1-6C38-4B0E-9F15-A07E3B6C2D58}");
  virtual void SurAjoutServeur(TGestionServeurAdministre& AGestion) = 0;
  virtual void SurSuppressionServeur(TGestionServeurAdministre& AGestion) = 0;
};

// The servers that the program administers, as the rest of the program finds them in the
// interface registry. Main thread.
struct IGestionServeursAdministres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{56CE4A84-20A6-4AFC-94DC-0DCB2B62B427}");
  // The subscribers' list.
  virtual void Abonner(const TRef<IAbonneGestionServeursAdministres>& AAbonne) = 0;
  virtual void Desabonner(const TRef<IAbonneGestionServeursAdministres>& AAbonne) = 0;
  // The current managers, in the dictionary's order.
  virtual std::vector<TGestionServeurAdministre*> GetServeurs() const = 0;
  // Reads the list file without notifications.
  virtual void Charger() = 0;
  // Frees every manager (their connections close), without notifications.
  virtual void Vider() = 0;
  // Removes one server after the user's yes.
  virtual void SupprimerServeur(TGestionServeurAdministre& AGestion) = 0;
  // True while there are fewer managers than the program allows.
  virtual bool PeutAjouterServeur() const = 0;
  // Installs and starts a new server instance.
  virtual void AjouterServeur() = 0;
  // The caption of the add-a-server command.
  virtual void GetTitreMenuAjoutServeur(std::string& ATitre) const = 0;
};

}  // namespace calvane
