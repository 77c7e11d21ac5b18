#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TLigneDeCommande;

// The instance a process works for, and the folder that instance keeps its parameter files,
// journals and traces in.
struct IContexteExecution : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}");
  virtual std::string GetNom() = 0;
  virtual std::string GetDescription() = 0;
  virtual void SetDescription(const std::string& AText) = 0;
  // The base folder / sub-folder / name, always ending with one "/".
  virtual std::string GetDossier() = 0;
};

class TContexteExecution : public TObjetInterfacable, public virtual IContexteExecution {
  CALVANE_CLASSE(TContexteExecution, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteExecution)

 public:
  // An empty sub-folder becomes "Plannings".
  TContexteExecution(std::string ANom, std::string ADossierBase, std::string ASousDossier);

  std::string GetNom() override { return FNom; }
  std::string GetDescription() override { return FDescription; }
  void SetDescription(const std::string& AText) override { FDescription = AText; }
  std::string GetDossier() override;

 private:
  std::string FDossierBase;
  std::string FSousDossier;
  std::string FNom;
  std::string FDescription;
};

// The server's context under "Serveurs": named ANom, else by the command line's parameter
// "Serveur", else by the default name of the program's path. A name that would lead out of
// the folder ("/", "\", ".", "..") raises Exception.
TRef<IContexteExecution> CreerContexteServeur(const std::string& ANom,
                                              const std::string& ADossierBase);
TRef<IContexteExecution> CreerContexteServeur(const std::string& ANom,
                                              const std::string& ADossierBase,
                                              const TLigneDeCommande& ALigne,
                                              const std::string& ACheminProgramme);
// The MD5 of the path's UTF-8 bytes, read as a GUID, in its braced upper-case form: two
// installations in different folders never share a context, one finds the same on each start.
std::string NomContexteParDefaut(const std::string& ACheminProgramme);

// The context registered in the interface registry; null when none (or off the main thread).
TRef<IContexteExecution> ContexteExecution();

}  // namespace calvane
