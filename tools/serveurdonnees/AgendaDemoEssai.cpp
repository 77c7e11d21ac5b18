/*
 * Turns one web entry into a new row of the agenda's events table. The entry is first read as a
 * staff member's, then its title, dates, comment and published flag are checked, and a value that
 * fails ends the entry before the transaction opens. The row is then filled from the table's own
 * blank article and handed to the agenda service inside the transaction. The commands returned
 * come from the watcher set on the events table beforehand.
 */
#include "tools/serveurdonnees/AgendaDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The text under ANom when it is a text of at most AMaximum characters.
bool TexteAgenda(const boost::json::object* ADonnees, std::string_view ANom, int64_t AMaximum,
                 std::string& ATexte) {
  if (!TJSONUtilitaire::GetString(ADonnees, ANom, 0, ATexte)) return false;
  // Counts characters rather than bytes: in UTF-8 a continuation byte has 10 as its top two bits
  // and is skipped. "é" takes two bytes, 0xC3 and 0xA9, and counts for one.
  const auto caracteres = std::count_if(ATexte.begin(), ATexte.end(), [](char AOctet) {
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
  return caracteres <= AMaximum;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAgendaDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreePersonnelDemo> entree = LireEntreePersonnelDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  const uint32_t personnel = entree->Personnel;
  const boost::json::object* donnees = entree->Donnees;

  // Every value is read before anything changes.
  std::string titre;
  // A title of blanks alone counts as empty: "  " holds no character outside the set, so the
  // search gives npos.
  if (!TexteAgenda(donnees, "Titre", KLongueurMaxTitreAgendaDemo, titre) ||
      titre.find_first_not_of(" \t\r\n") == std::string::npos)
    return std::nullopt;
  TDateTime debut = 0, fin = 0;
  // An end equal to the start is accepted; only an earlier end refuses the entry.
  if (!TJSONUtilitaire::GetDateTime(donnees, "DateDebut", true, debut) ||
      !TJSONUtilitaire::GetDateTime(donnees, "DateFin", true, fin) || debut <= 0 || fin < debut)
    return std::nullopt;
  std::string commentaire;
  // Left out, the comment stays empty; present but unreadable or too long, it refuses the whole
  // entry.
  if (donnees->contains("Commentaire") &&
      !TexteAgenda(donnees, "Commentaire", KLongueurMaxCommentaireAgendaDemo, commentaire))
    return std::nullopt;
  bool publie = false;
  if (donnees->contains("Publie") && !TJSONUtilitaire::GetBoolean(donnees, "Publie", publie))
    return std::nullopt;

  auto& evenements = TableDeBase<TXiInternetEvenement>(*base);
  TChangementsLignesDemo lignes({&evenements});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceInternetEvenement> service =
        ServiceListeCliente<IServiceInternetEvenement>(*base);
    if (!service) throw Exception("Service des événements absent");
    // The table keeps the days and the hours apart.
    TypeInternetEvenement ligne = evenements.NouvelArticle();
    ligne.Titre = titre;
    // A TDateTime counts days, with the hour as the fraction: 45000.75 gives the day 45000 and the
    // hour 0.75, which is 18:00.
    ligne.DateDeDebut = std::floor(debut);
    ligne.HeureDeDebut = debut - ligne.DateDeDebut;
    ligne.DateDeFin = std::floor(fin);
    ligne.HeureDeFin = fin - ligne.DateDeFin;
    ligne.Commentaire = commentaire;
    ligne.Publie = publie;
    ligne.GenreIndividu = GIA_Personnel;
    ligne.NumeroIndividu = personnel;
    uint32_t cree = 0;
    service->CreerSurModele(ligne, cree);
  });
  return lignes.Commandes();
}

}  // namespace calvane
