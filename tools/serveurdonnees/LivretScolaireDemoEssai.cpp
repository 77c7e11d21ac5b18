#include "tools/serveurdonnees/LivretScolaireDemoEssai.h"

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/AppreciationsAnnuellesDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// A pupil's level on one item of her booklet; 0 removes it.
struct TEvaluationItemSaisie {
  uint32_t Eleve = 0;
  uint32_t Item = 0;
  int32_t Evaluation = 0;
};

// The modern-language teachings count their levels further.
bool EstEnseignementDeLangue(TypeGenreEnseignement AGenre) {
  return AGenre == EnsLV || AGenre == EnsLvSpecifique || AGenre == EnsLVFacultative;
}

// The pupil's levels that the element's "ListeCompetences" gives, each on an item of her stream's
// teaching of that meta-subject; nothing when one does not read or is not hers.
std::optional<std::vector<TEvaluationItemSaisie>> LireEvaluations(TBaseXiMrv& ABase,
                                                                  const boost::json::array& AListe,
                                                                  uint32_t AEleve,
                                                                  uint32_t AMetaMatiere,
                                                                  TCryptageXml* ACryptage) {
  if (AListe.size() > KMaxItemsLivretScolaireDemo) return std::nullopt;
  auto& items = TableDeBase<TXiItemLivretScolaire>(ABase);
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(ABase);
  const uint32_t filiere = TableDeBase<TXiEleve>(ABase).NumeroFiliere(AEleve);
  std::vector<TEvaluationItemSaisie> evaluations;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(&AListe)) {
    TEvaluationItemSaisie evaluation{AEleve, LigneDeSaisieEssai(element, items, ACryptage), 0};
    int64_t niveau = -1;
    if (evaluation.Item == 0 || !TJSONUtilitaire::GetInteger(element, "Evaluation", niveau))
      return std::nullopt;
    const uint32_t enseignement = items.Donnees(evaluation.Item).NumeroEnseignementLivretScolaire;
    if (!enseignements.ArticleExiste(enseignement)) return std::nullopt;
    const TypeEnseignementLivretScolaire& ligne = enseignements.Donnees(enseignement);
    const int64_t niveauMax = EstEnseignementDeLangue(ligne.GenreEnseignement)
                                  ? KNiveauMaxLangueLivretScolaireDemo
                                  : KNiveauMaxLivretScolaireDemo;
    if (filiere == 0 || ligne.NumeroFiliere != filiere || ligne.NumeroMetaMatiere != AMetaMatiere ||
        niveau < 0 || niveau > niveauMax)
      return std::nullopt;
    evaluation.Evaluation = static_cast<int32_t>(niveau);
    evaluations.push_back(evaluation);
  }
  if (evaluations.size() != AListe.size()) return std::nullopt;
  return evaluations;
}

void EcrireEvaluations(TBaseXiMrv& ABase, const std::vector<TEvaluationItemSaisie>& AEvaluations) {
  if (AEvaluations.empty()) return;
  auto& table = TableDeBase<TXiEvaluationLivretScolaire>(ABase);
  const TRef<IServiceEvaluationLivretScolaire> service =
      ServiceListeCliente<IServiceEvaluationLivretScolaire>(ABase);
  if (!service) throw Exception("Service des évaluations du livret absent");
  for (const TEvaluationItemSaisie& evaluation : AEvaluations) {
    const uint32_t existante = table.ChercherEvaluation(evaluation.Eleve, evaluation.Item);
    if (existante != 0 && evaluation.Evaluation == 0)
      service->Supprimer(existante);
    else if (existante != 0)
      service->Modifier(existante, evaluation.Evaluation);
    else if (evaluation.Evaluation != 0) {
      uint32_t creee = 0;
      service->Creer(evaluation.Eleve, evaluation.Item, evaluation.Evaluation, creee);
    }
  }
}

}  // namespace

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

  // Every appraisal and level is read before anything changes.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  auto& classes = TableDeBase<TXiClasse>(*base);
  std::vector<TAppreciationAnnuelleDemo> appreciations;
  std::vector<TEvaluationItemSaisie> evaluations;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(entree->Liste)) {
    const uint32_t eleve = LigneDeSaisieEssai(element, eleves, cryptage);
    // A pupil the service does not teach over the year has no line of it in her booklet.
    const uint32_t classe = eleve != 0 ? requetesEleve->ClasseDEleveSurAnnee(eleve) : 0;
    if (eleve == 0 || classe != classeService || !classes.ArticleExiste(classe) ||
        classes.Donnees(classe).NumeroNiveau == 0)
      return std::nullopt;
    const uint32_t deClasse = services.ServiceDeMatiereDansClasse(service, classe);
    TAppreciationAnnuelleDemo appreciation;
    appreciation.Eleve = eleve;
    appreciation.Service = deClasse != 0 ? deClasse : service;
    appreciation.Niveau = classes.Donnees(classe).NumeroNiveau;
    appreciation.MetaMatiere = services.GetMetaMatiere(appreciation.Service);
    // Her yearly appraisal, her levels on the items, or both.
    const bool avecAppreciation = element->contains("AppreciationAnnuelle");
    const boost::json::array* niveaux = TJSONUtilitaire::GetTableau(element, "ListeCompetences");
    if ((!avecAppreciation && !niveaux) ||
        (avecAppreciation &&
         !TJSONUtilitaire::GetString(element, "AppreciationAnnuelle",
                                     KLongueurMaxAppreciationAnnuelleDemo, appreciation.Texte)))
      return std::nullopt;
    if (niveaux) {
      std::optional<std::vector<TEvaluationItemSaisie>> lues =
          LireEvaluations(*base, *niveaux, eleve, appreciation.MetaMatiere, cryptage);
      if (!lues) return std::nullopt;
      evaluations.insert(evaluations.end(), lues->begin(), lues->end());
    }
    if (avecAppreciation) appreciations.push_back(std::move(appreciation));
  }

  TChangementsLignesDemo changements({&TableDeBase<TXiAppreciationAnnuelle>(*base),
                                      &TableDeBase<TXiEvaluationLivretScolaire>(*base)});
  DansTransactionDemo(*base, [&] {
    EcrireAppreciationsAnnuellesDemo(*base, appreciations);
    EcrireEvaluations(*base, evaluations);
  });
  return changements.Commandes();
}

}  // namespace calvane
