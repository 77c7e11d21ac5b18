#include "web/listes/RequeteHttpTrombinoscope.h"

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;

constexpr const char* KClasseInexistante =
    "Classe inexistante (le numero classe ne correspond à aucune classe)";
constexpr const char* KPeriodeInexistante =
    "Periode inexistante (le numero periode ne correspond à aucune periode)";

}  // namespace

void TRequeteHttpTrombinoscope::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  int64_t genre = -1;
  NumeroDuFilsParametresHttp(nullptr, parametres, "Classe", &genre);
  const bool classe = genre == static_cast<int64_t>(R::HttpRessource_Classe);
  const bool groupe = genre == static_cast<int64_t>(R::HttpRessource_Groupe);
  const TXmlUtilitaireXi* utilitaire = classe ? xml.FClasse : groupe ? xml.FGroupe : nullptr;
  const uint32_t ressource =
      utilitaire ? NumeroDuFilsParametresHttp(utilitaire, parametres, "Classe") : 0;
  if (ressource == 0) {
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(KClasseInexistante),
                                           AParametres);
    return;
  }
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitairePeriode(
      periodes, xml);
  const uint32_t periode = NumeroDuFilsParametresHttp(&utilitairePeriode, parametres, "Periode");
  if (periode == 0) {
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(KPeriodeInexistante),
                                           AParametres);
    return;
  }
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  TDateTime debut = periodes.GetDateDebut(periode);
  TDateTime fin = periodes.GetDateFin(periode);
  if (debut == 0) debut = annee.GetPremiereDate();
  if (fin == 0) fin = annee.GetDerniereDate();

  std::vector<uint32_t> eleves;
  if (TRequetesEleve* requetes = base.RequetesEleve())
    eleves = classe ? requetes->ElevesDeClasse(ressource, false, debut, fin).Items()
                    : requetes->ElevesDesComposantesDeGroupe(ressource, 0, debut, fin).Items();
  const TNoeudXml liste = N::CreerNoeud(AParametres.FNoeud, "ListeRessources");
  if (!xml.FEleve) return;
  auto& tableEleves = TableDeBase<TXiEleve>(base);
  for (uint32_t eleve : eleves) {
    if (!tableEleves.ArticleExiste(eleve)) continue;
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FEleve, liste, "Ressource", eleve,
                                                 static_cast<int64_t>(R::HttpRessource_Eleve));
    N::CreerBoolean(noeud, "ExistePhoto",
                    tableEleves.Donnees(eleve).NumeroFichierExternePhoto != 0);
  }
}

}  // namespace calvane
