/*
 * Answers two questions about a teacher by comparing sets of row numbers read from the base:
 * whether he reaches a class, group or pupil, and whether he teaches a given lesson. Neither
 * function keeps any state between calls. Both refuse when a number is 0 or when the tables or
 * query objects they need are absent, and go to the data after that.
 */
#include "sessions/securite/PorteeProfesseurHttp.h"

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"

namespace calvane {

bool ProfesseurAtteintRessourceHttp(TBaseXiMrv& ABase, uint32_t AProfesseur, uint8_t AGenre,
                                    uint32_t ANumero) {
  using R = TypeHttpRessource;
  const auto genre = static_cast<R>(AGenre);
  // This test comes before the zero checks below, so a row of another kind gets true even when its
  // number or the teacher's is 0.
  if (genre != R::HttpRessource_Classe && genre != R::HttpRessource_Groupe &&
      genre != R::HttpRessource_Eleve)
    return true;
  auto* equipes = ABase.Requetes<TRequetesEquipePedagogique>();
  TRequetesEleve* eleves = ABase.RequetesEleve();
  if (AProfesseur == 0 || ANumero == 0 || !equipes || !eleves) return false;
  try {
    // Every lesson of the year that he gives, placed or not, whatever its status.
    const TypeEnsembleEtatsCours etats{EnEchec, Impose, Pose, APoser};
    const TypeEnsembleStatut statuts{EnseignementNormal,       ConseilDeClasse,
                                     EnseignementRemplacement, EnseignementAnnule,
                                     EnseignementPermanence,   EnseignementHistorique};
    const TypeEnsembleCardinal classes =
        equipes->ClassesDeProfesseur(AProfesseur, true, etats, statuts, true, true, true);
    const TypeEnsembleCardinal groupes =
        equipes->GroupesDeProfesseur(AProfesseur, true, etats, statuts, true, true);
    switch (genre) {
      case R::HttpRessource_Classe:
        return classes.Contains(ANumero);
      case R::HttpRessource_Groupe:
        return groupes.Contains(ANumero);
      default:
        // One shared class is enough: a teacher with classes {3, 7} reaches a pupil whose classes
        // over the year are {7}, and the groups are then not compared.
        return eleves->ClassesDEleveSurAnnee(ANumero).Intersects(classes) ||
               eleves->GroupesDEleveSurAnnee(ANumero, 0).Intersects(groupes);
    }
  } catch (const Exception&) {
    // A base that cannot answer reaches nothing.
    return false;
  }
}

bool ProfesseurDonneCoursHttp(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t AIdentCours) {
  auto* cours = TableDeBaseSiPresente<TXiCours>(ABase);
  auto* liens = TableDeBaseSiPresente<TXiRelationCoursRessource>(ABase);
  if (AProfesseur == 0 || AIdentCours == 0 || !cours || !liens) return false;
  // The identifier is translated only when the table has identifiers; otherwise it already is the
  // row number. A translation to 0 is refused below.
  const uint32_t numero = cours->AIdent() ? cours->NumeroDIdent(AIdentCours) : AIdentCours;
  return numero != 0 && cours->ArticleExiste(numero) &&
         liens->ProfesseursDeCours(numero).Contains(AProfesseur);
}

}  // namespace calvane
