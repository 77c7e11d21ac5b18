#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

namespace {

// The weeks of the school year a week number may name.
constexpr int64_t KDerniereSemaineCoursDemo = 52;

}  // namespace

TResultatSaisieDemo RefusSaisieDemoFauteDeDroits() {
  TResultatSaisieDemo refus;
  refus.MessagesErreur.emplace_back(boost::json::object{{"G", KErreurSaisieInterdictionDroits}});
  return refus;
}

std::variant<TEntreeCoursDemo, TResultatSaisieDemo> LireEntreeCoursDemo(
    const boost::json::object& ARacine, bool (*ADroit)(const TypeAutorisationModeEnseignant&)) {
  TEntreeCoursDemo entree;
  entree.Base = BaseDemoGardee();
  if (!entree.Base) return TResultatSaisieDemo{};
  std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return TResultatSaisieDemo{};
  entree.Cryptage = std::move(*cryptage);
  auto& professeurs = TableDeBase<TXiProfesseur>(*entree.Base);
  entree.Professeur =
      UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant, professeurs, entree.Cryptage.get());
  if (entree.Professeur == 0) return RefusSaisieDemoFauteDeDroits();
  entree.Donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  int64_t semaine = 0;
  if (!TJSONUtilitaire::GetInteger(entree.Donnees, "numeroSemaine", semaine) || semaine < 1 ||
      semaine > KDerniereSemaineCoursDemo)
    return TResultatSaisieDemo{};
  entree.Semaine = static_cast<int32_t>(semaine);
  entree.Domaine.AjouterSemaine(entree.Semaine);
  entree.Cours = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree.Donnees, "cours"),
                                    TableDeBase<TXiCours>(*entree.Base), entree.Cryptage.get());
  if (entree.Cours == 0) return TResultatSaisieDemo{};
  if (!ADroit(professeurs.AutorisationDeProfesseur(entree.Professeur).AutInternet))
    return RefusSaisieDemoFauteDeDroits();
  // Another teacher's lesson, or his on other weeks only, is not his to change.
  if (TableDeBase<TXiRelationCoursRessource>(*entree.Base)
          .NumerosDeCoursEtRessourceDansDomaine(entree.Cours, TypeGenreRessource::Professeur,
                                                entree.Professeur, entree.Domaine)
          .empty())
    return RefusSaisieDemoFauteDeDroits();
  return entree;
}

}  // namespace calvane
