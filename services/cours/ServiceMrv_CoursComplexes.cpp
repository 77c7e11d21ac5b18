/*
 * Supplies the description of the service that splits a complex course, together with the paths of
 * the row numbers buried in its parameters. The macro builds the description from the header's
 * method list, while the paths are plain strings that the compiler does not compare with it. A
 * renamed method, parameter or described field must therefore be renamed in the list too.
 */
#include "services/cours/ServiceMrv_CoursComplexes.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursComplexe,
                                        CALVANE_METHODES_IServiceCoursComplexe)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursComplexe() {
  // Entries are grouped by table rather than by parameter, and one structure may need several:
  // each element of APrecisionsProf holds numbers of six tables. ".Elements" steps into an array,
  // so "APrecisionsProf.Elements.Salles.Elements" reaches every room of every precision.
  // ValeurAuto is listed as a subject for ATabPartiesACreerMat only; in ATabPartiesACreerSaufMat
  // it stays a plain number. Ref of TypeEntiteEleves is absent because it is a position, not a row
  // number.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSeancesCours", "ANoCoursRacine", "Cours"},
      {"CreerSeancesCours", "ANumerosCoursFils.Elements", "Cours"},
      {"CreerSeancesCours", "ACoursFrac", "Cours"},
      {"CreerSeancesCours", "ATabPartitionsACreer.Elements.NoClasse", "Classe"},
      {"CreerSeancesCours", "ATabPartiesACreerMat.Elements.NoClasseMere", "Classe"},
      {"CreerSeancesCours", "ATabPartiesACreerSaufMat.Elements.NoClasseMere", "Classe"},
      {"CreerSeancesCours", "ATabRessEleves.NumerosClasse.Elements", "Classe"},
      {"CreerSeancesCours", "ATabPartiesACreerMat.Elements.NoPartition", "Partition"},
      {"CreerSeancesCours", "ATabPartiesACreerSaufMat.Elements.NoPartition", "Partition"},
      {"CreerSeancesCours", "ATabPartiesACreerMat.Elements.ValeurAuto", "Matiere"},
      {"CreerSeancesCours", "APrecisionsProf.Elements.NoMatiere", "Matiere"},
      {"CreerSeancesCours", "ATabRessEleves.NumerosProfesseur.Elements", "Professeur"},
      {"CreerSeancesCours", "APrecisionsProf.Elements.NoProf", "Professeur"},
      {"CreerSeancesCours", "ATabRessEleves.NumerosGroupe.Elements", "Groupe"},
      {"CreerSeancesCours", "APrecisionsGroupe.Elements.GroupeReutilise", "Groupe"},
      {"CreerSeancesCours", "ANumerosGroupesSeances.Elements", "Groupe"},
      {"CreerSeancesCours", "ATabRessEleves.NumerosPartieDivision.Elements", "PartieDeClasse"},
      {"CreerSeancesCours", "ATabRessEleves.NumerosSalle.Elements", "Salle"},
      {"CreerSeancesCours", "APrecisionsProf.Elements.Salles.Elements", "Salle"},
      {"CreerSeancesCours", "APrecisionsProf.Elements.NoAlternance", "Alternance"},
      {"CreerSeancesCours", "APrecisionsProf.Elements.NoPonderation", "Ponderation"},
      {"ChercherGroupeFinalCours", "ANoSeance", "Cours"},
      {"ChercherGroupeFinalCours", "AMatiereCaracteristique", "Matiere"},
      {"ChercherGroupeFinalCours", "Result", "Groupe"},
      {"CreerPartitionAutomatique", "ANumeroClasse", "Classe"},
      {"CreerPartitionAutomatique", "Result", "Partition"},
  };
  return numeros;
}

// The exceptions of the distribution are registered along with the interface, so start-up needs
// just this one call for both.
void EnregistrerServiceCoursComplexe() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursComplexe::Table());
  EnregistrerExceptionsRepartitionCours();
}

}  // namespace calvane
