/*
 * Answers the canteen menu page in XML. The publication settings are read once into a small table,
 * and the meal and link tables are each walked once to build indexes by day and by meal. The
 * page-wide data, meal flags, weeks and weekdays, is written from these, then the seven days of
 * the asked week are looked up in the indexes. Days are whole numbers counted from the first
 * week's start, which also anchors the week numbers.
 */
#include "web/agenda/RequeteHttpMenus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// These two values index the publication table, are passed to AvecRepas and are sent as the kind
// of each "Repas" node, so they must stay 0 and 1.
constexpr uint32_t KRepasMidi = 0;
constexpr uint32_t KRepasSoir = 1;
constexpr uint32_t KDerniereSemaine = 99;

// A dinner is stored at 12:00 of its day, a lunch at the day's start.
uint32_t GenreRepasDeDate(TDateTime ADate) {
  // The part after the decimal point is compared with noon to within one second, which absorbs
  // rounding in stored times. 45000.5 is a dinner; 45000.0 is 43200 seconds away from noon, hence
  // a lunch, as is any other time.
  const double heure = ADate - std::floor(ADate);
  return std::fabs(heure - 0.5) * 86400.0 < 1.0 ? KRepasSoir : KRepasMidi;
}

// 1 = Monday ... 7 = Sunday, as the publication settings number the days.
uint32_t JourPublication(TDateTime ADate) {
  // The formula expects Sunday as 1: Sunday gives (1 + 5) % 7 + 1 = 7, Monday (2 + 5) % 7 + 1 = 1.
  return static_cast<uint32_t>((JourDeSemaine(ADate) + 5) % 7 + 1);
}

}  // namespace

void TRequeteHttpMenus::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  auto& repas = TableDeBase<TXiInternetRepas>(base);
  auto& aliments = TableDeBase<TXiInternetAliment>(base);
  auto& relations = TableDeBase<TXiInternetRelationRepasAliment>(base);
  // Rounded down to a whole day, so that the differences and map keys below compare exactly.
  const TDateTime premierJour =
      std::floor(ParametresDeBase<TParametresAnnee>(base).GetDateDebutPremiereSemaine());

  // Column 0 holds the setting for the meal kind as a whole, columns 1 to 7 those of the weekdays,
  // hence a width of 8.
  std::array<std::array<bool, 8>, 2> publie{};
  for (uint32_t genre : {KRepasMidi, KRepasSoir})
    for (uint32_t jour = 0; jour <= 7; ++jour)
      publie[genre][jour] = publication.AvecRepas(genre, jour);
  N::CreerBoolean(AParametres.FNoeud, "AvecRepasMidi", publie[KRepasMidi][0]);
  N::CreerBoolean(AParametres.FNoeud, "AvecRepasSoir", publie[KRepasSoir][0]);

  // The menu rows by day and meal kind.
  std::map<std::pair<int64_t, uint32_t>, uint32_t> parDate;
  TypeDomaine domaine;
  for (uint32_t numero : repas) {
    const TypeInternetRepas& ligne = repas.Donnees(numero);
    const uint32_t genre = GenreRepasDeDate(ligne.Date);
    const TDateTime jour = std::floor(ligne.Date);
    // emplace keeps the first row for a given day and kind; later duplicates are ignored.
    // Unpublished rows are indexed too, so the day loop has to test Publie again.
    parDate.emplace(std::make_pair(static_cast<int64_t>(jour), genre), numero);
    // Days before the first week must be dropped here: the division below truncates towards zero,
    // so a day 3 days early would land in week 1.
    if (!ligne.Publie || jour < premierJour || !publie[genre][JourPublication(jour)]) continue;
    // Weeks count from 1: a day 13 days after the start gives 13 / 7 = 1.86, cut to 1, plus 1 =
    // week 2.
    domaine.AjouterSemaine(static_cast<int32_t>((jour - premierJour) / 7) + 1);
  }
  N::CreerVariable(AParametres.FNoeud, "DomaineDePresence", TypeHttpVariable::TypeHttpDomaine,
                   THttpChaine::TypeDomaineToStringCourte(domaine));
  TypeEnsemble80 joursCantine;
  // A weekday is listed as soon as either meal is published on it; the set uses the numbers 1 to
  // 7.
  for (uint32_t jour = 1; jour <= 7; ++jour)
    if (publie[KRepasMidi][jour] || publie[KRepasSoir][jour]) joursCantine.set(jour);
  N::CreerVariable(AParametres.FNoeud, "JoursCantine", TypeHttpVariable::TypeHttpEnsembleNombre,
                   THttpChaine::TypeEnsembleToString(joursCantine));

  // The foods of each menu, by dish kind.
  std::map<uint32_t, std::vector<uint32_t>> alimentsDeRepas;
  for (uint32_t numero : relations) {
    const TypeInternetRelationRepasAliment& lien = relations.Donnees(numero);
    // Links to missing foods are dropped now, so the day loop can read each food without testing
    // it again.
    if (aliments.ArticleExiste(lien.NumeroInternetAliment))
      alimentsDeRepas[lien.NumeroInternetRepas].push_back(lien.NumeroInternetAliment);
  }
  const auto libelles = UtilitaireLibelle(
      aliments, [](const TypeInternetAliment& AAliment) { return AAliment.Nom; },
      FUtilitaires.XmlDonnee());

  uint32_t semaine = 1;
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  lecteur.Cardinal("NumeroSemaine", semaine);
  // The lower bound matters: semaine is unsigned, and a 0 would wrap round in the subtraction
  // below. 0 becomes 1 and 120 becomes 99.
  semaine = std::min(std::max<uint32_t>(semaine, 1), KDerniereSemaine);
  const TNoeudXml liste = N::CreerNoeud(AParametres.FNoeud, "ListeJours");
  // Week 3 starts 7 * 2 = 14 days after the first day.
  const TDateTime debut = premierJour + 7.0 * (semaine - 1);
  // Cheese is served before dessert.
  constexpr TypeGenrePlat KOrdrePlats[] = {Entree,  PlatPrincipal, Accompagnement,
                                           Boisson, Fromage,       Dessert};
  for (int32_t decalage = 0; decalage < 7; ++decalage) {
    const TDateTime jour = debut + decalage;
    // Left empty until a meal needs it, so both meals share one "Jours" node and a day with
    // nothing to show has none.
    TNoeudXml noeudJour;
    for (uint32_t genre : {KRepasMidi, KRepasSoir}) {
      // A meal kind switched off as a whole hides its stored menus as well.
      if (!publie[genre][0]) continue;
      const auto trouve = parDate.find({static_cast<int64_t>(jour), genre});
      // The day is skipped for this meal only if it has neither a row nor a published weekday. A
      // published weekday without a menu still appears, with its date and no "Repas".
      if (trouve == parDate.end() && !publie[genre][JourPublication(jour)]) continue;
      if (!noeudJour) {
        noeudJour = N::CreerNoeud(liste, "Jours");
        N::CreerDateTime(noeudJour, "Date", jour, false);
      }
      if (trouve == parDate.end()) continue;
      const TypeInternetRepas& ligne = repas.Donnees(trouve->second);
      // An unpublished menu stops here, after the day's node was made, so the day shows but not
      // the meal.
      if (!ligne.Publie) continue;
      TNoeudXml noeudRepas = N::CreerNoeud(noeudJour, "Repas", genre);
      noeudRepas.SetAttribut("L", ligne.Nom);
      // A menu without foods gets an empty list through operator[], and its "Repas" node then has
      // just its kind and name.
      const std::vector<uint32_t>& composition = alimentsDeRepas[trouve->second];
      // The order comes from this list, not from the links. A "Plat" node is made at the first
      // food of its kind, so empty courses are not written.
      for (TypeGenrePlat plat : KOrdrePlats) {
        TNoeudXml noeudPlat;
        for (uint32_t aliment : composition) {
          if (aliments.Donnees(aliment).Plat != plat) continue;
          if (!noeudPlat) noeudPlat = N::CreerNoeud(noeudRepas, "Plat", plat);
          N::CreerNoeudArticle(libelles, noeudPlat, "Aliment", aliment);
        }
      }
    }
  }
}

}  // namespace calvane
