/*
 * Decides whether a teacher's write on a lesson may go on, by a chain of Refuser calls that throw
 * at the first condition not met. The rights are settled first, then the weeks, then the lessons,
 * because each stage uses what the one before has proved: the lesson loop asks its question for
 * the weeks kept in numeros. Both kinds of write share the week and lesson stages and differ in
 * the right they ask for and in the limit around the current week. Rows and settings come from
 * FBaseXi, the teacher's profile from BaseControle, and the current time from FHorloge.
 */
#include "sessions/securite/ControleCoursSaisie.h"

#include <boost/json.hpp>
#include <string_view>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/securite/LigneElementSaisie.h"
#include "sessions/securite/MembresSaisie.h"

namespace calvane {

namespace {

// The changes a lesson's write may make, each with the right it asks for.
struct TChangementCoursControle {
  // The member of the write that announces the change. It also serves as the detail of the
  // refusal, so it shows in the message.
  std::string_view Cle;
  bool (*Droit)(const TypeAutorisationGestionSemaine&);
};
// A new kind of change needs its line here: a write whose members match no key is refused as
// "changement", even if the profile would allow it.
constexpr TChangementCoursControle KChangementsCours[] = {
    {"place",
     [](const TypeAutorisationGestionSemaine& ADroits) { return ADroits.DeplacerMesCours; }},
    {"professeurs",
     [](const TypeAutorisationGestionSemaine& ADroits) { return ADroits.AjouterProfMesCours; }},
    {"memo",
     [](const TypeAutorisationGestionSemaine& ADroits) { return ADroits.ModifierMemoMesCours; }},
    {"salle",
     [](const TypeAutorisationGestionSemaine& ADroits) { return ADroits.ModifierSalleMesCours; }},
};

// The last week a week number may name.
constexpr int64_t KDerniereSemaineControle = 52;

}  // namespace

TControleSecuriteCoursSaisie::TControleSecuriteCoursSaisie(IBaseScolaireEspaces* ABase,
                                                           TBaseXi& ABaseXi,
                                                           const THorlogeSessions& AHorloge,
                                                           TypeSaisieCoursProfesseur AGenre)
    : TControleSecurite(ABase), FBaseXi(ABaseXi), FHorloge(AHorloge), FGenre(AGenre) {}

void TControleSecuriteCoursSaisie::Controler(TParametresHttpConsultation& AParametres) {
  if (AParametres.FEstUneAttente) return;
  IBaseControleSecuriteHttp* relations = BaseControle();
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  const TypeAutorisationModeEnseignant* droits =
      relations ? relations->AutorisationsInternetProfesseur(professeur) : nullptr;
  // Refuser throws when its first argument is false, so droits can be dereferenced from here on. A
  // missing relations base ends here too, as it leaves droits null.
  Refuser(droits != nullptr, false, "droits");
  const TypeAutorisationGestionSemaine& semaines = droits->AutGestionSemaine;
  if (FGenre == TypeSaisieCoursProfesseur::Cours) {
    bool change = false;
    // The loop does not stop at the first match. A write with both "place" and "salle" needs both
    // rights, and lacking the second refuses the whole write.
    for (const TChangementCoursControle& changement : KChangementsCours)
      if (SaisieAvecMembre(AParametres, {changement.Cle})) {
        change = true;
        Refuser(changement.Droit(semaines), false, std::string(changement.Cle));
      }
    Refuser(change, false, "changement");
  } else {
    // Two consents are needed, the teacher's profile and the school's setting. A base without the
    // configuration record counts as a school that has not agreed.
    const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBaseXi);
    Refuser(
        droits->GestionGAEVAutorisee && configuration && configuration->GetGestionGAEVDansCalvane(),
        false, "GestionGAEV");
  }

  const boost::json::value* valeur = AParametres.FJSONRacineParametres.if_contains("donnees");
  const boost::json::object* donnees = valeur ? valeur->if_object() : nullptr;
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBaseXi);
  // Checked before the loop because annee gives both the year's last week and the current week
  // inside it.
  Refuser(annee != nullptr, false, "numeroSemaine");
  std::vector<int32_t> numeros;
  for (const boost::json::key_value_pair* membre :
       MembresDonneesSaisie(AParametres, "numeroSemaine")) {
    int64_t semaine = 0;
    // The week must pass both upper bounds: if the year's last week is 44, week 45 is refused
    // although it is below 52.
    Refuser(TJSONUtilitaire::GetInteger(donnees, membre->key(), semaine) && semaine >= 1 &&
                semaine <= KDerniereSemaineControle &&
                semaine <= static_cast<int64_t>(annee->GetNumeroDerniereSemaine()),
            false, "numeroSemaine");
    // The weeks a lesson may change in, unless the profile leaves them all open: the current
    // one and those the profile adds after it.
    if (FGenre == TypeSaisieCoursProfesseur::Cours && !semaines.ModificationNonLimiteeAuxSemaines) {
      // Both ends are included. With current week 10 and NbSemainesApresModif at 2, weeks 10, 11
      // and 12 pass while 9 and 13 are refused.
      const int64_t courante = annee->NumeroSemaineAujourdhui(FHorloge.Maintenant());
      Refuser(semaine >= courante && semaine <= courante + semaines.NbSemainesApresModif, false,
              "numeroSemaine");
    }
    // The value is between 1 and 52 by now, so the narrowing loses nothing.
    numeros.push_back(static_cast<int32_t>(semaine));
  }
  // Without this, a write naming no week would skip the loop over numeros below, and a lesson
  // would pass with no proof that the teacher gives it.
  Refuser(!numeros.empty(), false, "numeroSemaine");

  const std::vector<const boost::json::key_value_pair*> lecons =
      MembresDonneesSaisie(AParametres, "cours");
  Refuser(!lecons.empty(), false, "cours");
  auto* liens = TableDeBaseSiPresente<TXiRelationCoursRessource>(FBaseXi);
  for (const boost::json::key_value_pair* membre : lecons) {
    const uint32_t cours =
        CoursNommeSaisie(FBaseXi, AParametres.FParametresSession, membre->value());
    // He gives it in every week named.
    bool donne = cours != 0 && liens != nullptr;
    // One domain per week, not one for all: a query over weeks 5 and 6 together could find the
    // teacher through week 5 alone. Here week 6 returns nothing, donne turns false and stays so.
    // The test on donne also comes before liens is used, which keeps a missing table from being
    // dereferenced.
    for (const int32_t semaine : numeros) {
      TypeDomaine une;
      une.AjouterSemaine(semaine);
      donne = donne && !liens
                            ->NumerosDeCoursEtRessourceDansDomaine(
                                cours, TypeGenreRessource::Professeur, professeur, une)
                            .empty();
    }
    Refuser(donne, false, "cours");
  }
}

}  // namespace calvane
