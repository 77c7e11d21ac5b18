#include "tools/serveurdonnees/EntreeDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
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
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  entree.Liste = TJSONUtilitaire::GetTableau(entree.Donnees, AListe);
  if (!entree.Liste || entree.Liste->empty() || entree.Liste->size() > AMax) return std::nullopt;
  return entree;
}

namespace {

// The base, the ciphering and "donnees" of an entry, with its user of genre AGenre among the rows
// of the table TTable in AEntree.*AUtilisateur.
template <class TEntree, class TTable>
std::optional<TEntree> LireEntreeUtilisateurDemo(const boost::json::object& ARacine, int64_t AGenre,
                                                 uint32_t TEntree::*AUtilisateur) {
  TEntree entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return std::nullopt;
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  entree.Cryptage = std::move(*cryptage);
  entree.*AUtilisateur = UtilisateurDeSaisieEssai(
      ARacine, AGenre, TableDeBase<TTable>(*entree.Base), entree.Cryptage.get());
  if (entree.*AUtilisateur == 0) return std::nullopt;
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  if (!entree.Donnees) return std::nullopt;
  return entree;
}

}  // namespace

std::optional<TEntreePersonnelDemo> LireEntreePersonnelDemo(const boost::json::object& ARacine) {
  return LireEntreeUtilisateurDemo<TEntreePersonnelDemo, TXiPersonnel>(
      ARacine, KGenrePersonnel, &TEntreePersonnelDemo::Personnel);
}

std::optional<TEntreeUtilisateurDemo> LireEntreeProfesseurDemo(const boost::json::object& ARacine) {
  return LireEntreeUtilisateurDemo<TEntreeUtilisateurDemo, TXiProfesseur>(
      ARacine, KGenreEnseignant, &TEntreeUtilisateurDemo::Utilisateur);
}

std::optional<TEntreeUtilisateurDemo> LireEntreeMaitreDeStageDemo(
    const boost::json::object& ARacine) {
  return LireEntreeUtilisateurDemo<TEntreeUtilisateurDemo, TXiMaitreDeStage>(
      ARacine, KGenreMaitreDeStage, &TEntreeUtilisateurDemo::Utilisateur);
}

}  // namespace calvane
