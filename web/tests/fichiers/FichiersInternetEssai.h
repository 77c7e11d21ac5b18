#pragma once

// Small web clients built in code: files added to the program's resources under a test instance,
// declarations whose "{CRC:<path>}" marks receive the check value of that file's bytes.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "foundation/calcul/Mathematique.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Ressources.h"
#include "http/echanges/EchangeConnexionHttp.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/ProtectionCRCFichierRessource.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

// The status that the exchange will send (an unset status is 200).
inline int StatutEssai(TEchangeConnexionHttp& AEchange) {
  int statut = AEchange.GetStatut();
  return statut == 0 ? 200 : statut;
}

inline uint32_t CRC32OctetsEssai(const std::string& AOctets) {
  return TMethodesMathematique::Crc32(AOctets.data(), static_cast<uint32_t>(AOctets.size()));
}

inline std::string ValeurControleEssai(const std::string& AOctets) {
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(CRC32OctetsEssai(AOctets));
}

// The "debug" option of the libraries, on while the object lives.
class TOptionsDebugEssai : public TObjetInterfacable, public virtual IOptionsProduitEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override { return ANom == "debug"; }
  bool PrendreOption(const std::string& ANom) override { return Option(ANom); }
  std::string Reglage(const std::string&) override { return {}; }
};

struct TOptionDebugActiveeEssai {
  TOptionDebugActiveeEssai() {
    TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(
        TRef<IOptionsProduitEspaces>(Creer<TOptionsDebugEssai>()));
  }
  ~TOptionDebugActiveeEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
  }
};

// Restores the process-wide settings after a test that changes them.
struct TReglagesFichiersInternetEssai {
  TReglagesFichiersInternetEssai() : FSauvegarde(OptionsCommunProduitsFichiersInternet()) {}
  ~TReglagesFichiersInternetEssai() { OptionsCommunProduitsFichiersInternet() = FSauvegarde; }
  TypeOptionsCommunProduitsFichiersInternet FSauvegarde;
};

// A web client of the instance "Essai": AFichiers (relative path → bytes) become resources; the
// declarations (relative path → XML) too, after their marks are filled, sub-declarations first.
class TClientWebEssai {
 public:
  static constexpr const char* KInstance = "Essai";

  void Fichier(const std::string& ANom, const std::string& AOctets) { FFichiers[ANom] = AOctets; }
  void Declaration(const std::string& ANom, const std::string& AXml) { FDeclarations[ANom] = AXml; }

  // Writes every resource; the main declaration is "Espace\Declaration\main.xml".
  void Enregistrer() {
    for (const auto& [nom, octets] : FFichiers) Ajouter(nom, octets);
    for (int passe = 0; passe < 2; ++passe)
      for (const auto& [nom, xml] : FDeclarations)
        if ((nom.find("main.xml") != std::string::npos) == (passe == 1)) Ajouter(nom, Remplir(xml));
  }
  std::unique_ptr<TDeclarationFichiersHttp> Charger() {
    Enregistrer();
    return std::make_unique<TDeclarationFichiersHttp>("Espace\\Declaration\\main.xml", "",
                                                      KInstance);
  }
  // The resource of a path, as the declaration names it.
  static std::string NomRessource(const std::string& ANom) {
    std::string nom = std::string(KInstance) + "_" + ANom;
    for (char& c : nom) {
      if (c == '\\' || c == '.') c = '_';
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return nom;
  }
  void Ajouter(const std::string& ANom, const std::string& AOctets) {
    FEcrits[ANom] = AOctets;
    TRessources::AjouterDonneesBrutes(TRessources::ModulePrincipal(), NomRessource(ANom), AOctets);
  }
  std::string Remplir(std::string AXml) const {
    for (size_t debut = AXml.find("{CRC:"); debut != std::string::npos;
         debut = AXml.find("{CRC:", debut)) {
      size_t fin = AXml.find('}', debut);
      std::string nom = AXml.substr(debut + 5, fin - debut - 5);
      auto trouve = FEcrits.find(nom);
      std::string valeur = ValeurControleEssai(trouve == FEcrits.end() ? "" : trouve->second);
      AXml.replace(debut, fin - debut + 1, valeur);
    }
    return AXml;
  }

 private:
  std::map<std::string, std::string> FFichiers;
  std::map<std::string, std::string> FDeclarations;
  std::map<std::string, std::string> FEcrits;
};

// The spaces of the web spaces' declarations.
inline constexpr const char* KEspacesEssai = R"(
  <produit nom="MRV"/>
  <espace valeur="0" groupe="ESPACES, ACCUEIL">Commun</espace>
  <espace valeur="1" groupe="ESPACES">Professeur</espace>
  <espace valeur="2" groupe="ESPACES">Parent</espace>
  <espace valeur="3" groupe="ESPACES">Eleve</espace>
  <espace valeur="13" groupe="ESPACES">Etablissement</espace>
  <espace valeur="6" groupe="MOBILES">MobileEleve</espace>
)";

inline std::string MainEssai(const std::string& ADeclarations,
                             const std::string& AEspaces = KEspacesEssai) {
  return "<declarations>" + AEspaces + ADeclarations + "</declarations>";
}

}  // namespace calvane
