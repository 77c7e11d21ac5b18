#include "web/listes/RequeteHttpStageGeneral.h"

#include <boost/json.hpp>
#include <optional>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/images/Couleurs.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListeDEleve.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

}  // namespace

void TRequeteHttpStageGeneral::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;

  if (AParametres.GenreEspace() == Espace_Entreprise) {
    // The tutor chooses among the pupils whose internships he follows.
    boost::json::array eleves;
    if (auto* stages = base.Requetes<TRequetesStage>())
      for (uint32_t eleve :
           stages->ElevesDeMaitreDeStage(AParametres.FParametresSession.FNumeroUtilisateur))
        if (std::optional<boost::json::object> objet =
                xml.ArticleToJSON(eleve, TypeHttpRessource::HttpRessource_Eleve))
          eleves.emplace_back(std::move(*objet));
    AParametres.FJSONReponse["listeEleves"] = std::move(eleves);
    X::CreerBoolean(reponse, "AvecEditionAnnexePedagogique",
                    TableDeBase<TXiPublicationSurInternet>(base).AvecEditionAnnexePedagogique());
  } else {
    FUtilitaires.Liste().AjouterListeEleves(AParametres.FJSONReponse, AParametres.FNoeudParametres,
                                            AParametres.GenreEspace());
  }
  // With a pupil chosen, the internships the page opens: for a tutor those he follows, for a
  // family its own pupil's, for a teacher those of a pupil his list offers him.
  if (X::Fils(AParametres.FNoeudParametres, "Eleve")) {
    const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
    const uint32_t eleve =
        NumeroDuFilsParametresHttp(xml.FEleve, AParametres.FNoeudParametres, "Eleve");
    if (AParametres.GenreEspace() == Espace_Entreprise) {
      FUtilitaires.Liste().AjouterStagesSuivis(AParametres.FNoeudParametres, reponse, utilisateur);
    } else {
      RefuserAutreEleveQueLeMembre(AParametres, eleve);
      if (AParametres.GenreEspace() == Espace_Professeur &&
          !FUtilitaires.Liste().EleveDeStageOffertAuProfesseur(utilisateur, eleve))
        throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
      FUtilitaires.ListeDEleve().AjouterStagesDEleve(reponse, AParametres.FNoeudParametres);
    }
  }

  auto& objets = TableDeBase<TXiObjetDossier>(base);
  TXmlUtilitaireXi utilitaireObjets(objets, nullptr);
  utilitaireObjets.SetXmlDonnee(&xml);
  const TNoeudXml evenements = X::CreerNoeud(reponse, "Evenements");
  for (uint32_t objet : objets.ObjetsDeCategorie(CD_Stage)) {
    const TypeObjetDossier& ligne = objets.Donnees(objet);
    const TNoeudXml evenement =
        X::CreerNoeudArticle(utilitaireObjets, evenements, "Evenement", objet, -1, ligne.Libelle);
    const auto couleur = static_cast<int32_t>(ligne.Couleur);
    X::CreerVariable(evenement, "Couleur", TypeHttpVariable::TypeHttpColor,
                     THttpChaine::TColorToString(couleur));
    X::CreerVariable(evenement, "CouleurText", TypeHttpVariable::TypeHttpColor,
                     THttpChaine::TColorToString(CouleurTexteSurFond(couleur)));
  }

  auto& lieux = TableDeBase<TXiLieuDossier>(base);
  TXmlUtilitaireXi utilitaireLieux(lieux, nullptr);
  utilitaireLieux.SetXmlDonnee(&xml);
  const TNoeudXml noeudLieux = X::CreerNoeud(reponse, "Lieux");
  for (uint32_t lieu : lieux.LieuxDeGenre(LD_Stage))
    X::CreerNoeudArticle(utilitaireLieux, noeudLieux, "Lieu", lieu, -1, lieux.Donnees(lieu).Nom);
}

}  // namespace calvane
