#include "tools/serveurdonnees/LivretScolaireDemoEssai.h"

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/AppreciationsAnnuellesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerLivretScolaireDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeDemo> entree =
      LireEntreeDemo(ARacine, "ListeEleves", KMaxElevesLivretScolaireDemo);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  auto& services = TableDeBase<TXiService>(*base);
  const uint32_t service =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "Service"), services, cryptage);
  const uint32_t professeur = UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant,
                                                       TableDeBase<TXiProfesseur>(*base), cryptage);
  const uint32_t classeService = services.GetClasse(service);
  auto* autorisations = base->Requetes<TRequetesAutorisation>();
  TRequetesEleve* requetesEleve = base->RequetesEleve();
  if (service == 0 || professeur == 0 || classeService == 0 || !autorisations || !requetesEleve)
    return std::nullopt;
  // As the data server does, the entry is one the booklet offers the connected teacher: the
  // service's appraisals of that class are his to write.
  if (!autorisations->ProfPeutSaisirAppreciationService(professeur, service, classeService))
    return std::nullopt;

  // Every appraisal is read before anything changes.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  auto& classes = TableDeBase<TXiClasse>(*base);
  std::vector<TAppreciationAnnuelleDemo> saisies;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(entree->Liste)) {
    TAppreciationAnnuelleDemo saisie;
    saisie.Eleve = LigneDeSaisieEssai(element, eleves, cryptage);
    if (saisie.Eleve == 0 ||
        !TJSONUtilitaire::GetString(element, "AppreciationAnnuelle",
                                    KLongueurMaxAppreciationAnnuelleDemo, saisie.Texte))
      return std::nullopt;
    // A pupil the service does not teach over the year has no line of it in her booklet.
    const uint32_t classe = requetesEleve->ClasseDEleveSurAnnee(saisie.Eleve);
    if (classe != classeService || !classes.ArticleExiste(classe)) return std::nullopt;
    const uint32_t deClasse = services.ServiceDeMatiereDansClasse(service, classe);
    saisie.Service = deClasse != 0 ? deClasse : service;
    saisie.Niveau = classes.Donnees(classe).NumeroNiveau;
    saisie.MetaMatiere = services.GetMetaMatiere(saisie.Service);
    if (saisie.Niveau == 0) return std::nullopt;
    saisies.push_back(std::move(saisie));
  }
  if (saisies.size() != entree->Liste->size()) return std::nullopt;

  return EcrireAppreciationsAnnuellesDemo(*base, saisies);
}

}  // namespace calvane
