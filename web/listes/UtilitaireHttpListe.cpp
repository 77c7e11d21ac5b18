#include "web/listes/UtilitaireHttpListe.h"

#include <string>

#include "http/texte/HttpChaine.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

// The builder of a table whose rows are shown under one of their text fields.
template <class X, auto Champ>
class TXmlUtilitaireXiListe : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiListe(X& ATable, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ATable, nullptr), FTable(ATable) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FTable.ArticleExiste(ANumero) ? FTable.Donnees(ANumero).*Champ : std::string();
  }

 private:
  X& FTable;
};

bool EstBlanc(const std::string& ATexte) {
  return ATexte.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void TUtilitaireHttpListe::AjouterResponsablesDEleve(const TNoeudXml& AListe, uint32_t AEleve,
                                                     TypeGenreEspace AEspace) const {
  if (AEspace != Espace_Professeur && AEspace != Espace_Etablissement) return;
  if (!FXmlDonnee.FEleve || !FXmlDonnee.FResponsable) return;
  auto& responsables = TableDeBase<TXiResponsable>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(FBaseXi);
  TNoeudXml noeudEleve;
  for (uint32_t numero : liens) {
    const TypeRelationEleveResponsable& lien = liens.Donnees(numero);
    if (lien.NumeroEleve != AEleve || !responsables.ArticleExiste(lien.NumeroResponsable)) continue;
    const bool destinataire =
        AEspace == Espace_Professeur
            ? lien.DestinataireInfosProfesseur
            : responsables.Donnees(lien.NumeroResponsable).DestinataireInfosGenerales;
    if (!destinataire) continue;
    if (!noeudEleve)
      noeudEleve = TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AListe, "Ressource", AEleve);
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FResponsable, noeudEleve, "Ressource",
                               lien.NumeroResponsable);
    TypeCoordonnees coordonnees;
    responsables.CoordonneesDeResponsable(lien.NumeroResponsable, coordonnees);
    TNoeuds::CreerString(noeudEleve, "EMail", coordonnees.Email);
  }
}

void TUtilitaireHttpListe::AjouterEleveDestinataire(const TNoeudXml& AListe,
                                                    uint32_t AEleve) const {
  if (!FXmlDonnee.FEleve) return;
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  if (!eleves.ArticleExiste(AEleve)) return;
  TypeCoordonnees coordonnees;
  eleves.CoordonneesDEleve(AEleve, coordonnees);
  const TNoeudXml noeud =
      TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AListe, "Ressource", AEleve);
  TNoeuds::CreerString(noeud, "EMail", coordonnees.Email);
}

void TUtilitaireHttpListe::AjouterCivilites(const TNoeudXml& AParent) const {
  auto& civilites = TableDeBase<TXiCivilite>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiCivilite, &TypeCivilite::Nom> utilitaire(civilites, FXmlDonnee);
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "Civilites");
  for (uint32_t civilite : civilites)
    if (!EstBlanc(civilites.Donnees(civilite).Nom))
      TNoeuds::CreerNoeudArticle(utilitaire, liste, "Civilite", civilite);
}

void TUtilitaireHttpListe::AjouterListeFonctions(const TNoeudXml& AParent) const {
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiFonctionEntreprise, &TypeFonctionEntreprise::Nom> utilitaire(
      fonctions, FXmlDonnee);
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListeFonctions");
  for (uint32_t fonction : fonctions)
    TNoeuds::CreerNoeudArticle(utilitaire, liste, "Fonction", fonction);
}

bool TUtilitaireHttpListe::AjouterListeAnneesPrecedentes(const TNoeudXml& AParent) const {
  auto& annees = TableDeBase<TXiAnneePrecedente>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiAnneePrecedente, &TypeAnneePrecedente::Libelle> utilitaire(
      annees, FXmlDonnee);
  TNoeudXml liste;
  for (uint32_t numero : annees) {
    if (!liste) liste = TNoeuds::CreerNoeud(AParent, "ListeAnneesPrecedentes");
    const TypeAnneePrecedente& annee = annees.Donnees(numero);
    const TNoeudXml noeud = TNoeuds::CreerNoeudArticle(utilitaire, liste, "Annee", numero);
    TNoeuds::CreerDateTime(noeud, "DateDebut", annee.PremiereDate, true);
    TNoeuds::CreerDateTime(noeud, "DateFin", annee.DerniereDate, true);
  }
  return static_cast<bool>(liste);
}

bool TUtilitaireHttpListe::LireGenreOnglet(const TNoeudXml& ANoeud, std::string_view ANom,
                                           TypeGenreOngletInternet& AOnglet) {
  AOnglet = static_cast<TypeGenreOngletInternet>(0);
  const TNoeudXml fils = TNoeuds::Fils(ANoeud, ANom);
  if (!fils || !fils.AttributPresent("G")) return false;
  const std::string texte = fils.Attribut("G");
  if (texte.empty() || texte.find_first_not_of("0123456789") != std::string::npos ||
      texte.size() > 9)
    return false;
  const uint32_t valeur = THttpChaine::StringToCardinal(texte);
  if (valeur > KDernierOngletInternet) return false;
  AOnglet = static_cast<TypeGenreOngletInternet>(valeur);
  return true;
}

std::string TLibellesUniques::Prendre(const std::string& ALibelle) {
  std::string libelle = ALibelle;
  for (uint32_t variante = 2; !FPris.insert(libelle).second; ++variante)
    libelle = ALibelle + " (" + std::to_string(variante) + ")";
  return libelle;
}

uint32_t TUtilitaireHttpListe::OrdreFonction(TypeGenreFonctionPersonnel AGenreFonction) {
  switch (AGenreFonction) {
    case FP_Direction:
      return 1;
    case FP_VieScolaire:
      return 2;
    case FP_Administratif:
      return 3;
    case FP_Encadrement:
      return 4;
    case FP_Autre:
      return 5;
    default:
      return 6;
  }
}

void TUtilitaireHttpListe::ListeGroupesVisibles(std::vector<uint32_t>& AGroupes) const {
  AGroupes.clear();
  const auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  for (uint32_t numero : groupes.ListeNumeros()) {
    const TypeGroupe& groupe = groupes.Donnees(numero);
    if (groupe.Visible && !groupe.NomCALVANE.empty()) AGroupes.push_back(numero);
  }
}

}  // namespace calvane
