/*
 * Answers one step of a guided choice: the kind of the chosen "Ressource" decides which list comes
 * next, and that list's rows carry the kind the following request sends back. Traiter reads the
 * kind, picks the table that can decode the row's identifier, then branches on the kind. When an
 * orientation or a speciality has nothing below it, or an option has been chosen,
 * AjouterEtablissements ends the path with the establishments. No step is remembered here, so each
 * request must name its own starting row.
 */
#include "web/listes/RequeteHttpListeOrientations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/listes/LieuEtablissementHttp.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// These kinds go both ways: written on the lists and rows sent, then read back from "Ressource" to
// select the table and the branch. Changing one changes what the page must send.
constexpr int64_t KGenreNiveau = 6;
constexpr int64_t KGenreOrientation = 7;
constexpr int64_t KGenreSpecialite = 8;
constexpr int64_t KGenreOption = 9;
constexpr int64_t KGenreEtablissement = 10;

// A null label leaves the "L" attribute out.
TNoeudXml Liste(const TNoeudXml& AReponse, const char* ALibelle, int64_t AGenre) {
  TNoeudXml liste = N::CreerNoeud(AReponse, "ListeRessources", AGenre);
  if (ALibelle) liste.SetAttribut("L", ALibelle);
  return liste;
}

}  // namespace

// Ends the path of choices: one row per existing establishment, in the order received, with its
// place and languages as child nodes.
void TRequeteHttpListeOrientations::AjouterEtablissements(
    const TNoeudXml& AReponse, const char* ALibelle,
    const std::vector<uint32_t>& AEtablissements) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  // The list node is created before the builder is tested, so the page receives an empty list when
  // there is no builder.
  const TNoeudXml liste = Liste(AReponse, ALibelle, KGenreEtablissement);
  if (!xml.FEtablissement) return;
  auto& etablissements = TableDeBase<TXiEtablissement>(base);
  auto& langues = TableDeBase<TXiRelationEtablissementLV1>(base);
  auto& lv1 = TableDeBase<TXiLV1>(base);
  // Numbers already listed; the linear search keeps the order of first appearance, so 4, 9, 4
  // gives 4 then 9.
  std::vector<uint32_t> vus;
  for (uint32_t etablissement : AEtablissements) {
    if (!etablissements.ArticleExiste(etablissement)) continue;
    // An establishment offering several of the choices is listed once.
    if (std::find(vus.begin(), vus.end(), etablissement) != vus.end()) continue;
    vus.push_back(etablissement);
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FEtablissement, liste, "Ressource",
                                                 etablissement, KGenreEtablissement);
    const TLieuEtablissement lieu = LieuEtablissement(base, etablissement);
    // The labels are joined with " - ", the separator going in only once something precedes it:
    // two languages give "A - B", one gives "A", none gives an empty string that is still written.
    std::string libellesLV1;
    for (uint32_t langue : langues.LV1DEtablissement(etablissement)) {
      if (!lv1.ArticleExiste(langue)) continue;
      if (!libellesLV1.empty()) libellesLV1 += " - ";
      libellesLV1 += lv1.Donnees(langue).Libelle;
    }
    N::CreerString(noeud, "Departement", lieu.Departement);
    N::CreerString(noeud, "Ville", lieu.Ville);
    N::CreerString(noeud, "LV1", libellesLV1);
  }
}

void TRequeteHttpListeOrientations::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& orientations = TableDeBase<TXiOrientation>(base);
  auto& specialites = TableDeBase<TXiSpecialite>(base);
  auto& specialitesOptions = TableDeBase<TXiRelationSpecialiteOption>(base);
  auto& options = TableDeBase<TXiOption>(base);
  // -1 matches none of the kinds, so a request whose kind is not read ends in the default branch
  // with nothing added.
  int64_t genre = -1;
  // The first reading has no row builder and serves only to learn the kind; the number can be read
  // only once the kind has named its table.
  NumeroDuFilsParametresHttp(nullptr, AParametres.FNoeudParametres, "Ressource", &genre);
  // The row is read as this page's lists name it: by the identifier of its own table.
  TXiClientServeur_* table = nullptr;
  if (genre == KGenreNiveau) table = &TableDeBase<TXiNiveau>(base);
  if (genre == KGenreOrientation) table = &orientations;
  if (genre == KGenreSpecialite) table = &specialites;
  // An option row carries the number of its link with a speciality, so it is decoded with the link
  // table and not with the option table.
  if (genre == KGenreOption) table = &specialitesOptions;
  // 0 stays when no table matches or the text cannot be read, and the existence tests below then
  // decide the answer.
  uint32_t ressource = 0;
  if (table) {
    TXmlUtilitaireXi lecteur(*table, nullptr);
    lecteur.SetXmlDonnee(&xml);
    // A text the session's cipher does not read names no row.
    try {
      ressource = NumeroDuFilsParametresHttp(&lecteur, AParametres.FNoeudParametres, "Ressource");
    } catch (const Exception&) {
      ressource = 0;
    }
  }
  switch (genre) {
    case KGenreNiveau: {
      // An unknown level gets an empty list without a label, whereas the other kinds add nothing
      // when their row does not exist.
      if (!TableDeBase<TXiNiveau>(base).ArticleExiste(ressource)) {
        Liste(reponse, nullptr, KGenreNiveau);
        return;
      }
      const TNoeudXml liste = Liste(reponse, "Orientations", KGenreOrientation);
      const TXmlUtilitaireLibelle<TXiOrientation, &TypeOrientation::Libelle> utilitaire(
          orientations, xml);
      // The links give orientation numbers only; a link whose orientation no longer exists is
      // passed over.
      for (uint32_t orientation :
           TableDeBase<TXiRelationOrientationNiveau>(base).OrientationsDeNiveau(ressource))
        if (orientations.ArticleExiste(orientation))
          N::CreerNoeudArticle(utilitaire, liste, "Ressource", orientation, KGenreOrientation);
      return;
    }
    case KGenreOrientation: {
      if (!orientations.ArticleExiste(ressource)) return;
      const std::vector<uint32_t> siennes = specialites.SpecialitesDOrientation(ressource);
      // Without specialities the path is already at its end, so the establishments of the
      // orientation itself are given.
      if (siennes.empty()) {
        AjouterEtablissements(
            reponse, "Établissements",
            TableDeBase<TXiRelationOrientationEtablissement>(base).EtablissementsDOrientation(
                ressource));
        return;
      }
      const TNoeudXml liste = Liste(reponse, "Spécialités", KGenreSpecialite);
      const TXmlUtilitaireLibelle<TXiSpecialite, &TypeSpecialite::Libelle> utilitaire(specialites,
                                                                                      xml);
      for (uint32_t specialite : siennes)
        N::CreerNoeudArticle(utilitaire, liste, "Ressource", specialite, KGenreSpecialite);
      return;
    }
    case KGenreSpecialite: {
      if (!specialites.ArticleExiste(ressource)) return;
      // Links to a missing option are dropped before the emptiness test, so a speciality left with
      // only such links goes straight to its establishments instead of showing an empty option
      // list.
      std::vector<uint32_t> siennes;
      for (uint32_t lien : specialitesOptions.NumerosDeSpecialite(ressource))
        if (options.ArticleExiste(specialitesOptions.Donnees(lien).NumeroOption))
          siennes.push_back(lien);
      if (siennes.empty()) {
        AjouterEtablissements(
            reponse, "Listes des établissements pour la spécialité choisie",
            TableDeBase<TXiRelationSpecialiteEtablissement>(base).EtablissementsDeSpecialite(
                ressource));
        return;
      }
      // An option is named by its link with the speciality, which its establishments hold.
      const TNoeudXml liste = Liste(reponse, "Options", KGenreOption);
      // The rows are numbered by the link but labelled by the option it points to. If link 31
      // joins the speciality to option 9, the row shows the label of 9 and comes back as 31.
      const auto utilitaire = UtilitaireLibelle(
          specialitesOptions,
          [&options](const TypeRelationSpecialiteOption& ALien) {
            return options.Libelle(ALien.NumeroOption);
          },
          xml);
      for (uint32_t lien : siennes)
        N::CreerNoeudArticle(utilitaire, liste, "Ressource", lien, KGenreOption);
      return;
    }
    case KGenreOption: {
      // The number is that of a link here, so it is checked in the link table and passed as it is
      // to the search for establishments.
      if (!specialitesOptions.ArticleExiste(ressource)) return;
      AjouterEtablissements(reponse, "Listes des établissements pour les options choisies",
                            TableDeBase<TXiRelationOptionEtablissement>(base)
                                .EtablissementsDeRelationSpecialiteOption(ressource));
      return;
    }
    default:
      return;
  }
}

}  // namespace calvane
