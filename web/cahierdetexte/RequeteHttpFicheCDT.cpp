#include "web/cahierdetexte/RequeteHttpFicheCDT.h"

#include <boost/json.hpp>
#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/images/Couleurs.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpFicheCDT::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  TUtilitaireHttpCahierDeTextes& cahiers = FUtilitaires.CahierDeTextes();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&xml);
  TXmlUtilitaireXi cahierXml(TableDeBase<TXiCahierDeTexte>(base), nullptr);
  cahierXml.SetXmlDonnee(&xml);
  uint32_t cours = 0;
  coursXml.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cours"), cours);
  uint32_t cahier = 0;
  cahierXml.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cahierDeTextes"), cahier);
  uint32_t semaineLue = 0;
  TJSONUtilitaire::GetCardinal(parametres, "numeroSemaine", semaineLue);
  const auto semaine = static_cast<int32_t>(semaineLue);
  const uint32_t membre = AParametres.NumeroMembre;

  boost::json::array liste;
  if (cahier != 0 ||
      (cours != 0 && cahiers.EstCahierDeTextesVisible(AParametres, cours, semaine))) {
    TypeDomaine semaines;
    if (semaine > 0) semaines.AjouterSemaine(semaine);
    cahiers.AjouterCahiersDeTextes(AParametres, liste, false, true, true, membre, semaines,
                                   cahier != 0 ? 0 : cours, cahier);
  }
  const TypeGenreEspace espace = AParametres.GenreEspace();
  if (espace == Espace_Parent || espace == Espace_Eleve || espace == Espace_Entreprise) {
    auto* requetes = base.Requetes<TRequetesCahierDeTexte>();
    // The homework of the subject due on the day, as the pupil may see it.
    const auto ficheMatiere = [&](uint32_t AMatiere, TDateTime ADate) {
      if (!requetes || AMatiere == 0 || ADate <= 0) return;
      auto& matieres = TableDeBase<TXiMatiere>(base);
      if (!xml.FMatiere || !matieres.ArticleExiste(AMatiere)) return;
      boost::json::object fiche;
      fiche["Matiere"] = xml.FMatiere->ArticleToJSON(
          AMatiere, matieres.Donnees(AMatiere).Libelle,
          static_cast<int64_t>(TypeHttpRessource::HttpRessource_Matiere), -1, true);
      const auto couleur = static_cast<int32_t>(matieres.CouleurMatiere(AMatiere));
      TXmlUtilitaireProduit::CreerColor(fiche, "CouleurFond", couleur);
      TXmlUtilitaireProduit::CreerColor(fiche, "CouleurTexte", CouleurTexteSurFond(couleur));
      boost::json::array travaux;
      for (uint32_t travail : requetes->TravauxDEleveDeMatierePourDate(membre, AMatiere, ADate))
        cahiers.AjouterTravailAFaire(AParametres, travaux, false, false, membre, travail);
      fiche["TravailAFaire"] = std::move(travaux);
      liste.push_back(std::move(fiche));
    };
    if (cours != 0 && TableDeBase<TXiPublicationSurInternet>(base).PublierCahierDeTextes())
      // The whole day of the lesson: homework is due on a day, not at the lesson's hour.
      ficheMatiere(tableCours.Donnees(cours).NumeroMatiere,
                   std::floor(cahiers.DateHeureDeCoursEnSemaine(cours, semaine)));
    uint32_t matiere = 0;
    if (xml.FMatiere &&
        xml.FMatiere->GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "matiere"), matiere)) {
      TDateTime date = 0;
      TJSONUtilitaire::GetDateTime(parametres, "date", false, date);
      ficheMatiere(matiere, std::floor(date));
    }
  }
  if (!liste.empty())
    AParametres.FJSONReponse["ListeCahierDeTextes"] =
        boost::json::object{{"CahierDeTextes", std::move(liste)}};
}

}  // namespace calvane
