#include "web/comptes/RequeteHttpInformationsEntreprise.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr int32_t KModeNomContact = 0;
constexpr int32_t KModePrenomsContact = 2;

}  // namespace

void TRequeteHttpInformationsEntreprise::Traiter(TParametresHttpConsultation& AParametres) {
  if (AParametres.GenreEspace() != Espace_Entreprise) return;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& maitres = TableDeBase<TXiMaitreDeStage>(base);
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  if (!maitres.ArticleExiste(utilisateur)) return;
  const uint32_t entreprise = maitres.Donnees(utilisateur).NumeroEntreprise;
  const auto* visu = base.Requetes<TRequetesVisuEntreprise>();
  const auto* visuMaitres = base.Requetes<TRequetesVisuMaitreDeStage>();
  auto& coordonnees = TableDeBase<TXiCoordonnees>(base);
  auto& civilites = TableDeBase<TXiCivilite>(base);
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(base);
  const TXmlUtilitaireLibelle<TXiCivilite, &TypeCivilite::Nom> utilitaireCivilite(civilites, xml);
  const TXmlUtilitaireLibelle<TXiFonctionEntreprise, &TypeFonctionEntreprise::Nom>
      utilitaireFonction(fonctions, xml);
  const TNoeudXml noeud = N::CreerNoeud(AParametres.FNoeud, "Entreprise");
  const auto texte = [&](const char* ANom, const std::string& AValeur) {
    N::CreerString(noeud, ANom, AValeur);
  };
  if (visu) {
    texte("RaisonSociale", visu->RaisonSociale(entreprise, false));
    texte("SecteurActivite", visu->DomaineProfessionnel(entreprise));
    texte("Adresse1", visu->Adresse1(entreprise));
    texte("Adresse2", visu->Adresse2(entreprise));
    texte("Adresse3", visu->Adresse3(entreprise));
    texte("Adresse4", visu->Adresse4(entreprise));
    texte("CodePostal", visu->CodePostal(entreprise));
    texte("Ville", visu->Ville(entreprise));
    texte("TelephoneFixe", visu->TelephoneFixe(entreprise, false));
    texte("Fax", visu->AutreTelephone(entreprise, false));
    texte("SIRET", visu->NoSIRET(entreprise));
    texte("URSSAF", visu->NoURSSAF(entreprise));
  }
  const std::vector<uint32_t> contacts = maitres.MaitresDeStageDEntreprise(entreprise);
  for (uint32_t maitre : contacts)
    if (maitres.ArticleExiste(maitre) && maitres.Donnees(maitre).EstResponsableEntreprise &&
        xml.FMaitreDeStage) {
      N::CreerNoeudArticle(*xml.FMaitreDeStage, noeud, "Responsable", maitre);
      break;
    }
  const TNoeudXml liste = N::CreerNoeud(noeud, "Contacts");
  for (uint32_t maitre : contacts) {
    if (!maitres.ArticleExiste(maitre) || !xml.FMaitreDeStage) continue;
    const TypeMaitreDeStage& ligne = maitres.Donnees(maitre);
    const TNoeudXml contact = N::CreerNoeudArticle(*xml.FMaitreDeStage, liste, "Contact", maitre);
    if (civilites.ArticleExiste(ligne.NumeroCivilite))
      N::CreerNoeudArticle(utilitaireCivilite, contact, "Civilite", ligne.NumeroCivilite);
    TypeCoordonnees adresse;
    if (coordonnees.ArticleExiste(ligne.NumeroCoordonnees))
      adresse = coordonnees.Donnees(ligne.NumeroCoordonnees);
    N::CreerString(contact, "Nom", visuMaitres ? visuMaitres->Nom(maitre, KModeNomContact) : "");
    N::CreerString(contact, "Prenoms",
                   visuMaitres ? visuMaitres->Nom(maitre, KModePrenomsContact) : "");
    N::CreerString(contact, "EMail", visuMaitres ? visuMaitres->Email(maitre) : "");
    N::CreerString(contact, "TelephoneFixe",
                   visuMaitres ? visuMaitres->TelephoneFixe(maitre, false) : "");
    N::CreerString(contact, "IndicatifTel",
                   visuMaitres ? visuMaitres->IndicatifTelPortable(maitre) : "");
    N::CreerString(contact, "Portable",
                   visuMaitres ? visuMaitres->TelephonePortable(maitre, false) : "");
    N::CreerString(contact, "Fax", visuMaitres ? visuMaitres->AutreTelephone(maitre, false) : "");
    N::CreerBoolean(contact, "EstResponsable", ligne.EstResponsableEntreprise);
    N::CreerBoolean(contact, "EstMaitreDeStage", ligne.EstMaitreDeStage);
    N::CreerBoolean(contact, "EMailAutorise", adresse.EmailAutorise);
    N::CreerBoolean(contact, "SMSAutorise", adresse.SMSAutorise);
    if (fonctions.ArticleExiste(ligne.NumeroFonctionEntreprise))
      N::CreerNoeudArticle(utilitaireFonction, contact, "Fonction", ligne.NumeroFonctionEntreprise);
  }
  FUtilitaires.Liste().AjouterCivilites(noeud);
  const TNoeudXml autorisations = N::CreerNoeud(AParametres.FNoeud, "Autorisations");
  N::CreerBoolean(autorisations, "AvecSaisie", true);
  N::CreerBoolean(autorisations, "AvecSaisieListes", false);
}

}  // namespace calvane
