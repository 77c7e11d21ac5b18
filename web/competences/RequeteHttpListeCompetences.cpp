/*
 * Writes the pillars of a request, and on the grid tab their contents, as one flat list of nodes.
 * Traiter first settles which one or two pillars are concerned, then walks each one down through
 * its elements and competences. The hierarchy shows only in the order of the nodes and in the
 * genre each one carries, so the order of the loops is part of the answer.
 */
#include "web/competences/RequeteHttpListeCompetences.h"

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// The four levels share the node name "Competence" in the same list; these genres tell a pillar,
// an element, a competence and a sub-item apart.
constexpr int64_t KGenreListePilier = 23;
constexpr int64_t KGenreListeElementPilier = 24;
constexpr int64_t KGenreListeCompetence = 25;
constexpr int64_t KGenreListeSousItem = 28;

}  // namespace

void TRequeteHttpListeCompetences::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  auto& paliers = TableDeBase<TXiPalier>(base);
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(piliers, xml);
  const TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, xml);
  // Not constant, because the default pillar below may replace a 0.
  uint32_t pilier = NumeroDuFilsParametresHttp(&utilitairePilier, donnees, "Pilier");
  const uint32_t palier = NumeroDuFilsParametresHttp(&utilitairePalier, donnees, "Palier");
  // A class or group named without pillar is asked for its computing certificate.
  if (pilier == 0 && N::Fils(donnees, "Ressource")) pilier = piliers.PilierINFCOM();
  std::vector<uint32_t> liste;
  // A pillar enters the list only if its table holds it, so the list can stay empty; the "Liste"
  // node is then still written, without children.
  if (piliers.ArticleExiste(pilier)) liste.push_back(pilier);
  auto* requetes = base.Requetes<TRequetesCompetence>();
  // The science pillar is added after the one asked for, so its whole block follows the first in
  // the answer.
  if (requetes && requetes->EstPalier2PourMATH(palier, pilier)) {
    const uint32_t sciences = piliers.PilierCSCT();
    if (piliers.ArticleExiste(sciences)) liste.push_back(sciences);
  }
  const TRequetesVisuCompetence* visu = base.Requetes<TRequetesVisuCompetence>();
  const bool grille = static_cast<TypeGenreOngletInternet>(AParametres.Onglet) ==
                      TypeGenreOngletInternet::Onglet_Competences_Grille;
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(base);
  auto& competences = TableDeBase<TXiCompetence>(base);
  auto& sousItems = TableDeBase<TXiSousItem>(base);
  const TXmlUtilitaireLibelle<TXiElementPilierDeCompetence, &TypeElementPilierDeCompetence::Libelle>
      utilitaireElement(elements, xml);
  const TXmlUtilitaireLibelle<TXiCompetence, &TypeCompetence::Libelle> utilitaireCompetence(
      competences, xml);
  const TXmlUtilitaireLibelle<TXiSousItem, &TypeSousItem::Libelle> utilitaireSousItem(sousItems,
                                                                                      xml);
  const TNoeudXml noeudListe = N::CreerNoeud(AParametres.FNoeud, "Liste");
  for (uint32_t numero : liste) {
    N::CreerNoeudArticle(utilitairePilier, noeudListe, "Competence", numero, KGenreListePilier,
                         visu ? visu->LibellePilierAuPalier(numero, palier) : std::string());
    // Outside the grid tab the answer stops at the pillars.
    if (!grille) continue;
    // Asked for each pillar and not once for the stage, so of two pillars listed one may go down
    // to sub-items and the other stop at competences.
    const bool avecSousItems = FUtilitaires.Competences().AvecSousItems(numero, palier);
    for (uint32_t element : elements.ListerElementsDuPilierEtDuPalier(numero, palier)) {
      N::CreerNoeudArticle(utilitaireElement, noeudListe, "Competence", element,
                           KGenreListeElementPilier);
      for (uint32_t competence : competences.ListerCompetencesDeLElement(element)) {
        // Competences and sub-items replace each other. Take an element with competences 5 and 6,
        // where 5 has sub-items 11 and 12 and 6 has none: without sub-items the nodes are 5, 6;
        // with them they are 11, 12, and competence 6 leaves no trace.
        if (!avecSousItems) {
          N::CreerNoeudArticle(utilitaireCompetence, noeudListe, "Competence", competence,
                               KGenreListeCompetence);
          continue;
        }
        for (uint32_t sousItem : sousItems.ListerSousItemsDeLaCompetence(competence))
          N::CreerNoeudArticle(
              utilitaireSousItem, noeudListe, "Competence", sousItem, KGenreListeSousItem,
              visu ? visu->CodeEtLibelleSousItem(palier, sousItem) : std::string());
      }
    }
  }
}

}  // namespace calvane
