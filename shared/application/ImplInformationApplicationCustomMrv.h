#pragma once

#include <cstdint>
#include <string>

#include "shared/application/InformationApplication.h"

namespace calvane {

// Genres of programs (0 to 13).
enum TypeGenreApplication : uint8_t {
  GA_MONOPOSTE,
  GA_CLIENT,
  GA_SERVEUR,
  GA_RELAIS,
  GA_TRELVIX,
  GA_CONTROLEUR,
  GA_SERVICEWEB,
  GA_ADMINSERVEUR,
  GA_ADMINRELAIS,
  GA_ADMINSERVEURHTTP,
  GA_ADMINCONTROLEUR,
  GA_ADMINSERVICEWEB,
  GA_DALVARIN,
  GA_INDEFINI,
};

// The code of a genre ("MONOPOSTE" ... "INDEFINI"); empty beyond 13.
std::string CodeGenreApplication(uint8_t AGenre);
// The full name of a program of that genre for a product (ZAV or CALVANE); the
// product word may change with it.
std::string NomCompletGenre(TypeProduitQuelmSorbalint AProduit, uint8_t AGenre,
                            std::string& AMotProduit);

std::string LibelleAnneeZav(uint8_t ANumero);
std::string LibelleAnneeCalvane(uint8_t ANumero);
std::string LibelleAnneeGenerique(uint8_t ANumero);
// The major version that comes AShift places after ANumero in the product's
// sequence; ANumero itself when it is not in the sequence or the place is outside.
uint8_t VersionSuivante(TypeProduitQuelmSorbalint AProduit, uint8_t ANumero, int32_t AShift);

// Options of NomAvecVersion.
inline constexpr uint32_t NAV_SANS_NOM = 1;
inline constexpr uint32_t NAV_NOM_COMPLET = 2;
inline constexpr uint32_t NAV_AVEC_EDITION = 4;

// The display name of a version, with ANiveaux levels of it.
std::string NomAvecVersion(const TypeVersion& AVersion, uint32_t ANiveaux,
                           IInformationApplication* AInformation, const std::string& ANomComplet,
                           const std::string& AMotProduit, TypeProduitQuelmSorbalint AProduit,
                           uint32_t AOptions);

// Application information of the maker's products from a product kind, a genre
// and a version.
class TInformationApplicationCustomMrv : public TObjetInterfacable,
                                         public virtual IInformationApplication {
  CALVANE_CLASSE(TInformationApplicationCustomMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInformationApplication)

 public:
  TInformationApplicationCustomMrv(TypeProduitQuelmSorbalint AProduit, TypeVersion AVersion,
                                   uint8_t AGenre);
  TInformationApplicationCustomMrv(TypeProduitQuelmSorbalint AProduit, uint8_t AGenre);

  std::string MotProduit() override { return FMotProduit; }
  std::string NomComplet() override { return FNomComplet; }
  TypeVersion Version() override { return FVersion; }
  std::string LibelleAnnee() override { return FLibelleAnnee; }
  uint8_t Genre() override { return FGenre; }
  std::string CodeGenre() override { return FCodeGenre; }
  std::string Titre() override { return FTitre; }
  TypeProduitQuelmSorbalint ProduitQuelm() override { return FProduit; }
  std::string TexteEdition() override { return {}; }

 private:
  TypeProduitQuelmSorbalint FProduit;
  TypeVersion FVersion;
  uint8_t FGenre;
  std::string FMotProduit;
  std::string FNomComplet;
  std::string FLibelleAnnee;
  std::string FTitre;
  std::string FCodeGenre;
};

// The HTTP server's product: an empty version stands for 24.0.5.17.
class TInformationApplicationCV : public TInformationApplicationCustomMrv {
  CALVANE_CLASSE(TInformationApplicationCV, TInformationApplicationCustomMrv)
 public:
  TInformationApplicationCV(const TypeVersion& AVersion, uint8_t AGenre);
};

// The information of the HTTP server program (genre 4).
TRef<IInformationApplication> CreerInformationApplicationServeurHttp(const TypeVersion& AVersion);

struct IContexteExecution;
// The execution context of an HTTP server under the program data folder, named by ANom, else
// by the command line's "Serveur", else by the default name; described by the full name of
// the HTTP server program.
void CreerContexteExecutionServeurHttp(const TRef<IInformationApplication>& AInformation,
                                       const std::string& ANom,
                                       TRef<IContexteExecution>& AContexte);

}  // namespace calvane
