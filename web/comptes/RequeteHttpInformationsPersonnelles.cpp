/*
 * Answers a page request by writing the connected user's own record into the response node.
 * Traiter reads the user number from the session and picks one of four writers by space; each
 * writer loads that person's row, follows its contact-details number through TCoordonneesPersonne,
 * and fills an "Informations" node and then an "Autorisations" node. Guardians, teachers and
 * tutors without a row still get a page built from a default row, while a staff member without one
 * gets nothing. The flags "AvecSaisie" tell the page what may be edited; nothing is saved here.
 * The writers share no state beyond the helpers reached through FUtilitaires.
 */
#include "web/comptes/RequeteHttpInformationsPersonnelles.h"

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpLiveEdu.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr int64_t KGenreEleveInfosPerso = 4;

// The texts of one person's contact-details row; empty without one.
class TCoordonneesPersonne {
 public:
  // Looks the row up once and sets FFiche to 0 when it is missing, so that the text getters need
  // to test only that number. With AFiche 512 and no row 512, FFiche becomes 0 and Ville(),
  // Email() and the telephones all return an empty text without querying.
  TCoordonneesPersonne(TBaseXiMrv& ABase, uint32_t AFiche)
      : FFiche(AFiche), FVisu(ABase.Requetes<TRequetesVisuCoordonnees>()) {
    // FLigne is filled by assignment and is therefore the object's own copy of the row.
    auto& fiches = TableDeBase<TXiCoordonnees>(ABase);
    if (fiches.ArticleExiste(AFiche))
      FLigne = fiches.Donnees(AFiche);
    else
      FFiche = 0;
  }

  // Gives direct access to the row for a caller that wants a single consent, as MaitreDeStage
  // does, instead of the whole group written by EcrireConsentements.
  const TypeCoordonnees& Ligne() const { return FLigne; }
  std::string Ville() const { return Texte(&TRequetesVisuCoordonnees::Ville); }
  std::string Pays() const { return Texte(&TRequetesVisuCoordonnees::Pays); }
  std::string Email() const { return Texte(&TRequetesVisuCoordonnees::Email); }
  std::string Indicatif() const { return Texte(&TRequetesVisuCoordonnees::IndicatifTelPortable); }
  // The three telephone getters repeat the test of Texte instead of calling it, because their
  // queries take a second argument and do not fit the member pointer type that Texte accepts.
  std::string Portable() const {
    return FFiche && FVisu ? FVisu->TelephonePortable(FFiche, 0) : std::string();
  }
  std::string Fixe() const {
    return FFiche && FVisu ? FVisu->TelephoneFixe(FFiche, false) : std::string();
  }
  std::string Autre() const {
    return FFiche && FVisu ? FVisu->AutreTelephone(FFiche, false) : std::string();
  }

  // "Adresse1" to "Adresse4", "CodePostal" and "Ville".
  void EcrireAdresse(const TNoeudXml& ANoeud) const {
    N::CreerString(ANoeud, "Adresse1", FLigne.Adresse1);
    N::CreerString(ANoeud, "Adresse2", FLigne.Adresse2);
    N::CreerString(ANoeud, "Adresse3", FLigne.Adresse3);
    N::CreerString(ANoeud, "Adresse4", FLigne.Adresse4);
    N::CreerString(ANoeud, "CodePostal", FLigne.CodePostal);
    // The town is the one address part that comes from the display query and not from the row, so
    // it is empty when that query object is missing, even if the other lines are filled.
    N::CreerString(ANoeud, "Ville", Ville());
  }
  // The three consents of the row.
  void EcrireConsentements(const TNoeudXml& ANoeud) const {
    N::CreerBoolean(ANoeud, "EMailAutorise", FLigne.EmailAutorise);
    N::CreerBoolean(ANoeud, "SMSAutorise", FLigne.SMSAutorise);
    N::CreerBoolean(ANoeud, "CourrierPapierAutorise", FLigne.CourrierPapierAutorise);
  }

 private:
  // Takes the query to run as a pointer to a const member function with the row number as its sole
  // argument. Both the row and the query object must be there, otherwise the text is empty.
  std::string Texte(std::string (TRequetesVisuCoordonnees::*ATexte)(uint32_t) const) const {
    return FFiche && FVisu ? (FVisu->*ATexte)(FFiche) : std::string();
  }

  // Row number of the contact details, or 0 once the constructor has found no such row.
  uint32_t FFiche;
  // Not owned, and may be null: each getter tests it before use.
  const TRequetesVisuCoordonnees* FVisu;
  TypeCoordonnees FLigne;
};

// Gives an empty text when the base supplies no civility queries, so callers can write the result
// without a test.
std::string TexteCivilite(TBaseXiMrv& ABase, uint32_t ACivilite) {
  const auto* civilites = ABase.Requetes<TRequetesVisuCivilite>();
  return civilites ? civilites->Civilite(ACivilite) : std::string();
}

}  // namespace

// The same session number means a row of a different table in each space, so the space must be
// examined before the number is used. A space not listed here leaves the response untouched.
void TRequeteHttpInformationsPersonnelles::Traiter(TParametresHttpConsultation& AParametres) {
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  switch (AParametres.GenreEspace()) {
    case Espace_Parent:
      Responsable(AParametres, utilisateur);
      break;
    case Espace_Etablissement:
      Personnel(AParametres, utilisateur);
      break;
    case Espace_Professeur:
      Professeur(AParametres, utilisateur);
      break;
    case Espace_Entreprise:
      MaitreDeStage(AParametres, utilisateur);
      break;
    default:
      break;
  }
}

// Writes the guardian's page, the only one of the four with a country and with one node per pupil.
// A missing guardian row does not stop it: the default row is used and the nodes are still
// created.
void TRequeteHttpInformationsPersonnelles::Responsable(TParametresHttpConsultation& AParametres,
                                                       uint32_t AResponsable) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "AvecSMS", true);
  auto& responsables = TableDeBase<TXiResponsable>(base);
  TypeResponsable ligne;
  if (responsables.ArticleExiste(AResponsable)) ligne = responsables.Donnees(AResponsable);
  // Must come after the row is read, since the contact-details number is taken from it.
  const TCoordonneesPersonne coordonnees(base, ligne.NumeroCoordonnees);
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  const TNoeudXml informations = N::CreerNoeud(reponse, "Informations");
  // For guardians the right to edit comes from the publication settings and not from a personal
  // right. There are two separate settings, so contact details may be editable while the consents
  // are not, or the reverse.
  N::CreerBoolean(informations, "AvecSaisie", publication.AutoriserSaisieCoordonnees());
  N::CreerString(informations, "Nom", ligne.Nom);
  N::CreerString(informations, "Prenoms", ligne.Prenoms);
  N::CreerString(informations, "Civilite", TexteCivilite(base, ligne.NumeroCivilite));
  coordonnees.EcrireAdresse(informations);
  N::CreerString(informations, "Pays", coordonnees.Pays());
  N::CreerString(informations, "EMail", coordonnees.Email());
  N::CreerString(informations, "TelephonePortable", coordonnees.Portable());
  N::CreerString(informations, "IndicatifTel", coordonnees.Indicatif());
  const TNoeudXml autorisations = N::CreerNoeud(reponse, "Autorisations");
  N::CreerBoolean(autorisations, "AvecSaisie", publication.AutoriserSaisieAutorisations());
  coordonnees.EcrireConsentements(autorisations);
  auto& relations = TableDeBase<TXiRelationEleveResponsable>(base);
  auto& eleves = TableDeBase<TXiEleve>(base);
  for (uint32_t relation : relations.RelationsDeResponsable(AResponsable)) {
    // The pupil builder is dereferenced below, so without it no pupil is written. The test sits
    // inside the loop, and the rest of the page is written either way.
    if (!relations.ArticleExiste(relation) || !xml.FEleve) continue;
    const TypeRelationEleveResponsable& lien = relations.Donnees(relation);
    // A relation can name a pupil whose row is gone. With relations to pupils 12 and 15 and no row
    // 15, a single "Eleve" node is written, for 12.
    if (!eleves.ArticleExiste(lien.NumeroEleve)) continue;
    const TNoeudXml eleve = N::CreerNoeudArticle(*xml.FEleve, autorisations, "Eleve",
                                                 lien.NumeroEleve, KGenreEleveInfosPerso);
    // These flags belong to the relation and not to the pupil or the guardian, so the same
    // guardian can receive reports for one child and not for another.
    N::CreerBoolean(eleve, "EstDestinataireBulletin", lien.DestinataireBulletin);
    N::CreerBoolean(eleve, "EstDestinataireInfosEleve", lien.DestinataireInfosEleve);
    N::CreerBoolean(eleve, "EstDestinataireInfosProfesseur", lien.DestinataireInfosProfesseur);
    // The stored value is a number, and anything other than 0 is written as true.
    N::CreerBoolean(eleve, "ResponsableLegal", lien.ResponsableLegal != 0);
  }
  // Comes from the guardian's own row, so it is written once beside the "Eleve" nodes and not
  // inside them.
  N::CreerBoolean(autorisations, "EstDestinataireInfosGenerales", ligne.DestinataireInfosGenerales);
  // The "InfosLiveEdu" node is created before the call, so it is present in the response whatever
  // the helper adds to it. The resource kind must match the table that the number belongs to.
  FUtilitaires.LiveEdu().AjouterCompteLiveEdu(AParametres, N::CreerNoeud(reponse, "InfosLiveEdu"),
                                              TypeHttpRessource::HttpRessource_Responsable,
                                              AResponsable);
}

// Unlike the other writers, this one leaves before its first node when the row is missing, so the
// response then lacks even "AvecSMS".
void TRequeteHttpInformationsPersonnelles::Personnel(TParametresHttpConsultation& AParametres,
                                                     uint32_t APersonnel) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& personnels = TableDeBase<TXiPersonnel>(base);
  if (!personnels.ArticleExiste(APersonnel)) return;
  const TypePersonnel& ligne = personnels.Donnees(APersonnel);
  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "AvecSMS", true);
  auto* droits = base.Requetes<TRequetesAutorisation>();
  // One personal right governs both "AvecSaisie" flags below. Without the rights queries it is
  // false, and the page is read-only.
  const bool saisie = droits && droits->PersModifierFichePersonnel(APersonnel);
  const TCoordonneesPersonne coordonnees(base, ligne.NumeroCoordonnees);
  const TNoeudXml informations = N::CreerNoeud(reponse, "Informations");
  N::CreerBoolean(informations, "AvecSaisie", saisie);
  N::CreerString(informations, "Nom", ligne.Nom);
  N::CreerString(informations, "Prenoms", ligne.Prenom);
  N::CreerString(informations, "Civilite", TexteCivilite(base, ligne.NumeroCivilite));
  coordonnees.EcrireAdresse(informations);
  N::CreerString(informations, "EMail", coordonnees.Email());
  N::CreerString(informations, "IndicatifTel", coordonnees.Indicatif());
  N::CreerString(informations, "TelephonePortable", coordonnees.Portable());
  const TNoeudXml autorisations = N::CreerNoeud(reponse, "Autorisations");
  N::CreerBoolean(autorisations, "AvecSaisie", saisie);
  coordonnees.EcrireConsentements(autorisations);
  // The node name differs from the field name: the consent to the school's e-mails is the row's
  // general information flag.
  N::CreerBoolean(autorisations, "EMailEtablissementAutorise", ligne.DestinataireInfosGenerales);
  // The node is left out, not written as false, when none of the person's functions may receive
  // information from parents. A reader of the page must tell an absent node from a false one.
  if (personnels.AFonctionPouvantRecevoirInfosParent(APersonnel))
    N::CreerBoolean(autorisations, "EMailParentAutorise", ligne.DestinataireInfosParent);
  FUtilitaires.LiveEdu().AjouterCompteLiveEdu(AParametres, N::CreerNoeud(reponse, "InfosLiveEdu"),
                                              TypeHttpRessource::HttpRessource_Personnel,
                                              APersonnel);
}

// Follows the staff page, except that a missing row gives a page built from the default row, and
// that the right to edit is asked with the teacher's number whether or not the row exists.
void TRequeteHttpInformationsPersonnelles::Professeur(TParametresHttpConsultation& AParametres,
                                                      uint32_t AProfesseur) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "AvecSMS", true);
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  TypeProfesseur ligne;
  if (professeurs.ArticleExiste(AProfesseur)) ligne = professeurs.Donnees(AProfesseur);
  auto* droits = base.Requetes<TRequetesAutorisation>();
  const bool saisie = droits && droits->ProfModifierFicheProf(AProfesseur);
  const TCoordonneesPersonne coordonnees(base, ligne.NumeroCoordonnees);
  const TNoeudXml informations = N::CreerNoeud(reponse, "Informations");
  N::CreerBoolean(informations, "AvecSaisie", saisie);
  N::CreerString(informations, "Nom", ligne.Nom);
  N::CreerString(informations, "Prenoms", ligne.Prenom);
  N::CreerString(informations, "Civilite", TexteCivilite(base, ligne.NumeroCivilite));
  coordonnees.EcrireAdresse(informations);
  N::CreerString(informations, "EMail", coordonnees.Email());
  N::CreerString(informations, "TelephonePortable", coordonnees.Portable());
  N::CreerString(informations, "IndicatifTel", coordonnees.Indicatif());
  const TNoeudXml autorisations = N::CreerNoeud(reponse, "Autorisations");
  N::CreerBoolean(autorisations, "AvecSaisie", saisie);
  coordonnees.EcrireConsentements(autorisations);
  N::CreerBoolean(autorisations, "EMailEtablissementAutorise", ligne.DestinataireInfosGenerales);
  // Written for every teacher, with no test of functions as there is for staff.
  N::CreerBoolean(autorisations, "EMailParentAutorise", ligne.DestinataireInfosParent);
  FUtilitaires.LiveEdu().AjouterCompteLiveEdu(AParametres, N::CreerNoeud(reponse, "InfosLiveEdu"),
                                              TypeHttpRessource::HttpRessource_Enseignant,
                                              AProfesseur);
}

// Writes the tutor's page, which has no postal address and no LiveEdu node but adds a fixed line,
// a fax, a function and a company. Editing is granted by constants here, with no right or setting
// consulted.
void TRequeteHttpInformationsPersonnelles::MaitreDeStage(TParametresHttpConsultation& AParametres,
                                                         uint32_t AMaitre) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerBoolean(reponse, "AvecSMS", true);
  auto& maitres = TableDeBase<TXiMaitreDeStage>(base);
  TypeMaitreDeStage ligne;
  if (maitres.ArticleExiste(AMaitre)) ligne = maitres.Donnees(AMaitre);
  const TCoordonneesPersonne coordonnees(base, ligne.NumeroCoordonnees);
  const TNoeudXml informations = N::CreerNoeud(reponse, "Informations");
  N::CreerBoolean(informations, "AvecSaisie", true);
  N::CreerString(informations, "Nom", ligne.Nom);
  N::CreerString(informations, "Prenoms", ligne.Prenoms);
  N::CreerString(informations, "Civilite", TexteCivilite(base, ligne.NumeroCivilite));
  N::CreerString(informations, "EMail", coordonnees.Email());
  N::CreerString(informations, "TelephonePortable", coordonnees.Portable());
  N::CreerString(informations, "IndicatifTel", coordonnees.Indicatif());
  N::CreerString(informations, "TelephoneFixe", coordonnees.Fixe());
  // The "Fax" node is filled from the other telephone of the contact details.
  N::CreerString(informations, "Fax", coordonnees.Autre());
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(base);
  // The builder is created only for an existing function, so a tutor without one gets no
  // "Fonction" node rather than an empty one. The company below follows the same rule.
  if (fonctions.ArticleExiste(ligne.NumeroFonctionEntreprise)) {
    // The template argument names the field used as label: the function's name here, the company's
    // trade name below.
    const TXmlUtilitaireLibelle<TXiFonctionEntreprise, &TypeFonctionEntreprise::Nom> utilitaire(
        fonctions, xml);
    N::CreerNoeudArticle(utilitaire, informations, "Fonction", ligne.NumeroFonctionEntreprise);
  }
  auto& entreprises = TableDeBase<TXiEntreprise>(base);
  if (entreprises.ArticleExiste(ligne.NumeroEntreprise)) {
    const TXmlUtilitaireLibelle<TXiEntreprise, &TypeEntreprise::RaisonSociale> utilitaire(
        entreprises, xml);
    N::CreerNoeudArticle(utilitaire, informations, "Entreprise", ligne.NumeroEntreprise);
  }
  // Placed in the same node as the tutor's current function, and added even when he has none.
  FUtilitaires.Liste().AjouterListeFonctions(informations);
  const TNoeudXml autorisations = N::CreerNoeud(reponse, "Autorisations");
  N::CreerBoolean(autorisations, "AvecSaisie", true);
  N::CreerBoolean(autorisations, "AvecSaisieListes", false);
  // Only the e-mail consent is written for a tutor. EcrireConsentements would also add the SMS and
  // paper mail nodes.
  N::CreerBoolean(autorisations, "EMailAutorise", coordonnees.Ligne().EmailAutorise);
}

}  // namespace calvane
