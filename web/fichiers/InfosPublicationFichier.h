#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// ASCII letters of a file name or URL turned to lower case.
std::string MinusculesNomFichier(std::string ATexte);

// How a declared file is published: by itself (the first two alike), as a member of a bundle
// when bundling is on, or as a bundle (a virtual file made of its members).
enum TypeGenreCommandeFichierInternet : uint8_t {
  CommandeFichierInternet_Numeroter,
  CommandeFichierInternet_NePasNumeroter,
  CommandeFichierInternet_Ignorer,
  CommandeFichierInternet_Regrouper
};

enum TypeInclusionDebug : uint8_t { TID_Debug, TID_Prod };

// A set of TypeInclusionDebug: bit 0 TID_Debug, bit 1 TID_Prod.
using TypeInclusionsDebug = std::bitset<2>;
inline TypeInclusionsDebug InclusionsDebug(TypeInclusionDebug AInclusion) {
  return TypeInclusionsDebug().set(AInclusion);
}

// A set of space numbers.
using TypeGenresEspace = std::bitset<256>;

// What an element of a declaration passes down to the elements below it.
struct TypeFiltreInfosFichier {
  std::string Media;
  std::string Progression;
  std::string Regroupement;
  std::string RegroupementJS;
  std::string RegroupementCSS;
  bool IgnorerOffuscation = false;
  TypeGenreCommandeFichierInternet Commande = CommandeFichierInternet_Ignorer;
  TypeInclusionsDebug InclusionsDebug = TypeInclusionsDebug().set();
  TypeGenresEspace GenresEspace;
};

// A file of the web client's own folder (no operation).
struct IEstUnFichierWwwroot : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0B7E53C2-91A4-4F6E-8D21-C4A90F3E7B15}");

 protected:
  ~IEstUnFichierWwwroot() = default;
};

// A script or style sheet of the web client, declared for some spaces.
struct IEstUnFichierJsCss : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A2D90F4-3C58-4B17-A9E3-15F7C8D2046B}");
  virtual bool EstDansEspace(uint32_t AGenreEspace) = 0;

 protected:
  ~IEstUnFichierJsCss() = default;
};

// One publishable file: its relative name (with "\" separators), lower-case extension with its
// dot, lower-case URL name (with "/") and its declared check value.
class TInfosPublicationFichierServeurHttp : public TObjetInterfacable {
  CALVANE_CLASSE(TInfosPublicationFichierServeurHttp, TObjetInterfacable)

 public:
  // ANomUrl, when given, names the file's URL instead of ANom.
  TInfosPublicationFichierServeurHttp(const std::string& ANom, std::string ACRC,
                                      const std::string& ANomUrl = {});

  const std::string& Nom() const { return FNom; }
  const std::string& Extension() const { return FExtension; }
  const std::string& NomUrl() const { return FNomUrl; }
  const std::string& CRC() const { return FCRC; }
  bool EstUnFichierJsCss() const { return FExtension == ".js" || FExtension == ".css"; }

 private:
  std::string FNom;
  std::string FExtension;
  std::string FNomUrl;
  std::string FCRC;
};

// A declared file of the web spaces, with what its declaration says of it.
class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp,
                                        public virtual IEstUnFichierWwwroot,
                                        public virtual IEstUnFichierJsCss {
  CALVANE_CLASSE(TInfosPublicationFichierEspaces, TInfosPublicationFichierServeurHttp)
  CALVANE_INTERFACES(TInfosPublicationFichierServeurHttp, IEstUnFichierWwwroot, IEstUnFichierJsCss)

 public:
  TInfosPublicationFichierEspaces(const std::string& ANom, std::string ACRC,
                                  const TypeFiltreInfosFichier& AFiltre, int32_t ANumero);

  bool EstDansEspace(uint32_t AGenreEspace) override;

  TypeGenreCommandeFichierInternet Commande() const { return FCommande; }
  const std::string& Regroupement() const { return FRegroupement; }
  int32_t Numero() const { return FNumero; }
  const std::string& Media() const { return FMedia; }
  const std::string& Progression() const { return FProgression; }
  TypeGenresEspace& GenresEspace() { return FGenresEspace; }
  const TypeGenresEspace& GenresEspace() const { return FGenresEspace; }
  bool IgnorerOffuscation() const { return FIgnorerOffuscation; }

 private:
  TypeGenreCommandeFichierInternet FCommande;
  std::string FRegroupement;
  int32_t FNumero;
  std::string FMedia;
  std::string FProgression;
  TypeGenresEspace FGenresEspace;
  bool FIgnorerOffuscation;
};

// The folders searched for files, in order.
class TListeChemins {
 public:
  void Ajouter(std::string AChemin) { FChemins.push_back(std::move(AChemin)); }
  void Vider() { FChemins.clear(); }
  const std::vector<std::string>& Chemins() const { return FChemins; }
  // The folders separated by ";".
  std::string EnChaine() const;
  // The first folder (in list order) that holds ANomRelatif as a file: true and its full name;
  // false and an empty name when none does.
  bool TrouverFichier(const std::string& ANomRelatif, std::string& ANomComplet) const;

 private:
  std::vector<std::string> FChemins;
};

// A list of declared files (not owned), in the order they were added.
class TListeFichiersServeurHttp {
 public:
  virtual ~TListeFichiersServeurHttp() = default;
  virtual void Ajouter(TInfosPublicationFichierServeurHttp* AFichier) {
    FFichiers.push_back(AFichier);
  }
  const std::vector<TInfosPublicationFichierServeurHttp*>& Fichiers() const { return FFichiers; }

 protected:
  std::vector<TInfosPublicationFichierServeurHttp*> FFichiers;
};

// Kept in declaration order (equal numbers in the order added).
class TListeFichiersEspaces : public TListeFichiersServeurHttp {
 public:
  void Ajouter(TInfosPublicationFichierServeurHttp* AFichier) override;
};

// Which declared files a listing keeps; this one keeps them all.
class TFiltreFichiersServeurHttp {
 public:
  virtual ~TFiltreFichiersServeurHttp() = default;
  virtual std::unique_ptr<TListeFichiersServeurHttp> CreerListe() const {
    return std::make_unique<TListeFichiersServeurHttp>();
  }
  virtual bool Passe(TInfosPublicationFichierServeurHttp& AFichier) const {
    (void)AFichier;
    return true;
  }
};

// Scripts and style sheets, of one space when AControlerEspace.
class TFiltreFichiersServeurHttpPourCssEtScript : public TFiltreFichiersServeurHttp {
 public:
  TFiltreFichiersServeurHttpPourCssEtScript(uint32_t AEspace, bool AControlerEspace)
      : FEspace(AEspace), FControlerEspace(AControlerEspace) {}
  std::unique_ptr<TListeFichiersServeurHttp> CreerListe() const override {
    return std::make_unique<TListeFichiersEspaces>();
  }
  bool Passe(TInfosPublicationFichierServeurHttp& AFichier) const override;

 private:
  uint32_t FEspace;
  bool FControlerEspace;
};

}  // namespace calvane
