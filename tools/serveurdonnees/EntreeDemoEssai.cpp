/*
 * Does the reading shared by entries on the demonstration base, and gives up with nothing at the
 * first part that fails. The three readers take the base and the ciphering first, because finding
 * a row needs both. LireEntreeDemo then wants a list of bounded size and identifies no user, while
 * the other two identify a staff member or a teacher.
 */
#include "tools/serveurdonnees/EntreeDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

std::optional<TEntreeDemo> LireEntreeDemo(const boost::json::object& ARacine,
                                          std::string_view AListe, size_t AMax) {
  TEntreeDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  // Only an empty optional is a failure; the reference it holds is passed on untested.
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  entree.Liste = TJSONUtilitaire::GetTableau(entree.Donnees, AListe);
  // The pointers kept in the entry lead into ARacine, which must therefore outlive it.
  if (!entree.Liste || entree.Liste->empty() || entree.Liste->size() > AMax) return std::nullopt;
  return entree;
}

std::optional<TEntreePersonnelDemo> LireEntreePersonnelDemo(const boost::json::object& ARacine) {
  TEntreePersonnelDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  // The ciphering must already be in place, since the user's row element is read with it.
  entree.Personnel = UtilisateurDeSaisieEssai(
      ARacine, KGenrePersonnel, TableDeBase<TXiPersonnel>(*entree.Base), entree.Cryptage.get());
  if (entree.Personnel == 0) return std::nullopt;
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  if (!entree.Donnees) return std::nullopt;
  return entree;
}

std::optional<TEntreeProfesseurDemo> LireEntreeProfesseurDemo(const boost::json::object& ARacine) {
  TEntreeProfesseurDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  entree.Professeur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*entree.Base), entree.Cryptage.get());
  if (entree.Professeur == 0) return std::nullopt;
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  // Tested here so that callers can use Donnees without a null check.
  if (!entree.Donnees) return std::nullopt;
  return entree;
}

}  // namespace calvane
