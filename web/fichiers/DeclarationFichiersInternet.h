#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "web/fichiers/InfosPublicationFichier.h"

namespace calvane {

class TStream;

// Reads the declaration files of a web client: "main.xml" names the product, the source folders,
// the spaces and their groups, and the sub-declarations, each listing files with the spaces they
// serve. The files come from the program's resources, or from the source folders on disk.
// Main thread only.
class TUtilitaireDeclarationFichiersInternet {
 public:
  // ANomFichier: the main declaration's relative name; an empty AChemin is the program's folder.
  TUtilitaireDeclarationFichiersInternet(std::string ANomFichier, std::string AChemin,
                                         std::string ANomInstance);
  virtual ~TUtilitaireDeclarationFichiersInternet() = default;
  TUtilitaireDeclarationFichiersInternet(const TUtilitaireDeclarationFichiersInternet&) = delete;
  TUtilitaireDeclarationFichiersInternet& operator=(const TUtilitaireDeclarationFichiersInternet&) =
      delete;

  const std::string& IdProduit() const { return FIdProduit; }
  const std::string& Chemin() const { return FChemin; }
  const std::string& NomInstance() const { return FNomInstance; }
  const TListeChemins& ListeChemins() const { return FListeChemins; }
  // The number of a declared space; -1 when it is not declared.
  int32_t NumeroEspace(const std::string& ANom) const;
  // The spaces that a space expression names ("TOUS - ACCUEIL", "Professeur + Eleve").
  TypeGenresEspace EvaluerEspaces(const std::string& AExpression) const;

  // The resource that holds a relative path: "Espace\Declaration\main.xml" of the instance
  // "ServeurHttp" is "SERVEURHTTP_ESPACE_DECLARATION_MAIN_XML".
  std::string GetNomRessource(const std::string& ANomRelatif) const;

 protected:
  virtual TDocumentXml ChargerXml(const std::string& ANomFichier);
  virtual void Charger();
  // The root element of a declaration file; empty when it cannot be read.
  virtual TNoeudXml GetRacine(const std::string& ANomRelatif, const std::string& ACRCAttendu) = 0;
  virtual void TraiterDeclaration(const TNoeudXml& AElement, const std::string& ANomRelatif,
                                  const TypeFiltreInfosFichier& AFiltre) = 0;
  virtual void TraiterFichierDeclaration(const TNoeudXml& ARacine,
                                         const TypeFiltreInfosFichier& AFiltre);
  virtual void TraiterFichierIgnore(const TNoeudXml& AElement);
  virtual bool TraiterFichier(const TNoeudXml& AElement, const TypeFiltreInfosFichier& AFiltre) = 0;

  // The filter refined by the common attributes of an element.
  static TypeFiltreInfosFichier RaffinerFiltre(const TNoeudXml& AElement,
                                               const TypeFiltreInfosFichier& AFiltre);
  // Whether the element's "produit" attribute, when present, names this product.
  bool ProduitAccepte(const TNoeudXml& AElement, const std::string& AAttribut = "produit") const;
  // The union of the element's space expressions.
  TypeGenresEspace EspacesElement(const TNoeudXml& AElement) const;
  void Oublier();

  std::string FIdProduit;
  TListeChemins FListeChemins;
  std::map<std::string, uint32_t> FListeEspaces;
  std::map<std::string, TypeGenresEspace> FListeGroupes;
  TypeInclusionDebug FModeFichiersDebug = TID_Prod;
  std::string FChemin;
  std::string FNomInstance;
  std::string FNomFichier;
  int32_t FNombreFichiers = 0;
};

// The declared files of a web client: which exist, for which spaces, in which order and bundle,
// which are missing or altered, and their contents.
class TDeclarationFichiersInternet : public TUtilitaireDeclarationFichiersInternet {
 public:
  // Loads everything; with AVerifier, missing or altered files raise Exception with the report.
  TDeclarationFichiersInternet(std::string ANomFichier, std::string AChemin,
                               std::string ANomInstance, bool AVerifier = true);

  // The declared file of a relative name (any case), even when it is not published; the answer
  // tells whether it is found and published.
  bool GetFichier(const std::string& ANomRelatif, TInfosPublicationFichierEspaces*& AFichier);
  // The content of a published file, or null.
  virtual std::unique_ptr<TStream> GetStreamFichier(const std::string& ANomRelatif,
                                                    uint32_t AGenreEspace);
  // The check value of a file for a space (its declared value here).
  virtual std::string GetCRC32Fichier(TInfosPublicationFichierEspaces& AFichier,
                                      uint32_t AGenreEspace);

  bool ExisteFichiersIncorrects() const {
    return !FListeFichiersManquants.empty() || !FListeFichiersAlteres.empty();
  }
  std::string GetMessageFichiersIncorrects() const;
  const std::vector<std::string>& FichiersManquants() const { return FListeFichiersManquants; }
  const std::vector<std::string>& FichiersAlteres() const { return FListeFichiersAlteres; }

  bool EstEnRessource() const;
  bool EstPublie(const TInfosPublicationFichierEspaces& AFichier) const;
  // The stream of a declared file; null when it cannot be opened or, from resources, when its
  // bytes do not give the declared check value.
  std::unique_ptr<TStream> OuvrirFichier(const std::string& ANomRelatif,
                                         const TInfosPublicationFichierEspaces& AFichier);
  // The whole text of a file; a script that is not minified ends with ";".
  // A script or style sheet read from disk, shrunk when the settings ask for it.
  static std::unique_ptr<TStream> OffuscerSiDemande(const std::string& ANomRelatif,
                                                    const TInfosPublicationFichierEspaces& AFichier,
                                                    std::unique_ptr<TStream> AFlux);
  std::string LireTexteFichier(const std::string& ANomRelatif,
                               const TInfosPublicationFichierEspaces& AFichier);
  static std::string GetCRCDeclare(const TInfosPublicationFichierEspaces* AFichier) {
    return AFichier ? AFichier->CRC() : "0";
  }
  // With the "debug" option on: reloads when the settings have changed the mode.
  void ActualiserMode();

 protected:
  void Charger() override;
  TNoeudXml GetRacine(const std::string& ANomRelatif, const std::string& ACRCAttendu) override;
  void TraiterDeclaration(const TNoeudXml& AElement, const std::string& ANomRelatif,
                          const TypeFiltreInfosFichier& AFiltre) override;
  bool TraiterFichier(const TNoeudXml& AElement, const TypeFiltreInfosFichier& AFiltre) override;
  virtual std::unique_ptr<TStream> GetStreamFichierRegroupe(const std::string& ANomRelatif,
                                                            uint32_t AGenreEspace);
  virtual void VerifierFichiers();

  // Every declared file, in declaration order.
  std::vector<TInfosPublicationFichierEspaces*> FichiersDansLOrdre() const;

  std::map<std::string, TRef<TInfosPublicationFichierEspaces>> FListeFichiers;
  std::vector<std::string> FListeFichiersManquants;
  std::vector<std::string> FListeFichiersAlteres;
  bool FDeclarationsEnRessource = false;

  // A resource whose bytes gave its declared check value: where they lie, their size and that
  // value.
  struct TypeRessourceVerifiee {
    const char* Octets = nullptr;
    size_t Taille = 0;
    std::string CRC;
    bool operator==(const TypeRessourceVerifiee&) const = default;
  };
  std::map<std::string, TypeRessourceVerifiee> FRessourcesVerifiees;

 private:
  void AjouterFichier(const std::string& ANomRelatif,
                      TRef<TInfosPublicationFichierEspaces> AFichier);
  std::string ResoudreRegroupement(const std::string& ANomFichier,
                                   const TypeFiltreInfosFichier& AFiltre) const;
  TypeInclusionDebug CalculerMode() const;
};

// The "debug" option of the product's libraries.
bool OptionDebugFichiersInternet();

}  // namespace calvane
