/*
 * Fills the reply that opens a space for the logged-in user and keeps the session's set of allowed
 * tabs, FOngletsAutorises, in step with it. MettreEnPlace picks one method by the kind of space;
 * that method describes the user in the reply, adds his lists and settles his tabs, or writes a
 * refusal and returns false. The facts come from FContexte.Requetes, the rows from the writers of
 * FContexte.XmlDonnee, and the larger lists from helpers whose factories are registered
 * beforehand. Order matters: the user's description must be in the reply before lists and rights
 * are written into it, and the final checks look at the tabs that earlier steps left.
 */
#include "sessions/authentification/MiseEnPlaceEspace.h"

#include <boost/json.hpp>
#include <initializer_list>
#include <span>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/xi/XiClientServeur.h"
#include "http/console/TraitementRequeteHebergementRedirection.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/TraitementRequeteVersion.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

namespace {

using TGenreMiseEnPlace = TypeGenreEspace;
using TOngletsMiseEnPlace = TParametresHttpSessionMrv::TypeEnsembleOnglets;

// The tabs of the parents' and pupils' mobile spaces, in the order of their "Mobile" element.
constexpr TypeGenreOngletInternet KOngletsMobilesFamilles[] = {
    TypeGenreOngletInternet::Onglet_Accueil,     TypeGenreOngletInternet::Onglet_EmploiDuTemps,
    TypeGenreOngletInternet::Onglet_CDT_Contenu, TypeGenreOngletInternet::Onglet_CDT_TAF,
    TypeGenreOngletInternet::Onglet_Releve,      TypeGenreOngletInternet::Onglet_Menus};

// The desktop client the teachers and the staff download: the product's rich client.
constexpr int32_t KGenreClientRicheMiseEnPlace = 3;
// The download site of the installers, unless the product's settings name another.
constexpr const char* KReglageAdresseTelechargementClient = "AdresseTelechargementClient";
constexpr const char* KAdresseTelechargementClientParDefaut = "https://telechargement.calvane.fr";

// The values are compared with the number "G" that the client sends under "Connexion", so their
// order is part of the exchange: 0 is the normal connection, 1 the light one.
enum class TypeGenreConnexionEspace : uint8_t { ConnexionEspace_Normale, ConnexionEspace_Allegee };

// Answers the row writer of the user's table and, through AGenre, the resource kind written beside
// his row. A desktop space and its mobile counterpart share both, since their users come from the
// same table. The writer may be null, so callers test it before use.
const TXmlUtilitaireXi* UtilitaireDeLEspace(TXmlDonnee& AXmlDonnee, TypeGenreEspace AEspace,
                                            TypeHttpRessource& AGenre) {
  switch (AEspace) {
    case TGenreMiseEnPlace::Espace_Professeur:
    case TGenreMiseEnPlace::Mobile_Professeur:
      AGenre = TypeHttpRessource::HttpRessource_Enseignant;
      return AXmlDonnee.FProfesseur;
    case TGenreMiseEnPlace::Espace_Parent:
    case TGenreMiseEnPlace::Mobile_Parent:
      AGenre = TypeHttpRessource::HttpRessource_Responsable;
      return AXmlDonnee.FResponsable;
    case TGenreMiseEnPlace::Espace_Eleve:
    case TGenreMiseEnPlace::Mobile_Eleve:
      AGenre = TypeHttpRessource::HttpRessource_Eleve;
      return AXmlDonnee.FEleve;
    case TGenreMiseEnPlace::Espace_Entreprise:
      AGenre = TypeHttpRessource::HttpRessource_MaitreDeStage;
      return AXmlDonnee.FMaitreDeStage;
    case TGenreMiseEnPlace::Espace_Academie:
      AGenre = TypeHttpRessource::HttpRessource_InspecteurPedagogique;
      return AXmlDonnee.FInspecteurPedagogique;
    case TGenreMiseEnPlace::Espace_Etablissement:
      AGenre = TypeHttpRessource::HttpRessource_Personnel;
      return AXmlDonnee.FPersonnel;
    // AGenre is set here too, so that it holds a defined value whatever the space.
    default:
      AGenre = TypeHttpRessource::HttpRessource_Aucune;
      return nullptr;
  }
}

// The three factories are kept in function-local statics, built at the first call, so registering
// one works whatever the order in which the program's global objects are initialised. Until then
// the std::function is empty and tests false, which the users below take as "no such helper".
TFabriqueListesProfesseurMiseEnPlaceEspace& FabriqueListesProfesseurMiseEnPlace() {
  static TFabriqueListesProfesseurMiseEnPlaceEspace fabrique;
  return fabrique;
}

TFabriqueListesEleveMiseEnPlaceEspace& FabriqueListesEleveMiseEnPlace() {
  static TFabriqueListesEleveMiseEnPlaceEspace fabrique;
  return fabrique;
}

TFabriqueAutorisationsMiseEnPlaceEspace& FabriqueAutorisationsMiseEnPlace() {
  static TFabriqueAutorisationsMiseEnPlaceEspace fabrique;
  return fabrique;
}

}  // namespace

// The factory replaces the one registered before. An object that has already looked for its writer
// keeps what it found, so registration has to come before the first space is set up.
void TMiseEnPlaceEspace::EnregistrerFabriqueAutorisations(
    TFabriqueAutorisationsMiseEnPlaceEspace AFabrique) {
  FabriqueAutorisationsMiseEnPlace() = std::move(AFabrique);
}

// Writes the user's rights into the "ressource" object of the reply, so DecrireUtilisateur must
// have run first; without that object, or without a writer, nothing is added. The answer of the
// writer, false when the session already has the rights, changes nothing for the set-up.
void TMiseEnPlaceEspace::AjouterAutorisations(TParametresConsultationHttp& AParametres,
                                              TypeHttpNotificationDonnes AGenre) {
  // The flag, and not the pointer, tells whether the search was made: a factory that is absent or
  // answers null is thus not asked again at each call.
  if (!FAutorisationsCherchees) {
    FAutorisationsCherchees = true;
    if (const TFabriqueAutorisationsMiseEnPlaceEspace& fabrique =
            FabriqueAutorisationsMiseEnPlace())
      FAutorisations = fabrique(FContexte.Base, FContexte.XmlDonnee, FContexte.Horloge);
  }
  // The key is case-sensitive: "ressource" is the user's row, while "Ressource" is the node that
  // receives the nested descriptions.
  boost::json::value* ressource = AParametres.ReponseAppel().if_contains("ressource");
  if (!FAutorisations || !ressource || !ressource->is_object()) return;
  FAutorisations->AjouterAutorisations(
      AParametres.Session, AGenre, AParametres.Session.FNumeroUtilisateur, ressource->get_object());
}

void TMiseEnPlaceEspace::EnregistrerFabriqueListesEleve(
    TFabriqueListesEleveMiseEnPlaceEspace AFabrique) {
  FabriqueListesEleveMiseEnPlace() = std::move(AFabrique);
}

// The pupil's row comes first, then the helper adds the lists to the same object. Either part may
// be missing: without a row writer the lists go into an empty object, and without the helper the
// bare row is returned. Parent, Eleve and MaitreDeStage use it for the nested "Ressource".
boost::json::object TMiseEnPlaceEspace::DescriptionEleve(uint32_t AEleve, TypeGenreEspace AEspace) {
  boost::json::object description;
  if (FContexte.XmlDonnee.FEleve)
    description = FContexte.XmlDonnee.FEleve->ArticleToJSON(
        AEleve, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve), -1, true);
  if (IListesEleveMiseEnPlaceEspace* listes = ListesEleve())
    listes->RemplirListesEleve(AEleve, description, AEspace);
  return description;
}

// Makes the helper at the first call and remembers a failure as well as a success, as
// AjouterAutorisations does. The object keeps ownership; callers test the pointer for null and
// must not delete it.
IListesEleveMiseEnPlaceEspace* TMiseEnPlaceEspace::ListesEleve() {
  if (!FListesEleveCherchees) {
    FListesEleveCherchees = true;
    if (const TFabriqueListesEleveMiseEnPlaceEspace& fabrique = FabriqueListesEleveMiseEnPlace())
      FListesEleve = fabrique(FContexte.Base, FContexte.XmlDonnee, FContexte.Horloge);
  }
  return FListesEleve.get();
}

void TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur(
    TFabriqueListesProfesseurMiseEnPlaceEspace AFabrique) {
  FabriqueListesProfesseurMiseEnPlace() = std::move(AFabrique);
}

// Same single search as ListesEleve. Professeur calls it twice and Inspecteur once, all on the
// same helper, so the base's lists are not set up again for each teacher.
IListesProfesseurMiseEnPlaceEspace* TMiseEnPlaceEspace::ListesProfesseur() {
  if (!FListesProfesseurCherchees) {
    FListesProfesseurCherchees = true;
    if (const TFabriqueListesProfesseurMiseEnPlaceEspace& fabrique =
            FabriqueListesProfesseurMiseEnPlace())
      FListesProfesseur = fabrique(FContexte.Base, FContexte.XmlDonnee, FContexte.Horloge);
  }
  return FListesProfesseur.get();
}

// Switches a tab off on both sides: the client finds it in "OngletInactif" and the session's set
// loses it. Doing one without the other would leave the menu and the session in disagreement. The
// list is not searched for duplicates, so a second call for the same tab adds a second entry.
void TMiseEnPlaceEspace::Desactiver(TParametresConsultationHttp& AParametres, uint8_t AOnglet) {
  boost::json::value& liste = AParametres.ReponseAppel()["OngletInactif"];
  // The operator [] above inserts a null value when the key is missing, so the first tab switched
  // off turns it into an array and the next ones are appended.
  if (!liste.is_array()) liste = boost::json::array();
  boost::json::object onglet;
  onglet["G"] = static_cast<int64_t>(AOnglet);
  liste.get_array().push_back(std::move(onglet));
  AParametres.Session.FOngletsAutorises.Exclure(AOnglet);
}

// Closing step shared by the parents, pupils, tutors and inspectors. A session opened by a token
// loses both account tabs; the general options are switched off with or without a token.
// Professeur and Personnel do not call it and test the token in their own loop over the tabs.
void TMiseEnPlaceEspace::FermetureJeton(TParametresConsultationHttp& AParametres) {
  const TParametresHttpSessionMrv& session = AParametres.Session;
  // Either trace of a token is enough, its number or its key.
  if (session.FNumeroJeton != 0 || !session.FCleJeton.empty()) {
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_Compte));
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_CompteEleve));
  }
  Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_General_Options_Generales));
}

// Records the reason under "Acces" and nothing more: it neither stops the set-up nor clears what
// the reply holds, so the caller has to return false itself.
void TMiseEnPlaceEspace::Refuser(TParametresConsultationHttp& AParametres,
                                 TypeAccesRefuseEspace AGenre) {
  TJSONUtilitaire::SetObjet(&AParametres.ReponseAppel(), "Acces", "", AGenre);
}

// Without the right, the key is absent from the reply. With it, the object is written even when
// the school has given no address, and its flag is then false.
void TMiseEnPlaceEspace::EnvoiEmailEtablissement(TParametresConsultationHttp& AParametres) {
  const TParametresHttpSessionMrv& session = AParametres.Session;
  if (!FContexte.Requetes.EnvoiEmailEtablissementAutorise(session.FGenreEspace,
                                                          session.FNumeroUtilisateur))
    return;
  const TypeAdressesEmailEtablissement adresses = FContexte.Requetes.AdressesEmailEtablissement();
  boost::json::object envoi;
  // One address is enough: with an empty Webmaster and a filled Secretariat the flag is true, and
  // the client has to look at each field to know whom to offer.
  envoi["AvecEnvoiEmailEtablissement"] =
      !adresses.Webmaster.empty() || !adresses.Secretariat.empty();
  envoi["Webmaster"] = adresses.Webmaster;
  envoi["Secretariat"] = adresses.Secretariat;
  AParametres.ReponseAppel()["EnvoiEmailEtablissement"] = std::move(envoi);
}

// The right to download is checked first, so a user without it receives neither address. The
// installer's address and the connection file are separate: the second is added when the server's
// address and port are both known, since a file without them could not connect the client.
void TMiseEnPlaceEspace::ClientBureau(TParametresConsultationHttp& AParametres) {
  const TParametresHttpSessionMrv& session = AParametres.Session;
  if (!FContexte.Requetes.TelechargementClientAutorise(session.FGenreEspace,
                                                       session.FNumeroUtilisateur))
    return;
  const TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  // The product may have registered no options, hence the test of the reference; an absent service
  // and an empty setting both lead to the default site.
  std::string adresse = options ? options->Reglage(KReglageAdresseTelechargementClient) : "";
  if (adresse.empty()) adresse = KAdresseTelechargementClientParDefaut;
  AParametres.ReponseAppel()["UrlInstallClient"] = GetUrlInstallClient(
      KGenreClientRicheMiseEnPlace, TTraitementRequeteVersion::VersionEnCours().Numeros, adresse);
  if (FContexte.Requetes.ServeurClientRicheConnu())
    AParametres.ReponseAppel()["UrlParamClient"] = "ParamClient.pccvn";
}

// Settles the given tabs of a mobile space and lists the active ones under "Mobile". A teacher's
// tabs depend on his own rights, those of parents and pupils on what is published for their space.
// If a family space publishes just the timetable and the menus, "Onglet" holds these two and the
// four others leave the session's set. Tabs outside AOnglets are left as they were.
void TMiseEnPlaceEspace::OngletsMobiles(TParametresConsultationHttp& AParametres,
                                        std::span<const TypeGenreOngletInternet> AOnglets) {
  TParametresHttpSessionMrv& session = AParametres.Session;
  const bool professeur = session.FGenreEspace == TGenreMiseEnPlace::Mobile_Professeur;
  // The publication is read once before the loop; a teacher's space does not need it, as his
  // rights are asked tab by tab.
  const TOngletsMiseEnPlace publies =
      professeur ? TOngletsMiseEnPlace{} : FContexte.Requetes.OngletsPublies(session.FGenreEspace);
  boost::json::array actifs;
  for (TypeGenreOngletInternet onglet : AOnglets) {
    const uint8_t numero = NumeroOnglet(onglet);
    // The answer alone decides: what the session's set held for this tab before the call does not
    // count, since both outcomes below write it.
    const bool actif =
        professeur ? FContexte.Requetes.ProfesseurADroitOnglet(session.FNumeroUtilisateur, numero)
                   : publies.Contient(numero);
    if (!actif) {
      session.FOngletsAutorises.Exclure(numero);
      continue;
    }
    session.FOngletsAutorises.Inclure(numero);
    boost::json::object element;
    element["G"] = static_cast<int64_t>(numero);
    actifs.push_back(std::move(element));
  }
  // The element is written even when no tab is active, with an empty "Onglet" array.
  boost::json::object mobile;
  mobile["Onglet"] = std::move(actifs);
  AParametres.ReponseAppel()["Mobile"] = std::move(mobile);
}

// One of the three meeting tabs is enough. The answer reflects the set at the time of the call, so
// a caller that switches tabs off should do it first if they are to count.
bool TMiseEnPlaceEspace::AvecOngletsRencontres(const TParametresHttpSessionMrv& ASession) {
  for (TypeGenreOngletInternet onglet : {TypeGenreOngletInternet::Onglet_Rencontre_Indisponibilites,
                                         TypeGenreOngletInternet::Onglet_Rencontre_Desiderata,
                                         TypeGenreOngletInternet::Onglet_Rencontre_Planning})
    if (ASession.FOngletsAutorises.Contient(NumeroOnglet(onglet))) return true;
  return false;
}

// Writes the meeting sessions into AParent, which is the reply itself for a teacher and the row of
// each child for a parent. The key is left out when no session remains, so the client never
// receives an empty list here.
void TMiseEnPlaceEspace::ListeSessions(boost::json::object& AParent,
                                       const std::vector<TypeSessionRencontreEspace>& ASessions) {
  // The cast gives null when the base has no such table or holds another type under it; the test
  // below covers both.
  auto* table = dynamic_cast<TXiSessionRencontre*>(
      FContexte.Base.GetTableFromType(TXiSessionRencontre::ClasseStatique()));
  if (ASessions.empty() || !table) return;
  // The sessions' identifiers are enciphered as the other rows of the reply.
  TXmlUtilitaireXi lignes(*table, nullptr);
  lignes.SetXmlDonnee(&FContexte.XmlDonnee);
  boost::json::array liste;
  for (const TypeSessionRencontreEspace& session : ASessions) {
    // The rights and the table are read separately, so a session number without a row is passed
    // over instead of being written as an empty line.
    if (!table->ArticleExiste(session.Numero)) continue;
    // The label joins the session's name and its day: a session called "Conseil" is shown as
    // "Conseil du " followed by the date. The day is also written on its own under "date", so the
    // client need not take it out of the label.
    boost::json::object objet = lignes.ArticleToJSON(
        session.Numero,
        session.Libelle + " du " + THttpChaine::TDateTimeToString(false, session.Jour), -1, -1,
        true);
    TJSONUtilitaire::SetDateTime(&objet, "date", false, session.Jour);
    objet["visibleDesiderataIndispo"] = session.VisibleDesiderataIndispo;
    objet["visiblePlanning"] = session.VisiblePlanning;
    liste.push_back(std::move(objet));
  }
  if (!liste.empty()) AParent["listeSessions"] = std::move(liste);
}

// Describes the user twice: his row under "ressource", and a node "Ressource" whose address is
// returned so that the caller can complete it. With AImbrique the node receives a second
// "Ressource" inside it, which Professeur and Personnel fill with lists. The other spaces pass
// false and put their own pupils or teachers under that same key. Null means that the space has no
// row writer, and nothing was written.
boost::json::object* TMiseEnPlaceEspace::DecrireUtilisateur(
    TParametresConsultationHttp& AParametres, bool AImbrique) {
  TypeHttpRessource genre{};
  const TXmlUtilitaireXi* utilitaire =
      UtilitaireDeLEspace(FContexte.XmlDonnee, AParametres.Session.FGenreEspace, genre);
  if (!utilitaire) return nullptr;
  const uint32_t numero = AParametres.Session.FNumeroUtilisateur;
  AParametres.ReponseAppel()["ressource"] =
      utilitaire->ArticleToJSON(numero, {}, static_cast<int64_t>(genre), -1, true);
  boost::json::object* ressource = utilitaire->CreerNoeud(AParametres.ReponseAppel(), "Ressource",
                                                          numero, static_cast<int64_t>(genre));
  if (AImbrique)
    utilitaire->CreerNoeud(*ressource, "Ressource", numero, static_cast<int64_t>(genre));
  return ressource;
}

// Entry point. False comes with a reason under "Acces", except for a kind of space not handled
// here, where the reply is left untouched. A mobile space goes through the same method as its
// desktop space, which tests the kind again where the two differ.
bool TMiseEnPlaceEspace::MettreEnPlace(TParametresConsultationHttp& AParametres) {
  switch (AParametres.Session.FGenreEspace) {
    case TGenreMiseEnPlace::Espace_Professeur:
    case TGenreMiseEnPlace::Mobile_Professeur:
      return Professeur(AParametres);
    case TGenreMiseEnPlace::Espace_Parent:
    case TGenreMiseEnPlace::Mobile_Parent:
      return Parent(AParametres);
    case TGenreMiseEnPlace::Espace_Eleve:
    case TGenreMiseEnPlace::Mobile_Eleve:
      return Eleve(AParametres);
    case TGenreMiseEnPlace::Espace_Entreprise:
      return MaitreDeStage(AParametres);
    case TGenreMiseEnPlace::Espace_Academie:
      return Inspecteur(AParametres);
    case TGenreMiseEnPlace::Espace_Etablissement:
      return Personnel(AParametres);
    default:
      return false;
  }
}

// Works by narrowing the session's set: first the tabs without class or group, then those the
// rights or the kind of connection exclude. The meeting sessions and the refusals at the end are
// decided on what is left, so moving a step that removes tabs below them would change the answer.
bool TMiseEnPlaceEspace::Professeur(TParametresConsultationHttp& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.Session;
  const uint32_t professeur = session.FNumeroUtilisateur;
  if (!FContexte.Requetes.ProfesseurAccesInternet(professeur)) {
    Refuser(AParametres, AccesRefuse_ProfilSansEspace);
    return false;
  }
  // Starts at 0, the normal connection. A request holding "Connexion" with "G" equal to 1 gives a
  // light one; if GetCardinal finds no number, the test stops there and the connection is normal.
  uint32_t connexion = 0;
  const bool allegee =
      TJSONUtilitaire::GetCardinal(
          TJSONUtilitaire::GetObjet(&AParametres.ParametresAppel(), "Connexion"), "G", connexion) &&
      connexion == static_cast<uint32_t>(TypeGenreConnexionEspace::ConnexionEspace_Allegee);
  const TypeProfilInternetEspace profil = FContexte.Requetes.ProfilInternetProfesseur(professeur);
  // The permission is raised here and not lowered when the profile lacks it: one already present
  // in the session stays, and the test of the e-textbook tab below reads the session, not the
  // profile.
  if (profil.IManuelNathan) session.FAutoriserNathan = true;
  boost::json::object* ressource = DecrireUtilisateur(AParametres);
  // The classes and groups of each tab go into the nested description; a tab that finds none
  // leaves the session's set, and the desktop space then switches it off.
  if (IListesProfesseurMiseEnPlaceEspace* listes = ListesProfesseur(); listes && ressource)
    if (boost::json::value* imbrique = ressource->if_contains("Ressource");
        imbrique && imbrique->is_object()) {
      TypeEnsembleOngletsInternet sansRessource;
      listes->RemplirListesProfesseur(professeur, imbrique->get_object(), sansRessource,
                                      session.FGenreEspace);
      // Has to come before the loop over the published tabs, whose first condition is that the tab
      // is still in the set. That is how a tab without class or group ends up in "OngletInactif".
      session.FOngletsAutorises -= sansRessource;
    }
  DerniereConnexion(AParametres, professeur);
  const bool parJeton = session.FNumeroJeton != 0 || !session.FCleJeton.empty();
  const bool gestionB2I = FContexte.Requetes.GestionB2I();
  // A release candidate hides the publisher's quiz library.
  const bool candidate = OptionsCommunProduits().CandidateRelease;
  const bool mobile = session.FGenreEspace == TGenreMiseEnPlace::Mobile_Professeur;
  if (mobile) {
    constexpr TypeGenreOngletInternet onglets[] = {TypeGenreOngletInternet::Onglet_EmploiDuTemps,
                                                   TypeGenreOngletInternet::Onglet_Menus,
                                                   TypeGenreOngletInternet::Onglet_Saisie_Absences};
    OngletsMobiles(AParametres, onglets);
  }
  // The desktop space examines every tab published for it but the headings of the menu, which
  // group the others.
  const TOngletsMiseEnPlace publies =
      mobile ? TOngletsMiseEnPlace{} : FContexte.Requetes.OngletsPublies(session.FGenreEspace);
  // For the mobile space the published set is empty, so the loop switches nothing off. The counter
  // is an int so that the loop would still end if kMax were the largest uint8_t. An unpublished
  // tab is passed over, its place in the session's set unchanged.
  for (int onglet = 0; onglet <= TOngletsMiseEnPlace::kMax; ++onglet) {
    const auto numero = static_cast<uint8_t>(onglet);
    if (!publies.Contient(numero) ||
        TTypeGenresOngletInternet::EstUnOngletGeneral(static_cast<TypeGenreOngletInternet>(numero)))
      continue;
    // A tab stays when it is still in the set, the teacher has the right to it and no exclusion
    // applies. A light connection keeps just the entry of the homework book and that of the
    // absences: the entry of marks is switched off there even for a teacher who has the right. The
    // remaining exclusions each concern one named tab, or two for the B2I.
    const bool garde =
        session.FOngletsAutorises.Contient(numero) &&
        FContexte.Requetes.ProfesseurADroitOnglet(professeur, numero) &&
        !(allegee &&
          numero != NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes) &&
          numero != NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_Absences)) &&
        !(parJeton && numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_Compte)) &&
        !(!gestionB2I && (numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_B2I_ParEleve) ||
                          numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_B2I_ParPilier))) &&
        !(!session.FAutoriserNathan &&
          numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_IManuels)) &&
        !(candidate &&
          numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_QCM_BibliothequeNathan));
    if (!garde) Desactiver(AParametres, numero);
  }
  // The shortcuts of the teacher's entry pages, in the desktop space.
  boost::json::array raccourcis;
  // The client shows the shortcuts in the order written here.
  for (const auto& [onglet, libelle] :
       {std::pair{TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes,
                  "Saisie du cahier de textes"},
        std::pair{TypeGenreOngletInternet::Onglet_Saisie_Notes, "Saisie des notes"},
        std::pair{TypeGenreOngletInternet::Onglet_Evaluation, "Saisie des évaluations"},
        std::pair{TypeGenreOngletInternet::Onglet_Saisie_Absences, "Saisie des absences"},
        std::pair{TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin,
                  "Saisie des appréciations"}}) {
    boost::json::object raccourci;
    raccourci["G"] = static_cast<int64_t>(NumeroOnglet(onglet));
    raccourci["L"] = libelle;
    raccourcis.push_back(std::move(raccourci));
  }
  if (session.FGenreEspace == TGenreMiseEnPlace::Espace_Professeur) {
    AParametres.ReponseAppel()["listeOngletsNavigationZAV"] = std::move(raccourcis);
    ClientBureau(AParametres);
  }
  AjouterAutorisations(AParametres, THND_AutorisationProfesseur);
  // Tested after the loop, so a teacher whose meeting tabs were all switched off gets no list and
  // the base is not asked for it.
  if (AvecOngletsRencontres(session))
    ListeSessions(AParametres.ReponseAppel(),
                  FContexte.Requetes.SessionsRencontresProfesseur(professeur));
  EnvoiEmailEtablissement(AParametres);
  if (IListesProfesseurMiseEnPlaceEspace* listes = ListesProfesseur())
    listes->AjouterListesMatieresNiveaux(professeur, AParametres.ReponseAppel());
  // Comes before the test of the empty set so that a light connection gets its own reason. If the
  // set is wholly empty both tests would hold, and this one answers. Other tabs still in the set
  // do not help: a light connection needs one of these two.
  if (allegee &&
      !session.FOngletsAutorises.Contient(
          NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes)) &&
      !session.FOngletsAutorises.Contient(
          NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_Absences))) {
    Refuser(AParametres, AccesRefuse_ConnexionAllegeeSansOnglet);
    return false;
  }
  if (session.FOngletsAutorises.Vide()) {
    Refuser(AParametres, AccesRefuse_SansOnglet);
    return false;
  }
  TJSONUtilitaire::SetDomaine(&AParametres.ReponseAppel(), "domaineVerrou",
                              FContexte.Requetes.DomaineVerrouSemaines());
  // Added after the test of the empty set, so being a main teacher does not open the space by
  // itself: with no other tab left, he has already been refused. It also comes after the loop,
  // whose conditions therefore do not apply to this addition.
  if (profil.ProfesseurPrincipal)
    session.FOngletsAutorises.Inclure(
        NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve));
  return true;
}

// Writes "derniereConnexion" with its time. The key is absent when the table is missing or when
// the teacher has no text recorded.
void TMiseEnPlaceEspace::DerniereConnexion(TParametresConsultationHttp& AParametres,
                                           uint32_t AProfesseur) {
  const auto* professeurs = dynamic_cast<const TXiProfesseur*>(
      FContexte.Base.GetTableFromType(TXiProfesseur::ClasseStatique()));
  if (!professeurs) return;
  // The text of the last connection, padded with spaces; a text that is not a date is dropped.
  std::string texte = professeurs->ParametresInternetAbreges(AProfesseur);
  // When the text holds nothing but spaces, find_last_not_of answers npos, and npos + 1 is 0: the
  // whole text is erased and the next test leaves. With "ab  " it answers 1 and the erasing starts
  // at 2.
  texte.erase(texte.find_last_not_of(' ') + 1);
  if (texte.empty()) return;
  TJSONUtilitaire::SetDateTime(&AParametres.ReponseAppel(), "derniereConnexion", true,
                               THttpChaine::StringToTDateTime(texte, true));
}

// The profile is the sole ground for refusal. Once it lets the member in, the method returns true
// even if every tab has been switched off, unlike Professeur, which refuses an empty set.
bool TMiseEnPlaceEspace::Personnel(TParametresConsultationHttp& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.Session;
  const uint32_t personnel = session.FNumeroUtilisateur;
  if (!FContexte.Requetes.PersonnelAccesInternet(personnel)) {
    Refuser(AParametres, AccesRefuse_ProfilSansEspace);
    return false;
  }
  // The member's classes, the grading periods and the competence pillars he may see go into
  // the nested description.
  bool avecPiliers = false;
  // If the description, its nested node or the helper is missing, avecPiliers stays false and the
  // competences tab is withdrawn below, as for a member who may see no pillar.
  if (boost::json::object* ressource = DecrireUtilisateur(AParametres))
    if (boost::json::value* imbrique = ressource->if_contains("Ressource");
        imbrique && imbrique->is_object()) {
      ClassesDePersonnel(imbrique->get_object(), personnel);
      if (IListesEleveMiseEnPlaceEspace* listes = ListesEleve()) {
        listes->RemplirPeriodesNotation(imbrique->get_object());
        avecPiliers = listes->RemplirPiliersPersonnel(
            personnel, FContexte.Requetes.ClassesDePersonnel(personnel), imbrique->get_object());
      }
    }
  AjouterAutorisations(AParametres, THND_AutorisationPersonnel);
  ListeProfesseursDePersonnel(AParametres);
  // The tabs the member has nothing to show in leave the set; those published are then
  // switched off with the others.
  const auto retirer = [&session](std::initializer_list<TypeGenreOngletInternet> AOnglets) {
    for (TypeGenreOngletInternet onglet : AOnglets)
      session.FOngletsAutorises.Exclure(NumeroOnglet(onglet));
  };
  // These withdrawals must stay above the loop: they touch the session's set alone, and it is the
  // loop that reports the published ones to the client. Placed after it, the tabs would be gone
  // from the session but still shown as active.
  if (FContexte.Requetes.ClassesDePersonnel(personnel).empty())
    retirer({TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse,
             TypeGenreOngletInternet::Onglet_Saisie_CarnetCorrespondance});
  if (!FContexte.Requetes.AvecAnneesPrecedentes())
    retirer({TypeGenreOngletInternet::Onglet_ListeEvaluationHistorique});
  if (!avecPiliers) retirer({TypeGenreOngletInternet::Onglet_Competences_Releve});
  // This test is wider than the one on the classes, since a class part counts as a resource. A
  // member linked to a class part alone loses the class timetable and the correspondence book
  // above but keeps his timetable and the entry of absences here.
  if (!FContexte.Requetes.PersonnelAvecRessource(personnel))
    retirer({TypeGenreOngletInternet::Onglet_EmploiDuTemps,
             TypeGenreOngletInternet::Onglet_Saisie_Absences,
             TypeGenreOngletInternet::Onglet_Competences_Releve});
  const bool parJeton = session.FNumeroJeton != 0 || !session.FCleJeton.empty();
  const TOngletsMiseEnPlace publies = FContexte.Requetes.OngletsPublies(session.FGenreEspace);
  for (int onglet = 0; onglet <= TOngletsMiseEnPlace::kMax; ++onglet) {
    const auto numero = static_cast<uint8_t>(onglet);
    if (!publies.Contient(numero) ||
        TTypeGenresOngletInternet::EstUnOngletGeneral(static_cast<TypeGenreOngletInternet>(numero)))
      continue;
    // The withdrawals above arrive through the first condition. A token session also loses the
    // account tab, which FermetureJeton does for the other users.
    const bool garde =
        session.FOngletsAutorises.Contient(numero) &&
        FContexte.Requetes.PersonnelADroitOnglet(personnel, numero) &&
        !(parJeton && numero == NumeroOnglet(TypeGenreOngletInternet::Onglet_Compte));
    if (!garde) Desactiver(AParametres, numero);
  }
  ClientBureau(AParametres);
  EnvoiEmailEtablissement(AParametres);
  return true;
}

// Classes and groups go into the same array, "Classe", in link order, told apart by the resource
// kind of each row. Both writers are required from the start, so the list is never written with
// the groups or the classes left out for want of a writer. Without any link the key is absent.
void TMiseEnPlaceEspace::ClassesDePersonnel(boost::json::object& ARessource, uint32_t APersonnel) {
  const TXmlDonnee& donnees = FContexte.XmlDonnee;
  if (!donnees.FClasse || !donnees.FGroupe) return;
  boost::json::array classes;
  // The link between the member and the class or group is what makes the member responsible
  // for it.
  for (const TypeClassePersonnelEspace& classe :
       FContexte.Requetes.ClassesDePersonnel(APersonnel)) {
    boost::json::object objet =
        (classe.Groupe ? donnees.FGroupe : donnees.FClasse)
            ->ArticleToJSON(
                classe.Numero, {},
                static_cast<int64_t>(classe.Groupe ? TypeHttpRessource::HttpRessource_Groupe
                                                   : TypeHttpRessource::HttpRessource_Classe),
                -1, true);
    objet["estResponsable"] = true;
    classes.push_back(std::move(objet));
  }
  if (!classes.empty()) ARessource["Classe"] = std::move(classes);
}

// The list opens with an entry that has a label and no row behind it, standing for all teachers.
// It is therefore never empty: a member with two teachers gets three entries, and one without any,
// or a reply without the needed writers, gets that single entry.
void TMiseEnPlaceEspace::ListeProfesseursDePersonnel(TParametresConsultationHttp& AParametres) {
  const TXmlDonnee& donnees = FContexte.XmlDonnee;
  boost::json::array liste;
  boost::json::object tous;
  tous["L"] = "Tous les professeurs";
  liste.push_back(std::move(tous));
  if (donnees.FProfesseur && donnees.FClasse && donnees.FGroupe)
    for (const TypeProfesseurPersonnelEspace& professeur :
         FContexte.Requetes.ProfesseursDePersonnel(AParametres.Session.FNumeroUtilisateur)) {
      boost::json::object objet = donnees.FProfesseur->ArticleToJSON(
          professeur.Professeur, {},
          static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant), -1, true);
      boost::json::array classes;
      for (const TypeClassePersonnelEspace& classe : professeur.Classes)
        classes.push_back(
            classe.Groupe
                ? donnees.FGroupe->ArticleToJSON(
                      classe.Numero, {},
                      static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe), -1, true)
                : donnees.FClasse->ArticleToJSON(
                      classe.Numero, {},
                      static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe), -1, true));
      // Holds the member's own classes and groups that this teacher teaches, not all those of the
      // teacher, so the client can filter one list by the other.
      objet["listeClasses"] = std::move(classes);
      liste.push_back(std::move(objet));
    }
  AParametres.ReponseAppel()["listeProfesseurs"] = std::move(liste);
}

// A parent without a child to read is refused before anything is described. The children are then
// written twice, in the same order: short rows under "listeRessources" of "ressource", and full
// descriptions under "Ressource".
bool TMiseEnPlaceEspace::Parent(TParametresConsultationHttp& AParametres) {
  std::vector<uint32_t> eleves =
      FContexte.Requetes.ElevesDeResponsable(AParametres.Session.FNumeroUtilisateur);
  if (eleves.empty()) {
    Refuser(AParametres, AccesRefuse_SansRessource);
    return false;
  }
  // No nested node is asked for, since the key "Ressource" receives the array of the children.
  boost::json::object* ressource = DecrireUtilisateur(AParametres, false);
  if (AParametres.Session.FGenreEspace == TGenreMiseEnPlace::Mobile_Parent)
    OngletsMobiles(AParametres, KOngletsMobilesFamilles);
  // Read once before the loop: it depends on the parent's session and not on the child.
  const bool rencontres = AvecOngletsRencontres(AParametres.Session);
  boost::json::array imbriques;
  boost::json::array liste;
  bool avecCompetences = false;
  bool avecBrevet = false;
  for (uint32_t eleve : eleves) {
    if (FContexte.XmlDonnee.FEleve) {
      boost::json::object objet = FContexte.XmlDonnee.FEleve->ArticleToJSON(
          eleve, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve), -1, true);
      // The e-textbook mark and the meeting sessions go on the short row; the class, groups and
      // grade tabs go on the full description, built apart by DescriptionEleve.
      AutoriserIManuel(AParametres, objet, eleve);
      if (rencontres) ListeSessions(objet, FContexte.Requetes.SessionsRencontresEleve(eleve));
      liste.push_back(std::move(objet));
      imbriques.push_back(DescriptionEleve(eleve, AParametres.Session.FGenreEspace));
    }
    // The parent has one set of tabs for all his children, so a tab stays as soon as one child has
    // a use for it: with a first child without competences and a second with them, the tab is
    // kept. Once the answer is true the base is not asked again for the next children.
    avecCompetences = avecCompetences || FContexte.Requetes.EleveAvecCompetences(eleve);
    avecBrevet = avecBrevet || FContexte.Requetes.ClassePublieBrevet(eleve);
  }
  if (boost::json::value* objet = AParametres.ReponseAppel().if_contains("ressource"))
    objet->get_object()["listeRessources"] = std::move(liste);
  if (ressource) (*ressource)["Ressource"] = std::move(imbriques);
  // Tested after the loop, when all the children have been examined; inside it, the first child
  // without competences would switch the tab off for the others.
  if (!avecCompetences)
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_Competences_Releve));
  if (!avecBrevet)
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_FicheBrevet));
  FermetureJeton(AParametres);
  EnvoiEmailEtablissement(AParametres);
  // The reasons a parent may give for an absence or a lateness: those the school leaves to the
  // parents, in the order of their labels; never the reason not yet known, which is no reason.
  const auto motifs = [&AParametres]<typename TTable>(const char* ANom,
                                                      const TXmlUtilitaireXi* AUtilitaire) {
    // Without a writer, or when its table is not the expected one, the key is absent. A table that
    // leaves no reason to the parents gives an empty array instead, so the client can tell the two
    // cases apart.
    auto* table = AUtilitaire ? dynamic_cast<TTable*>(&AUtilitaire->Xi()) : nullptr;
    if (!table) return;
    boost::json::array liste;
    for (uint32_t numero : table->MotifsADispositionParents())
      liste.push_back(AUtilitaire->ArticleToJSON(numero, {}, -1, -1, true));
    AParametres.ReponseAppel()[ANom] = std::move(liste);
  };
  // The table type appears in none of the lambda's parameters and cannot be deduced, so the call
  // has to name operator() to give it.
  motifs.operator()<TXiMotifAbsenceEleve>("listeMotifsAbsences",
                                          FContexte.XmlDonnee.FMotifAbsenceEleve);
  motifs.operator()<TXiMotifRetard>("listeMotifsRetards", FContexte.XmlDonnee.FMotifRetard);
  return true;
}

// The mark on the row tells which pupil has a licence, while the session's permission covers the
// whole session: for a parent, one child with a licence is enough to raise it, and a later child
// without one does not take it back.
void TMiseEnPlaceEspace::AutoriserIManuel(TParametresConsultationHttp& AParametres,
                                          boost::json::object& AEleve, uint32_t ANumero) {
  if (!FContexte.Requetes.EleveAvecIManuel(ANumero)) return;
  AEleve["autoriserConnexionIManuel"] = true;
  AParametres.Session.FAutoriserNathan = true;
}

// The pupil is himself the user, so there is no list to check and no refusal: the method returns
// true in every case. His "Ressource" holds one object, where a parent's holds an array.
bool TMiseEnPlaceEspace::Eleve(TParametresConsultationHttp& AParametres) {
  const uint32_t eleve = AParametres.Session.FNumeroUtilisateur;
  if (AParametres.Session.FGenreEspace == TGenreMiseEnPlace::Mobile_Eleve)
    OngletsMobiles(AParametres, KOngletsMobilesFamilles);
  if (boost::json::object* ressource = DecrireUtilisateur(AParametres, false))
    (*ressource)["Ressource"] = DescriptionEleve(eleve, AParametres.Session.FGenreEspace);
  // The key is missing when the space has no row writer; the mark is then left out, and with it
  // the session's permission.
  if (boost::json::value* ressource = AParametres.ReponseAppel().if_contains("ressource"))
    AutoriserIManuel(AParametres, ressource->get_object(), eleve);
  if (!FContexte.Requetes.EleveAvecCompetences(eleve))
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_Competences_Releve));
  if (!FContexte.Requetes.ClassePublieBrevet(eleve))
    Desactiver(AParametres, NumeroOnglet(TypeGenreOngletInternet::Onglet_FicheBrevet));
  FermetureJeton(AParametres);
  EnvoiEmailEtablissement(AParametres);
  return true;
}

// Built like Parent, with the pupils of the internships the tutor follows in place of the
// children. His rows carry neither e-textbook marks nor meeting sessions, and no tab depends on
// the pupils.
bool TMiseEnPlaceEspace::MaitreDeStage(TParametresConsultationHttp& AParametres) {
  const uint32_t maitre = AParametres.Session.FNumeroUtilisateur;
  const std::vector<uint32_t> eleves = FContexte.Requetes.ElevesDeMaitreDeStage(maitre);
  if (eleves.empty()) {
    Refuser(AParametres, AccesRefuse_SansRessource);
    return false;
  }
  boost::json::object* ressource = DecrireUtilisateur(AParametres, false);
  // The company's name is written even when empty, so "Information" is present whenever the node
  // is.
  if (ressource)
    (*ressource)["Information"] = FContexte.Requetes.RaisonSocialeDeMaitreDeStage(maitre);
  boost::json::array liste;
  boost::json::array imbriques;
  // The two arrays are filled together, so a pupil has the same place in both. Without a row
  // writer they stay empty.
  if (FContexte.XmlDonnee.FEleve) {
    const auto genre = static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve);
    for (uint32_t eleve : eleves) {
      liste.push_back(FContexte.XmlDonnee.FEleve->ArticleToJSON(eleve, {}, genre, -1, true));
      imbriques.push_back(DescriptionEleve(eleve, AParametres.Session.FGenreEspace));
    }
  }
  if (boost::json::value* objet = AParametres.ReponseAppel().if_contains("ressource"))
    objet->get_object()["listeRessources"] = std::move(liste);
  if (ressource) (*ressource)["Ressource"] = std::move(imbriques);
  FermetureJeton(AParametres);
  EnvoiEmailEtablissement(AParametres);
  return true;
}

// The teachers hang either directly under the inspector or under one group per subject, according
// to the number of subjects. Unlike the tutor's case, the refusal comes after the description has
// been written and therefore has to take it back.
bool TMiseEnPlaceEspace::Inspecteur(TParametresConsultationHttp& AParametres) {
  const std::vector<TypeMatiereInspecteurEspace> matieres =
      FContexte.Requetes.MatieresDInspecteur(AParametres.Session.FNumeroUtilisateur);
  boost::json::object* ressource = DecrireUtilisateur(AParametres, false);
  const TXmlUtilitaireXi* professeurs = FContexte.XmlDonnee.FProfesseur;
  const auto genreProfesseur = static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant);
  IListesProfesseurMiseEnPlaceEspace* listes = ListesProfesseur();
  // Writes the teachers of one subject under "Ressource" of the given parent, which is a subject's
  // group or the inspector's own node. The array is written even for a subject without a teacher.
  const auto ecrireProfesseurs = [&](boost::json::object& AParent,
                                     const TypeMatiereInspecteurEspace& AMatiere) {
    boost::json::array liste;
    if (professeurs)
      for (uint32_t professeur : AMatiere.Professeurs) {
        boost::json::object objet =
            professeurs->ArticleToJSON(professeur, {}, genreProfesseur, -1, true);
        // Each teacher comes with his classes and groups, as in his own space.
        if (listes) {
          // Receives the tabs where this teacher has no class or group. It is dropped afterwards:
          // the inspector's session must not lose tabs because of one of the teachers he follows.
          TypeEnsembleOngletsInternet avecRessources;
          listes->RemplirListesProfesseur(professeur, objet, avecRessources,
                                          TypeGenreEspace::Espace_Academie);
        }
        liste.push_back(std::move(objet));
      }
    AParent["Ressource"] = std::move(liste);
  };
  size_t nombreProfesseurs = 0;
  // Counts entries, not persons: a teacher of two subjects counts twice, which does not matter as
  // the total is compared with zero alone.
  for (const TypeMatiereInspecteurEspace& matiere : matieres)
    nombreProfesseurs += matiere.Professeurs.size();
  if (ressource && nombreProfesseurs > 0) {
    // The number of subjects decides, not that of teachers. Two subjects with two teachers and
    // none give a total of 2 and two groups, the second with an empty "Ressource". One subject
    // with three teachers gives no group. The branch below may call front() because a total above
    // zero implies at least one subject.
    if (matieres.size() > 1) {
      // One group per subject, holding its teachers.
      boost::json::array groupes;
      for (const TypeMatiereInspecteurEspace& matiere : matieres) {
        // Without a writer for the subjects the group has no label, but its teachers are still
        // written.
        boost::json::object groupe = FContexte.XmlDonnee.FDiscipline
                                         ? FContexte.XmlDonnee.FDiscipline->ArticleToJSON(
                                               matiere.Discipline, {}, -1, -1, true)
                                         : boost::json::object();
        ecrireProfesseurs(groupe, matiere);
        groupes.push_back(std::move(groupe));
      }
      (*ressource)["GroupeRessources"] = std::move(groupes);
    } else {
      ecrireProfesseurs(*ressource, matieres.front());
    }
  }
  // Covers both an inspector without a subject and one whose subjects have no teacher.
  if (nombreProfesseurs == 0) {
    Refuser(AParametres, AccesRefuse_InspecteurSansProfesseur);
    // The description was written before the teachers were counted, so it is removed here with
    // "Cle"; the refusal under "Acces" stays.
    AParametres.ReponseAppel().erase("Cle");
    AParametres.ReponseAppel().erase("Ressource");
    AParametres.ReponseAppel().erase("ressource");
    return false;
  }
  FermetureJeton(AParametres);
  EnvoiEmailEtablissement(AParametres);
  return true;
}

}  // namespace calvane
