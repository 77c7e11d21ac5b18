#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

// One start parameter of a space page: name, value and a comment for the reader of the page.
struct TypeParametresStartHtml {
  std::string Nom;
  std::string Valeur;
  std::string Commentaire;
  // Written as a script string even when its text reads as a number.
  bool Chaine = false;
};

// The page builder and the declared web-client files, as the handlers of the spaces use them;
// the publication layer of the web client implements it.
struct IPublicationPagesEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2F84D6A0-95C1-4E37-B2A8-7C0E91F346D5}");
  virtual std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage,
                                    bool APourENT, const std::string& ANomEtablissement) = 0;
  virtual std::string GetDoctype() = 0;
  virtual std::string GetEntete(const std::string& ATitre, const std::string& ADescription,
                                bool AMobile, const std::string& AMotsCles) = 0;
  virtual std::string ComposeCssEtScriptDEspace(uint32_t AGenreEspace, bool AMobile) = 0;
  // The script tag of "traductions.js" of the space, carrying the CRC-32 of its texts.
  virtual std::string DeclarationTraductions(uint32_t AGenreEspace) = 0;
  virtual std::string GetScriptEspaces(bool ARedimensionnerCadres) = 0;
  virtual std::string GetBodyEspaces(const std::vector<TypeParametresStartHtml>& AParametres,
                                     bool AEspace, const std::string& ALienCache, bool AOption1,
                                     bool AOption2) = 0;
  // The declared file's bytes; false when it is not declared.
  virtual bool GetContenuFichier(const std::string& ANom, std::string& AContenu) = 0;
  // The routing path turned into the name of a file (below a folder); empty when none.
  virtual std::string NomFichierDeBase(const std::string& ACheminTraitement) = 0;
  // Published external files: the URL path of a file number (empty when none), the file that
  // an URL path names, and their count.
  virtual std::string CheminPublicationFichierExterne(uint32_t ANumero) = 0;
  virtual std::string GetNomFichierDUrl(const std::string& AChemin) = 0;
  virtual int32_t GetNbrFichiersExternes() = 0;

 protected:
  ~IPublicationPagesEspaces() = default;
};

// Which spaces are published, as the publication manager answers it.
struct IPublicationDesEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8D31B7E4-0C59-4A62-9F1D-A5E6C2047B38}");
  virtual bool EspacePublie(uint32_t AGenreEspace) = 0;
  // The published spaces, in the order of their numbers.
  virtual std::vector<uint32_t> EspacesPublies() = 0;

 protected:
  ~IPublicationDesEspaces() = default;
};

}  // namespace calvane
