#pragma once

#include <string>
#include <string_view>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

// The application's parameter file in memory: the file's document and the document of
// defaults; saving only counts.
class TPersistanceMemoire : public TObjetInterfacable,
                            public virtual IPersistanceParametresApplicatif {
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)

 public:
  explicit TPersistanceMemoire(const std::string& ATexte = "<ROOT/>",
                               const std::string& ADefauts = "<ROOT/>")
      : Document(TDocumentXml::Charger(ATexte)), Defauts(TDocumentXml::Charger(ADefauts)) {}

  bool Sauver() override {
    ++Sauvegardes;
    return true;
  }
  void Charger() override {}
  TNoeudXml GetRacine() override { return Document.ElementDocument(); }
  bool ChercherElement(std::string_view ATag, TNoeudXml& AElement, int32_t& AVersion,
                       bool& ADepuisDefauts) override {
    AElement = Document.ElementDocument().SelectionnerNoeud(std::string(ATag));
    ADepuisDefauts = !AElement;
    if (!AElement) AElement = Defauts.ElementDocument().SelectionnerNoeud(std::string(ATag));
    if (!AElement) return false;
    AVersion = AElement.AttributPresent("VERSION") ? std::stoi(AElement.Attribut("VERSION")) : 1;
    return true;
  }
  void ObtenirElement(std::string_view ATag, int32_t AVersion, TNoeudXml& AElement,
                      bool ARecreer) override {
    TNoeudXml racine = Document.ElementDocument();
    AElement = racine.SelectionnerNoeud(std::string(ATag));
    if (AElement && ARecreer) {
      racine.RetirerFils(AElement);
      AElement = TNoeudXml();
    }
    if (!AElement) AElement = TXmlUtilitaire::AjouterNoeud(racine, ATag);
    if (AVersion != 0) AElement.SetAttribut("VERSION", std::to_string(AVersion));
  }
  void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion(); }
  void Reinitialiser() override { Document = TDocumentXml::Charger("<ROOT/>"); }

  TDocumentXml Document;
  TDocumentXml Defauts;
  int Sauvegardes = 0;
};

}  // namespace calvane
