#pragma once

// A small interface of every kind of value, for the codec's tests.

#include <string>
#include <vector>

#include "http/soap/DescriptionSoap.h"

namespace calvane::essai {

inline TInterfaceSoap InterfaceSoapEssai(std::vector<std::string>* ATrace = nullptr) {
  TInterfaceSoap interface;
  interface.Nom = "ISWEssai";
  interface.Guid = TGUID::Depuis("{11111111-2222-3333-4444-555555555555}");
  interface.NomPort = "-PortEssai";
  interface.Enumerations = {{"TypeCouleur", {"C_Rouge", "C_Vert"}}};
  interface.Classes = {{"TPoint",
                        {{"Nom", std::string(KSoapChaine)},
                         {"X", std::string(KSoapCardinal)},
                         {"Actif", std::string(KSoapBooleen)},
                         {"Couleur", "TypeCouleur"}}}};
  interface.Tableaux = {{"TArrayOfPoint", "TPoint"}, {"TListeChaines", std::string(KSoapChaine)}};
  interface.Operations.push_back(
      {"Saluer",
       {{"ANom", std::string(KSoapChaine)}, {"AFois", std::string(KSoapWord)}},
       std::string(KSoapChaine),
       [](TAppelSoap& AAppel) {
         std::string texte;
         for (uint32_t i = 0; i < AAppel.Parametres[1].EnCardinal(); ++i)
           texte += "Bonjour " + AAppel.Parametres[0].Texte + ";";
         AAppel.Resultat = TValeurSoap::Chaine(texte);
       }});
  interface.Operations.push_back(
      {"Noter",
       {{"APoint", "TPoint"}, {"ATous", "TArrayOfPoint"}},
       {},
       [ATrace](TAppelSoap& AAppel) {
         if (!ATrace) return;
         const TValeurSoap& point = AAppel.Parametres[0];
         ATrace->push_back(point.Champ("Nom").Texte + "/" + point.Champ("X").Texte + "/" +
                           point.Champ("Actif").Texte + "/" + point.Champ("Couleur").Texte);
         ATrace->push_back(std::to_string(AAppel.Parametres[1].Elements.size()));
       }});
  interface.Operations.push_back(
      {"Lire", {{"ATrace", std::string(KSoapChaine), true}}, "TPoint", [](TAppelSoap& AAppel) {
         AAppel.Parametres[0] = TValeurSoap::Chaine("a<b");
         AAppel.Resultat.AjouterChamp("Nom", TValeurSoap::Chaine("P&1"));
         AAppel.Resultat.AjouterChamp("X", TValeurSoap::Cardinal(7));
         AAppel.Resultat.AjouterChamp("Actif", TValeurSoap::Booleen(true));
         AAppel.Resultat.AjouterChamp("Couleur", TValeurSoap::Chaine("C_Vert"));
       }});
  interface.Operations.push_back(
      {"Liste", {}, "TListeChaines", [](TAppelSoap& AAppel) {
         AAppel.Resultat.Elements = {TValeurSoap::Chaine("a"), TValeurSoap::Chaine("b")};
       }});
  return interface;
}

inline constexpr const char* KNamespaceEssai = "urn:CvAdminServeurHttp-Types";
inline constexpr const char* KPrefixeEssai = "urn:CvSvcAdminServeurHttp";

inline std::string EnveloppeEssai(const std::string& ACorps) {
  return "<?xml version=\"1.0\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:ns=\"urn:CvSvcAdminServeurHttp-PortEssai\"><soap:Body>" +
         ACorps + "</soap:Body></soap:Envelope>";
}

}  // namespace calvane::essai
