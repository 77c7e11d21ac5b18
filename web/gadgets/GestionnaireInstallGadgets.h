#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "http/espaces/Type_GenreEspace.h"

namespace calvane {

struct IConnexionHttp;
class TCryptageInternetAbstrait;

enum TypeHttpGadget : uint8_t {
  HttpGadget_CahierDeTextes_Eleves = 0,
  HttpGadget_InfosDuJour_Eleves = 1,
};

struct TObjetAuthorManifeste {
  std::string FName;
  std::string FInfoUrl;
  std::string FInfoText;
  std::string FLogo;
};

struct TObjetManifeste {
  std::string FName;
  std::string FNamespace;
  std::string FVersion;
  std::string FCopyright;
  std::string FDescription;
  std::string FIcon;
  std::string FPageHTMLPrincipale;
  TObjetAuthorManifeste FAuthor;
};

struct TObjetImport {
  std::string FDestination;
  std::string FSource;
};

struct TObjetPageHTML {
  std::string FNom;
  std::string FTitre;
  std::string FMethodeDemarrage;
  std::string FClasseStyle;
  // Each destination once, in the order met.
  std::vector<TObjetImport> FImports;
};

struct TObjetParametresInstallGadget {
  TObjetManifeste FManifeste;
  std::vector<TObjetPageHTML> FPages;
  // Each (source, destination) pair once, in the order met.
  std::vector<TObjetImport> FImports;
};

struct TObjetRequeteInstallGadget {
  uint32_t FNumero = 0;  // position in the declaration, from 1
  std::string FFichierAssocie;
  uint32_t FEspace = 0;
  TypeHttpGadget FGadget = HttpGadget_CahierDeTextes_Eleves;
  // Read on first use.
  std::unique_ptr<TObjetParametresInstallGadget> FParametres;
};

// What the gadget manager takes from its installation.
struct TContexteInstallGadgets {
  // The folder that holds "wwwroot".
  std::string DossierProgramme;
  // The application's version text.
  std::string VersionApplication;
  // The installation's gadget key (16 hexadecimal digits).
  std::string CleGadget;
  // The maker's web site, for a default manifest that names none.
  std::string AdresseSiteProduit;
  const TCryptageInternetAbstrait* Cryptage = nullptr;
  // The data resource of that name (file name without extension); false when there is none.
  std::function<bool(const std::string& ANom, std::string& AOctets)> LireRessource;
  // The administration journal: kind of event, level, text.
  std::function<void(const std::string&, int, const std::string&)> JournalAdmin;
  // The server's message notifier, for the administration program.
  std::function<void(const std::string&)> NotifieurMessagesServeur;
};

// The desktop gadgets offered to the pupils, read from the program's data resources, and the
// packages built for one user.
class TGestionnaireInstallGadgets {
 public:
  static constexpr size_t KNombreGadgetsMax = 100;
  static constexpr size_t KNombrePagesMax = 30;
  static constexpr size_t KNombreImportsMax = 100;

  explicit TGestionnaireInstallGadgets(TContexteInstallGadgets AContexte);
  ~TGestionnaireInstallGadgets();

  // Reads the declaration of the offered gadgets; a missing or malformed one is reported and
  // leaves no gadget offered.
  void DeclarationInstallGadgets();
  const std::vector<std::unique_ptr<TObjetRequeteInstallGadget>>& Gadgets() const {
    return FGadgets;
  }

  // The version of the last declared gadget of the kind; empty when none.
  std::string GetVersionRecent(TypeHttpGadget AGenreGadget);

  // "Telechargements\…" followed by the user's name cleared of separators and parent
  // references; empty for an unknown kind.
  static std::string NommerFichierInstallGadget(TypeHttpGadget AGenreGadget,
                                                const std::string& ANomUtilisateur);

  // Builds the package under "wwwroot" and opens it read-only (writes denied). AHote is the
  // request's "host" header; ANumeroUtilisateur the pupil's ident, written only for the pupils'
  // space. Raises when a resource is missing or the file would leave "wwwroot".
  std::unique_ptr<TStream> GenererFichierGadget(const std::string& AHote,
                                                const std::string& ANomCompletUtilisateur,
                                                uint32_t ANumeroUtilisateur,
                                                TypeGenreEspace AGenreEspace,
                                                TypeHttpGadget AGenreGadget,
                                                const std::string& AFichier);
  std::unique_ptr<TStream> GenererFichierGadget(IConnexionHttp& AClient,
                                                const std::string& ANomCompletUtilisateur,
                                                uint32_t ANumeroUtilisateur,
                                                TypeGenreEspace AGenreEspace,
                                                TypeHttpGadget AGenreGadget,
                                                const std::string& AFichier);

  // The documents of a package, for the gadget's definition (read if needed).
  std::string GenererFichierManifeste(TObjetRequeteInstallGadget& AGadget,
                                      const std::string& ANomCompletUtilisateur);
  std::string GenererPageHTML(TObjetRequeteInstallGadget& AGadget, size_t ANumPageHTML);
  std::string GenererParametresSysteme(const std::string& AHote,
                                       const std::string& ANomCompletUtilisateur,
                                       uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace,
                                       TypeHttpGadget AGenreGadget) const;

  // The full name of the package file of AFichier.
  std::string CheminFichierGadget(const std::string& AFichier) const;

 private:
  TObjetParametresInstallGadget& Parametres(TObjetRequeteInstallGadget& AGadget);
  std::string Ressource(const std::string& ANom) const;
  void LireManifesteDefaut();

  TContexteInstallGadgets FContexte;
  std::vector<std::unique_ptr<TObjetRequeteInstallGadget>> FGadgets;
  TObjetManifeste FManifesteDefaut;
};

// Adds the gadget declaration and definitions shipped with the program to its resources.
void EnregistrerRessourcesGadgets(uintptr_t AModule);

// A text as the contents of a single-quoted script string.
std::string ChaineScriptGadget(const std::string& ATexte);

}  // namespace calvane
