#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

// Under which identifier, title, description, program, command line, group and
// dependencies a service is installed.
struct IParametresServicesNT : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EEF86A50-6129-4117-A006-BE19E2768419}");
  virtual std::string Identifiant() = 0;
  virtual std::string Titre() = 0;
  virtual std::string Description() = 0;
  virtual std::string Executable() = 0;
  virtual std::string LigneDeCommande() = 0;
  virtual std::string Groupe() = 0;
  virtual std::vector<std::string> Dependances() = 0;
};

// The stored values; the title is left to the descendants.
class TParametresServiceNT : public TObjetInterfacable, public virtual IParametresServicesNT {
  CALVANE_CLASSE(TParametresServiceNT, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IParametresServicesNT)

 public:
  TParametresServiceNT(std::string AIdentifiant, std::string ADescription, std::string AExecutable,
                       std::string ALigneDeCommande, std::string AGroupe,
                       std::vector<std::string> ADependances);

  std::string Identifiant() override { return FIdentifiant; }
  std::string Description() override { return FDescription; }
  std::string Executable() override { return FExecutable; }
  std::string LigneDeCommande() override { return FLigneDeCommande; }
  std::string Groupe() override { return FGroupe; }
  std::vector<std::string> Dependances() override { return FDependances; }

 protected:
  std::string FIdentifiant;
  std::string FDescription;
  std::string FExecutable;
  std::string FLigneDeCommande;
  std::string FGroupe;
  std::vector<std::string> FDependances;
};

// The title given at creation.
class TParametresServiceNTStd : public TParametresServiceNT {
  CALVANE_CLASSE(TParametresServiceNTStd, TParametresServiceNT)
 public:
  TParametresServiceNTStd(std::string AIdentifiant, std::string ATitre, std::string ADescription,
                          std::string AExecutable, std::string ALigneDeCommande,
                          std::string AGroupe, std::vector<std::string> ADependances);
  std::string Titre() override { return FTitre; }

 private:
  std::string FTitre;
};

// The CRC-32 of the text (its UTF-16 code units) in lower-case hexadecimal.
std::string Crc32Hexadecimal(const std::string& ATexte);

// One of several servers of a product on one machine, each with its own execution
// context: identifier "<prefix><v1><v2><crc>Service" and command line
// ' -Serveur "<context>"', with <crc> the CRC-32 of the context name in lower-case
// hexadecimal; title "<display base name><v1><v2> <suffix>".
class TParametresServicesNTMultiServeur : public TParametresServiceNT {
  CALVANE_CLASSE(TParametresServicesNTMultiServeur, TParametresServiceNT)
 public:
  TParametresServicesNTMultiServeur(TRef<IInformationApplication> AInformationApplication,
                                    std::string ANomContexte,
                                    const std::string& APrefixeIdentifiant,
                                    std::string ANomAffichageBase, std::string ADescription,
                                    std::string AGroupe, std::string AExecutable,
                                    std::vector<std::string> ADependances);
  std::string Titre() override;

 protected:
  virtual std::string Suffixe() { return {}; }

 private:
  TRef<IInformationApplication> FInformationApplication;
  std::string FNomContexte;
  std::string FNomAffichageBase;
};

// The same with the title's suffix given at creation.
class TParametresServicesNTMultiServeurInfosXFCG : public TParametresServicesNTMultiServeur {
  CALVANE_CLASSE(TParametresServicesNTMultiServeurInfosXFCG, TParametresServicesNTMultiServeur)
 public:
  TParametresServicesNTMultiServeurInfosXFCG(TRef<IInformationApplication> AInformationApplication,
                                             std::string ANomContexte,
                                             const std::string& APrefixeIdentifiant,
                                             std::string ANomAffichageBase, std::string ASuffixe,
                                             std::string ADescription, std::string AGroupe,
                                             std::string AExecutable,
                                             std::vector<std::string> ADependances);

 protected:
  std::string Suffixe() override { return FSuffixe; }

 private:
  std::string FSuffixe;
};

struct IContexteExecution;

// The description of the Windows service of an HTTP server in that context: prefix
// "ServeurVORNETRV", display base name "Serveur VORNE.TRV", suffix " (<crc>)" with
// the CRC-32 of the context name, group "CALVANE", one dependency "HTTP".
TRef<IParametresServicesNT> CreerParametresServiceNTServeurHttp(
    const TRef<IInformationApplication>& AInformation, const TRef<IContexteExecution>& AContexte,
    const std::string& AExecutable);

}  // namespace calvane
