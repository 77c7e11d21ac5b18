/*
 * Builds the JSON parameters that a web space needs to draw its page. ComposerParametres is the
 * entry point: the common space gets a short answer with one button per published space and stops
 * there, while the others get the debug settings, the server date, the part on the space itself
 * (ComposerEspace) and the shared school data (ComposerGeneral). Publication settings are a tree
 * that ParametresPublication turns into nested objects. Tables and parameter sets missing from the
 * base mostly leave their keys out rather than fail, and the logo goes into a separate unencrypted
 * answer.
 */
#include "sessions/parametres/RequeteHttpParametres.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdlib>

#include "foundation/base/BaseXi.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

using TGenreParametres = TypeGenreEspace;

// The buttons appear in this order.
constexpr TGenreParametres KBoutonsEspaceCommun[] = {
    TGenreParametres::Espace_Professeur, TGenreParametres::Espace_Etablissement,
    TGenreParametres::Espace_Parent,     TGenreParametres::Espace_Eleve,
    TGenreParametres::Espace_Entreprise, TGenreParametres::Espace_Academie,
};

void SetDateParametres(boost::json::object& AObjet, std::string_view ANom, TDateTime ADate) {
  TJSONUtilitaire::SetDateTime(&AObjet, ANom, false, ADate);
}

// The web-publication parameters below a category: each child category, with its index as
// "G", in the list of its name; each variable as a typed value. With APubliesSeulement an
// unpublished branch is left out whole.
boost::json::object ParametresPublication(TXiPublicationSurInternet& ATable, uint32_t AIdent,
                                          bool APubliesSeulement, int32_t AProfondeur) {
  // Categories of the same name share one list: two children "Onglet" with indexes 1 and 2 give
  // "Onglet": [{"G": 1}, {"G": 2}]. Variables do not: a second one of the same name replaces the
  // first.
  boost::json::object parametres;
  // The settings are a tree; a cycle in a damaged base must not loop.
  if (AProfondeur > 64) return parametres;
  for (uint32_t numero : ATable.ListeFils(AIdent, "", 0, false)) {
    const TypePublicationSurInternet& noeud = ATable.Donnees(numero);
    // Tested before going down, which is what drops the whole branch. A node listed as its own
    // child is skipped too, otherwise it would be repeated down to the depth limit.
    if ((APubliesSeulement && !noeud.Publie) || noeud.Ident == AIdent) continue;
    if (noeud.TypeVariable != TXiPublicationSurInternet::KTypeCategorie) {
      parametres[noeud.Nom] = TJSONUtilitaire::CreerVariable(
          static_cast<TypeHttpVariable>(noeud.TypeVariable), boost::json::string(noeud.Valeur));
      continue;
    }
    boost::json::object categorie =
        ParametresPublication(ATable, noeud.Ident, APubliesSeulement, AProfondeur + 1);
    // Set after the recursion, so the index wins over a variable that happens to be named "G".
    categorie["G"] = noeud.Indice;
    // Indexing creates a null value for a new name, which the next line turns into a list; later
    // categories of that name find the list and add to it.
    boost::json::value& liste = parametres[noeud.Nom];
    if (!liste.is_array()) liste = boost::json::array();
    liste.as_array().push_back(std::move(categorie));
  }
  return parametres;
}

// The spaces whose settings are sent under "Espace"; the common space and the mobile ones are not
// among them.
bool EspaceDeBureau(TGenreParametres AGenre) {
  return AGenre == TGenreParametres::Espace_Professeur ||
         AGenre == TGenreParametres::Espace_Parent || AGenre == TGenreParametres::Espace_Eleve ||
         AGenre == TGenreParametres::Espace_Entreprise ||
         AGenre == TGenreParametres::Espace_Academie ||
         AGenre == TGenreParametres::Espace_Etablissement;
}

// Pupils and their parents may be kept from looking too far ahead.
bool EspaceDUnEleve(TGenreParametres AGenre) {
  // The companies' space falls under the same limit, although it belongs to neither a pupil nor a
  // parent.
  return AGenre == TGenreParametres::Espace_Parent || AGenre == TGenreParametres::Espace_Eleve ||
         AGenre == TGenreParametres::Espace_Entreprise ||
         AGenre == TGenreParametres::Mobile_Eleve || AGenre == TGenreParametres::Mobile_Parent;
}

// The user guide of the teachers' and the parents' spaces; none for the others.
const char* PageGuide(TGenreParametres AGenre) {
  if (AGenre == TGenreParametres::Espace_Professeur) return "GuideEspaceProf";
  if (AGenre == TGenreParametres::Espace_Parent) return "GuideEspaceParent";
  return nullptr;
}

// Joins with exactly one added slash when needed: "site" and "site/" with "a.php" both give
// "site/a.php". An empty site gives the bare path, with no leading slash.
std::string AdresseSite(const std::string& ASite, std::string_view AChemin) {
  std::string adresse = ASite;
  if (!adresse.empty() && adresse.back() != '/') adresse += '/';
  return adresse.append(AChemin);
}

// A scale is a plain value: its units, a comma and its two hundredths, as grades are written.
std::string TexteBareme(TypeNote ABareme) {
  // The units are above the low byte and the hundredths in it: 0x0A32 is 10 and 50, so 1050 and
  // "10,50". The remainder keeps the low byte under 100, so it cannot carry into the units.
  const uint32_t centiemes = static_cast<uint32_t>(ABareme >> 8) * 100 + (ABareme & 0xFF) % 100;
  const uint32_t reste = centiemes % 100;
  return std::to_string(centiemes / 100) + "," + static_cast<char>('0' + reste / 10) +
         static_cast<char>('0' + reste % 10);
}

// The number of a term or a half-year within its kind; 0 for the other kinds.
uint32_t RangPeriode(const TypePeriodeDeNotation& APeriode) {
  // Only the number matching the period's kind is read; the other one is left aside.
  if (APeriode.GenreNotation == Trimestrielle) return APeriode.NotationTrimestrielle;
  if (APeriode.GenreNotation == Semestrielle) return APeriode.NotationSemestrielle;
  return 0;
}

// Today when the school works that day, else the next day it does within the year; the
// year's last date when none is left.
TDateTime JourOuvreDepuis(TRequetesPlaces& APlaces, const TParametresAnnee& AAnnee,
                          TDateTime AMaintenant) {
  // Dates count days, with the time as the fraction, so both ends are rounded down for the loop to
  // compare and step by whole days. From 100.6, with days 100 and 101 closed, the result is 102.
  // The last date is returned without being tested, which also bounds the loop.
  const TDateTime derniere = std::floor(AAnnee.GetDerniereDate());
  TDateTime jour = std::floor(AAnnee.DateBorneeDansAnnee(AMaintenant));
  while (jour < derniere && !APlaces.JourOuvre(true, jour)) jour += 1;
  return jour;
}

}  // namespace

void TRequeteHttpParametres::AjouterVersion(boost::json::object& AObjet) const {
  TJSONUtilitaire::SetString(&AObjet, "LienSiteQuelmSorbalint", FVersion.LienSite);
  TJSONUtilitaire::SetString(&AObjet, "Version", FVersion.Version);
  TJSONUtilitaire::SetString(&AObjet, "Millesime", FVersion.Millesime);
}

TDateTime TRequeteHttpParametres::Maintenant() const {
  // The current time is read through here, so a clock given in the dependencies governs the server
  // date, the next working day and the consultation period together.
  return (FDependances.Horloge ? *FDependances.Horloge : THorlogeSessions::Systeme()).Maintenant();
}

// AReponse receives the parameters. AReponseNonChiffree may be null, in which case the logo is
// left out.
void TRequeteHttpParametres::ComposerParametres(TParametresHttpSessionMrv& ASession,
                                                boost::json::object& AReponse,
                                                boost::json::object* AReponseNonChiffree) {
  const TypeGenreEspace espace = ASession.FGenreEspace;
  // The page draws its calendar with the closed weeks: the data server brings them up to date
  // first when it closes them itself.
  if (FDependances.Dialogue) FDependances.Dialogue->MAJSemainesClotureesSiClotureAutomatique();
  TParametresAnnee* annee = nullptr;
  // A base without year parameters is accepted here: the common space then shows an empty school
  // year.
  try {
    annee = &ParametresDeBase<TParametresAnnee>(FBase);
  } catch (const Exception&) {
    annee = nullptr;
  }
  if (espace == TGenreParametres::Espace_Commun) {
    TJSONUtilitaire::SetString(&AReponse, "NomEtablissement", FRequetes.NomEtablissement());
    TJSONUtilitaire::SetString(&AReponse, "AnneeScolaire",
                               annee ? annee->GetAnneeScolaire() : std::string());
    AjouterVersion(AReponse);
    TRef<IGestionPublicationServeurHttpEspacesMrv> publication =
        GetGestionPublicationServeurHttpEspacesMrv();
    boost::json::array boutons;
    for (TypeGenreEspace genre : KBoutonsEspaceCommun) {
      // An unpublished space gets no button at all, rather than a disabled one.
      if (!FRequetes.EspacePublie(genre)) continue;
      boost::json::object bouton;
      bouton["G"] = static_cast<int>(genre);
      bouton["L"] = FRequetes.LibelleEspace(genre);
      std::string url;
      // The button is kept with an empty address when there is no publication service or when it
      // raises for this space.
      if (publication) {
        try {
          url = publication->UrlPageEspace(static_cast<uint32_t>(genre));
        } catch (const Exception&) {
          url.clear();
        }
      }
      bouton["Url"] = TJSONUtilitaire::CreerVariable(TypeHttpVariable::TypeHttpString,
                                                     boost::json::string(url));
      bouton["Theme"] = TJSONUtilitaire::CreerVariable(
          TypeHttpVariable::TypeHttpCardinal,
          boost::json::string(std::to_string(FRequetes.ThemeEspace(genre))));
      boutons.push_back(std::move(bouton));
    }
    // With no published space the key is absent, not an empty list.
    if (!boutons.empty()) AReponse["BoutonEspace"] = std::move(boutons);
    return;
  }
  if (TRef<IOptionsProduitEspaces> options =
          TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>()) {
    // "AvecDebug" is sent only when the option is on, whereas "FenetreDebug" is sent in both
    // branches, with 0 as its default.
    if (options->Option("Debug")) TJSONUtilitaire::SetBoolean(&AReponse, "AvecDebug", true);
    uint32_t fenetre = 0;
    const std::string reglage = options->Reglage("FenetreDebug");
    // strtoul reads the leading digits and gives 0 when there are none: "12abc" gives 12, "abc"
    // gives 0.
    if (!reglage.empty())
      fenetre = static_cast<uint32_t>(std::strtoul(reglage.c_str(), nullptr, 10));
    TJSONUtilitaire::SetCardinal(&AReponse, "FenetreDebug", fenetre);
  } else {
    TJSONUtilitaire::SetCardinal(&AReponse, "FenetreDebug", 0);
  }
  TJSONUtilitaire::SetDateTime(&AReponse, "DateServeurHttp", true, Maintenant());
  ComposerEspace(espace, AReponse);
  boost::json::object general;
  ComposerGeneral(ASession, general, AReponseNonChiffree);
  AReponse["General"] = std::move(general);
}

void TRequeteHttpParametres::ComposerEspace(TypeGenreEspace AEspace,
                                            boost::json::object& AReponse) {
  auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  // 0 stands for no category, whether the table is missing or has no entry for this space.
  const uint32_t entree =
      publication ? publication->IdentCategorie(0, "Espace", static_cast<uint32_t>(AEspace)) : 0;
  if (TTypeGenreEspace::EstUnEspaceMobile(AEspace)) {
    // A mobile space is named and themed as the desktop space it stands for.
    const TypeGenreEspace bureau = TTypeGenreEspace::EspaceMobileToEspace(AEspace);
    TJSONUtilitaire::SetObjet(&AReponse, "Nom", FRequetes.LibelleEspace(bureau), -1);
    // The answer's key is the name of the space's own node. Its index is that of the mobile space,
    // while the theme below is taken from the desktop one.
    if (const uint32_t numero =
            publication ? publication->NumeroEspace(static_cast<uint32_t>(AEspace)) : 0) {
      const TypePublicationSurInternet& noeud = publication->Donnees(numero);
      boost::json::object element;
      element["G"] = noeud.Indice;
      element["Theme"] = TJSONUtilitaire::CreerVariable(
          TypeHttpVariable::TypeHttpCardinal,
          boost::json::string(std::to_string(FRequetes.ThemeEspace(bureau))));
      AReponse[noeud.Nom] = std::move(element);
    }
  } else {
    // Starting from the space itself makes equality mean "no mobile counterpart".
    // Espace_Entreprise falls to the default case, so "AvecEspaceMobile" is false without its
    // publication being looked up.
    TypeGenreEspace mobile = AEspace;
    switch (AEspace) {
      case TGenreParametres::Espace_Professeur:
        mobile = TGenreParametres::Mobile_Professeur;
        break;
      case TGenreParametres::Espace_Parent:
        mobile = TGenreParametres::Mobile_Parent;
        break;
      case TGenreParametres::Espace_Eleve:
        mobile = TGenreParametres::Mobile_Eleve;
        break;
      default:
        break;
    }
    TJSONUtilitaire::SetBoolean(&AReponse, "AvecEspaceMobile",
                                mobile != AEspace && FRequetes.EspacePublie(mobile));
    TJSONUtilitaire::SetObjet(&AReponse, "Nom", FRequetes.LibelleEspace(AEspace), -1);
    // The tabs of these spaces count whether published or not: their users' rights decide.
    const bool publiesSeulement = AEspace != TGenreParametres::Espace_Professeur &&
                                  AEspace != TGenreParametres::Espace_Etablissement;
    // A non-zero entry also proves that the publication table exists, which is why it is
    // dereferenced without another test.
    if (EspaceDeBureau(AEspace) && entree != 0) {
      boost::json::object parametres =
          ParametresPublication(*publication, entree, publiesSeulement, 0);
      // Replaces a setting of the same name, as it is written after them: "G" is the kind of the
      // space.
      parametres["G"] = static_cast<uint32_t>(AEspace);
      AReponse["Espace"] = std::move(parametres);
    }
  }
  // Unlike the teachers' and the school's own settings above, this list holds published branches
  // only, whatever the space.
  if (publication)
    if (const uint32_t onglets = publication->IdentCategorie(0, "Onglets", 0))
      AReponse["Onglets"] = ParametresPublication(*publication, onglets, true, 0);
}

// Each block depends on the tables or parameters it reads and leaves its keys out when they are
// missing. Several values found early serve again further down: the header for the logo, the first
// date for the holidays, the grid for the hours, the grading parameters for the comment sizes.
void TRequeteHttpParametres::ComposerGeneral(TParametresHttpSessionMrv& ASession,
                                             boost::json::object& AGeneral,
                                             boost::json::object* AReponseNonChiffree) {
  const TypeGenreEspace espace = ASession.FGenreEspace;
  // Read once, so that the next working day and the current week come from the same instant even
  // around midnight.
  const TDateTime maintenant = Maintenant();
  AjouterVersion(AGeneral);
  // PageGuide answers for two spaces only, so the choice of tutorial below needs no third case:
  // what is not the teachers' space is the parents'.
  if (const char* page = PageGuide(espace)) {
    TJSONUtilitaire::SetString(&AGeneral, "UrlManuel",
                               AdresseSite(FVersion.LienSite, "redirect.php?produit=CV&page=") +
                                   page + "&version=" + FVersion.NumerosVersion);
    TJSONUtilitaire::SetString(
        &AGeneral, "UrlTutorial",
        AdresseSite(FVersion.LienSite, espace == TGenreParametres::Espace_Professeur
                                           ? "tutoriels/espace-professeurs.php"
                                           : "tutoriels/espace-parents.php"));
  }
  // The base keeps its headers in the derived table.
  auto* entetes = TableDeBaseSiPresente<TXiEntete>(FBase);
  const TypeEnteteCP* entete = nullptr;
  // The default header's number may lead to no record; the pointer then stays null and the tests
  // on it below treat the base as having no header.
  if (entetes && entetes->ArticleExiste(entetes->EnteteParDefaut()))
    entete = &entetes->Donnees(entetes->EnteteParDefaut());
  TJSONUtilitaire::SetBoolean(&AGeneral, "AvecLogo", entete && entete->AfficherLeTexte);
  TJSONUtilitaire::SetBoolean(&AGeneral, "AvecChoixConnexion",
                              espace == TGenreParametres::Espace_Professeur);
  TJSONUtilitaire::SetString(&AGeneral, "NomEtablissement", FRequetes.NomEtablissement());
  if (auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase))
    TJSONUtilitaire::SetBoolean(&AGeneral, "ConserverNumerosCalendaires",
                                configuration->GetSemainesCalendaires());
  TParametresAnnee* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  // Stays 0 without year parameters, and the holiday filter below then compares with date 0
  // instead of the start of the year.
  TDateTime premiereDate = 0;
  if (annee) {
    TJSONUtilitaire::SetString(&AGeneral, "AnneeScolaire", annee->GetAnneeScolaire());
    SetDateParametres(AGeneral, "PremierLundi", annee->GetDateDebutPremiereSemaine());
    premiereDate = annee->GetPremiereDate();
    SetDateParametres(AGeneral, "PremiereDate", premiereDate);
    SetDateParametres(AGeneral, "DerniereDate", annee->GetDerniereDate());
  }

  auto* horaires = TableDeBaseSiPresente<TXiLibelleHoraire>(FBase);
  auto* feries = TableDeBaseSiPresente<TXiJourFerie>(FBase);
  TParametresGrille* grille = ParametresDeBaseSiPresent<TParametresGrille>(FBase);
  // 0 without a grid; the hours further down are written only when there is one.
  const uint32_t placesParJour = grille ? grille->GetPlacesParJour() : 0;
  if (grille) {
    TJSONUtilitaire::SetCardinal(&AGeneral, "PlacesParJour", placesParJour);
    const uint32_t minutesPlace = grille->GetDureePlaceEnMinutes();
    // Whole slots in an hour: 15 minutes give 4, and 45 give 60 / 45 = 1. A zero duration would
    // divide by zero and one over an hour would give 0, so both are sent as 1.
    TJSONUtilitaire::SetCardinal(&AGeneral, "PlacesParHeure",
                                 minutesPlace > 0 && minutesPlace <= 60 ? 60 / minutesPlace : 1);
    TJSONUtilitaire::SetCardinal(&AGeneral, "PlaceDemiJourneeAbsence",
                                 grille->GetPlaceDemiJourneeAbsence());
    TJSONUtilitaire::SetBoolean(&AGeneral, "activationDemiPension",
                                grille->GetActivationDemiPension());
    TJSONUtilitaire::SetCardinal(&AGeneral, "debutDemiPension", grille->GetDebutDemiPension());
    TJSONUtilitaire::SetCardinal(&AGeneral, "finDemiPension", grille->GetFinDemiPension());
    TJSONUtilitaire::SetBoolean(&AGeneral, "AvecHeuresPleinesApresMidi",
                                grille->GetAvecHeuresPleinesApresMidi());
    // The search for a working day needs the holidays, the hours, the grid and the year; if one is
    // missing, the key is left out.
    if (annee && horaires && feries) {
      TRequetesPlaces places(*feries, *horaires, *grille, *annee);
      SetDateParametres(AGeneral, "JourOuvre", JourOuvreDepuis(places, *annee, maintenant));
    }
    TypeEnsembleCardinal jours;
    // Days are indexed from 0 in the grid but numbered from 1 in the set: working days 0 to 4 are
    // sent as 1 to 5.
    for (int32_t jour = 0; jour < 7; ++jour)
      if (grille->GetJoursOuvres(jour)) jours.Add(static_cast<uint32_t>(jour + 1));
    TJSONUtilitaire::AddPair(
        &AGeneral, "JoursOuvres",
        TJSONUtilitaire::CreerVariable(
            TypeHttpVariable::TypeHttpEnsembleCardinal,
            boost::json::string(THttpChaine::EnsembleCardinalToString(jours))));
    // The morning, then the afternoon: the working days whose half-day is not free.
    boost::json::array demiJournees;
    // The list has two sets, even when one is empty, because the client can tell morning from
    // afternoon only by position. GetJoursLibres takes the half-day first, then the day.
    for (int32_t demiJournee = 0; demiJournee < 2; ++demiJournee) {
      TypeEnsembleCardinal ouvrees;
      for (int32_t jour = 0; jour < 7; ++jour)
        if (grille->GetJoursOuvres(jour) && !grille->GetJoursLibres(demiJournee, jour))
          ouvrees.Add(static_cast<uint32_t>(jour + 1));
      demiJournees.push_back(TJSONUtilitaire::CreerEnsembleCardinal(ouvrees));
    }
    AGeneral["DemiJourneesOuvrees"] = std::move(demiJournees);
  }
  if (annee) {
    boost::json::array frequences;
    // Three domains, listed by frequency index from 0 to 2.
    for (int32_t frequence = 0; frequence < 3; ++frequence)
      frequences.push_back(TJSONUtilitaire::CreerDomaine(annee->GetDomaineFrequence(frequence)));
    AGeneral["DomainesFrequences"] = std::move(frequences);
  }
  if (auto* libelles = ParametresDeBaseSiPresent<TParametresLibelle>(FBase)) {
    boost::json::array frequences;
    // Four labels whose position matters: weeks A and B are at 1 and 2, and the empty texts at
    // both ends hold their places.
    for (const std::string& libelle : {std::string(), libelles->GetLibelleSemaineA(),
                                       libelles->GetLibelleSemaineB(), std::string()})
      frequences.push_back(boost::json::string(libelle));
    AGeneral["LibellesFrequences"] = std::move(frequences);
  }
  auto* notation = ParametresDeBaseSiPresent<TParametresNotation>(FBase);
  if (notation) {
    // Goes through TexteBareme, so the scale has a comma and two decimals whatever the format
    // settings say.
    TJSONUtilitaire::AddPair(
        &AGeneral, "BaremeNotation",
        TJSONUtilitaire::CreerVariable(TypeHttpVariable::TypeHttpNote,
                                       boost::json::string(TexteBareme(static_cast<TypeNote>(
                                           notation->GetBaremeServiceNotation())))));
    TJSONUtilitaire::SetBoolean(&AGeneral, "AfficherAbbreviationNiveauDAcquisition",
                                notation->GetAfficherAbbreviationNiveauDAcquisition());
  }

  // These three limits are constants, sent even when the base has no grading parameters.
  TJSONUtilitaire::SetCardinal(&AGeneral, "minBaremeQuestionQCM", 1);
  TJSONUtilitaire::SetCardinal(&AGeneral, "maxBaremeQuestionQCM", 20);
  TJSONUtilitaire::SetCardinal(&AGeneral, "maxNbPointQCM", 100);
  if (auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(FBase)) {
    // 0 means that the base has no such pillar, and "B2I" is then left out. The shared serializer
    // writes it when there is one; otherwise a plain object carries its label alone.
    if (const uint32_t b2i = piliers->PilierINFCOM())
      AGeneral["B2I"] = FXmlDonnee.FPilierDeCompetence
                            ? FXmlDonnee.FPilierDeCompetence->ArticleToJSON(
                                  b2i, piliers->Donnees(b2i).Libelle, -1, -1, true)
                            : TJSONUtilitaire::CreerObjet(-1, piliers->Donnees(b2i).Libelle, -1);
  }
  auto* historique = TableDeBaseSiPresente<TXiEvaluationHistorique>(FBase);
  // A missing table counts as an empty one, so the key is sent in both cases.
  TJSONUtilitaire::SetBoolean(&AGeneral, "AvecEvaluationHistorique",
                              historique && historique->NombreArticles() > 0);
  // Without a security control the answer is false, so password recovery is not offered.
  TJSONUtilitaire::SetBoolean(
      &AGeneral, "AvecRecuperationInfosConnexion",
      FDependances.Controle && FDependances.Controle->RecuperationMotDePassePossible(espace));
  TJSONUtilitaire::SetString(&AGeneral, "Police", "arial,helvetica,sans-serif");
  TJSONUtilitaire::SetCardinal(&AGeneral, "TaillePolice", 11);
  if (notation) {
    boost::json::array tailles;
    // Seven sizes, identified by their position: entry n is the limit for kind n.
    for (int32_t genre = 0; genre < 7; ++genre)
      tailles.push_back(notation->GetTailleMaxAppreciation(genre));
    AGeneral["TailleMaxAppreciation"] = std::move(tailles);
  }

  // Bank holidays of the year: those starting before its first date are not listed.
  boost::json::array listeFeries;
  if (feries) {
    for (uint32_t numero : *feries) {
      const TypeJourFerie& jour = feries->Donnees(numero);
      // The start alone decides: a holiday that begins before the first date is left out even if
      // it ends after it.
      if (jour.DateDebut < premiereDate) continue;
      boost::json::object ligne =
          FXmlDonnee.FJourFerie
              ? FXmlDonnee.FJourFerie->ArticleToJSON(numero, jour.Libelle, -1, -1, true)
              : TJSONUtilitaire::CreerObjet(-1, jour.Libelle, -1);
      SetDateParametres(ligne, "dateDebut", jour.DateDebut);
      SetDateParametres(ligne, "dateFin", jour.DateFin);
      listeFeries.push_back(std::move(ligne));
    }
  }
  // Written outside the test on the table, so the client receives an empty list rather than no
  // key.
  AGeneral["listeJoursFeries"] = std::move(listeFeries);

  if (horaires && grille) {
    TJSONUtilitaire::SetString(&AGeneral, "PremiereHeure",
                               horaires->GetStrHeure(TypePositionPlage::H_Debut, 0));
    // One entry per slot boundary: the start label of each slot, then the end of the last.
    boost::json::array heures;
    // Ten slots give eleven entries: 0 to 9 are slot starts, and entry 10 reads the end of slot 9.
    // With zero slots, the test on place > 0 keeps place - 1 from wrapping round, and the single
    // entry is the start of slot 0.
    for (uint32_t place = 0; place <= placesParJour; ++place) {
      const bool fin = place == placesParJour && place > 0;
      const uint32_t placeLue = fin ? place - 1 : place;
      const TypePositionPlage position =
          fin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut;
      boost::json::object heure =
          TJSONUtilitaire::CreerObjet(place, horaires->GetStrHeure(position, placeLue), -1);
      heure["A"] = horaires->GetAffichageEcran(position, placeLue);
      heures.push_back(std::move(heure));
    }
    AGeneral["ListeHeures"] = std::move(heures);
  }

  if (auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(FBase)) {
    boost::json::array liste;
    for (uint32_t numero : *periodes) {
      const TypePeriodeNotation& periode = periodes->Donnees(numero);
      const TypePeriodeDeNotation& infos = periode.InfosPeriodeNotation;
      boost::json::object ligne =
          FXmlDonnee.FPeriodeNotation
              ? FXmlDonnee.FPeriodeNotation->ArticleToJSON(numero, periode.Libelle,
                                                           infos.GenreNotation, -1, true)
              : TJSONUtilitaire::CreerObjet(infos.GenreNotation, periode.Libelle, -1);
      // "PeriodeDeNotation" is the rank within the kind, so the second term and the second
      // half-year both give 2; the kind passed when the object is created tells them apart.
      TJSONUtilitaire::SetCardinal(&ligne, "PeriodeDeNotation", RangPeriode(infos));
      SetDateParametres(ligne, "DateDebut", periode.DateDebut);
      SetDateParametres(ligne, "DateFin", periode.DateFin);
      liste.push_back(std::move(ligne));
    }
    AGeneral["ListePeriodes"] = std::move(liste);
  }

  // The image is left out when there is no header, when its display is off, when it has no bytes,
  // or when the caller gave no unencrypted answer to carry it.
  if (entete && entete->AfficherLeLogo && !entete->Logo.empty() && AReponseNonChiffree) {
    const std::string base64 = EncoderBase64(
        std::string_view(reinterpret_cast<const char*>(entete->Logo.data()), entete->Logo.size()));
    // The list is created only when it is not there yet, so files already placed in the
    // unencrypted answer are kept.
    boost::json::value& fichiers = (*AReponseNonChiffree)["fichiers"];
    if (!fichiers.is_array()) fichiers = boost::json::array();
    // The encoded file joins the list, and only the object returned for it goes into the general
    // part; when none is returned, "logo" is absent.
    if (std::optional<boost::json::object> logo =
            TJSONUtilitaireProduit::CreerFichierBase64(base64, &fichiers.as_array()))
      AGeneral["logo"] = std::move(*logo);
  }

  // The full domain means no limit, and it is what every space gets unless all the conditions
  // below hold.
  TypeDomaine consultation = TypeDomaine::Plein();
  auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  if (EspaceDUnEleve(espace) && publication && annee && publication->LimiterConsultation()) {
    // Emptied first, because adding an interval to a full domain would leave it full. In week 12
    // with a duration of 3, weeks 1 to 15 can be consulted: the past stays open and only the
    // future is cut.
    consultation.Vider();
    consultation.AjouterIntervalle(
        1, annee->NumeroSemaineAujourdhui(maintenant) + publication->DureeConsultation());
  }
  TJSONUtilitaire::SetDomaine(&AGeneral, "periodeConsultation", consultation);
}

}  // namespace calvane
