/*
 * Reads a meeting entry from a teacher or a parent and accepts it only while the named session
 * takes wishes. The user is found first, then the date, then the session, whose window is compared
 * with that date. Each failure returns nothing, so a caller that gets an entry has a user, a
 * session and a date already checked.
 */
#include "tools/serveurdonnees/EntreeRencontreDemoEssai.h"

#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

namespace {

// The genre of a parent among the web's members.
constexpr int64_t KGenreParentRencontre = 5;

}  // namespace

std::optional<TEntreeRencontreDemo> LireEntreeRencontreDemo(const boost::json::object& ARacine) {
  TEntreeRencontreDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  TBaseXiMrv& base = *entree.Base;
  entree.Genre = GR_Professeur;
  entree.Utilisateur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(base), entree.Cryptage.get());
  // The teachers' table is tried first and the parents' only when it yields 0; Genre changes along
  // with it, so it tells which table Utilisateur belongs to.
  if (entree.Utilisateur == 0) {
    entree.Genre = GR_Responsable;
    entree.Utilisateur = UtilisateurDeSaisieEssai(
        ARacine, KGenreParentRencontre, TableDeBase<TXiResponsable>(base), entree.Cryptage.get());
  }
  if (entree.Utilisateur == 0) return std::nullopt;
  if (!TJSONUtilitaire::GetDateTime(TJSONUtilitaire::GetObjet(&ARacine, "InfosSaisie"),
                                    "DateServeurHttp", true, entree.Date))
    return std::nullopt;
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& sessions = TableDeBase<TXiSessionRencontre>(base);
  entree.Session = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree.Donnees, "sessionRencontre"),
                                      sessions, entree.Cryptage.get());
  if (entree.Session == 0) return std::nullopt;
  const TypeSessionRencontre& session = sessions.Donnees(entree.Session);
  // Dates are compared by whole days. For a window from 100.5 to 110.25, an entry at 100.1 or at
  // 110.9 is accepted, since their days are 100 and 110, while one at 111.0 is refused.
  const double jour = std::floor(entree.Date);
  if (!session.PublicationDesiderata || jour < std::floor(session.DebutPublicationDesiderata) ||
      jour > std::floor(session.FinPublicationDesiderata))
    return std::nullopt;
  return entree;
}

}  // namespace calvane
