#include "web/listes/RequeteHttpListeAppreciations.h"

#include <initializer_list>
#include <string_view>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using NA = TXmlNoeudsReponse;

// One heading of the list and the appraisals of the kinds shown under it, each with its kind as
// genre; nothing when none is shown.
void AjouterRubrique(const TNoeudXml& AListe, const TypeBulletin& ABulletin,
                     std::string_view ALibelle, int64_t AGenre,
                     std::initializer_list<TypeAppreciationGenerale> AGenres) {
  TNoeudXml rubrique;
  for (TypeAppreciationGenerale genre : AGenres) {
    const TypeIntituleBulletin& appreciation = ABulletin.AppreciationsGenerales[genre];
    if (!appreciation.Affiche) continue;
    if (!rubrique) {
      rubrique = NA::CreerNoeud(AListe, "Appreciation", AGenre);
      rubrique.SetAttribut("L", std::string(ALibelle));
    }
    TNoeudXml noeud = NA::CreerNoeud(rubrique, "Appreciation", static_cast<int64_t>(genre));
    noeud.SetAttribut("L", appreciation.IntituleBulletin);
  }
}

}  // namespace

void TRequeteHttpListeAppreciations::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  uint32_t classe = 0;
  uint8_t genre = 0;
  const TNoeudXml noeudClasse = NA::Fils(AParametres.FNoeudParametres, "Ressource");
  if (!noeudClasse ||
      !LireElementParGenreHttp(AParametres.FParametresSession, FUtilitaires.XmlDonnee(),
                               noeudClasse, classe, genre) ||
      genre != static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Classe) ||
      !TableDeBase<TXiClasse>(base).ArticleExiste(classe))
    return;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  TXmlUtilitaireXi lecteurPeriode(periodes, nullptr);
  lecteurPeriode.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const uint32_t periode =
      NumeroDuFilsParametresListe(&lecteurPeriode, AParametres.FNoeudParametres, "Periode");
  if (periode == 0) return;
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  const uint32_t bulletin =
      TableDeBase<TXiRelationPeriodeNotationClasse>(base).GetBulletin(classe, periode);
  if (bulletin == 0 || !bulletins.ArticleExiste(bulletin)) return;
  const TypeBulletin& modele = bulletins.Donnees(bulletin);
  const TNoeudXml liste = NA::CreerNoeud(AParametres.FNoeud, "Liste");
  AjouterRubrique(liste, modele, "Conseil de classe", 1,
                  {AG_Assiduite, AG_Autonomie, AG_Globale, AG_Mention});
  AjouterRubrique(liste, modele, "Commentaires", 2,
                  {AG_Commentaire1, AG_Commentaire2, AG_Commentaire3});
  AjouterRubrique(liste, modele, "Vie scolaire", 3, {AG_CPE});
}

}  // namespace calvane
