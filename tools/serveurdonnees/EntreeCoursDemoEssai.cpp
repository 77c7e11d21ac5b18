/*
 * Reads and checks a teacher's entry about one week, and answers questions about that week's
 * timetable. LireEntreeSemaineDemo does the common reading, and LireEntreeCoursDemo builds on it
 * by adding the lesson and the check that the teacher gives it then. Both hand back either a
 * filled entry or the refusal to send. RessourceLibreDemo relies on EstDonneDansSemaineDemo to
 * discount lessons that do not take place.
 */
#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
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

// The order of the checks decides which refusal is sent: an unknown teacher is refused for want of
// rights before the week is looked at, but a bad week is refused without a reason before ADroit is
// asked.
std::variant<TEntreeCoursDemo, TResultatSaisieDemo> LireEntreeSemaineDemo(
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
  // Tested as 64 bits and only then narrowed, so a huge number cannot wrap into the range 1 to 52.
  if (!TJSONUtilitaire::GetInteger(entree.Donnees, "numeroSemaine", semaine) || semaine < 1 ||
      semaine > KDerniereSemaineCoursDemo)
    return TResultatSaisieDemo{};
  entree.Semaine = static_cast<int32_t>(semaine);
  entree.Domaine.AjouterSemaine(entree.Semaine);
  if (!ADroit(professeurs.AutorisationDeProfesseur(entree.Professeur).AutInternet))
    return RefusSaisieDemoFauteDeDroits();
  return entree;
}

std::variant<TEntreeCoursDemo, TResultatSaisieDemo> LireEntreeCoursDemo(
    const boost::json::object& ARacine, bool (*ADroit)(const TypeAutorisationModeEnseignant&)) {
  auto lue = LireEntreeSemaineDemo(ARacine, ADroit);
  // Points into lue, so setting Cours below fills the very entry that is returned.
  auto* entree = std::get_if<TEntreeCoursDemo>(&lue);
  if (!entree) return lue;
  entree->Cours = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "cours"),
                                     TableDeBase<TXiCours>(*entree->Base), entree->Cryptage.get());
  if (entree->Cours == 0) return TResultatSaisieDemo{};
  // Another teacher's lesson, or his on other weeks only, is not his to change.
  if (TableDeBase<TXiRelationCoursRessource>(*entree->Base)
          .NumerosDeCoursEtRessourceDansDomaine(entree->Cours, TypeGenreRessource::Professeur,
                                                entree->Professeur, entree->Domaine)
          .empty())
    return RefusSaisieDemoFauteDeDroits();
  return lue;
}

bool PlacesDansGrilleDemo(TBaseXiMrv& ABase, int64_t APlace, int64_t APlaces) {
  const auto& grille = ParametresDeBase<TParametresGrille>(ABase);
  const int64_t placesParJour = grille.GetPlacesParJour();
  // The last condition keeps the span within a day. With 10 places a day, 3 places from 17 give 7
  // + 3 = 10 and fit, while 3 from 18 give 8 + 3 = 11 and would run into the next day. The test on
  // placesParJour comes first because it guards the modulo against zero.
  return placesParJour > 0 && APlace >= 0 && APlaces >= 1 &&
         APlace + APlaces <= static_cast<int64_t>(grille.GetPlacesParSemaine()) &&
         APlace % placesParJour + APlaces <= placesParJour;
}

bool EstDonneDansSemaineDemo(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ASemaine) {
  if (TableDeBase<TXiAnnulationCours>(ABase).EstAnnuleDansDomaine(ACours, ASemaine)) return false;
  auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(ABase);
  // A substitution whose weeks miss this one leaves the lesson in place; a single one that meets
  // it is enough for false.
  for (const uint32_t relation : substituts.RelationsDeCoursNormal(ACours))
    if (!(substituts.Donnees(relation).Domaine * ASemaine).EstVide()) return false;
  return true;
}

bool RessourceLibreDemo(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                        int32_t ASemaine, int64_t APlace, int64_t APlaces, uint32_t ACours) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& cours = TableDeBase<TXiCours>(ABase);
  for (const uint32_t lien : liens.RelationsDeRessourceDansDomaine(AGenre, ANumero, domaine)) {
    const uint32_t numero = liens.Donnees(lien).NumeroCours;
    const TypeCours* occupe = cours.Article(numero, 0);
    // Passed over: ACours itself, so that a lesson never blocks itself, and lessons that are
    // missing, unplaced, cancelled or not given that week.
    if (numero == ACours || !occupe || !EstEtatPlace(occupe->Etat) ||
        occupe->StatutCours == EnseignementAnnule || !occupe->DomaineCours.Contient(ASemaine) ||
        !EstDonneDansSemaineDemo(ABase, numero, domaine))
      continue;
    const int64_t debut = occupe->Place;
    // The end is exclusive, and a duration of 0 still takes one place. A lesson at 4 lasting 2
    // covers 4 and 5, so it leaves a request from 6 free and blocks one from 5.
    const int64_t fin = debut + std::max<int64_t>(occupe->Duree, 1);
    if (debut < APlace + APlaces && APlace < fin) return false;
  }
  return true;
}

}  // namespace calvane
