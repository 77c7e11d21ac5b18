/*
 * Checks a teacher's request step by step and gives back the lesson and week only when every test
 * has passed. The week and the lesson are read from the JSON parameters, then the lesson's row is
 * tested, then its teachers; the first failing step throws, so a caller never receives a
 * half-checked pair.
 */
#include "web/emploidutemps/CoursModifiableHttp.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// Both tests must hold: a lesson with one of the four statuses is still refused unless its state
// is Impose or Pose.
bool EstModifiable(const TypeCours& ACours) {
  const bool statut =
      ACours.StatutCours == EnseignementNormal || ACours.StatutCours == EnseignementRemplacement ||
      ACours.StatutCours == EnseignementPermanence || ACours.StatutCours == EnseignementHistorique;
  return statut && (ACours.Etat == Impose || ACours.Etat == Pose);
}

}  // namespace

TCoursModifiableHttp LireCoursModifiableHttp(TParametresHttpConsultation& AParametres,
                                             TListeUtilitaires& AUtilitaires) {
  TBaseXiMrv& base = AUtilitaires.BaseXi();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  uint32_t semaine = 0;
  if (!TJSONUtilitaire::GetCardinal(parametres, "numeroSemaine", semaine))
    throw EExceptionConsultationHttpAvecMessage("numeroSemaine non trouvée");
  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&AUtilitaires.XmlDonnee());
  uint32_t cours = 0;
  if (!coursXml.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cours"), cours))
    throw EExceptionConsultationHttpAvecMessage("cours non trouvé");
  // The row is read only once GetNumeroJSON has resolved the number.
  if (!EstModifiable(tableCours.Donnees(cours)))
    throw EExceptionConsultationHttpAvecMessage("Le cours n'est pas modifiable");
  // The domain holds the asked week alone, so for week 12 a teacher attached to the lesson only in
  // week 13 is refused.
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  if (!TableDeBase<TXiRelationCoursRessource>(base)
           .RessourcesDeCoursParGenre(cours, domaine)[Professeur]
           .Contains(AParametres.FParametresSession.FNumeroUtilisateur))
    throw EExceptionSecuriteHttp("Modification non autorisée");
  return {cours, static_cast<int32_t>(semaine)};
}

}  // namespace calvane
