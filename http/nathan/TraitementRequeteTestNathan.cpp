#include "http/nathan/TraitementRequeteTestNathan.h"

#include <cstdio>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

std::string GuidHexa() {
  uint8_t octets[16];
  RemplirOctetsAleatoires(octets, sizeof(octets));
  octets[6] = static_cast<uint8_t>((octets[6] & 0x0F) | 0x40);
  octets[8] = static_cast<uint8_t>((octets[8] & 0x3F) | 0x80);
  static constexpr char hexa[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t octet : octets) {
    texte.push_back(hexa[octet >> 4]);
    texte.push_back(hexa[octet & 15]);
  }
  return texte;
}

std::string DateXml(TDateTime ADate) {
  TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  std::snprintf(texte, sizeof(texte), "%04d-%02d-%02d", d.Annee, d.Mois, d.Jour);
  return texte;
}

// Elements of the request in its namespace, below ANoeud.
std::vector<TNoeudXml> Selection(const TNoeudXml& ANoeud, const std::string& AEspace,
                                 std::initializer_list<const char*> AChemin) {
  std::string xpath = ".";
  for (const char* nom : AChemin)
    xpath += std::string("/*[local-name()='") + nom + "' and namespace-uri()='" + AEspace + "']";
  return ANoeud.SelectionnerNoeuds(xpath);
}

}  // namespace

TypeParametresTestNathan TypeParametresTestNathan::Lire() {
  TypeParametresTestNathan parametres;
  if (TRef<IOptionsProduitEspaces> options =
          TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>()) {
    parametres.EspaceEnregistrement = options->Reglage("NathanEspaceEnregistrement");
    parametres.EspaceReponse = options->Reglage("NathanEspaceReponse");
    parametres.SchemaReponse = options->Reglage("NathanSchemaReponse");
    parametres.UrlCouverture = options->Reglage("NathanUrlCouverture");
  }
  return parametres;
}

std::string TTraitementRequeteTestNathan::Repondre(const std::string& ARequete,
                                                   const TypeParametresTestNathan& AParametres,
                                                   bool AConflit, TDateTime AAujourdhui) {
  TDocumentXml requete;
  try {
    requete = TDocumentXml::Charger(ARequete);
  } catch (const std::exception&) {
    throw Exception("Erreur Lecture flux destiné à Nathan");
  }
  TNoeudXml racineRequete = requete.ElementDocument();
  if (!racineRequete) throw Exception("Erreur Lecture flux destiné à Nathan");
  const std::string& espace = AParametres.EspaceEnregistrement;

  TDocumentXml reponse;
  TNoeudXml racine = reponse.Noeud().CreerElement("ReponseEnregistrementIManuels");
  racine.SetAttribut("xmlns", AParametres.EspaceReponse);
  racine.SetAttribut("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  racine.SetAttribut("xsi:schemaLocation",
                     AParametres.EspaceReponse + " " + AParametres.SchemaReponse);
  reponse.SetElementDocument(racine);
  struct TListe {
    std::initializer_list<const char*> Chemin;
    bool Enseignants;
  };
  const TListe listes[] = {{{"Enseignants", "Enseignant"}, true}, {{"Eleves", "Eleve"}, false}};
  if (AConflit) {
    TNoeudXml conflits = racine.CreerElement("ConflitsIDCalvane");
    racine.AjouterFils(conflits);
    for (const TListe& liste : listes) {
      int position = 0;
      for (const TNoeudXml& personne : Selection(racineRequete, espace, liste.Chemin)) {
        TNoeudXml conflit = conflits.CreerElement("ConflitIDCalvane");
        conflit.SetAttribut("IDCalvane", personne.Attribut("IDCalvane"));
        if (position % 2 == 0) conflit.SetAttribut("IDCalvaneNathan", GuidHexa());
        conflits.AjouterFils(conflit);
        ++position;
      }
    }
  } else {
    static constexpr int statuts[] = {0, 1, 2, 3, 4, 5, 6, 7, 99};
    TNoeudXml manuels = racine.CreerElement("IManuels");
    racine.AjouterFils(manuels);
    for (const TListe& liste : listes) {
      int position = 0;
      for (const TNoeudXml& personne : Selection(racineRequete, espace, liste.Chemin)) {
        int statut = statuts[position % 9];
        for (const TNoeudXml& manuel : Selection(personne, espace, {"Manuel"})) {
          if (!manuel.AttributPresent("CleActivation")) continue;
          TNoeudXml element = manuels.CreerElement("IManuel");
          element.SetAttribut("IDCalvane", personne.Attribut("IDCalvane"));
          element.SetAttribut("CleActivation", manuel.Attribut("CleActivation"));
          element.SetAttribut("Statut", std::to_string(statut));
          if (statut == 0) {
            element.SetAttribut("FinDateValidite", DateXml(AAujourdhui + 10));
            if (liste.Enseignants) {
              TNoeudXml infos = element.CreerElement("InfosIManuel");
              infos.SetAttribut("Titre", "Titre venant de Nathan");
              infos.SetAttribut("EAN", "EAN00002");
              infos.SetAttribut("UrlCouverture", AParametres.UrlCouverture);
              infos.SetAttribut("ExistePourEleves", "true");
              element.AjouterFils(infos);
            }
          } else if (statut == 1) {
            element.SetAttribut("Details", "Details erreur inconnue ...");
          }
          manuels.AjouterFils(element);
        }
        ++position;
      }
    }
  }
  return reponse.EnTexte();
}

void TTraitementRequeteTestNathan::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  bool conflit = options && options->PrendreOption("NathanConflit");
  AConnexion.SetTexteReponse(Repondre(AConnexion.GetCorpsTexte(), TypeParametresTestNathan::Lire(),
                                      conflit, TUtilitaireDateTime::Maintenant()));
}

}  // namespace calvane
